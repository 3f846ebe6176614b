"""The movie data of the adverts, promotions and settings panels: the settings panel with its
two tabs, the privacy pages, the contact popups, the promotion and glitter holders and the level
selection's contact button on the shell's stage; the advert popup, the rate-us panel, the news
panel and the glitter effect in the UI library. `kit` is make_shell_content, whose builders
(child, text, switch, W, H) these use."""


def _replace(kids, name, new):
    """The stage child of that instance name replaced in place (its draw order kept)."""
    for i, k in enumerate(kids):
        if k.get("name") == name and "symbol" in k:
            kids[i] = new
            return
    raise SystemExit("services_panels: no stage child " + name)


def _remove(kids, name):
    kids[:] = [k for k in kids if not (k.get("name") == name and "symbol" in k)]


def _move_after(kids, name, anchor):
    """The stage child moved to draw just above another."""
    moved = [k for k in kids if k.get("name") == name and "symbol" in k]
    kids[:] = [k for k in kids if k not in moved]
    at = next(i for i, k in enumerate(kids) if k.get("name") == anchor) + 1
    kids[at:at] = moved


def _insert_before(kids, name, new):
    for i, k in enumerate(kids):
        if k.get("name") == name:
            kids.insert(i, new)
            return
    kids.append(new)


def _lang_button(m, kit, cls, caption, w=170, h=56, size=18, frames=1):
    """A button whose caption is a language clip `txt`."""
    m.lang_text("Txt_" + cls, caption, w - 16, h - 16, size)
    return m.symbol(cls, w, h, frames=frames, stops=frames != 1,
                    children=[kit.child("Txt_" + cls, "txt", 8, 8, mouse=False)])


def settings_panel(m, kit):
    child, text = kit.child, kit.text
    tab1, tab2 = [2, 2], [3, 3]
    kids = [text("", "Settings", 20, 8, 300, 44, 28, mouse=False)]
    for k, (name, caption) in enumerate([("S1", "Main"), ("S2", "Follow us")]):
        m.lang_text("Txt_setp_" + name, caption, 150, 36, 20)
        m.symbol("setp_" + name, 170, 50, frames=2, stops=True, children=[
            child("Txt_setp_" + name, "txt", 10, 7, mouse=False),
            text("", "*", 150, 2, 20, 20, 16, frames=[2, 2], mouse=False)])
        kids.append(child("setp_" + name, name, 20 + k * 190, 60))
    kids.append(child(m.button("setp_close_btn", "Close", 110, 50), "close_btn", 670, 10))
    kids.append(child("exm", "exm", 770, 0, mouse=False))
    # Tab 1.
    for k, (name, caption) in enumerate([("btnMute", "Music"), ("btnMute1", "Sounds"), ("btnMute2", "Voice")]):
        kids.append(child(kit.switch(m, "setp_" + name, caption), name, 20 + k * 180, 130, frames=tab1))
    m.lang_text("Txt_setp_chk", "Pay hints without asking", 180, 40, 14)
    m.symbol("setp_chk_box", 230, 50, frames=2, stops=True, children=[
        child("Txt_setp_chk", "txt", 44, 5, mouse=False),
        text("", "[ ]", 6, 8, 34, 34, 18, frames=[1, 1], mouse=False),
        text("", "[x]", 6, 8, 34, 34, 18, frames=[2, 2], mouse=False)])
    kids.append(child("setp_chk_box", "chk_box", 560, 130, frames=tab1))
    grid = [("LoadcloudSave", "Cloud save", 0, 0), ("gplayLogin", "Sign in", 1, 0),
            ("switchAcc", "Switch account", 1, 0), ("privacy", "Privacy", 2, 0),
            ("feedback", "Feedback mail", 3, 0), ("rate_mc", "Rate us", 0, 1),
            ("Contact_Us", "Contact us", 1, 1), ("LangBtn", "Language", 2, 1),
            ("credits", "Credits", 3, 1), ("Adprivacy", "Advert privacy", 0, 2)]
    # The games-service buttons stand on the rest frame too: the sign-in code swaps them
    # whenever the service reports, also while the panel is closed.
    for name, caption, col, row in grid:
        frames = [1, 2] if name in ("gplayLogin", "switchAcc") else tab1
        kids.append(child(_lang_button(m, kit, "setp_" + name, caption), name, 20 + col * 190,
                          210 + row * 80, frames=frames, visible=name != "switchAcc"))
    m.symbol("setp_server_Select", 170, 56, frames=2, stops=True, children=[
        text("", "Level server", 8, 8, 154, 40, 16, frames=[1, 1], mouse=False),
        text("", "Test server", 8, 8, 154, 40, 16, frames=[2, 2], mouse=False)])
    kids.append(child("setp_server_Select", "server_Select", 210, 370, frames=tab1))
    for k, name in enumerate(["txt21", "txt22", "txt23"]):
        m.lang_text("Txt_setp_" + name, ["Follow us", "on our photo page", "for news and tips"][k], 360, 36, 20)
    m.symbol("setp_instapop", 400, 260, children=[
        child("Txt_setp_txt21", "txt21", 20, 20, mouse=False), child("Txt_setp_txt22", "txt22", 20, 64, mouse=False),
        child("Txt_setp_txt23", "txt23", 20, 108, mouse=False),
        child(m.button("setp_fbtn", "Follow", 150, 56), "fbtn", 30, 180),
        child(m.button("setp_cbtn", "Close", 150, 56), "cbtn", 220, 180)])
    kids.append(child("setp_instapop", "instapop", 380, 200, frames=tab1, visible=False))
    # Tab 2.
    for k, (name, caption) in enumerate([("C1", "Social page"), ("C2", "Photo page"), ("C3", "Microblog"),
                                         ("C4", "Messenger channel")]):
        kids.append(child(m.button("setp_" + name, caption, 220, 60), name, 20 + (k % 2) * 250,
                          140 + (k // 2) * 90, frames=tab2))
    kids.append(child(m.button("setp_instaorv", "Photos", 220, 60), "instaorv", 20, 320, frames=tab2))
    m.symbol("settingPanels", 800, 470, frames=3, stops=True, children=kids)
    # Shaded behind, as every panel over a screen: the title under it takes no tap.
    m.modal("settingPanels", 240, 80)


def privacy_popup(m, kit):
    child, text = kit.child, kit.text
    m.lang_text("Txt_privacyTitle", "Privacy", 400, 40, 26)
    pages = [dict(text("", "We keep your progress on this device and, when you sign in, in your cloud "
                       "save. Nothing else about you leaves the game.", 20, 0, 560, 200, 18, mouse=False),
                  multiline=True, wordWrap=True),
             dict(text("", "Adverts may use your data as you chose in the advert privacy settings; "
                       "you can change that choice there at any time.", 627, 0, 560, 160, 18, mouse=False),
                  multiline=True, wordWrap=True),
             child(m.button("privacy_ct", "Write to us", 200, 50), "ct", 807, 170)]
    m.lang_symbol("privacy_pages", None, None, pages)
    m.symbols["privacy_pages"].pop("bounds", None)
    m.lang_text("privacy_nxt", "Next", 120, 44, 20)
    m.lang_text("privacy_prev", "Back", 120, 44, 20)
    for page_button in ("privacy_nxt", "privacy_prev"):
        m.symbols[page_button]["bounds"] = [0, 0, 120, 44]
        m.symbols[page_button]["kind"] = "button"
    m.symbol("privacy", 607, 400, children=[
        child("Txt_privacyTitle", "txt1", 20, 14, mouse=False),
        # The popup is the window onto its sliding page strip: the page beside shows nothing.
        dict(child("privacy_pages", "mc", 0, 80), clip=[0, 80, 607, 320]),
        child("privacy_nxt", "nxt", 460, 330), child("privacy_prev", "prev", 30, 330),
        child(m.button("privacy_cls", "Close", 110, 50), "cls", 490, 10)])
    # Shaded behind, as the shell's other popups: the settings panel under it takes no tap.
    m.modal("privacy", 340, 160)


def contact_popup(m, kit):
    child = kit.child
    m.lang_text("Txt_contactPopup", "Write to us or follow us", 480, 40, 24)
    buttons = [("mailorv", "Mail"), ("fborv", "Page"), ("instaorv", "Photos"), ("tweetorv", "News"),
               ("Wapporv", "Channel")]
    kids = [child("Txt_contactPopup", "txt", 40, 30, mouse=False),
            child(m.button("contact_btnClose", "Close", 110, 50), "btnClose", 480, 10)]
    for k, (name, caption) in enumerate(buttons):
        kids.append(child(m.button("contact_" + name, caption, 100, 56), name, 20 + k * 114, 200))
    m.symbol("contactPopup", 600, 300, children=kids)
    # Answered or closed before anything else: the screen under it, the level-complete panel
    # among them, takes no tap.
    m.modal("contactPopup", 340, 210)


def shell_stage(m, kids, kit):
    """The shell's stage clips of the services, placed into the stage's children."""
    child = kit.child
    settings_panel(m, kit)
    privacy_popup(m, kit)
    contact_popup(m, kit)
    # The popups the settings panel opens draw above it.
    for name in ["creditpage", "privacy"]:
        _move_after(kids, name, "settingPanels")
    for name in ["mailpop", "mailpop1"]:
        _replace(kids, name, child("contactPopup", name, 340, 210, visible=False))
    # The news panel and the advert popup are library clips made at their first use.
    _remove(kids, "Newspanel")
    _remove(kids, "adload")
    # The holder of the promotion panel and the one of the glitter effect, on every screen.
    m.symbol("NG", 0, 0)
    _replace(kids, "NG", child("NG", "NG", 0, 0))
    m.symbol("GL", 0, 0)
    _insert_before(kids, "NG", child("GL", "GL", 0, 0, mouse=False))
    _insert_before(kids, "mMc2", child(m.button("contactbtn", "Contact us", 180, 60), "contactbtn", kit.RIGHT - 180, 40,
                                       frames=[17, 17]))


def library(m, kit):
    """The services' clips of the UI library."""
    child, text, W, H = kit.child, kit.text, kit.W, kit.H
    # The advert popup: 1 waiting, 2 the close page under the advert, 3 rest.
    m.lang_text("Txt_adWait", "Your advert is coming...", 500, 50, 28)
    m.lang_text("Txt_adClose", "Close the advert to go on", 500, 50, 28)
    m.symbol("adWaitSpinner", 60, 60, frames=24, children=[text("", "*", 20, 10, 30, 40, 24, mouse=False)])
    m.symbol("AdLoadMc", W, H, frames=3, stops=True, children=[
        child("Txt_adWait", "txt", 390, 300, frames=[1, 1], mouse=False),
        child("adWaitSpinner", "pros", 610, 380, frames=[1, 1], mouse=False),
        child("Txt_adClose", "txt", 390, 300, frames=[2, 2], mouse=False),
        child(m.button("adload_btnClose", "Close", 160, 60), "btnClose", 560, 400, frames=[2, 2])])
    # The rate-us panel: 1 the question, 3 rate now, 4 tell us.
    texts = {"txt1": "Do you like Quorlin?", "txt2": "Tap a star to rate it", "txt3": "Sorry to hear that",
             "txt4": "Tell us how we can do better"}
    for name, caption in texts.items():
        m.lang_text("Txt_rate_" + name, caption, 500, 40, 22)
    m.lang_text("Txt_rate_thanks", "Thank you! Rate us in the store", 500, 40, 22)
    m.symbol("rate_starrate", 300, 40, frames=6, stops=True, children=[
        text("", "*" * k if k else "", 0, 0, 300, 40, 28, frames=[k + 1, k + 1], mouse=False) for k in range(6)])
    page1, page3, page4 = [1, 1], [3, 3], [4, 4]
    kids = [child("Txt_rate_txt1", "txt1", 50, 30, frames=page1, mouse=False),
            child("Txt_rate_txt2", "txt2", 50, 80, frames=page1, mouse=False),
            child("rate_starrate", "starrate", 150, 200, frames=page1, mouse=False),
            child("Txt_rate_thanks", "txt1", 50, 30, frames=page3, mouse=False),
            child("Txt_rate_txt4", "txt4", 50, 90, frames=[3, 4], mouse=False),
            child("Txt_rate_txt3", "txt3", 50, 30, frames=page4, mouse=False),
            child(m.button("rate_btnClose", "Close", 110, 50), "btnClose", 480, 10)]
    for k in range(1, 6):
        kids.append(child(m.button("rate_a" + str(k), str(k) + " *", 90, 60), "a" + str(k), 40 + (k - 1) * 106, 130,
                          frames=page1))
    m.lang_text("Txt_rate_txt5", "Rate now", 180, 40, 22)
    m.symbol("rate_ratenow", 220, 60, children=[child("Txt_rate_txt5", "txt5", 20, 10, mouse=False)])
    kids.append(child("rate_ratenow", "ratenow", 190, 200, frames=page3))
    kids.append(child(m.button("rate_btnClose1", "Later", 140, 60), "btnClose1", 420, 200, frames=page3))
    m.lang_text("Txt_rate_mail", "Write to us", 180, 40, 22)
    m.symbol("rate_emailbtn", 220, 60, children=[child("Txt_rate_mail", "txt2", 20, 10, mouse=False)])
    kids.append(child("rate_emailbtn", "emailbtn", 190, 200, frames=page4))
    m.symbol("Mcrateuspanel", 600, 300, frames=4, stops=True, children=kids)
    # Shown at (340, 210) over the level-complete panel, whose buttons it shades.
    m.modal("Mcrateuspanel", 340, 210)
    # The news panel: frame 1 the first layout, 2 the second, 3 leads back to 1.
    m.lang_text("Txt_news_header", "News", 300, 40, 26)
    m.symbol("news_S3", 320, 50, children=[child("Txt_news_header", "txt", 10, 5, mouse=False)])
    m.symbol("news_ic", 80, 80)
    m.symbol("news_gamebar", 560, 100, children=[
        text("", "A new game from us", 100, 10, 300, 40, 22, mouse=False), child("news_ic", "ic", 10, 10),
        child(m.button("news_N1", "Get it", 120, 56), "N1", 420, 22)])
    for bar, first in [(1, 1), (2, 5)]:
        m.symbol("news_m1_" + str(bar), 300, 60, frames=4, stops=True, children=[
            text("", "More game " + str(first + k - 1), 10, 10, 280, 40, 20, frames=[k, k], mouse=False)
            for k in range(1, 5)])
        m.symbol("news_crossbar" + str(bar), 560, 80, children=[
            child("news_m1_" + str(bar), "m1", 10, 10),
            child(m.button("news_crossN1_" + str(bar), "Play", 120, 56), "N1", 420, 12)])
    m.lang_text("Txt_news_upd1", "You have the latest version", 300, 40, 18)
    m.lang_text("Txt_news_upd2", "A new version is out", 300, 40, 18)
    m.symbol("news_updtxt", 320, 50, frames=2, stops=True, children=[
        child("Txt_news_upd1", "txt", 0, 5, frames=[1, 1], mouse=False),
        child("Txt_news_upd2", "txt", 0, 5, frames=[2, 2], mouse=False)])
    m.symbol("news_newupdate", 560, 70, children=[
        child("news_updtxt", "updtxt", 10, 10), child(m.button("news_updatemc", "Update", 120, 56), "updatemc", 420, 7)])
    reach = [("mailorv", "Mail"), ("fborv", "Page"), ("instaorv", "Photos"), ("tweetorv", "News"),
             ("watsapporv", "Channel")]
    m.symbol("news_reach", 560, 70, children=[
        child(m.button("news_" + n, c, 100, 56), n, 6 + k * 110, 7) for k, (n, c) in enumerate(reach)])
    layout = []
    for frames, ys in [([1, 1], (70, 180, 270, 360, 440)), ([2, 2], (70, 360, 180, 270, 440))]:
        for name, symbol, y in zip(["gamebar", "gamebar1", "gamebar2", "newupdate", "reach"],
                                   ["news_gamebar", "news_crossbar1", "news_crossbar2", "news_newupdate",
                                    "news_reach"], ys):
            layout.append(child(symbol, name, 20, y, frames=frames))
    m.symbol("NewsPanelMc", 600, 520, frames=3, labels={"first": 1, "second": 2, "rebuild": 3}, stops=True,
             children=[child("news_S3", "S3", 20, 10),
                       child(m.button("news_close_btn", "Close", 110, 50), "close_btn", 480, 10)] + layout)
    # The glitter effect: its inner clip plays from "a1" to "a2".
    m.symbol("glitter_mc", 200, 200, frames=24, labels={"a1": 1, "a2": 24},
             children=[text("", "* . * . *", 10, 80, 180, 40, 24, mouse=False)])
    m.symbol("glitter", children=[child("glitter_mc", "mc", 540, 260, mouse=False)])
