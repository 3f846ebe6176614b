#!/usr/bin/env python3
"""Builds the promotion store folders the promotion play scripts serve: the feed, the promotion
movie package (the panel `newGamepromotionsize3new` and the icon `newgame1`) signed with a fresh
key pair, and a tampered copy. The secret key is thrown away; the public key is written beside
the scripts. Run from the build folder's parent:  python3 tests/play/services/make_promotion_fixtures.py build"""
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools"))
import make_shell_content as kit  # noqa: E402

FOLDER = "externaloffers/multipleoffers"


def movie():
    m = kit.MovieBuilder("newGamepromotionsize3new")
    for name, caption in [("promo_txt", "Try our new escape game!"), ("promo_remind", "Remind me later"),
                          ("promo_dont", "Don't show again"), ("promo_close", "Close"),
                          ("promo_install", "Install now")]:
        m.lang_symbol(name, 220, 56, kit.lang_texts("caption", caption, 8, 8, 204, 40, 18))
    m.symbol("promo_intro", 240, 70, frames=12, children=[kit.child("promo_install", "newReleaseButton", 10, 7)])
    # The panel covers the stage, its box in the middle.
    m.symbol("promo_box", 700, 420)
    m.symbol("newGamepromotionsize3new", children=[
        kit.child("promo_box", "box", 290, 150, mouse=False), kit.child("promo_txt", "txt", 350, 190),
        kit.child("promo_intro", "newReleaseButton_mc", 520, 310),
        kit.child("promo_remind", "remind_mc", 350, 450), kit.child("promo_dont", "dont_mc", 710, 450),
        kit.child("promo_close", "close_mc", 350, 450)])
    m.symbol("newgame1", 80, 80, children=[kit.text("", "New!", 8, 24, 64, 32, 18)])
    return m


def feed(change_id, version, launch="YES"):
    return ('<?xml version="1.0" encoding="utf-8"?>\n<promotion>\n'
            f'  <NewGameLaunch id="{launch}"/>\n  <NewGamelink id="https://quorlin.example/store/newgame"/>\n'
            f'  <ChangeId id="{change_id}"/>\n  <MaxsessionId id="0"/>\n  <NewGameName id="Quorlin2"/>\n'
            f'  <PromoID id="org.quorlin.newgame"/>\n  <Quorlin id="{version}"/>\n</promotion>\n')


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    tool = os.path.join(build, "tools", "package_tool")
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, "src")
        os.makedirs(src)
        movie().write(os.path.join(src, "movie.json"))
        pkg = os.path.join(tmp, "newGamepromotionsize3new")
        pub, sec = os.path.join(HERE, "promotion_key.pub"), os.path.join(tmp, "secret")
        subprocess.run([tool, "keygen", pub, sec], check=True)
        subprocess.run([tool, "build", src, pkg], check=True)
        subprocess.run([tool, "sign", pkg, sec], check=True)
        for store, change_id, version, tamper in [("promo_store", "1", "1", False),
                                                  ("promo_tampered", "2", "2", True)]:
            out = os.path.join(HERE, store, FOLDER)
            shutil.rmtree(os.path.join(HERE, store), ignore_errors=True)
            os.makedirs(out)
            with open(os.path.join(out, "newGamePromotion.xml"), "w") as f:
                f.write(feed(change_id, version))
            shutil.copy(pkg + ".sig", os.path.join(out, "newGamepromotionsize3new.sig"))
            with open(pkg, "rb") as f:
                data = bytearray(f.read())
            if tamper:
                data[-2] ^= 0x20  # one letter of the movie changed after signing
            with open(os.path.join(out, "newGamepromotionsize3new"), "wb") as f:
                f.write(data)


if __name__ == "__main__":
    main()
