"""The economy's panels: the spend panels, the earn panel, the free spin wheel, the star track
(UI library) and the lock panel, the free offer, the player-type popup and the time box (shell
movie). Each panel's symbols are defined here and replace the plain boxes of the main tool."""
import math


def _lang(m, cls, caption, w, h, size=20):
    return m.lang_text("Txt_eco_" + cls, caption, w, h, size)


# The spend panels' Close button stands at the upper right (520, 20 to 660, 80): a line beside it
# ends before it, a line below it may run to the panel's right margin.
CLOSE_LEFT, CLOSE_BOTTOM, RIGHT_MARGIN = 520, 80, 660


def _txt(m, cls, name, caption, x, y, w=None, h=40, size=20, frames=None, child=None):
    if w is None:
        w = (CLOSE_LEFT - 20 if y < CLOSE_BOTTOM else RIGHT_MARGIN) - x
    return child(_lang(m, cls, caption, w, h, size), name, x, y, frames=frames, mouse=False)


def _button(m, cls, caption, w=200, h=60, kind="button"):
    return m.button("eco_" + cls, caption, w, h, kind=kind)


def _pays(m, cls, caption):
    """The button that spends the balance the panel asks about: the look of a button that costs."""
    return _button(m, cls, caption, kind="leave")


SHADE = "modalShade"


def _modal(m, cls, x, y, child=None):
    """A shade over the whole stage below the panel placed at (x, y), so that the panel takes
    every tap meant for the screen under it; a container without a box of its own (child given)
    only gets the shade."""
    if SHADE not in m.symbols:
        m.symbol(SHADE, 1280, 720, kind="shade")
    if child:
        m.symbols[cls]["children"].insert(0, child(SHADE, "shade", -x, -y))
    else:
        m.modal(cls, x, y)
    return cls


def _dont_ask(m, child, text):
    """Makes the don't-ask box (frame 2 ticked) and returns a maker of the two children that
    put it and its caption on a panel's first page, new for each panel."""
    box = m.symbol("eco_chk_box", 40, 40, frames=2, stops=True,
                   children=[text("", "x", 10, 4, 24, 32, 24, frames=[2, 2], mouse=False)])
    return lambda: [child(box, "chk_box", 40, 160, frames=[1, 1]),
                    text("", "Don't ask again", 90, 164, 300, 32, 18, frames=[1, 1], mouse=False)]


# Where the spend panels stand on the stage (the walkthrough panel has no container).
PX, PY = 290, 150


def ui_library(m, child, text):
    dont_ask = _dont_ask(m, child, text)
    wait = m.symbol("eco_pros1", 60, 60, frames=24, stops=[1], children=[text("", "...", 10, 10, 40, 40, 24, mouse=False)])
    badge = m.symbol("eco_Vcash", 120, 40, frames=2, stops=True,
                     children=[text("", "+1 free", 4, 4, 112, 32, 18, mouse=False)])

    def panel(cls, pages, kids, w=700, h=420):
        return m.symbol(cls, w, h, frames=pages, stops=True, children=kids, kind="panel")

    # Hint panel: page 1 confirm, page 2 not enough hints.
    p1, p2 = [1, 1], [2, 2]
    hint = panel("eco_mcHintPuzzle", 2, [
        _txt(m, "hint1", "txt1", "Use a hint?", 40, 30, child=child, frames=p1),
        _txt(m, "hint3", "txt3", "This hint costs 1 hint", 40, 90, child=child, frames=p1),
        _txt(m, "hint4", "txt4", "This hint is free", 40, 90, child=child, frames=p1),
        *dont_ask(),
        _txt(m, "hintShort1", "txt1", "You have no hints left", 40, 30, child=child, frames=p2),
        _txt(m, "hintShort3", "txt3", "Get more hints or watch a video", 40, 90, child=child, frames=p2),
        child(wait, "pros1", 600, 160, frames=p2, visible=False),
        child(_pays(m, "hintConfirm", "Use hint"), "btnConfirm", 60, 300, frames=p1),
        child(_button(m, "hintGetMore", "Get more"), "btnConfirm", 60, 300, frames=p2),
        child(_button(m, "hintWatch", "Watch a video"), "btnConfirm1", 280, 300, frames=p2),
        child(badge, "Vcash", 300, 250, frames=p2),
        child(_button(m, "hintClose", "Close", 140, 60), "btnClose", 520, 20)])
    m.symbol("mcHintPuzzleContainer_mc", frames=2, stops=True,
             children=[child(hint, "mcHintPuzzle", PX, PY, frames=[2, 2])])
    _modal(m, "mcHintPuzzleContainer_mc", 0, 0, child)

    # Puzzle-skip panel: page 1 confirm (price 2 or 5), page 2 not enough skips.
    skip = panel("eco_mcSkipPuzzle", 2, [
        _txt(m, "skip1", "txt1", "Skip this puzzle?", 40, 30, child=child, frames=p1),
        _txt(m, "skipb1", "txtb1", "Skip this puzzle for 2 skips?", 40, 30, child=child, frames=p1),
        _txt(m, "skipb2", "txtb2", "Skip this puzzle for 5 skips?", 40, 30, child=child, frames=p1),
        *dont_ask(),
        child(_pays(m, "skipConfirm", "Skip puzzle"), "btnConfirm", 60, 300, frames=p1),
        _txt(m, "skipShort12", "txt12", "You need 2 skips", 40, 30, child=child, frames=p2),
        _txt(m, "skipShort13", "txt13", "You need 5 skips", 40, 30, child=child, frames=p2),
        _txt(m, "skipShortS", "stxt1", "Not enough skips", 40, 80, child=child, frames=p2),
        _txt(m, "skipShort1", "txt1", "Get more skips", 40, 130, 250, child=child, frames=p2),
        _txt(m, "skipShort2", "txt2", "or watch a video", 300, 130, 250, child=child, frames=p2),
        child(wait, "pros1", 600, 160, frames=p2, visible=False),
        child(_button(m, "skipGetMore", "Get more"), "btnConfirm", 60, 300, frames=p2),
        child(_button(m, "skipWatch", "Watch a video"), "btnConfirm1", 280, 300, frames=p2),
        child(badge, "Vcash", 300, 250, frames=p2),
        child(_button(m, "skipClose", "Close", 140, 60), "btnClose", 520, 20)])
    m.symbol("mcSkipPuzzleContainer_mc", frames=2, stops=True, children=[child(skip, "mcSkipPuzzle", PX, PY)])
    _modal(m, "mcSkipPuzzleContainer_mc", 0, 0, child)

    # Level-skip panel.
    kpanel = m.symbol("eco_Kpanel", 200, 40, children=[text("txtCoins", "", 0, 0, 200, 40, 18, mouse=False)])
    level = panel("eco_mcSkiplevel", 2, [
        _txt(m, "level1", "txt1", "Skip this level for 10 skips?", 40, 30, child=child, frames=p1),
        child(_pays(m, "levelConfirm", "Skip level"), "btnConfirm", 60, 300, frames=p1),
        _txt(m, "levelShort1", "txt1", "Skipping a level costs 10 skips", 40, 30, child=child, frames=p2),
        _txt(m, "levelShort2", "txt2", "You do not have enough skips", 40, 90, child=child, frames=p2),
        _txt(m, "levelShort3", "txt3", "Get more skips", 40, 150, child=child, frames=p2),
        child(_button(m, "levelGetMore", "Get skips"), "btnConfirm", 60, 300, frames=p2),
        child(kpanel, "Kpanel", 400, 200, visible=False),
        child(_button(m, "levelClose", "Close", 140, 60), "btnClose", 520, 20)])
    m.symbol("levelskip_mc", children=[child(level, "mcSkiplevel", PX, PY)])
    _modal(m, "levelskip_mc", 0, 0, child)

    def video_ask(cls, ask, b1, b2):
        """The lines of a video panel's confirmation page: the question `txt1` with `txt2`, or
        the price in the two lines `txtb1` and `txtb2`."""
        return [_txt(m, cls + "1", "txt1", ask, 40, 30, child=child, frames=p1),
                _txt(m, cls + "2", "txt2", "It stays free in this mode", 40, 90, child=child, frames=p1),
                _txt(m, cls + "b1", "txtb1", b1, 40, 30, child=child, frames=p1),
                _txt(m, cls + "b2", "txtb2", b2, 40, 90, child=child, frames=p1)]

    # Walkthrough panel: 1 confirm, 2 not enough videos, 3 open again.
    p3 = [3, 3]
    walk = panel("mcWalkthrough_mc", 3, [
        *video_ask("walk", "Watch the walkthrough for 15 videos?", "The walkthrough", "costs 15 videos"),
        *dont_ask(),
        child(_pays(m, "walkConfirm", "Watch"), "btnConfirm", 60, 300, frames=p1),
        _txt(m, "walkShort1", "txt1", "The walkthrough costs 15 videos", 40, 30, child=child, frames=p2),
        _txt(m, "walkShort2", "txt2", "You need more videos", 40, 90, child=child, frames=p2),
        child(_button(m, "walkGetMore", "Get videos"), "btnConfirm", 60, 300, frames=p2),
        child(_button(m, "walkWatch", "Watch a video"), "btnConfirm1", 280, 300, frames=p2),
        child(wait, "pros1", 600, 160, frames=p2, visible=False),
        _txt(m, "walkAgain", "txt1", "Open the walkthrough again", 40, 30, child=child, frames=p3),
        child(_button(m, "walkOpen", "Open"), "btnConfirm", 60, 300, frames=p3),
        child(_button(m, "walkClose", "Close", 140, 60), "btnClose", 520, 20)])
    # The walkthrough panel is placed by code at the holder's origin: its face is moved in.
    for c in m.symbols[walk]["children"]:
        c["x"] += PX
        c["y"] += PY
    m.symbols[walk]["bounds"] = [PX, PY, 700, 420]
    _modal(m, walk, 0, 0)
    for c in m.symbols[walk]["children"]:
        if c["name"] == "face":
            c["x"], c["y"] = PX, PY

    # Puzzle-video panel: 1 confirm, 3 open again.
    video = panel("eco_mcVideoPuzzle", 3, [
        *video_ask("video", "Watch this puzzle's video for 1 video?", "The puzzle video", "costs 1 video"),
        *dont_ask(),
        child(_pays(m, "videoConfirm", "Watch"), "btnConfirm", 60, 300, frames=p1),
        child(_button(m, "videoWatch", "Watch an advert"), "btnConfirm1", 280, 300, frames=p1),
        child(wait, "pros1", 600, 160, visible=False),
        _txt(m, "videoAgain", "txt1", "Open this puzzle's video again", 40, 30, child=child, frames=p3),
        child(_button(m, "videoOpen", "Open"), "btnConfirm2", 60, 300, frames=p3),
        child(_button(m, "videoClose", "Close", 140, 60), "btnClose", 520, 20)])
    m.symbol("mcVideoPuzzleContainer_mc", frames=2, stops=True,
             children=[child(video, "mcVideoPuzzle", PX, PY, frames=[2, 2])])
    _modal(m, "mcVideoPuzzleContainer_mc", 0, 0, child)

    # Earn panel: frame 1 at rest, 2 hints, 3 skips, 4 videos, 5 keys.
    badges = m.symbol("eco_coinBox", 160, 40, frames=7, stops=True, children=[
        text("", label, 4, 4, 152, 32, 18, frames=[f, f], mouse=False)
        for f, label in [(1, "+1 hint"), (2, "+1 skip"), (5, "1 of 4 to a video"), (7, "+1 key")]])
    look = m.symbol("eco_q11", 220, 70, frames=2, stops=True)
    progress = m.symbol("eco_videoProgress", 300, 40, frames=4, stops=True, children=[
        text("", "%d of 4 adverts watched" % k, 4, 4, 292, 32, 18, frames=[k + 1, k + 1], mouse=False)
        for k in range(4)])
    vtxt = m.symbol("eco_vtxt", 400, 40, children=[
        child(_lang(m, "earnVtxt", "Four adverts give one video", 400, 40, 18), "txt", 0, 0, mouse=False)])

    def page(cls, what, button):
        kids = [_txt(m, cls + "Free", "freecointtxt", "Watch a video for free " + what, 40, 20, child=child),
                _txt(m, cls + "Mc2", "Mc2", "One advert gives " + what, 40, 70, child=child),
                child(badges, "coinBox", 40, 120),
                child(look, "q11", 40, 180, mouse=False),
                child(_button(m, cls + "Watch", "Watch a video", 220, 70), button, 40, 180)]
        if cls == "earnVideos":
            kids += [child(progress, "txt", 280, 120), child(vtxt, "vtxt", 280, 200)]
        return m.symbol("eco_" + cls, 700, 280, children=kids)

    pages = [("hintpopup", page("earnHints", "hints", "mcWatchVideo1"), 2),
             ("skippopup", page("earnSkips", "skips", "mcWatchVideo2"), 3),
             ("videopopup", page("earnVideos", "videos", "mcWatchVideo3"), 4),
             ("keypopup", page("earnKeys", "keys", "mcWatchVideo2"), 5)]
    earn = [child(sym, name, 40, 200, frames=[f, f]) for name, sym, f in pages]
    for k, (tab, caption) in enumerate([("p1", "Hints"), ("p2", "Skips"), ("p3", "Videos"), ("p6", "Keys")]):
        sym = m.symbol("eco_tab_" + tab, 150, 60, frames=2, stops=True, children=[
            child(_lang(m, "tab" + tab, caption, 130, 40, 20), "txt", 10, 10, mouse=False),
            text("", "*", 130, 0, 20, 20, 16, frames=[1, 1], mouse=False)])
        earn.append(child(sym, tab, 40 + k * 160, 120, frames=[2, 5]))
    for k, caption in enumerate(["Hints", "Skips", "Videos", "Keys"]):
        earn.append(text("", caption, 40 + k * 160, 30, 80, 36, 16, frames=[2, 5], mouse=False))
        earn.append(text("TtxtCoins" + str(k + 1), "0", 120 + k * 160, 30, 60, 36, 20, frames=[2, 5], mouse=False))
    earn += [child(_button(m, "earnPig", "Stars", 140, 60), "pig", 700, 120, frames=[2, 5]),
             child(_button(m, "earnClose", "Close", 140, 60), "btnClose", 860, 20, frames=[2, 5]),
             child(wait, "pros1", 900, 300, frames=[2, 5], visible=False)]
    m.symbol("earncoin_mc", 1040, 520, frames=5, stops=True, children=earn, kind="panel")
    _modal(m, "earncoin_mc", 120, 100)  # the earn panel stands at (120, 100) (EarnPanel)

    spin_wheel(m, child, text)
    star_track(m, child, text)


def spin_wheel(m, child, text):
    # The wheel turns about its centre; segment k's hit area stands under the pointer (at the
    # top) when the wheel rests at (8 - k + 1) * 45 degrees, so each rest position has one.
    r = 130
    wheel = []
    for k in range(1, 9):
        a = math.radians((k - 1) * 45)
        x, y = r * math.sin(a), -r * math.cos(a)
        wheel.append(child(m.symbol("eco_h", 24, 24), "h" + str(k), round(x - 12), round(y - 12), mouse=False))
        tx, ty = 0.72 * r * math.sin(a), -0.72 * r * math.cos(a)
        wheel.append(text("ss" + str(k), "", round(tx - 20), round(ty - 16), 40, 32, 22, mouse=False))
    m.symbol("eco_spinner1", 300, 300, children=wheel)
    m.symbols["eco_spinner1"]["bounds"] = [-150, -150, 300, 300]
    bubble = m.symbol("eco_ssr", 60, 40, children=[text("sptxt", "0", 4, 4, 52, 32, 20, mouse=False)])
    face = m.symbol("eco_spinner", 200, 80, frames=2, stops=True, children=[
        child(_lang(m, "spinLabel", "Spin", 120, 40, 22), "spinsstxt", 10, 20, mouse=False),
        text("", "Watch a video to spin", 10, 50, 190, 28, 14, frames=[2, 2], mouse=False),
        child(bubble, "ssr", 140, 0, mouse=False),
        child(m.symbol("eco_spinPros", 40, 40, frames=24, stops=[1]), "pros1", 150, 40, visible=False, mouse=False)])
    kids = [child("eco_spinner1", "spinner1", 350, 260), child(m.symbol("eco_sp", 20, 30), "sp", 340, 100, mouse=False),
            child(face, "spinner", 250, 430)]
    for k in range(1, 9):
        fly = "gemanimationspin" if k in (1, 3, 7, 8) else "coinanimationspin"
        reward = m.symbol("eco_s" + str(k), 200, 60, frames=12, children=[
            text("", "You won", 4, 4, 100, 28, 16, frames=[10, 12], mouse=False),
            text("ssb" + str(k), "", 110, 4, 60, 28, 20, frames=[10, 12], mouse=False),
            child(m.symbol("eco_fly", 40, 40, frames=12), fly, 150, 20, frames=[10, 12], mouse=False)])
        kids.append(child(reward, "s" + str(k), 600, 200, mouse=False))
    for k, (name, caption) in enumerate([("coins_mc", "Hints"), ("coins_mc1", "Skips"), ("coins_mc2", "Videos")]):
        kids.append(child(m.symbol("eco_spin_" + name, 160, 40, children=[
            text("", caption, 4, 4, 80, 32, 16, mouse=False), text("txtCoins", "0", 90, 4, 60, 32, 20, mouse=False)]),
            name, 40 + k * 180, 20))
    kids.append(child(_button(m, "spinClose", "Close", 140, 60), "sbtnClose", 640, 20))
    m.symbol("spinPanelfree", 800, 540, children=kids, kind="panel")
    _modal(m, "spinPanelfree", 240, 90)  # inside the shell's holder spinmcfree


def star_track(m, child, text):
    thresholds = [9, 21, 45, 60, 75, 105, 135]
    rewards = ["2 skips", "2 hints", "1 skip, 2 videos", "2 skips", "1 skip, 1 video", "1 skip", "1 video"]
    strip = [child(m.symbol("eco_lbar", 4400, 20, frames=151, stops=True), "lbar", 0, 180, mouse=False)]
    # lbar: the star total as a bar, one frame per star (frame 1 for none).
    for k in range(1, 8):
        x = 100 + (k - 1) * 600
        strip.append(child(m.symbol("eco_hs", 40, 40, frames=2, stops=True, children=[
            text("", "*", 8, 2, 30, 36, 28, frames=[2, 2], mouse=False)]), "hs" + str(k), x, 130, mouse=False))
        badge = m.symbol("eco_ha" + str(k), 220, 90, frames=3, stops=True, children=[
            text("", rewards[k - 1], 4, 4, 212, 30, 16, mouse=False),
            child(m.symbol("eco_ha_txt", 212, 40, children=[child(_lang(m, "haTxt", "Reward", 200, 36, 18), "txt5", 0, 0)]),
                  "txt", 4, 40, mouse=False),
            text("", "Claimed", 4, 40, 212, 36, 18, frames=[3, 3], mouse=False)])
        strip.append(child(badge, "ha" + str(k), x, 20, mouse=False))
        strip.append(child(m.symbol("eco_hb" + str(k), 140, 30, children=[
            text("t1", "0", 0, 0, 60, 30, 18, mouse=False),
            text("", "/ " + str(thresholds[k - 1]) + " stars", 60, 0, 80, 30, 16, mouse=False)]),
            "hb" + str(k), x + 60, 130, mouse=False))
        strip.append(child(m.button("eco_hh", "Claim", 160, 50), "hh" + str(k), x + 30, 210))
    m.symbol("slide", 4400, 260, children=strip)
    anim = m.symbol("eco_starAnim", 60, 60, frames=12, stops=[1])
    m.symbol("PiggyMc", 1280, 720, kind="panel", children=[
        child(_lang(m, "starTitle", "Star milestones", 400, 50, 28), "ptxt", 40, 20, mouse=False),
        child(m.symbol("eco_SwapMc", 1200, 280), "SwapMc", 40, 220),
        child(_button(m, "starClose", "Close", 140, 60), "but", 1100, 20)]
        + [child(m.symbol("eco_star_" + n, 160, 40, children=[text("", c, 4, 4, 80, 32, 16, mouse=False),
                                                              text("txtCoins", "0", 90, 4, 60, 32, 20, mouse=False)]),
                 n, 40 + k * 180, 100) for k, (n, c) in enumerate([("coins_mc", "Hints"), ("coins_mc1", "Skips"), ("coins_mc2", "Videos")])]
        + [child(anim, a, 1160, 130) for a in ["cani", "gani", "cgani", "vani"]])
    m.symbol("PiggyBankMc", 1280, 720, kind="shade", children=[
        child(_lang(m, "popTitle", "A star milestone is reached!", 600, 50, 28), "txt1", 340, 220, mouse=False),
        child(_lang(m, "popText", "Claim your reward on the star track", 600, 40, 20), "txt2", 340, 290, mouse=False),
        child(m.symbol("eco_gotopiggy", 240, 70, children=[child(_lang(m, "popGo", "See my stars", 200, 40, 22), "txt5", 20, 15, mouse=False)]),
              "gotopiggy", 400, 400),
        child(_button(m, "popClose", "Close", 140, 70), "btnClose1", 700, 400)])


def shell(m, child, text, title, lang_texts):
    shell_kids = m.symbols["Shell"]["children"]
    # The star panel is the UI library's PiggyMc, made on first opening.
    shell_kids[:] = [c for c in shell_kids if c.get("name") not in ("piggy", "spinmcfree")]
    # The earn panel's layer stands above the spend panels' holders: a spend panel stays open
    # under the earn panel while the player earns.
    earn_layer = [c for c in shell_kids if c.get("name") == "Emc1"]
    shell_kids[:] = [c for c in shell_kids if c.get("name") != "Emc1"]
    last_holder = max(i for i, c in enumerate(shell_kids) if c.get("name") in ("Hmc1", "Smc1", "Lskip", "Wmc1", "Vmc1"))
    shell_kids[last_holder + 1:last_holder + 1] = earn_layer
    m.symbol("spinmcfree", 0, 0)
    shell_kids.append(child("spinmcfree", "spinmcfree", 240, 90, visible=False))
    m.symbol("spinpackfree", 180, 60, children=[])
    shell_kids.append(child("spinpackfree", "spinpackfree", 250, 520, frames=title))
    shell_kids.append(child(_lang(m, "spinCaption", "Free spin", 160, 30, 18), "spinpacktxtfree", 260, 585,
                            frames=title, mouse=False))
    # The time box of the unlimited-use window: frame 2 in its last 10 minutes.
    box = [text("", "Free help", 4, 4, 90, 32, 16, mouse=False)] + _clock(text, 96, 4, 30, 32, 18)
    box.append(text("", "!", 224, 4, 20, 32, 18, frames=[2, 2], mouse=False))
    m.symbol("timebox", 250, 40, frames=2, stops=True, children=box, kind="counter")
    # Lock panel: 2 coming soon, 3 open with keys, 4 not enough keys.
    keys = lambda cls, caption: m.symbol(cls, 500, 40, kind="text", children=[
        child(_lang(m, cls, caption, 300, 40, 20), "caption", 0, 0, mouse=False),
        text("ktxt", "", 310, 5, 100, 30, 20, mouse=False)])
    p2, p3, p4 = [2, 2], [3, 3], [4, 4]
    m.symbol("cantUse_Panel", 640, 380, frames=4, stops=True, children=[
        child("Txt_comingSoon", "mc", 50, 20, frames=p2),
        child(_lang(m, "lockTitle", "This level is locked", 500, 40, 24), "mc", 50, 20, frames=[3, 4]),
        child(keys("eco_lockPrice", "Open it with keys:"), "txt1", 50, 130, frames=p3),
        child(_lang(m, "lockInfo", "Or complete the level before it", 500, 40, 18), "txt2", 50, 80, frames=p3),
        child(m.button("cbtn", "Open", 160, 60, kind="leave"), "cbtn", 40, 290, frames=p3),
        child(_lang(m, "lockShort1", "You do not have enough keys", 500, 36, 18), "txt1", 50, 70, frames=p4),
        child(_lang(m, "lockShort2", "Watch a video for one key", 500, 36, 18), "txt2", 50, 100, frames=p4),
        child(_lang(m, "lockShort3", "or get more keys", 500, 36, 18), "txt3", 50, 130, frames=p4),
        child(_lang(m, "lockShort4", "in the store", 500, 36, 18), "txt4", 50, 160, frames=p4),
        child(keys("eco_lockPrice4", "Keys needed:"), "txt5", 50, 220, frames=p4),
        child(_lang(m, "lockShort7", "Or complete the level before it", 500, 36, 18), "txt7", 50, 190, frames=p4),
        # The video's loading mark, shown while it plays on from its first frame.
        child(m.symbol("eco_lockPros", 40, 40, frames=24, stops=[1], kind="text",
                       children=[text("", "...", 0, 4, 40, 30, 18, frames=[[2, 24]], mouse=False)]),
              "pros1", 230, 250, frames=p4, mouse=False),
        child(m.symbol("eco_lockVcash", 100, 30, frames=2, stops=True, kind="counter",
                       children=[text("", "+1 key", 0, 3, 100, 24, 16, mouse=False, align="center")]),
              "Vcash", 40, 250, frames=p4, mouse=False),
        child(m.button("wad", "Watch a video", 180, 60), "wad", 40, 290, frames=p4),
        child(m.button("rbtn", "Get keys", 160, 60), "rbtn", 260, 290, frames=p4),
        child(m.button("closeBtn", "Close", 160, 60), "closeBtn", 440, 290)], kind="panel")
    for c in shell_kids:
        if c.get("name") == "cantUse_Panel":
            c["x"], c["y"] = 320, 170
    m.modal("cantUse_Panel", 320, 170)
    # The free offer.
    offer = []
    for page, minutes, claim in [(2, "30 minutes", "claim1"), (3, "one hour", "claim2")]:
        f = [page, page]
        lines = ["A gift for you!", "All help is free", "for " + minutes, "hints, skips and videos",
                 "while you play", "Claim it now"]
        for k, line in enumerate(lines):
            offer.append(child(_lang(m, "offer%d_%d" % (page, k + 1), line, 520, 36, 18), "txt" + str(k + 1),
                               40, 20 + k * 40, frames=f, mouse=False))
        # The claim button is a language clip that takes presses (a "Txt_" clip would not), drawn
        # as a button. The offer has no close: claiming is its only way on.
        button = m.lang_symbol("eco_offer_" + claim, 200, 60,
                               lang_texts("caption", "Claim", 4, 13, 192, 34, 24,
                                          mouse=False, align="center"), kind="button")
        offer.append(child(button, claim, 200, 290, frames=f))
    m.symbol("offermc", 600, 380, frames=3, stops=True, children=offer, kind="panel")
    m.modal("offermc", 340, 160)


def _clock(text, x, y, w, h, size):
    """The time box's hours, minutes and seconds, as a clock writes them: 00:29:58."""
    kids = []
    for k, t in enumerate(["hrtxt", "mintxt", "sectxt"]):
        if k:
            kids.append(text("", ":", x + k * (w + 8) - 8, y, 8, h, size, mouse=False, align="center"))
        kids.append(text(t, "00", x + k * (w + 8), y, w, h, size, mouse=False, align="center"))
    return kids


def hud(m, child, text):
    # The level HUD's time box of the unlimited-use window.
    box = [text("", "Free", 6, 6, 44, 28, 14, mouse=False)] + _clock(text, 52, 4, 26, 32, 16)
    m.symbol("hud_timebox", 150, 40, frames=2, stops=True, children=box, kind="counter")
    # Under the level's clock, which keeps its own place.
    for c in m.symbols["MqGamePlayUI"]["children"]:
        if c.get("name") == "timebox":
            c["visible"] = False
            c["y"] = 60
