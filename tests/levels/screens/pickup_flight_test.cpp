// A pick-up's flight as drawn: while the item flies to the bag the input shield over the stage
// keeps presses off, and it draws nothing, so the room and the HUD stay in view around the item.
#include "app/screen_check.h"

#include <algorithm>
#include <filesystem>
#include <string>

#ifdef QUORLIN_DESKTOP
namespace quorlin {
namespace {

TEST(PickupFlight, TheShieldTakesPressesAndTheRoomAndHudStayDrawn) {
  if (!useGameFontMetrics()) GTEST_SKIP() << "no font installed";
  auto dir = std::filesystem::temp_directory_path() / ("flight-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  {
    PlayedGame game(dir, screen_check::offscreenDrawer());
    // Level 1's first room, then the bowl taken: 200 ms later it is held at its pick-up point.
    ParsedScript script = parsePlayScript(
        "wait 8100\ntap Titlecontinue\ntap playerpopup.p1\ntap levelbtn\n"
        "tap mMc2.levePanel.TotalLevel.L1\nwait 2100\ntap @level.cutsc.skipbtn\nwait 4800\n"
        "tap @level.bowl\nwait 200\nexpect @level.ss visible true\n");
    ASSERT_EQ(script.error, "");
    ASSERT_EQ(game.runner->run(script.commands), "") << game.out.str();
    Stage& stage = game.app->stage();
    std::vector<DrawnText> texts;
    ASSERT_EQ(game.host->drawStage("", texts), "");
    auto drawn = [&texts](const std::string& path, const std::string& text) -> const DrawnText* {
      auto t = std::find_if(texts.begin(), texts.end(), [&](const DrawnText& t) {
        return t.text == text && t.path.find(path) != std::string::npos;
      });
      return t == texts.end() ? nullptr : &*t;
    };
    // The HUD's buttons and the room's other pick-ups are read as before the press.
    for (const char* hud : {"Menu", "Hint", "Tasks"}) EXPECT_TRUE(drawn("mcGamePlayUI", hud)) << hud;
    for (auto [spot, caption] : {std::pair{".towel.", "Towel"}, {".chair.", "Chair"}, {".stick.", "Long stick"}})
      EXPECT_TRUE(drawn(spot, caption)) << caption << " is not drawn";
    // And a press on the room does not reach it.
    const DrawnText* towel = drawn(".towel.", "Towel");
    ASSERT_TRUE(towel && towel->object);
    auto hit = stage.hitTarget(towel->rect.x + towel->rect.width / 2, towel->rect.y + towel->rect.height / 2);
    for (const DisplayObject* o = hit.get(); o; o = o->parent())
      EXPECT_NE(o->name(), "towel") << displayPath(*hit);
  }
  setTextMetrics(nullptr);
}

}  // namespace
}  // namespace quorlin
#endif
