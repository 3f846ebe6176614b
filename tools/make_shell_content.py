#!/usr/bin/env python3
"""Writes the shell movie, the UI library movie PM_UI and the design movie DesignPanel into
content/ as the runtime's JSON movies. Every clip is a named box until art is dropped in.
Language-dependent clips are symbols named Txt_<...> with one frame per language identifier.

Their texts are english; a translation drops in as data: content/shell_texts/<identifier>.json
maps english captions to that language's texts, and its frame of every language clip then shows
the translated text (captions it lacks stay english)."""
import glob
import json
import os
import sys

from shell_content import economy_panels, services_panels

LANGS = ["english", "arabic", "french", "german", "greek", "italian", "polish", "portuguese",
         "russian", "turkish", "chineses", "chineseT", "danish", "japanese", "korean", "malay",
         "spanish", "swedish", "vietnamese", "dutch", "czech", "hebrew", "thailand", "hungarian",
         "indonesia", "hindi"]

W, H = 1280, 720
RIGHT = W - 40        # the right edge of the title's and the level selection's side buttons
SHADE = "modalShade"  # the dim cover under a panel (MovieBuilder.modal)
MUTED = "#b8c4dd"     # secondary texts
TASK_FACE_W, TASK_FACE_H = 450, 66  # the task banner's face (a level's banner stands it 44 px below its drop point)
PAYS = "#ffd75e"      # the name of the balance a price is paid from, in the balances' gold rim
CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")


def load_translations():
    out = {}
    for path in sorted(glob.glob(os.path.join(CONTENT, "shell_texts", "*.json"))):
        lang = os.path.splitext(os.path.basename(path))[0]
        if lang not in LANGS:
            raise SystemExit(path + ": no language is named " + lang)
        with open(path, encoding="utf-8") as f:
            out[lang] = json.load(f)
    return out


TRANSLATIONS = load_translations()
LANG_LABELS = {lang: i + 1 for i, lang in enumerate(LANGS)}
# Each language in its own name. The game's font has no Chinese, Japanese, Korean, Thai or
# Devanagari letters and lays no right-to-left script out, so those names are written in their
# usual latin spelling until a font with them is bundled.
OWN_NAMES = {"english": "English", "arabic": "al-ʿArabiyya", "french": "Français", "german": "Deutsch",
             "greek": "Ελληνικά", "italian": "Italiano", "polish": "Polski", "portuguese": "Português",
             "russian": "Русский", "turkish": "Türkçe", "chineses": "Zhōngwén (jiǎntǐ)",
             "chineseT": "Zhōngwén (fántǐ)", "danish": "Dansk", "japanese": "Nihongo",
             "korean": "Hangugeo", "malay": "Bahasa Melayu", "spanish": "Español", "swedish": "Svenska",
             "vietnamese": "Tiếng Việt", "dutch": "Nederlands", "czech": "Čeština", "hebrew": "Ivrit",
             "thailand": "Phasa Thai", "hungarian": "Magyar", "indonesia": "Bahasa Indonesia",
             "hindi": "Hindī"}


class MovieBuilder:
    def __init__(self, name):
        self.name = name
        self.symbols = {}
        self.sounds = {}

    def symbol(self, cls, w=None, h=None, frames=1, labels=None, stops=None, children=None,
               kind=None, caption=None):
        """A symbol; kind says what the box is for its placeholder look (background, panel, shade,
        button, text, hotspot, item, cell, counter, progress, glow, picture; guessed when absent)
        and caption is a short word drawn on it."""
        s = {"class": cls}
        if w is not None:
            s["bounds"] = [0, 0, w, h]
        if kind:
            s["kind"] = kind
        if caption:
            s["caption"] = caption
        if frames != 1:
            s["frames"] = frames
        if labels:
            s["labels"] = labels
        if stops is not None:
            s["stops"] = stops
        s["children"] = children or []
        self.symbols[cls] = s
        return cls

    def sound(self, name):
        """A sound carried beside the movie as sounds/<name>.wav (the placeholder sound tool
        writes it until a recorded one replaces it)."""
        self.sounds.setdefault(name, "sounds/" + name + ".wav")

    def lang_text(self, cls, caption, w=220, h=40, size=20, align="center"):
        """A language text clip: 26 frames labelled by identifier, its text `caption` centred
        in it (by height too)."""
        if cls in self.symbols:
            return cls
        fh = min(h, line_box(size))
        return self.lang_symbol(cls, w, h, lang_texts("caption", caption, 0, (h - fh) / 2, w, fh, size,
                                                      align=align))

    def lang_symbol(self, cls, w, h, children, kind="text"):
        return self.symbol(cls, w, h, frames=26, labels=LANG_LABELS, stops=True, children=children,
                           kind=kind)

    def button(self, cls, caption, w=200, h=60, caption_clip=None, caption_name="txt", size=18, kind="button"):
        """A box button with a language caption clip (or a plain text) centred inside; kind "leave"
        sets apart a button that leaves the screen or costs something."""
        kids = []
        if caption_clip:
            self.lang_text(caption_clip, caption, w - 16, h - 12, size)
            kids.append(child(caption_clip, caption_name, 8, 6, mouse=False))
        elif caption:
            fh = line_box(size)
            kids.append(text(caption_name, caption, 6, (h - fh) / 2, w - 12, fh, size, mouse=False,
                             align="center"))
        return self.symbol(cls, w, h, children=kids, kind=kind)

    def modal(self, cls, x, y):
        """Puts a shade over the whole stage below panel cls placed at (x, y): the panel then
        takes every tap meant for the screen under it. The panel's own box turns into a face
        above the shade (a clip's box is drawn below its children)."""
        s = self.symbols[cls]
        kids = [child(SHADE, "shade", -x, -y)]
        if s.get("kind", "panel") != "text":
            face = cls + "_face"
            self.symbol(face, s["bounds"][2], s["bounds"][3], kind=s.get("kind", "panel"))
            kids.append(child(face, "face", 0, 0))
            s["kind"] = "text"
        s["children"][0:0] = kids
        return cls

    def write(self, path):
        doc = {"movie": self.name}
        if self.sounds:
            doc["sounds"] = self.sounds
        doc["symbols"] = list(self.symbols.values())
        with open(path, "w") as f:
            json.dump(doc, f, indent=1)
            f.write("\n")


def child(symbol, name, x=0, y=0, frames=None, visible=True, mouse=True):
    c = {"symbol": symbol, "name": name, "x": x, "y": y}
    if frames is not None:
        c["frames"] = frames
    if not visible:
        c["visible"] = False
    if not mouse:
        c["mouseEnabled"] = False
    return c


def frame_spans(frames):
    """Frame numbers in rising order as a list of [first, last] spans."""
    spans = []
    for f in frames:
        if spans and spans[-1][1] == f - 1:
            spans[-1][1] = f
        else:
            spans.append([f, f])
    return spans


def line_box(size):
    """The height of a text field that holds one line at a font size."""
    return round(size * 1.25 + 4)


def lang_texts(name, caption, x, y, w, h, size=18, mouse=True, labels=None, align=None):
    """The text of a language clip: english on every frame without a translation of it, each
    translation on its language's frame (labels: language -> frame, LANG_LABELS by default)."""
    labels = labels or LANG_LABELS
    translated = {lang: t[caption] for lang, t in TRANSLATIONS.items() if caption in t}
    if not translated and labels is LANG_LABELS:
        return [text(name, caption, x, y, w, h, size, mouse=mouse, align=align)]
    english = frame_spans(sorted(k for lang, k in labels.items() if lang not in translated))
    kids = [text(name, caption, x, y, w, h, size, frames=english, mouse=mouse, align=align)] if english else []
    for lang, value in translated.items():
        kids.append(text(name, value, x, y, w, h, size, frames=labels[lang], mouse=mouse, align=align))
    return kids


def text(name, value, x, y, w, h, size=18, frames=None, mouse=True, align=None, color="#ffffff"):
    t = {"text": value, "name": name, "x": x, "y": y, "width": w, "height": h, "size": size,
         "color": color}
    if align:
        t["align"] = align
    if frames is not None:
        t["frames"] = frames
    if not mouse:
        t["mouseEnabled"] = False
    return t


# Shell frame numbers and labels.
FRAMES = {"declaration": 2, "purchase": 3, "ganalytics": 4, "admob": 5, "promote": 6,
          "coremob": 7, "preloader": 8, "Maintitle": 9, "Title": 10, "game page": 13,
          "profilepanel": 14, "selectionLevel": 17, "LangBg": 18}


def shell_movie():
    m = MovieBuilder("shell")
    kids = []

    # The dim cover that modal panels put under themselves.
    m.symbol(SHADE, W, H, kind="shade")

    # Frame 1: the logo animation; frame 2 on: the start-up clip.
    m.symbol("Orv", 480, 240, frames=120, kind="text",
             children=[text("", "Quorlin", 0, 80, 480, 80, 56, align="center")])
    kids.append(child("Orv", "Orv", 400, 240, frames=1))
    m.symbol("startupClip", 640, 120, frames=74, kind="text",
             children=[text("", "Loading...", 0, 40, 640, 44, 28, align="center", mouse=False)])
    kids.append(child("startupClip", "startup", 320, 520, frames=[2, 9]))
    m.symbol("Symbol1copy50_1661", 300, 24, frames=119, kind="progress")  # the start-up frames' progress strip
    kids.append(child("Symbol1copy50_1661", "preloadbar", 490, 640, frames=[3, 9]))

    # Title (frame 10): the balances along the top, the name, the two big buttons in the
    # middle, the side buttons down the right, the small ones along the bottom.
    title = [10, 10]
    m.symbol("titleBg", W, H, kind="background",
             children=[text("", "Quorlin", 0, 96, W, 84, 64, align="center", mouse=False)])
    kids.append(child("titleBg", "titleBg", 0, 0, frames=title, mouse=False))
    for k, (name, caption) in enumerate([("txt1", "Escape the rooms"), ("txt2", "Find the way out"),
                                         ("txt3", "Good luck")]):
        m.lang_symbol("Txt_title" + str(k + 1), 400, 28,
                      lang_texts("caption", caption, 0, 0, 400, 28, 18, align="center"))
        for t in m.symbols["Txt_title" + str(k + 1)]["children"]:
            t["color"] = MUTED
        kids.append(child("Txt_title" + str(k + 1), name, 440, 184 + k * 28, frames=title, mouse=False))
    m.lang_symbol("Tween10copy2_281", 200, 30,
                  lang_texts("caption", "Level", 0, 0, 110, 30, 20, align="right") +
                  [text("vTxt2", "1", 116, 0, 84, 30, 20)])
    m.lang_text("Txt_continue", "Continue", 260, 40, 30)
    # Before any level was ever opened the same button reads "Play": there is nothing to go on
    # with yet, and it starts the level its label names.
    m.lang_text("Txt_firstPlay", "Play", 260, 40, 30)
    m.symbol("start_mc", 300, 110, kind="button",
             children=[child("Txt_continue", "txt", 20, 16, mouse=False),
                       child("Txt_firstPlay", "firstTxt", 20, 16, mouse=False, visible=False),
                       child("Tween10copy2_281", "ltxt", 50, 62, mouse=False)])
    kids.append(child("start_mc", "start_mc", 490, 290, frames=title))
    m.button("levelbtn", "Levels", 300, 80, "Txt_levels", size=26)
    kids.append(child("levelbtn", "levelbtn", 490, 420, frames=title))
    # The side buttons keep the same 40 px margin from the right edge as the balances keep
    # from the left one.
    side = [("setting_mc1", "Settings", RIGHT - 160, 20), ("newsbtn", "News", RIGHT - 180, 100),
            ("mcearn", "Earn", RIGHT - 180, 440), ("earnbtn2", "Free hints", RIGHT - 180, 620)]
    bottom = [("pigmc", "Stars", 40, 540), ("credit_btn", "Credits", 40, 620),
              ("promotion", "More games", 240, 620), ("sharebtn", "Share", 440, 620)]
    for name, caption, x, y in side + bottom:
        m.button(name, caption, 180 if name != "setting_mc1" else 160, 60)
        kids.append(child(name, name, x, y, frames=title))
    m.button("showlead", "Leaderboard", 200, 60, "Txt_leaderboard")
    kids.append(child("showlead", "showlead", 640, 620, frames=title))
    m.symbol("News", 56, 26, kind="counter", children=[text("", "new", 0, 2, 56, 22, 14, align="center")])
    kids.append(child("News", "News", RIGHT - 56, 90, frames=title, mouse=False))
    m.symbol("exm", 30, 30, frames=2, stops=True, kind="counter",
             children=[text("", "!", 0, 1, 30, 28, 20, align="center")])
    kids.append(child("exm", "exm", RIGHT - 18, 8, frames=[[10, 10], [17, 17]], mouse=False))
    kids.append(text("txt", "What's new", RIGHT - 180, 164, 180, 24, 14, frames=title, mouse=False,
                     color=MUTED))
    # The balances; the "+" after skips, videos and keys opens the earn panel on that tab.
    for k, (name, caption) in enumerate([("coins_mc", "Hints"), ("coins_mc1", "Skips"),
                                         ("coins_mc2", "Videos"), ("coins_mc3", "Keys")]):
        m.symbol(name, 180, 50, kind="counter",
                 children=[text("", caption, 10, 12, 90, 26, 16, mouse=False, color=MUTED),
                           text("txtCoins", "0", 96, 9, 76, 32, 22, mouse=False, align="right")])
        kids.append(child(name, name, 40 + k * 250, 20, frames=[[10, 10], [17, 17]]))
    for k, name in enumerate(["mcearn2", "mcearn3", "mcearn4"]):
        m.button(name, "+", 44, 44, size=24)
        kids.append(child(name, name, 40 + (k + 1) * 250 + 188, 23, frames=title))
    m.symbol("timebox", 180, 36, frames=2, stops=True, kind="counter",
             children=[text("txt", "", 4, 5, 172, 26, 16, align="center")])
    kids.append(child("timebox", "timebox", 40, 80, frames=title, mouse=False))
    kids.append(text("vTxt", "", 1060, 692, 200, 22, 14, frames=title, mouse=False, align="right",
                     color=MUTED))
    m.symbol("hold11", 800, 440, kind="panel",
             children=[text("", "Hold to pause the roll", 0, 400, 800, 26, 16, align="center",
                            mouse=False, color=MUTED)])
    credits = [child("hold11", "hold11", 240, 150)]
    for k, (line, size) in enumerate([("Quorlin", 48), ("A point-and-click escape game", 22),
                                      ("Made by the Quorlin team", 22), ("Thank you for playing", 22)]):
        credits.append(text("", line, 240, 190 + k * 70 + (0 if k == 0 else 20), 800, line_box(size),
                            size, align="center", mouse=False))
    credits.append(child(m.button("clbtn", "Close", 140, 60), "clbtn", 1100, 40))
    m.symbol("creditpage", W, H, frames=732, kind="background", children=credits)
    kids.append(child("creditpage", "creditpage", 0, 0, frames=title, visible=False))
    m.symbol("privacy", 600, 400)
    kids.append(child("privacy", "privacy", 340, 160, frames=title, visible=False))

    # Update panel: made with the title and asks for the remote configuration.
    m.lang_text("Txt_update1", "A new version is available", 500, 50, 26)
    m.lang_text("Txt_update2", "Update now for new levels", 500, 40, 20)
    m.symbol("Symbol14copy_156", 600, 340, kind="panel", children=[
        child("Txt_update1", "txt1", 50, 40), child("Txt_update2", "txt2", 50, 110),
        child(m.button("goStoreBtn", "Update", 200, 70), "goStoreBtn", 80, 220),
        child(m.button("closeBtn", "Later", 200, 70), "closeBtn", 320, 220)])
    kids.append(child(m.modal("Symbol14copy_156", 340, 190), "updatePanel", 340, 190, frames=title))

    # Loading page (frame 13).
    page = [13, 13]
    # The tip along the top, the level's board in the middle with the state texts and buttons
    # on it, the two progress bars below.
    m.symbol("board1", 800, 400, frames=48, kind="panel",
             children=[text("", "Opening the level", 0, 40, 800, line_box(32), 32, align="center", mouse=False)])
    kids.append(child("board1", "board1", 240, 120, frames=page))
    for name, y in [("LoaderBar3", 560), ("board", 604)]:
        m.symbol(name, 600, 24, frames=100, stops=True, kind="progress")
        kids.append(child(name, name, 340, y, frames=page))
    m.lang_text("Txt_weak", "The network is slow", 500, 36, 18)
    kids.append(child("Txt_weak", "weak", 390, 420, frames=page, visible=False))
    m.lang_text("Txt_loading", "Loading...", 500, 40, 24)
    kids.append(child("Txt_loading", "loadTxt", 390, 250, frames=page, visible=False))
    m.lang_text("Txt_loadError", "The level could not be loaded", 600, 40, 24)
    kids.append(child("Txt_loadError", "txtInfo1", 340, 250, frames=page, visible=False))
    m.button("refresBtn", "Retry", 200, 60)
    kids.append(child("refresBtn", "refresBtn", 420, 330, frames=page, visible=False))
    m.button("LHomebtn", "Home", 200, 60)
    kids.append(child("LHomebtn", "LHomebtn", 660, 330, frames=page))
    m.symbol("info", 800, 40, frames=2, stops=True, kind="text",
             children=[text("", "Tip: look everywhere", 0, 6, 800, 28, 20, frames=1, align="center", color=MUTED),
                       text("", "Tip: combine your items", 0, 6, 800, 28, 20, frames=2, align="center", color=MUTED)])
    kids.append(child("info", "info", 240, 50, frames=page, mouse=False))

    # Frame 14: where saves of an earlier release that used a profile screen lead.
    kids.append(text("profileTxt", "Welcome back", 340, 330, 600, line_box(32), 32, frames=[14, 14], align="center"))

    # Level selection (frame 17).
    sel = [17, 17]
    m.symbol("mMc2", 0, 0)
    kids.append(child("mMc2", "mMc2", 140, 120, frames=sel))
    m.button("home", "Home", 160, 60)
    kids.append(child("home", "home", 40, 640, frames=sel))
    kids.append(text("", "Choose a level", 340, 84, 600, line_box(28), 28, frames=sel, align="center", mouse=False))
    # The news and share buttons stand on the selection too, and a "+" beside each balance
    # opens the earn panel: on the tab chosen last (hints), skips, videos and keys.
    kids.append(child("newsbtn", "newsbtn", 1100, 640, frames=sel))
    kids.append(child("News", "News", 1236, 630, frames=sel, mouse=False))
    kids.append(child("sharebtn", "sharebtn", 880, 640, frames=sel))
    for k, name in enumerate(["stmc", "stmc1", "stmc2", "stmc3"]):
        m.button(name, "+", 44, 44, size=24)
        kids.append(child(name, name, 40 + k * 250 + 188, 23, frames=sel))

    # Language screen (frame 18).
    m.symbol("Lmc", 0, 0)
    kids.append(child("Lmc", "Lmc", 0, 0, frames=[18, 18]))

    # On every frame: the level container and the panel holders.
    for name in ["MC1", "Emc1", "Hmc1", "Hmc2", "Smc1", "Lskip", "Wmc1", "Vmc1"]:
        m.symbol("holder_" + name, 0, 0)
        kids.append(child("holder_" + name, name))

    # The level reward overlay above the level, in the level-complete panel's free right column:
    # frame 2 shows a reward box, with keys (`box`) or without (`box1`), that waits for the claim
    # (a2) and pays out at its coin cues; the balances it pays into stand under it.
    m.lang_text("Txt_reward", "Your level reward", 300, 40, 22)
    m.lang_text("Txt_claim", "Claim", 140, 40)
    for cls, cues, keys in [("rewardBox", dict(a1=1, a2=5, z1=10, z2=14, z3=18, p1=22, a3=28), True),
                            ("rewardBox1", dict(a1=1, a2=5, z1=10, z2=14, p1=22, a3=28), False)]:
        rows = [("Hints", "htxt"), ("Skips", "stxt")] + ([("Keys", "")] if keys else [])
        kids_box = []
        for r, (caption, field) in enumerate(rows):
            y = 64 + r * 44
            kids_box.append(text("", caption, 40, y, 140, 32, 20, mouse=False, color=MUTED))
            kids_box.append(text("", "+", 190, y, 20, 32, 20, mouse=False))
            kids_box.append(text(field, "2" if not field else "", 210, y, 60, 32, 20, mouse=False))
        claim_y = 78 + len(rows) * 44
        kids_box.append(child(m.symbol(cls + "_claim", 160, 60, kind="button",
                                       children=[child("Txt_claim", "txt", 10, 10, mouse=False)]),
                              "claim", 75, claim_y))
        m.symbol(cls, 310, claim_y + 80, frames=28, labels=cues, kind="panel", children=kids_box)
    m.symbol("rewardKeys", 100, 50, kind="text", children=[
        text("", "Keys", 0, 0, 100, 20, 14, mouse=False, color=MUTED, align="center"),
        text("starTextkey", "", 0, 20, 100, 30, 20, mouse=False, align="center")])
    on2 = [2, 2]
    overlay = [child("rewardBox", "box", 930, 110, frames=on2), child("rewardBox1", "box1", 930, 110, frames=on2),
               child("Txt_reward", "txt", 935, 120, frames=on2, mouse=False)]
    for k, (caption, field) in enumerate([("Hints", "starText"), ("Skips", "starTextskip")]):
        overlay.append(text("", caption, 930 + k * 105, 410, 100, 20, 14, frames=on2, mouse=False, color=MUTED,
                            align="center"))
        overlay.append(text(field, "", 930 + k * 105, 430, 100, 30, 20, frames=on2, mouse=False, align="center"))
    overlay.append(child("rewardKeys", "key11", 1140, 410, frames=on2, mouse=False))
    m.symbol("rewardOverlay", W, H, frames=2, stops=True, kind="text", children=overlay)
    # The overlay itself lets taps through to the panel: the panel can be left before the claim.
    kids.append(child("rewardOverlay", "reward", 0, 0, visible=False, mouse=False))

    # Panels over the screens, hidden until shown.
    # The settings panel's own symbol is the services' (shell_content/services_panels.py).
    kids.append(child("settingPanels", "settingPanels", 240, 80, visible=False))
    m.symbol("offermc", 600, 400, frames=2, stops=True)
    kids.append(child("offermc", "offermc", 340, 160, visible=False))
    m.lang_text("Txt_playerAsk", "How much help do you want?", 520, 44, 26)
    m.lang_text("Txt_playerExpert", "Expert: find the way yourself", 520, 30, 18)
    m.lang_text("Txt_playerBeginner", "Beginner: more help along the way", 520, 30, 18)
    m.symbol("playerpopup", 600, 400, kind="panel", children=[
        child("Txt_playerAsk", "txt", 40, 50, mouse=False),
        child("Txt_playerExpert", "txt1", 40, 120, mouse=False),
        child("Txt_playerBeginner", "txt2", 40, 156, mouse=False),
        child(m.button("p1", "Expert", 200, 70), "p1", 80, 260),
        child(m.button("p2", "Beginner", 200, 70), "p2", 320, 260)])
    kids.append(child(m.modal("playerpopup", 340, 160), "playerpopup", 340, 160, visible=False))
    m.lang_text("Txt_notice", "Your coins became hints", 500, 60, 24)
    m.symbol("Symbol6copy32_271", 600, 300, kind="panel", children=[
        child("Txt_notice", "txt", 50, 60), child(m.button("btnClose", "OK", 160, 60), "btnClose", 220, 200)])
    kids.append(child(m.modal("Symbol6copy32_271", 340, 210), "updatepop", 340, 210))

    m.lang_text("Txt_ads1", "No video is available right now", 500, 40)
    m.lang_text("Txt_ads2", "Please try again later", 500, 40)
    m.lang_text("Txt_ads3", "Advert settings", 160, 40)
    m.symbol("Symbol31copy2_193", 600, 340, children=[
        child("Txt_ads1", "txt77", 50, 40), child("Txt_ads2", "txt78", 50, 100),
        child(m.symbol("test_btn", 200, 60, kind="button", children=[child("Txt_ads3", "txt79", 20, 10, mouse=False)]),
              "test_btn", 80, 240),
        child(m.button("btnClose", "OK", 160, 60), "btnClose", 360, 240)])
    kids.append(child(m.modal("Symbol31copy2_193", 340, 190), "adspanel", 340, 190, visible=False))

    # The level access panel: page 2 the coming-soon notice, page 3 opens a level with keys,
    # page 4 says the keys are not enough.
    m.lang_text("Txt_comingSoon", "More levels are coming soon", 500, 40, 24)
    m.lang_text("Txt_lockTitle", "This level is locked", 500, 40, 26)
    m.lang_text("Txt_lockShort", "You do not have enough keys", 500, 30, 18)
    m.symbol("cantUse_keys", 500, 40, kind="text",
             children=[text("", "Keys needed:", 0, 6, 300, 30, 22, mouse=False, align="right"),
                       text("ktxt", "", 310, 6, 100, 30, 22, mouse=False)])
    m.symbol("cantUse_Panel", 600, 300, frames=4, stops=True, kind="panel", children=[
        child("Txt_comingSoon", "mc", 50, 100, frames=[2, 2]),
        child("Txt_lockTitle", "title", 50, 24, frames=[3, 4], mouse=False),
        child("cantUse_keys", "txt1", 50, 76, frames=[3, 4]),
        child("Txt_lockShort", "short", 50, 124, frames=[4, 4], mouse=False),
        child(m.button("cbtn", "Open", 160, 60, kind="leave"), "cbtn", 40, 210, frames=[3, 3]),
        child(m.button("wad", "Watch a video", 180, 60), "wad", 30, 210, frames=[4, 4]),
        child(m.button("rbtn", "Get keys", 160, 60), "rbtn", 220, 210, frames=[4, 4]),
        child(m.button("closeBtn", "Close", 160, 60), "closeBtn", 400, 210)])
    kids.append(child(m.modal("cantUse_Panel", 340, 210), "cantUse_Panel", 340, 210, visible=False))

    # Ask panel: asked before a link takes the player to the browser.
    m.lang_text("Txt_ask", "Open the page in your browser?", 500, 40)
    m.symbol("askQuestion", 500, 40, frames=2, stops=True, kind="text", children=[child("Txt_ask", "txt1", 0, 0)])
    m.lang_text("Txt_yes", "Yes", 140, 40)
    m.lang_text("Txt_no", "No", 140, 40)
    m.symbol("caption_yes", 0, 0, children=[child("Txt_yes", "txt", 0, 0)])
    m.symbol("caption_no", 0, 0, children=[child("Txt_no", "txt", 0, 0)])
    m.symbol("Symbol18copy8_34", 600, 300, kind="panel", children=[
        child("askQuestion", "txt1", 50, 60),
        child(m.symbol("askYes", 180, 70, kind="button"), "yes", 80, 180),
        child(m.symbol("askNo", 180, 70, kind="button"), "no", 340, 180),
        child("caption_yes", "yes1", 100, 195, mouse=False),
        child("caption_no", "EbtnClose", 360, 195, mouse=False)])
    # The ask panel stands from the declaration frame on, which hides it until a link is asked.
    kids.append(child(m.modal("Symbol18copy8_34", 340, 210), "askpanel", 340, 210, frames=[2, 18]))

    # Exit panel: page 1 quits the app, pages 2 and 3 leave the level.
    m.lang_text("Txt_exit1", "Do you want to quit the game?", 520, 50, 24)
    m.lang_text("Txt_exit2", "Do you want to leave this level?", 520, 50, 24)
    m.lang_symbol("Txt_exit3", 520, 80,
                  lang_texts("caption", "Leave this level? Still to go:", 0, 0, 420, 40, 22) +
                  [text("progress_text", "", 420, 0, 60, 40, 22), text("", "%", 480, 0, 40, 40, 22)])
    m.symbol("exitPages", 520, 80, frames=3, stops=True, kind="text", children=[
        child("Txt_exit1", "mc", 0, 0, frames=1), child("Txt_exit2", "mc", 0, 0, frames=2),
        child("Txt_exit3", "mc", 0, 0, frames=3)])
    m.lang_text("Txt_leave", "Leave", 140, 40)
    m.lang_text("Txt_stay", "Stay", 140, 40)
    m.lang_text("Txt_close", "Close", 140, 40)
    m.symbol("caption_leave", 0, 0, children=[child("Txt_leave", "txt", 0, 0)])
    m.symbol("caption_stay", 0, 0, children=[child("Txt_stay", "txt", 0, 0)])
    m.symbol("caption_close", 0, 0, children=[child("Txt_close", "txt", 0, 0)])
    m.symbol("exitMessage", 640, 360, kind="panel", children=[
        child("exitPages", "mc", 60, 90),
        child(m.symbol("exit_btn", 200, 70, kind="leave"), "exit_btn", 80, 240),
        child(m.symbol("enter_inside", 200, 70, kind="button"), "enter_inside", 360, 240),
        child("caption_leave", "yes", 110, 255, mouse=False),
        child("caption_stay", "exitss", 390, 255, mouse=False),
        # A close caption with no button of its own: kept for the language switch, not shown.
        child("caption_close", "CbtnClose", 480, 10, visible=False, mouse=False)])
    m.symbol("Symbol6copy5_204", 640, 360, frames=2, kind="text", children=[child("exitMessage", "mv2", 0, 0)])
    kids.append(child(m.modal("Symbol6copy5_204", 320, 180), "exit_panel", 320, 180, visible=False))

    # Games service: the sign-in popup and the notice banner that slides in from above.
    m.lang_text("Txt_login1", "Sign in to the games service", 500, 40, 24)
    m.lang_text("Txt_login2", "Keep your progress in the cloud", 500, 36, 18)
    m.lang_text("Txt_login4", "and compare your score", 500, 36, 18)
    m.lang_text("Txt_loginBtn", "Sign in", 180, 40)
    m.symbol("loginCaption", 0, 0, children=[child("Txt_loginBtn", "txt3", 0, 0)])
    m.symbol("loginBtn1", 0, 0, children=[child("loginCaption", "txt", 0, 0)])
    m.symbol("loginpopup_mc", 600, 360, children=[
        child("Txt_login1", "txt1", 50, 30), child("Txt_login2", "txt2", 50, 90),
        child("Txt_login4", "txt4", 50, 140),
        child(m.symbol("loginBtn", 240, 70, kind="button"), "loginBtn", 180, 220),
        child("loginBtn1", "loginBtn1", 210, 235, mouse=False),
        child(m.button("clbtn", "Close", 140, 60), "clbtn", 440, 10)])
    kids.append(child(m.modal("loginpopup_mc", 340, 180), "loginpopup", 340, 180))
    # One banner serves the sign-in, sign-out and cloud-restore notices, so it says what they share.
    # It fades in at y 80, in the strip that the title, the level selection's heading, panel and
    # balances, and a level's rooms all leave free: right of a room's name, left of the game's name
    # and the level selection's heading, and above the things of a room (which start at y 108).
    m.symbol("RS_POP", 276, 28, kind="panel", children=[
        text("", "Games service updated", 10, (28 - line_box(18)) / 2, 256, line_box(18), 18, mouse=False,
             align="center")])
    kids.append(dict(child("RS_POP", "RS_POP", 224, 80, mouse=False), alpha=0))

    # Cloud save: the saving indicator, the retrieving popup and the sync popup.
    m.symbol("saveAnim", 60, 60, frames=24, children=[text("", "...", 10, 10, 40, 40, 20)])
    m.symbol("saveMc", 80, 80, children=[child("saveAnim", "mc", 10, 10)])
    kids.append(child("saveMc", "saveMc", -100, 600, mouse=False))
    m.lang_text("Txt_retrieving", "Looking for your cloud save...", 500, 40, 22)
    m.lang_text("Txt_retrieved", "No cloud save was found", 500, 40, 22)
    m.symbol("pros", 60, 60, frames=24, children=[text("", "*", 20, 10, 30, 40, 24)])
    m.symbol("Symbol1copy18_25", 600, 300, children=[
        child("Txt_retrieving", "txt1", 50, 60), child("Txt_retrieved", "txt2", 50, 60),
        child("pros", "pros", 270, 140), child(m.button("btnClose", "Close", 140, 60), "btnClose", 440, 10)])
    kids.append(child(m.modal("Symbol1copy18_25", 340, 210), "RT_POP", 340, 210))
    sync = []
    for k, caption in [("txt1", "Cloud save"), ("txt3", "Cloud"), ("txt38", "This device"),
                       ("txt4", "Levels"), ("txt5", "Coins"), ("txt58", "Coins"), ("txt6", "Videos"),
                       ("txt7", "Hints"), ("txt8", "Skips"), ("txt68", "Videos"), ("txt78", "Hints"),
                       ("ktxt1", "Keys"), ("ktxt2", "Keys")]:
        m.lang_text("Txt_sync_" + k, caption, 140, 30, 16)
    # Each column labels its own rows: the levels and skips rows of "This device" (txt48, txt88)
    # carry the same captions as the cloud's.
    rows = [("txt4", "txt48", "txt4", "lvl_count", "lvl_count_local"),
            ("txt5", "txt58", "txt58", "coin_count", "coin_count_local"),
            ("txt6", "txt68", "txt68", "Gem_count", "Gem_count_local"),
            ("txt7", "txt78", "txt78", "hint_count", "hint_count_local"),
            ("txt8", "txt88", "txt8", "skip_count", "skip_count_local"),
            ("ktxt1", "ktxt2", "ktxt2", "key_count", "key_count_local")]
    sync.append(child("Txt_sync_txt1", "txt1", 40, 20))
    sync.append(child("Txt_sync_txt3", "txt3", 40, 70))
    sync.append(child("Txt_sync_txt38", "txt38", 400, 70))
    for r, (cloudLabel, localLabel, localCaption, cloudText, localText) in enumerate(rows):
        y = 110 + r * 36
        sync.append(child("Txt_sync_" + cloudLabel, cloudLabel, 40, y))
        sync.append(child("Txt_sync_" + localCaption, localLabel, 400, y))
        sync.append(text(cloudText, "0", 200, y, 120, 30, 18))
        sync.append(text(localText, "0", 560, y, 120, 30, 18))
    m.lang_text("Txt_syncManual", "Which progress do you want to keep?", 600, 36, 18)
    m.lang_text("Txt_syncAhead", "Your cloud save has more levels", 600, 36, 18)
    m.symbol("cloud_alert", 600, 40, frames=2, stops=True, children=[
        child("Txt_syncManual", "txt2", 0, 0, frames=1), child("Txt_syncAhead", "txt2", 0, 0, frames=2)])
    sync.append(child("cloud_alert", "cloud_alert", 40, 330))
    m.lang_text("Txt_takeCloud", "Load cloud", 180, 40)
    m.lang_text("Txt_keepLocal", "Keep this device", 180, 40)
    sync.append(child(m.symbol("LoadcloudSave", 220, 60, kind="button", children=[child("Txt_takeCloud", "txt", 20, 10)]),
                      "LoadcloudSave", 60, 380))
    sync.append(child(m.symbol("LoadlocalSave", 220, 60, kind="button", children=[child("Txt_keepLocal", "txt", 20, 10)]),
                      "LoadlocalSave", 420, 380))
    m.lang_text("Txt_sureLocal", "Keep this device's progress?", 500, 36, 18)
    m.lang_text("Txt_sureCloud", "Replace this device's progress with the cloud's?", 500, 36, 18)
    m.symbol("sure_txt", 500, 40, frames=2, stops=True, children=[
        child("Txt_sureLocal", "txt2", 0, 0, frames=1), child("Txt_sureCloud", "txt2", 0, 0, frames=2)])
    m.lang_text("Txt_sureNote", "This cannot be undone", 500, 36, 16)
    m.lang_text("Txt_sureYes", "Yes", 120, 40)
    m.lang_text("Txt_sureNo", "No", 120, 40)
    m.symbol("syncAlert", 560, 260, children=[
        child("sure_txt", "sure_txt", 30, 30), child("Txt_sureNote", "txt1", 30, 80),
        child(m.symbol("syncYes", 160, 60, kind="button", children=[child("Txt_sureYes", "txt", 20, 10)]), "yes", 60, 160),
        child(m.symbol("syncNo", 160, 60, kind="button", children=[child("Txt_sureNo", "txt1", 20, 10)]), "no", 320, 160)])
    sync.append(child("syncAlert", "alert", 60, 100))
    sync.append(child(m.button("btnClose", "Close", 140, 60), "btnClose", 680, 10))
    m.symbol("SYNC_POP_mc", 840, 480, children=sync)
    kids.append(child(m.modal("SYNC_POP_mc", 220, 120), "SYNC_POP", 220, 120, visible=False))

    # Consent reminder: shown while the consent form loads; its spinner hides it at frame 118.
    m.symbol("Symbol1copy37_202", 60, 60, frames=118, children=[text("", "*", 20, 10, 30, 40, 24)])
    m.lang_text("Txt_consentWait", "Opening the advert settings...", 500, 40, 22)
    m.symbol("Symbol1copy60_201", 600, 300, children=[
        child("Txt_consentWait", "txt", 50, 60), child("Symbol1copy37_202", "pros", 270, 140),
        child(m.button("btnClose", "Close", 140, 60), "btnClose", 440, 10)])
    kids.append(child(m.modal("Symbol1copy60_201", 340, 210), "consentrtpopup", 340, 210))

    # Economy panels that leaving a level hides: the star-milestone track with its scroller
    # holder, the spin wheels and the contact popups.
    m.symbol("piggy", 1200, 400, children=[text("", "Star milestones", 20, 20, 400, 40, 28),
                                           child(m.symbol("SwapMc", 1160, 220), "SwapMc", 20, 100)])
    kids.append(child("piggy", "piggy", 40, 160, visible=False))
    for name, caption in [("spinmc", "Spin wheel"), ("spinmcfree", "Free spin wheel"),
                          ("spinmcPanelfree", "Free spin"), ("mailpop", "Contact us"),
                          ("mailpop1", "Contact us"), ("Newspanel", "News")]:
        m.symbol(name, 600, 400, children=[text("", caption, 20, 20, 400, 40, 28)])
        kids.append(child(name, name, 340, 160, visible=False))
    # The promotion movie's holder with the promoted game's icon, and the cover shown while an
    # interstitial loads.
    m.symbol("NG", 0, 0, children=[child(m.symbol("iconmc", 120, 120), "iconmc", 1140, 560)])
    kids.append(child("NG", "NG", 0, 0, frames=title, visible=False))
    m.lang_text("Txt_adload", "Loading...", 400, 60, 32)
    m.symbol("adload", W, H, kind="shade", children=[child("Txt_adload", "txt", 440, 330)])
    kids.append(child("adload", "adload", 0, 0, visible=False))

    # Small clips of the design with a first-frame behaviour of their own (shell_clips.cpp),
    # kept beside the stage until art places them.
    for k, (cls, frames) in enumerate([("Symbol11copy16_75", 2), ("Symbol13copy6_81", 2),
                                       ("Symbol8copy68_158", 2), ("Symbol14copy17_1604", 24),
                                       ("Tween1_189", 1), ("Symbol1copy_106", 1),
                                       ("Symbol42copy4_1650", 18), ("Symbol72copy_1642", 28)]):
        m.symbol(cls, 40, 40, frames=frames)
        kids.append(child(cls, cls, -100, 40 + k * 50))
    m.symbol("Symbol163copy2_1559", 40, 40, frames=24, children=[text("txt", "", 0, 0, 40, 40, 14)])
    kids.append(child("Symbol163copy2_1559", "Symbol163copy2_1559", -100, 440))
    for k, cls in enumerate(["Symbol13_88", "Symbol38copy2_1535", "Symbol46copy_330"]):
        m.lang_text(cls, "Quorlin", 40, 40, 14)
        kids.append(child(cls, cls, -100, 490 + k * 50))

    # Pause overlays.
    m.lang_text("Txt_paused", "Paused", 400, 60, 32)
    m.button("continu", "Continue", 240, 70, "Txt_continue")
    m.symbol("Symbol9copy6_16", 600, 360, kind="panel", children=[child("Txt_paused", "txt", 100, 80),
                                                                   child("continu", "continu", 180, 220)])
    kids.append(child(m.modal("Symbol9copy6_16", 340, 180), "popupMc1", 340, 180))
    m.lang_text("Txt_tap", "Tap to continue", 600, 60, 36)
    m.symbol("tapPlate", 640, 120, kind="panel")
    m.symbol("TapCover", W, H, kind="shade", children=[child("tapPlate", "plate", 320, 300, mouse=False),
                                                      child("Txt_tap", "txt", 340, 330, mouse=False)])
    kids.append(child("TapCover", "popupMc", 0, 0))

    # The cover over a level held behind an interstitial (made by name, placed in `MC1`): the
    # level stays unseen on its start scene until a tap.
    m.lang_text("Txt_heldTap", "Tap to start the level", 520, 50, 30)
    m.symbol("heldPlate", 600, 130, kind="panel")
    m.symbol("heldLevel", W, H, kind="text", children=[
        child("heldPlate", "plate", 340, 295, mouse=False), child("Txt_heldTap", "txt", 380, 335, mouse=False)])

    services_panels.shell_stage(m, kids, sys.modules[__name__])
    # The pause panel, the tap-to-continue cover and the exit panel lie over every other panel.
    covers = ["popupMc1", "popupMc", "exit_panel"]
    kids = [k for k in kids if k.get("name") not in covers] + \
        sorted((k for k in kids if k.get("name") in covers), key=lambda k: covers.index(k["name"]))
    labels = dict(FRAMES)
    labels["splash"] = 1
    m.symbol("Shell", W, H, frames=18, labels=labels, stops=True, children=kids)
    return m


def ui_library():
    m = MovieBuilder("PM_UI")
    for name in ["arrowsnd", "panelpop", "levelarrow", "skyswoosh", "kidslaugh", "buttonspopup",
                 "coin", "coinconvertsound", "spinwheelrotate", "rrpop", "spingift",
                 "coinsmovement", "coinboxsnd", "congg", "starfix", "bgSnd"]:
        m.sound(name)

    # Language panel: 26 buttons in a grid, continue button below.
    # Language panel: the heading, 26 buttons in a grid (the chosen one ringed and ticked), the
    # panel's texts and the continue button below.
    kids = [text("", "Choose your language", 0, 24, W, line_box(30), 30, mouse=False, align="center")]
    m.symbol("langChosenRing", 188, 64, kind="hotspot")
    for k, lang in enumerate(LANGS, start=1):
        cls = "langButton" + str(k)
        name, fh = OWN_NAMES[lang], line_box(18)
        m.symbol(cls, 180, 56, frames=2, stops=True, kind="button",
                 children=[child("langChosenRing", "mark", -4, -4, frames=2, mouse=False),
                           text("", name, 6, (56 - fh) / 2, 168, fh, 18, frames=1, mouse=False, align="center"),
                           text("", "✓ " + name, 6, (56 - fh) / 2, 168, fh, 18, frames=2, mouse=False,
                                align="center", color="#ffe08a")])
        col, row = (k - 1) % 6, (k - 1) // 6
        kids.append(child(cls, "l" + str(k), 60 + col * 200, 90 + row * 76))
    m.lang_text("Txt_language", "Language", 400, 40, 22)
    m.lang_text("Txt_languageHint", "You can change it later in the settings", 600, 30, 16)
    kids.append(child("Txt_language", "lang_btn", 440, 482, mouse=False))
    kids.append(child("Txt_languageHint", "_atext", 340, 526, mouse=False))
    m.lang_text("Txt_langContinue", "Continue", 240, 50, 26)
    m.symbol("Titlecontinue", 280, 76, kind="button",
             children=[child("Txt_langContinue", "txt1", 20, 13, mouse=False)])
    kids.append(child("Titlecontinue", "Titlecontinue", 500, 590))
    m.symbol("languagepanel_mc1", W, H, kind="background", children=kids)

    # Level selection panel: 25 level buttons a page, each with its number and its state clip
    # (frames: locked, opened, last entered, completed, started).
    buttons = []
    for k in range(1, 26):
        col, row = (k - 1) % 5, (k - 1) // 5
        buttons.append(child("levelButton", "L" + str(k), col * 150, row * 90))
    # The state clip under the number: a locked level is dimmed under a shade; a completed one
    # says so in gold.
    states = [("Locked", "#c9cfdc"), ("Play", "#ffffff"), ("Continue", "#9fe3a8"),
              ("★ Done", "#ffd75e"), ("Started", "#9fd0ff")]
    m.symbol("levelLockShade", 130, 76, kind="shade")
    state_kids = [child("levelLockShade", "shade", 0, -44, frames=1, mouse=False)]
    state_kids += [text("txt%d" % (k + 1), c, 4, 4, 122, 22, 15, frames=[k + 1, k + 1], mouse=False, align="center",
                        color=colour) for k, (c, colour) in enumerate(states)]
    # Before any level was ever loaded the last entered level (level 1) has nothing to go on
    # with: it reads "Play" instead, as the title's button does.
    first = text("firstTxt", "Play", 4, 4, 122, 22, 15, frames=[3, 3], mouse=False, align="center", color="#ffffff")
    first["visible"] = False
    state_kids.append(first)
    m.symbol("levelState", 130, 30, frames=5, stops=True, kind="text", children=state_kids)
    m.symbol("levelButton", 130, 76, kind="button",
             children=[text("Txt", "", 10, 6, 110, line_box(26), 26, mouse=False, align="center"),
                       child("levelState", "Mc", 0, 44, mouse=False)])
    m.symbol("TotalLevel", 750, 450, children=buttons, kind="text")
    # Its frame 2, the more-games page: a heading, and three of the maker's games, each a store
    # button with a line about the game.
    m.lang_text("Txt_moreGames", "More games from the Quorlin team", 700, 50, 28)
    more = [child("Txt_moreGames", "moregametxt1", 150, 60, frames=[2, 2], mouse=False)]
    for k, line in enumerate(["A haunted house to escape", "Locked rooms on a sunken ship",
                              "A castle full of puzzles"]):
        m.lang_text("Txt_moreGame" + str(k + 1), line, 240, 60, 15)
        m.button("moreGameBtn" + str(k + 1), "Game %d: store page" % (k + 1), 240, 120, size=18)
        more.append(child("moreGameBtn" + str(k + 1), "m" + str(k + 1), 130 + k * 260, 170, frames=[2, 2]))
        more.append(child("Txt_moreGame" + str(k + 1), "moregametxt" + str(k + 2), 130 + k * 260, 300,
                          frames=[2, 2], mouse=False))
    m.symbol("level_mc", 1000, 520, frames=2, stops=True, kind="panel", children=more + [
        child("TotalLevel", "TotalLevel", 125, 38, frames=[1, 1]),
        child(m.button("prevBtn", "<", 80, 80, size=32), "prevBtn", 20, 220),
        child(m.button("nextBtn", ">", 80, 80, size=32), "nextBtn", 900, 220)])

    for cls, caption in [("mcHintPuzzleContainer_mc1", "Special hint"), ("mcSkipPuzzleContainer_mc", "Skip puzzle"),
                         ("levelskip_mc", "Skip level"), ("mcWalkthrough_mc", "Walkthrough"),
                         ("mcVideoPuzzleContainer_mc", "Puzzle video"), ("mcHintPuzzleContainer_mc", "Hint"),
                         ("earncoin_mc", "Earn"), ("spinPanelfree", "Free spin")]:
        m.symbol(cls, 800, 500, frames=3, stops=True, children=[text("", caption, 20, 20, 400, 40, 28)])
    m.symbol("slide", 1200, 200)
    m.symbol("Scrollbar", 20, 300, children=[child(m.symbol("thumb", 20, 60), "thumb", 0, 0)])
    m.symbol("spinlogofree", 100, 100, children=[text("", "Spin", 10, 30, 80, 40, 20)])
    level_clips(m)
    level_engine_clips(m)
    level_flow_clips(m)
    puzzle_complete_clips(m)
    inventory_clips(m)
    services_panels.library(m, sys.modules[__name__])
    return m


# A language-frame clip of the UI library: its first frame, then one frame per identifier.
AFTER_FIRST = {lang: k + 1 for lang, k in LANG_LABELS.items()}
# Font groups: frame 2 english, 3 thailand, 4 the languages of other scripts, 5 vietnamese;
# frame 1 every other language.
FONT_GROUPS = [(1, "Latin"), (2, "English"), (3, "Thai"), (4, "Script"), (5, "Vietnamese")]


def first_frame_lang_clip(m, cls, caption, w=200, h=40, size=18, name="txt", mouse=True, align=None):
    kids = [text(name, caption, 4, 4, w - 8, h - 8, size, frames=1, mouse=mouse, align=align)]
    kids += lang_texts(name, caption, 4, 4, w - 8, h - 8, size, mouse=mouse, labels=AFTER_FIRST, align=align)
    return m.symbol(cls, w, h, frames=27, labels=AFTER_FIRST, stops=True, children=kids, kind="text")


def font_group_clip(m, cls, field, groups, w=240, h=50, extra=None, frames=None):
    kids = [text(field, "", 4, 4, w - 8, h - 8, 18, frames=f) for f in range(1, groups + 1)]
    return m.symbol(cls, w, h, frames=frames or groups, stops=True, children=kids + (extra or []))


def balance(m, cls, caption):
    """A balance display: a clip holding the text field tCoin_txt."""
    return m.symbol(cls, 150, 50, kind="counter",
                    children=[text("", caption, 8, 14, 70, 22, 14, mouse=False, color=MUTED),
                              text("tCoin_txt", "0", 76, 11, 66, 28, 20, mouse=False, align="right")])


def price_label(m, cls, pays, w):
    """A price label w - 8 wide: the text field txt, and beside it the name of the balance `pays`
    that the price is taken from, in the balance's gold."""
    half = (w - 8) / 2
    return m.symbol(cls + "_price", w - 8, 26, kind="text", children=[
        text("txt", "", 0, 2, half - 2, 22, 16, mouse=False, align="right"),
        text("", pays, half + 4, 4, half - 4, 20, 13, mouse=False, align="left", color=PAYS)])


def priced(m, cls, caption, pays, w=120, h=60):
    """A button with a price label: the text field txt.txt, and beside it the name of the balance
    `pays` that the price is taken from, in the balance's gold; both hide with the label. What it
    costs is what sets it apart: it is drawn in the look of a button that costs."""
    return m.symbol(cls, w, h, kind="leave", children=[
        text("", caption, 4, 4 + (h - 50) / 5, w - 8, 22, 14, mouse=False, align="center"),
        child(price_label(m, cls, pays, w), "txt", 4, h - 26 - (h - 50) / 2, mouse=False)])


def switch(m, cls, caption):
    """A two-frame switch: frame 1 on, frame 2 off."""
    return m.symbol(cls, 160, 50, frames=2, stops=True, children=[
        text("", caption, 4, 4, 110, 42, 16, mouse=False),
        text("", "On", 116, 4, 40, 42, 16, frames=1, mouse=False),
        text("", "Off", 116, 4, 40, 42, 16, frames=2, mouse=False)])


def level_clips(m):
    """The shared in-level clips and the library's small text and button clips."""
    # Small text and button clips.
    first_frame_lang_clip(m, "Symbol13copy11_153", "Level", mouse=False)
    first_frame_lang_clip(m, "Symbol13copy12_117", "Tasks", 90, 40, 16, mouse=False, align="center")
    first_frame_lang_clip(m, "Symbol147copy_272", "Level complete", 300, 50, 26, align="center")
    m.symbol("Symbol14copy_29", 300, 200)
    m.symbol("Symbol1copy35_297", 80, 40, frames=20, children=[text("", "+1", 4, 4, 72, 32, 18)])
    m.lang_text("Txt_languageButton", "Language", 140, 40)
    m.symbol("Symbol1copy4_82", 160, 60, children=[child("Txt_languageButton", "txt", 10, 10, mouse=False)])
    m.symbol("Symbol1copy5_90", 50, 40, kind="counter",
             children=[text("txt", "", 4, 6, 42, 28, 20, mouse=False, align="center")])
    m.lang_text("Txt_levels2", "Levels", 140, 40)
    m.symbol("Symbol20_311", 160, 60, children=[child("Txt_levels2", "txt", 10, 10, mouse=False)])
    first_frame_lang_clip(m, "Symbol22copy13_132", "Time", align="center")
    first_frame_lang_clip(m, "Symbol22copy3_140", "Hint", 90, 40, 16, mouse=False, align="center")
    m.symbols["Symbol22copy3_140"]["kind"] = "text"
    m.symbols["Symbol13copy12_117"]["kind"] = "text"
    social = [("mailorv", "Mail"), ("fborv", "Page"), ("instaorv", "Photos"), ("tweetorv", "News"),
              ("watsapporv", "Chat")]
    m.symbol("Symbol23_242", 500, 60, children=[
        child(m.button("social_" + name, caption, 90, 50), name, 10 + k * 98, 5)
        for k, (name, caption) in enumerate(social)])
    font_group_clip(m, "Symbol27copy2_75", "txtObject", 3)
    m.symbol("Symbol28copy_71", 80, 40, children=[text("ltxt", "", 4, 4, 72, 32, 20, mouse=False)])
    first_frame_lang_clip(m, "Symbol29copy9_123", "Score", mouse=False, align="center")
    first_frame_lang_clip(m, "Symbol2copy3_89", "Play")
    first_frame_lang_clip(m, "Symbol35copy2_66", "Next")
    m.symbol("Symbol4copy3_275", 200, 120, frames=19, children=[
        child(m.button("burst_btn", "Claim", 120, 50), "btn", 40, 60),
        child(m.symbol("burst_claim", 80, 30), "claim", 60, 10),
        child(m.symbol("burst_cn5", 40, 40), "cn5", 10, 10),
        child(m.symbol("burst_coina", 40, 40), "coina", 150, 10)])
    m.symbol("Symbol4copy5_296", 60, 60, frames=20, children=[text("", "o", 20, 10, 30, 40, 24)])
    m.symbol("Symbol55copy2_13", 100, 40, frames=2, stops=True,
             children=[text("", "Hard", 4, 4, 92, 32, 18, frames=2, mouse=False)])
    font_group_clip(m, "Symbol79_27", "txtObject", 5, extra=[child(m.symbol("txtmc", 240, 50), "txtmc")])
    m.lang_text("Txt_store", "Store", 120, 40)
    m.symbol("Symbol7copy2_241", 140, 60, children=[child("Txt_store", "txt", 10, 10, mouse=False)])

    # The shared clips have a second frame, so that a reused clip can be moved off its first
    # frame and back to run its set-up again.

    # The in-level HUD, over the whole stage and see-through. Along the top: the balances, the
    # store buttons, the level number, the progress and the clock. Down the right: the level's
    # buttons, the hint and task buttons captioned by their language texts. Along the bottom:
    # the bag bar, its buttons at its left end, the bag's strip of cells running on from them.
    # The buttons keep the shell's margin from the stage's edges: the right column ends at RIGHT,
    # clear of the play area (up to x 1130) on its left.
    hud = [child(m.symbol("hud_bar", 1280, 100, kind="panel"), "bar", 0, 620)]
    column = RIGHT - 90
    for name, caption, x, y in [("Menu", "Menu", column, 70), ("pause_btn", "Pause", column, 140),
                                ("hint_btn", "", column, 210), ("taskl", "", column, 320),
                                ("bag", "Bag", 16, 640), ("prevbtn", "<", 110, 640),
                                ("nextbtn", ">", 200, 640)]:
        frames = 2 if name in ("bag", "taskl") else 1
        # A hint is paid for: its button has the look of a button that costs.
        kind = "leave" if name == "hint_btn" else "button"
        fh = line_box(16)
        kids = [text("", caption, 4, (60 - fh) / 2, 82, fh, 16, mouse=False, align="center")] if caption else []
        # The hint button says what a hint takes, under its language caption; the level writes
        # the price into its label `price`.
        if name == "hint_btn":
            kids.append(child(price_label(m, "hud_hint_btn", "Hints", 90), "price", 4, 32, mouse=False))
        w = 80 if name in ("prevbtn", "nextbtn") else 90
        m.symbol("hud_" + name, w, 60, frames=frames, stops=True, kind=kind, children=kids)
        hud.append(child("hud_" + name, name, x, y))
    # Above the bag's < and > buttons: which held items the bar shows, of how many.
    hud.append(text("bagView", "", 110, 621, 170, 18, 13, mouse=False, align="center", color=MUTED))
    # The hint and task buttons' captions, in the player's language.
    hud += [child("Symbol22copy3_140", "Ltxt1", column, 220, mouse=False),
            child("Symbol13copy12_117", "Ltxt2", column, 330, mouse=False)]
    m.symbol("hud_txtobject_mc", 400, 40, kind="panel",
             children=[text("txtObject", "", 4, 6, 392, 28, 18, mouse=False, align="center")])
    # The item-name plate stands above the row of the cells' name bubbles, which name a pressed
    # item beside it.
    hud.append(child("hud_txtobject_mc", "txtobject_mc", 440, 540))
    for k, (name, caption) in enumerate([("hcount", "Hints"), ("scount", "Skips"), ("vcount", "Videos")]):
        hud.append(child(balance(m, "hud_" + name, caption), name, 20 + k * 160, 10))
    # Both store buttons open the store; the video balance they are handed shows in vcount.
    count = dict(text("tCoin_txt", "", 0, 0, 10, 10, 10, mouse=False), visible=False)
    for name, caption, x in [("store1", "Get more", 500), ("store", "Store", 600)]:
        fh = line_box(16)
        m.symbol("hud_" + name, 90, 46, kind="button", children=[
            text("", caption, 4, (46 - fh) / 2, 82, fh, 16, mouse=False, align="center"), count])
        hud.append(child("hud_" + name, name, x, 16))
    # The keep-out zones lie over the column of buttons down the right: an item or tile dragged
    # there goes back. The open hidden-box drawer (x 810 to 1220, y 508 to 620) lies clear of
    # them: a tile resting on one would go back the moment it is held.
    for k in range(1, 5):
        hud.append(child(m.symbol("hud_hit" + str(k), 60, 60, kind="text"), "hit" + str(k), column + 15, 70 + (k - 1) * 110,
                         mouse=False))
    # The paid hint floats down beside the buttons as a price does: "-1" and, in gold, the
    # balance it came from; the level writes the digits and the balance's name.
    hud.append(child(m.symbol("hud_num_text", 110, 30, kind="text",
                              children=[text("sign", "", 0, 4, 12, 22, 16, align="right"),
                                        text("txt", "", 12, 4, 26, 22, 16),
                                        text("unit", "", 38, 6, 72, 20, 14, color=PAYS)]),
                     "num_text", column - 112, 225))
    # The level writes the percentage's digits into Txt; the caption and the sign are the bar's.
    m.symbol("hud_progressbar", 160, 30, frames=100, stops=True, kind="progress",
             children=[text("", "Progress", 6, 7, 76, 18, 13, mouse=False, color=MUTED),
                       text("Txt", "0", 82, 4, 50, 22, 16, mouse=False, align="right"),
                       text("", "%", 134, 4, 20, 22, 16, mouse=False)])
    hud.append(child("hud_progressbar", "progressbar", 830, 20))
    hud.append(child(m.symbol("hud_s_hint", 90, 30, kind="text"), "s_hint", column, 274, mouse=False))
    hud.append(child(m.symbol("hud_video_hint", 90, 30, kind="text"), "video_hint", column, 384, mouse=False))
    hud.append(child(m.symbol("hud_timebox", 150, 40, kind="counter"), "timebox", 1010, 15, mouse=False))
    hud.append(text("timeText", "00:00:00", 1010, 21, 150, line_box(20), 20, mouse=False, align="center"))
    hud.append(child(priced(m, "hud_walk_btn", "Walkthrough", "Videos", 110, 64), "walk_btn", RIGHT - 110, 440))
    hud.append(text("", "Level", 700, 22, 56, line_box(16), 16, mouse=False, color=MUTED))
    hud.append(child("Symbol1copy5_90", "levelNo", 750, 15, mouse=False))
    m.symbol("MqGamePlayUI", W, H, frames=2, stops=True, children=hud, kind="text")

    level_complete_panel(m)

    # The in-level settings.
    settings = [child(switch(m, "set_" + n, caption), n, 80, 80 + k * 70)
                for k, (n, caption) in enumerate([("gbtnMute", "Music"), ("gbtnMute1", "Sounds"),
                                                  ("gbtnMute2", "Voice")])]
    # The don't-ask box, as on the title's settings: frame 1 empty, frame 2 ticked.
    settings.append(child(m.symbol("set_chk_box", 230, 50, frames=2, stops=True, children=[
        text("", "Pay hints without asking", 44, 4, 180, 42, 14, mouse=False),
        text("", "[ ]", 6, 8, 34, 34, 18, frames=1, mouse=False),
        text("", "[x]", 6, 8, 34, 34, 18, frames=2, mouse=False)]), "chk_box", 70, 290))
    # The language button: the language screen, from which Continue starts the level again in
    # the language chosen.
    settings.append(child("Symbol1copy4_82", "LangBtn", 80, 350))
    # Two columns: what stays in the level, with Close at its foot; and, set apart in the leaving
    # look under their heading, what leaves the level (none of them asks first) or costs skips.
    for k, (n, caption) in enumerate([("grate_btn", "Rate"), ("Earn_btn", "Store"), ("sharebtn", "Share"),
                                      ("cbtn", "Close")]):
        settings.append(child(m.button("set_" + n, caption, 160, 60), n, 320, 80 + k * 80))
    settings.append(text("", "Leave the level", 500, 50, 180, 24, 15, mouse=False, align="center", color=MUTED))
    for k, (n, caption) in enumerate([("gHome_btn", "Levels"), ("gLevel_btn", "Home"), ("ResetBtn", "Restart")]):
        settings.append(child(m.button("set_" + n, caption, 160, 60, kind="leave"), n, 510, 80 + k * 80))
    # Skip level says its price, which the level writes into its label, as the HUD's priced buttons.
    settings.append(child(priced(m, "set_gskip_btn", "Skip level", "Skips", 160, 60), "gskip_btn", 510, 320))
    for k, (n, caption) in enumerate([("fborv", "Page"), ("instaorv", "Photos"), ("tweetorv", "News"),
                                      ("Wapporv", "Chat"), ("mailorv", "Mail")]):
        settings.append(child(m.button("set_" + n, caption, 90, 50), n, 80 + k * 100, 420))
    m.symbol("setting_mc", 700, 500, frames=2, stops=True, children=settings)
    # Shaded behind, as the shell's panels: the room under it takes no tap. Its holder `S_mc`
    # stands at (300, 100) in the levels.
    if SHADE not in m.symbols:
        m.symbol(SHADE, W, H, kind="shade")
    m.modal("setting_mc", 300, 100)

    # The puzzle HUD: its column of buttons down the right, as the in-level HUD's, ends at RIGHT,
    # clear of the play area on its left.
    puzzle = [child(m.button("pz_" + n, caption, 90, 60), n, RIGHT - 90, 16 + k * 78)
              for k, (n, caption) in enumerate([("Menu", "Menu"), ("Earn_btn", "Store"), ("resetbtn", "Reset"),
                                                ("identy", "Rules")])]
    # The way back names the room it leads to, which the level writes into it at run time, fitted
    # to its field ("Back" until then): two lines' room, as wide as the column of priced buttons
    # below it allows.
    back = text("txt", "Back", 4, 4, 102, 56, 16, mouse=False, align="center")
    back.update(multiline=True, wordWrap=True)
    puzzle.append(child(m.symbol("pz_downbtn", 110, 64, children=[back], kind="button"), "downbtn", RIGHT - 110, 330))
    for k, (n, caption, pays) in enumerate([("hint_btn", "Hint", "Hints"), ("skipbtn", "Skip", "Skips"),
                                            ("videobtn", "Video", "Videos")]):
        puzzle.append(child(priced(m, "pz_" + n, caption, pays, 110), n, RIGHT - 110, 420 + k * 80))
    # The three balances stand along the top as on the game HUD, so that a player can see what
    # the priced buttons take from; the level copies them from the game HUD.
    for k, name in enumerate(("hcount", "scount", "vcount")):
        puzzle.append(child("hud_" + name, name, 20 + k * 160, 10, mouse=False))
    # The legacy coin balance, which the start-up turns into hints, is written here but not
    # shown, as on the game HUD's store button.
    puzzle.append(dict(text("tCoin_txt", "0", 20, 10, 120, 40, 20, mouse=False), visible=False))
    m.symbol("puzzle_design", W, H, frames=2, stops=True, children=puzzle, kind="text")

    # The item-name box: the same text field on each font-group frame, its sparkle, and a sixth
    # frame that a reused box is moved to and back.
    font_group_clip(m, "invtweenbox", "txtObject1", 5, frames=6, extra=[
        child(m.symbol("sparkAnimation", 40, 40, frames=10), "mcSparkAnimation", 200, 5)])
    m.symbol("level_comp1", 400, 200, frames=30)

    # Start-screen buttons and the level title page.
    m.lang_text("Mplaybtn", "Play", 240, 70, 26)
    m.lang_text("MbtnContinue", "Continue", 240, 70, 26)
    m.symbol("MtitileMc", W, H, children=[
        child("Symbol13copy11_153", "Ttxt1", 540, 120), child("MbtnContinue", "btncontinue", 520, 420),
        child("Mplaybtn", "btnplay", 520, 320)])


# ---- The level-complete panel ------------------------------------------------------------------
# Along the top the balances, each with its "+" to the earn panel; in the middle the title, the
# level, the star strip and the score and time; the game promotions down the left; the right
# column stays free for the reward overlay (the shell's `reward`); the ways out along the bottom.
# Children the code only fills or keeps (anchors) draw nothing and take no taps.

CONG_BALANCES = [("starText", "Hints", "Earn_btn"), ("starTextskip", "Skips", "Earn_btnskip"),
                 ("starTextgem", "Videos", "Earn_btngem")]
CONG_STAR = {"s1": 1, "s2": 5, "s3": 9, "s4": 13, "s5": 17, "s6": 21, "s8": 25}


def cong_balance(m, cls, caption):
    """The box of a balance on the level-complete panel; its number is a text the code fills."""
    return m.symbol(cls, 180, 50, kind="counter",
                    children=[text("", caption, 10, 12, 90, 26, 16, mouse=False, color=MUTED)])


def cong_star_clip(m):
    """Three star places with their slots (frame 1 empty, frame 2 lit) and the stars landing
    between the steps; `s4` and `s5` keep the clip's series of five and draw nothing; one badge
    per result."""
    empty = m.symbol("cong_starSlot", 80, 80, frames=2, stops=True, kind="cell",
                     children=[text("", "★", 0, 12, 80, 56, 44, frames=[2, 2], mouse=False, align="center",
                                    color="#ffd75e")])
    spare = m.symbol("cong_starSpare", 0, 0, frames=2, stops=True)
    # Under each slot its empty place, which stays when the result hides a star not earned.
    place = m.symbol("cong_starPlace", 80, 80, kind="cell")
    kids = [child(place, "", 100 + (k - 1) * 110, 16, mouse=False) for k in range(1, 4)]
    kids += [child(empty, "s" + str(k), 100 + (k - 1) * 110, 16, mouse=False) for k in range(1, 4)]
    kids += [child(spare, "s" + str(k), 0, 0, mouse=False) for k in (4, 5)]
    # Star k lands at step s<k+1>, with its sound, and stays until the slots light up at s6.
    for k in range(1, 4):
        kids.append(text("", "★", 100 + (k - 1) * 110, 28, 80, 56, 44, frames=[[1 + 4 * k, CONG_STAR["s6"] - 1]],
                         mouse=False, align="center", color="#ffd75e"))
    for k in range(1, 4):
        cues = {"b" + str(j): 2 + 2 * j for j in range(1, k + 1)}
        m.symbol("cong_badge" + str(k), 220, 36, frames=12, labels=dict(a1=1, a2=12, **cues), kind="counter",
                 children=[text("", str(k) + (" star" if k == 1 else " stars"), 4, 4, 212, 28, 18,
                                mouse=False, align="center", color="#ffd75e")])
        kids.append(child("cong_badge" + str(k), "ss" + str(k), 140, 106, visible=False, mouse=False))
    # The level number the steps write: the panel shows it beside its title already.
    m.symbol("cong_starLevelNo", 0, 0, children=[text("txt", "", 0, 0, 0, 0, 16, mouse=False)])
    kids.append(child("cong_starLevelNo", "levelNo", 0, 0, visible=False, mouse=False))
    return m.symbol("cong_star", 500, 150, frames=30, labels=CONG_STAR, kind="panel", children=kids)


def cong_promotions(m):
    """The game promotion (one frame per other game of the maker, its button `btn`) and the
    more-games banner, each in its area."""
    frames = []
    for k in range(1, 14):
        frames.append(text("", "Escape game no. %d" % k, 10, 56, 280, 28, 20, frames=[k, k], mouse=False,
                           align="center"))
    promo1 = m.symbol("cong_promo1", 300, 180, frames=13, stops=True, kind="panel", children=[
        text("", "Try another of our games", 10, 14, 280, 26, 16, mouse=False, align="center", color=MUTED),
        *frames, child(m.button("cong_promo1btn", "Get it", 160, 56), "btn", 70, 104)])
    promo2 = m.button("cong_promo2", "All our games", 300, 70, size=20)
    return (m.symbol("cong_promo1a", 300, 180, kind="text", children=[child(promo1, "promo1")]),
            m.symbol("cong_promo2a", 300, 70, kind="text", children=[child(promo2, "promo2")]))


def level_complete_panel(m):
    cong = []
    for k, (field, caption, earn) in enumerate(CONG_BALANCES):
        x = 40 + k * 250
        cong.append(child(cong_balance(m, "cong_" + field + "Box", caption), field + "Box", x, 16, mouse=False))
        cong.append(text(field, "0", x + 96, 25, 76, 32, 22, mouse=False, align="right"))
        cong.append(child(m.button("cong_" + earn, "+", 44, 44, size=24), earn, x + 188, 19))
    # The key balance is one clip with its "+": the panel class hides both while keys are hidden.
    keys = m.symbol("cong_key1", 232, 50, kind="text", children=[
        child(cong_balance(m, "cong_keyBox", "Keys"), "box", 0, 0, mouse=False),
        text("starTextkey", "0", 96, 9, 76, 32, 22, mouse=False, align="right"),
        child(m.button("cong_Earn_btnkey", "+", 44, 44, size=24), "Earn_btnkey", 188, 3)])
    cong.append(child(keys, "key1", 790, 16))

    # The title, what the player did, and the level.
    cong.append(child("Symbol147copy_272", "lctxt", 490, 84, mouse=False))
    cong.append(child(m.lang_text("Txt_congWell", "You found the way out!", 500, 30, 18), "txt7", 390, 132,
                      mouse=False))
    cong.append(child("Symbol13copy11_153", "dtxt", 582, 162, mouse=False))
    m.symbol("cong_lnum", 80, 40, kind="text", children=[text("txt", "", 4, 4, 72, 32, 22, mouse=False)])
    cong.append(child("cong_lnum", "lnum", 660, 160, mouse=False))
    cong.append(child(cong_star_clip(m), "star", 390, 206, mouse=False))

    # Score and time, each under its label.
    cong.append(child("Symbol29copy9_123", "txt1", 400, 368, mouse=False))
    m.symbol("cong_scorepan", 220, 44, kind="counter",
             children=[text("score1", "0", 4, 6, 212, 32, 22, mouse=False, align="center")])
    cong.append(child("cong_scorepan", "scorepan", 390, 402, mouse=False))
    cong.append(child("Symbol22copy13_132", "txt2", 680, 368, mouse=False))
    cong.append(child(m.symbol("cong_timeBox", 220, 44, kind="counter"), "timeBox", 670, 402, mouse=False))
    cong.append(text("timeText", "", 674, 408, 212, 32, 22, mouse=False, align="center"))

    promo1a, promo2a = cong_promotions(m)
    cong.append(child(promo1a, "promo1a", 40, 110))
    cong.append(child(promo2a, "promo2a", 40, 310))

    # The ways out, the next level rightmost; the smaller buttons and the maker's pages below.
    for name, caption, x in [("Home_btn", "Levels", 330), ("playagnbtn1", "Play again", 550),
                             ("mcNext", "Next level", 770)]:
        cong.append(child(m.button("cong_" + name, caption, 200, 64, size=22), name, x, 470))
    for k, (name, caption) in enumerate([("Rate_Mc", "Rate us"), ("sharebtn", "Share"),
                                         ("nmoreg", "More games"), ("piggyclick", "Star milestones")]):
        cong.append(child(m.button("cong_" + name, caption, 180, 54), name, 250 + k * 200, 556))
    cong.append(text("", "Follow us", 250, 642, 120, 30, 16, mouse=False, color=MUTED, align="right"))
    for k, caption in enumerate(["Page", "Photos", "News", "Chat", "Mail"]):
        name = "x" + str(k + 1)
        cong.append(child(m.button("cong_" + name, caption, 110, 50), name, 390 + k * 122, 632))

    # Anchors of the panel's art and the texts no step fills: nothing of their own to draw.
    anchor = m.symbol("cong_anchor", 0, 0)
    for name in ["coinB", "hard", "medium", "levelNo", "txt4", "winn", "reward"]:
        cong.append(child(anchor, name, 0, 0, visible=name != "reward", mouse=False))
    m.symbol("cong_startdepth", 0, 0, children=[child(anchor, "f3", 0, 0, visible=False, mouse=False)])
    m.symbol("cong_wingsdepth", 0, 0, children=[child("cong_startdepth", "startdepth", 0, 0, mouse=False)])
    cong.append(child("cong_wingsdepth", "wingsdepth", 0, 0, mouse=False))
    for name in ["hardtxt", "mediumtxt", "names"]:
        cong.append(text(name, "", 0, 0, 0, 0, 16, mouse=False))
    m.symbol("MqgameCong", W, H, frames=2, stops=True, kind="background", children=cong)


# ---- The in-level clips without code of their own -------------------------------------------
# Plain stand-ins with the children the level engine reaches.

def level_engine_clips(m):
    for name in ["Marrowsnd", "Mclosebtn"]:
        m.sound(name)
    two = {"frames": 2, "stops": True}
    m.symbol("MSharepop", 500, 260, children=[
        text("", "Start the level anew?", 20, 20, 460, 40, 24, mouse=False),
        child(m.button("MShareNew", "New game", 200, 70), "btnPlay", 30, 150),
        child(m.button("MShareKeep", "Continue", 200, 70), "btnContinue", 270, 150)])
    m.symbol("newinv", 120, 120, kind="text")
    plate = m.symbol("invNamePlate", 140, 30, kind="text", children=[
        child(m.symbol("invNamePlateBox", 140, 30, kind="panel"), "txtmc", 0, 0),
        text("txtObject", "", 4, 4, 132, 22, 14)])
    tip = m.symbol("invNameTip", 140, 30, **two, kind="text", children=[child(plate, "txt_mc1", 0, 0)])
    cell = m.symbol("invCell", 80, 80, **two, kind="cell", children=[child(tip, "txt_mc", -30, -40)])
    # The bag bar: its cells in one row, where the inventory puts them (11 + 95 k, 3).
    # No box of its own: the bar's buttons beside the strip stay free to press.
    m.symbol("MinvUI", **two, kind="text",
             children=[child(cell, "cell" + str(k), 11 + 95 * k, 3) for k in range(1, 35)])
    # The task panel: the face of a level's task banner, whose page text lies on it below the
    # heading; with a done task its tick and "Well done" show at the right. It is a slim strip, so
    # that the dropped banner stands in the band just above the bag bar, under a room's floor row.
    m.symbol("taskpan", TASK_FACE_W, TASK_FACE_H, **two, kind="panel", children=[
        child(m.symbol("taskPages", 230, 30, frames=6, stops=True, kind="text", children=[
            child(m.lang_text("Txt_taskPage", "Your task", 230, 30, 16, align="left"), "txt", 0, 0, frames=[1, 1]),
            child(m.lang_text("Txt_taskPageDone", "Task complete", 230, 30, 16, align="left"), "txt", 0, 0,
                  frames=[2, 6])]),
              "tpan", 16, 0),
        child(m.lang_text("Txt_taskTitle", "Well done", 130, 30, 16), "txt", TASK_FACE_W - 200, 0)])
    m.symbol("zoomUI", W, H, kind="text")
    # The solve bar under an in-panel puzzle: its rule text, restart and skip buttons, the skip
    # with its price in skips.
    bar_buttons = []
    for k, caption in enumerate(["Rules", "Restart", "Skip"], 1):
        if caption == "Skip":
            priced(m, "solve_n3", caption, "Skips", 120, 50)
        else:
            m.symbol("solve_n" + str(k), 120, 50, kind="button",
                     children=[text("", caption, 4, 14, 112, 24, 16, mouse=False, align="center")])
        bar_buttons.append(child("solve_n" + str(k), "n" + str(k), 10 + 130 * (k - 1), 5))
    bar_buttons.append(text("txt", "", 0, -24, 400, 22, 14, mouse=False))
    m.symbol("solveUI", 400, 60, kind="panel", children=bar_buttons)
    m.symbol("Hand_mc", 60, 60, kind="glow", caption="Drag")
    # The hint glows: a see-through mark over what the hint shows.
    m.symbol("MHintani_mc1", 80, 80, **two, kind="glow")
    m.symbol("MHintani_mc2", 80, 80, **two, kind="glow")
    m.symbol("MGlow_mc", 80, 80)
    m.symbol("MPauseUI", 80, 80, **two, kind="text")
    m.symbol("MHintpanel", 600, 300, **two)
    # The sparkle on what waits for an item: drawn as a mark that says "here".
    m.symbol("hitspark", 40, 40, kind="glow")
    m.symbol("MgameZoom", W, H, kind="text")


# ---- What the tasks, the puzzle skips and the level end reach in the in-level clips ----------

def level_flow_clips(m):
    # The task panel's tick, shown with a done task.
    m.symbol("taskTick", 50, 50, kind="counter",
             children=[text("", "\u2713", 0, 4, 50, 42, 30, mouse=False, align="center", color="#7be07f")])
    m.symbols["taskpan"]["children"].append(child("taskTick", "a1", TASK_FACE_W - 60, (TASK_FACE_H - 50) / 2))
    for name in ["taskopen", "tasktick", "puzzlecompletesound"]:
        m.sound(name)


# ---- The puzzle-complete screen's completion clip ---------------------------------------------

def puzzle_complete_clips(m):
    # One second of animation at 24 frames: its step "a1" on the first frame, "a2" at the end.
    m.symbol("puzzlecomplete", 600, 300, frames=24, labels={"a1": 1, "a2": 24}, stops=[24], children=[
        child(m.lang_text("Txt_puzzleComplete", "Puzzle solved", 500, 80, 40), "txt", 50, 110, mouse=False)])
    m.sound("puzzlecompletesound")


# ---- What the inventory reaches in the bar's cells, and its sounds ---------------------------

def inventory_clips(m):
    # The openable mark of a cell, shown over an item that opens an item window.
    m.symbol("invOpenMark", 24, 24)
    m.symbols["invCell"]["children"].append(child("invOpenMark", "mc", 56, 0, mouse=False))
    for name in ["Minventory", "Mitemcollect", "Mobjnappear", "Mglowsnd1", "Mglowsnd2", "boot", "panel"]:
        m.sound(name)


def design_movie():
    m = MovieBuilder("DesignPanel")
    m.lang_text("Txt_designTitle", "Quorlin", 300, 60, 32)
    m.lang_text("designSubtitle", "An escape adventure", 300, 40, 20)
    return m


if __name__ == "__main__":
    shell = shell_movie()
    economy_panels.shell(shell, child, text, [10, 10], lang_texts)
    shell.write(os.path.join(CONTENT, "shell.json"))
    library = ui_library()
    economy_panels.ui_library(library, child, text)
    economy_panels.hud(library, child, text)
    library.write(os.path.join(CONTENT, "PM_UI.json"))
    design_movie().write(os.path.join(CONTENT, "DesignPanel.json"))
