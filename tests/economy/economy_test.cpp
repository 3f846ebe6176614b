// The economy's rules that a play script cannot reach at their bounds: the unlimited-use
// window's date end and countdown, the wheel's bags and the segment under its pointer at each
// rest position, the fourth advert towards a video, and the scenes of the higher skip price.
#include <algorithm>

#include "economy/economy_fixture.h"
#include "runtime/text_field.h"

namespace quorlin::testing {
namespace {

// A running half-hour window, started on 15 March 2026.
void startWindow(EconomyRig& t, double left = 1'800'000) {
  t.s.halfhrpurchase = true;
  t.s.norestriction = true;
  t.s.hrstime = left;
  t.s.days = 15;
  t.s.month = 3;
  t.s.year = 2026;
  t.economy.window.dailyofferinitTime();
}

// The start date's day, month and year are each compared on their own: one of them greater ends
// the window at the next tick, even on a date set back before the start.
TEST_F(EconomyTest, TheWindowEndsWhenTheDayTheMonthOrTheYearIsGreaterThanAtItsStart) {
  struct Case {
    int startYear, startMonth, startDay;
    int year, month, day;
    bool ends;
  };
  const Case cases[] = {
      {2026, 3, 15, 2026, 3, 15, false},   // the same day
      {2026, 3, 15, 2026, 3, 16, true},    // the next day
      {2026, 3, 15, 2026, 3, 14, false},   // set back a day: nothing greater
      {2026, 1, 31, 2026, 2, 1, true},     // a later month with a smaller day
      {2026, 12, 31, 2027, 1, 1, true},    // a later year with a smaller month and day
      {2026, 3, 15, 2026, 2, 20, true},    // set back a month: the day is greater
      {2026, 3, 15, 2025, 12, 1, true},    // set back a year: the month is greater
      {2026, 3, 15, 2025, 2, 10, false},   // set back in every field
  };
  for (const Case& c : cases) {
    EconomyRig t;
    startWindow(t);
    t.s.year = c.startYear;
    t.s.month = c.startMonth;
    t.s.days = c.startDay;
    t.host.setDate(c.year, c.month, c.day);
    t.host.scheduler_.advance(1000);
    const std::string when = std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day);
    EXPECT_EQ(t.s.norestriction, !c.ends) << when;
    EXPECT_EQ(t.s.hrstime == 0, c.ends) << when;
  }
}

TEST_F(EconomyTest, TheWindowCountsDownOnlyWhileALevelRunsUnpausedAndEndsAtZero) {
  startWindow(*this, 2000);
  host.scheduler_.advance(1000);
  EXPECT_EQ(s.hrstime, 2000);  // no level: the time holds
  host.running = std::make_unique<FakeLevel>();
  host.running->paused = true;
  host.scheduler_.advance(1000);
  EXPECT_EQ(s.hrstime, 2000);
  host.running->paused = false;
  host.scheduler_.advance(1000);
  EXPECT_EQ(s.hrstime, 1000);
  EXPECT_TRUE(s.norestriction);
  host.scheduler_.advance(1000);
  EXPECT_FALSE(s.norestriction);
  EXPECT_FALSE(s.halfhrpurchase);
  EXPECT_EQ(s.hrstime, 0);
  host.scheduler_.advance(5000);  // the tick is off: nothing changes any more
  EXPECT_EQ(s.hrstime, 0);
}

TEST_F(EconomyTest, AClaimedOfferStartsItsWindowAtTheNextTickAndCountsThatTick) {
  host.running = std::make_unique<FakeLevel>();
  s.hcc = 1;  // the beginner's hour
  economy.window.dailyofferinitTime();
  host.scheduler_.advance(1000);
  EXPECT_TRUE(s.onehrpurchase);
  EXPECT_TRUE(s.norestriction);
  EXPECT_EQ(s.hcc, 0);
  EXPECT_EQ(s.hrstime, 3'600'000 - 1000);
  EXPECT_EQ(s.days, 15);
  EXPECT_EQ(s.month, 3);
  EXPECT_EQ(s.year, 2026);
}

TEST_F(EconomyTest, NineSpinsOfAModeDrawEachAngleOnceAndTheModesKeepTheirOwnBags) {
  economy.wheel.renew();
  s.Hardmode = true;
  std::vector<int> hard;
  for (int i = 0; i < 9; ++i) hard.push_back(economy.wheel.getRandomNumberfree());
  s.Hardmode = false;
  const int medium = economy.wheel.getRandomNumberfree();
  std::sort(hard.begin(), hard.end());
  EXPECT_EQ(hard, (std::vector<int>{720, 765, 810, 855, 900, 945, 990, 1035, 1080}));
  EXPECT_GE(medium, 720);
  // With every random number 0 each shuffle step swaps with the first place: the draw list is
  // the angles moved one place on, and the last one is drawn first.
  EXPECT_EQ(medium, 720);
}

TEST_F(EconomyTest, EachRestPositionOfTheWheelPutsExactlyOneSegmentUnderThePointer) {
  economy.wheel.renew();
  PanelView p = economy.wheel.panel();
  ASSERT_TRUE(p);
  host.root->addChild(p.root);
  auto wheel = p.clip("spinner1");
  auto pointer = p.object("sp");
  ASSERT_TRUE(wheel && pointer);
  for (int k = 0; k < 8; ++k) {
    wheel->setRotation(720 + 45 * k);
    std::vector<int> under;
    for (int h = 1; h <= 8; ++h)
      if (pointer->hitTestObject(*p.object("spinner1.h" + std::to_string(h)))) under.push_back(h);
    // At k times 45 degrees the segment placed at 360 - 45k degrees stands at the top.
    EXPECT_EQ(under, std::vector<int>{(8 - k) % 8 + 1}) << k * 45 << " degrees";
  }
}

// Nine spins stop once at each angle of the bag, so every segment comes under the pointer; each
// pays its own amount into its own balance, and only that.
TEST_F(EconomyTest, EverySegmentOfTheWheelPaysItsAmountIntoItsBalance) {
  struct Pay {
    int hints, skips, videos;
  };
  const Pay segments[] = {{0, 2, 0}, {2, 0, 0}, {3, 0, 0}, {0, 1, 0}, {0, 0, 3}, {1, 0, 0}, {0, 0, 3}, {0, 2, 0}};
  economy.wheel.renew();
  PanelView p = economy.wheel.panel();
  ASSERT_TRUE(p);
  host.root->addChild(p.root);
  std::vector<bool> paid(8, false);
  for (int spin = 0; spin < 9; ++spin) {
    s.spincountfree = 1;
    economy.wheel.spinvisiblefree();
    const Pay before{s.NewTotalHintCount, s.NewTotalSkipCount, s.TotalGemCount};
    economy.wheel.freespinstart();
    host.scheduler_.advance(6000);
    ASSERT_EQ(s.spincountfree, 0) << "spin " << spin << " ended";
    int under = 0;
    for (int h = 1; h <= 8; ++h)
      if (p.object("sp")->hitTestObject(*p.object("spinner1.h" + std::to_string(h)))) under = h;
    ASSERT_GT(under, 0);
    const Pay& pay = segments[under - 1];
    EXPECT_EQ(s.NewTotalHintCount - before.hints, pay.hints) << "segment " << under;
    EXPECT_EQ(s.NewTotalSkipCount - before.skips, pay.skips) << "segment " << under;
    EXPECT_EQ(s.TotalGemCount - before.videos, pay.videos) << "segment " << under;
    EXPECT_EQ(p.clip("spinner1")->findAs<TextField>("ss" + std::to_string(under))->text(),
              std::to_string(pay.hints + pay.skips + pay.videos));
    paid[static_cast<std::size_t>(under - 1)] = true;
  }
  EXPECT_EQ(std::count(paid.begin(), paid.end(), true), 8) << "every segment came up";
}

// Each milestone of the star track is reached, and can be claimed once, at exactly its star
// total; one star fewer leaves it unreached and a tap on it pays nothing.
TEST(StarTrack, EachMilestoneIsClaimableAtExactlyItsStarTotal) {
  struct Milestone {
    int stars, skips, hints, videos;
  };
  const Milestone milestones[] = {{9, 2, 0, 0},  {21, 0, 2, 0}, {45, 1, 0, 2}, {60, 2, 0, 0},
                                  {75, 1, 0, 1}, {105, 1, 0, 0}, {135, 0, 0, 1}};
  for (int k = 1; k <= 7; ++k) {
    const Milestone& m = milestones[k - 1];
    for (int total : {m.stars - 1, m.stars}) {
      SCOPED_TRACE("milestone " + std::to_string(k) + " at " + std::to_string(total) + " stars");
      EconomyRig t;
      auto slide = t.host.getClass("slide");
      ASSERT_TRUE(slide);
      t.economy.stars.setStrip(slide);
      t.s.totalstarcount = total;
      t.economy.stars.piggyfun();
      const bool reached = total >= m.stars;
      EXPECT_EQ(slide->findAs<MovieClip>("hs" + std::to_string(k))->currentFrame(), reached ? 2 : 1);
      const int hints = t.s.NewTotalHintCount, skips = t.s.NewTotalSkipCount, videos = t.s.TotalGemCount;
      // A tap that does not move the strip arms the milestones' buttons; the click claims.
      Event down(EventType::PointerDown, true), up(EventType::MouseUp, true), click(EventType::Click, true);
      slide->dispatchEvent(down);
      t.host.stage_->dispatchEvent(up);
      slide->find("hh" + std::to_string(k))->dispatchEvent(click);
      EXPECT_EQ(t.s.NewTotalSkipCount - skips, reached ? m.skips : 0);
      EXPECT_EQ(t.s.NewTotalHintCount - hints, reached ? m.hints : 0);
      EXPECT_EQ(t.s.TotalGemCount - videos, reached ? m.videos : 0);
      EXPECT_EQ(t.s.Hpsuccess[static_cast<std::size_t>(2 * k - 1)], reached);
    }
  }
}

TEST_F(EconomyTest, TheFourthAdvertTowardsAVideoPaysExactlyOneAndStartsTheCountAgain) {
  s.TotalGemCount = 5;
  s.videoadcount = 2;
  economy.balances.advertProgress();
  EXPECT_EQ(s.videoadcount, 3);
  EXPECT_EQ(s.TotalGemCount, 5);
  economy.balances.advertProgress();
  EXPECT_EQ(s.videoadcount, 0);
  EXPECT_EQ(s.TotalGemCount, 6);
}

TEST_F(EconomyTest, APuzzleSkipCostsFiveOnTheScenesZoom51ToZoom55AndTwoElsewhere) {
  s.norestriction = true;  // paid at once: no panel is needed
  economy.skips.deductSkipPuzzleCoins({}, 1, 1);
  EXPECT_EQ(s.REQUIRED_SKIP_PUZZLE_COINS, 2) << "no level";
  host.running = std::make_unique<FakeLevel>();
  const std::pair<const char*, int> cases[] = {{"zoom50", 2}, {"zoom51", 5}, {"zoom55", 5}, {"zoom56", 2},
                                               {"zoom5", 2},  {"zoom551", 2}, {"main5", 2}};
  for (const auto& [scene, price] : cases) {
    host.running->scene = scene;
    economy.skips.deductSkipPuzzleCoins({}, 1, 1);
    EXPECT_EQ(s.REQUIRED_SKIP_PUZZLE_COINS, price) << scene;
    // The price the level's skip labels show is this charge.
    EXPECT_EQ(puzzleSkipCharge(scene), price) << scene;
  }
}

// A help already paid in the mode is answered true with no charge, wherever its key stands in
// the paid-once list (first, last, or alone); one not in it is charged once and recorded. Level
// 3's charge id 7 gives the key "37".
TEST_F(EconomyTest, AHelpWhoseKeyIsAnywhereInItsPaidListIsNotChargedAgain) {
  enum Help { Hint0, ItemHint, Skip };
  struct Case {
    const char* name;
    Help help;
    bool hard;
    std::vector<std::string> paid;
    bool charged;
  } cases[] = {
      {"kind 0 hint, key first", Hint0, true, {"37", "38", "39"}, false},
      {"kind 0 hint, key alone", Hint0, false, {"37"}, false},
      {"kind 0 hint, key last", Hint0, true, {"11", "38", "37"}, false},
      {"kind 0 hint, not paid", Hint0, true, {"38", "371"}, true},
      {"item hint, hard, key first", ItemHint, true, {"37", "38"}, false},
      {"item hint, medium, key first", ItemHint, false, {"37", "38"}, false},
      {"item hint, hard, key last", ItemHint, true, {"38", "37"}, false},
      {"item hint, hard, not paid", ItemHint, true, {"3", "73"}, true},
      {"puzzle skip, hard, key first", Skip, true, {"37", "38"}, false},
      {"puzzle skip, medium, key first", Skip, false, {"37"}, false},
      {"puzzle skip, medium, key last", Skip, false, {"12", "37"}, false},
      {"puzzle skip, hard, not paid", Skip, true, {"38"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EconomyRig rig;
    ShellState& st = rig.s;
    st.ssst = 3;
    st.Hardmode = c.hard;
    st.Mediummode = !c.hard;
    st.dontshow_hintvar2 = st.dontshow_skipvar = true;  // paid at once, no page asked
    st.NewTotalHintCount = 4;
    st.NewTotalSkipCount = 4;
    auto paid = std::make_shared<Array>();
    for (const std::string& key : c.paid) paid->push(Value(key));
    ArrayPtr& list = c.help == Hint0    ? st.SarrShownHint
                     : c.help == Skip   ? (c.hard ? st.SSKarrShownHint_Hard : st.SSKarrShownHint_Medium)
                     : c.hard           ? st.ZSarrShownHint_Hard
                                        : st.ZSarrShownHint_Medium;
    list = paid;
    std::vector<bool> answers;
    auto answer = [&answers](bool done) { answers.push_back(done); };
    if (c.help == Skip) {
      rig.economy.skips.deductSkipPuzzleCoins(answer, 3, 7);
    } else {
      rig.economy.hints.deductHintPuzzleCoins(answer, 3, 7, c.help == Hint0 ? 0 : 1);
    }
    EXPECT_EQ(answers, std::vector<bool>{true});
    const int price = c.help == Skip ? 2 : 1;
    EXPECT_EQ(c.help == Skip ? st.NewTotalSkipCount : st.NewTotalHintCount, c.charged ? 4 - price : 4);
    EXPECT_EQ(list->length(), c.paid.size() + (c.charged ? 1 : 0));
    EXPECT_EQ(list->indexOf(Value(std::string("37"))) >= 0, true);
  }
}

TEST_F(EconomyTest, AGrantWithoutALevelRefreshesSavesAndAsksACloudSaveButChecksNoSpend) {
  s.LevelID = 18;  // a level-skip get-more left behind
  s.selectedState = 0;
  economy.balances.SkipGet1(2);
  EXPECT_EQ(s.NewTotalSkipCount, 3);
  EXPECT_EQ(host.cloudSaves, 1);
  EXPECT_EQ(s.selectedState, 0);
  EXPECT_EQ(host.files.content("Quorlin.conf").get("NewTotalSkipCount").toInt(), 3);
}

// Opening a locked level with keys, with exactly its price in hand: no main save written on the
// way holds the keys spent and the level still locked, whatever moment a crash picks.
TEST_F(EconomyTest, OpeningALevelWithKeysSpendsThemOnlyInTheWriteThatOpensIt) {
  s.ssst = 9;
  s.NewTotalKeyCount = s.REQUIRED_OPEN_LEVEL_KEYS;
  int written = 0;
  host.files.onWrite = [&](std::string_view name, const Value& whole) {
    if (name != "Quorlin.conf") return;
    ++written;
    const Value keys = whole.get("NewTotalKeyCount");
    const Value opened = whole.get("LevelOpenedArr");
    const bool isOpened = opened.isArray() && opened.asArray()->indexOf(Value(9)) >= 0;
    EXPECT_TRUE((!keys.isUndefined() && keys.toInt() == s.REQUIRED_OPEN_LEVEL_KEYS) || isOpened)
        << "write " << written << " holds " << keys.toInt() << " keys and level 9 locked";
  };
  economy.lock.openfunn();
  EXPECT_GT(written, 0);
  EXPECT_EQ(s.NewTotalKeyCount, 0);
  EXPECT_EQ(s.LevelOpenedArr->indexOf(Value(9)), 0);
  EXPECT_EQ(s.LevelOpenedArr->length(), 1u);
}

}  // namespace
}  // namespace quorlin::testing

namespace quorlin::testing {
namespace {

// The shell's holders with the level-skip panel and the earn panel, as the title set-up makes them.
struct LevelSkip : EconomyTest {
  std::vector<bool> answers;
  MovieClipPtr container;
  void SetUp() override {
    for (const char* name : {"Lskip", "Emc1"}) {
      auto holder = std::make_shared<MovieClip>();
      holder->setName(name);
      host.root->addChild(holder);
    }
    container = host.getClass("levelskip_mc");
    ASSERT_TRUE(container);
    container->setName("mcSkiplevelContainer");
    container->setVisible(false);
    host.root->findAs<MovieClip>("Lskip")->addChild(container);
    economy.earn.calEarnPage();
  }
  void ask() { economy.levelSkips.deductSkiplevelkeys(1, [this](bool done) { answers.push_back(done); }); }
  MovieClipPtr panel() const { return container->findAs<MovieClip>("mcSkiplevel"); }
  void tap(std::string_view child) {
    auto o = panel()->find(child);
    ASSERT_TRUE(o);
    Rect r = o->getBounds(host.stage_.get());
    host.stage_->pointerDown(r.x + r.width / 2, r.y + r.height / 2);
    host.stage_->pointerUp(r.x + r.width / 2, r.y + r.height / 2);
  }
};

TEST_F(LevelSkip, TenSkipsAreAskedAndPaidNineAreShortAndNoneOpenTheEarnPanel) {
  s.NewTotalSkipCount = 0;
  ask();
  EXPECT_FALSE(container->visible());
  EXPECT_TRUE(economy.earn.isOpen());
  EXPECT_EQ(economy.earn.inner()->currentFrame(), 3);  // the skips page
  EXPECT_EQ(s.LevelID, 0);
  economy.earn.showCoinsPanel(false);

  s.NewTotalSkipCount = 9;
  ask();
  EXPECT_TRUE(container->visible());
  EXPECT_EQ(panel()->currentFrame(), 2);
  tap("btnClose");
  EXPECT_FALSE(container->visible());
  EXPECT_EQ(answers, std::vector<bool>{false});

  s.NewTotalSkipCount = 10;
  ask();
  EXPECT_EQ(panel()->currentFrame(), 1);
  tap("btnConfirm");
  EXPECT_EQ(answers, (std::vector<bool>{false, true}));
  EXPECT_EQ(s.NewTotalSkipCount, 0);
  EXPECT_TRUE(s.levelComplete);
  EXPECT_EQ(s.levelSkipCount, 1);
  EXPECT_EQ(host.files.content("Quorlin.conf").get("levelComplete").toBoolean(), true);
}

TEST_F(LevelSkip, EveryRequestSetsTheSpendStateAndShowsTheContainersFirstFrame) {
  for (int skips : {9, 10}) {
    s.selectedState = 0;
    s.NewTotalSkipCount = skips;
    ask();
    EXPECT_EQ(s.selectedState, 10) << skips;
    EXPECT_EQ(container->currentFrame(), 1) << skips;
    tap("btnClose");
  }
}

TEST_F(LevelSkip, JustAfterAnAdvertTheRequestOnlyClosesThePanel) {
  s.videoseen = true;
  s.NewTotalSkipCount = 12;
  ask();
  EXPECT_FALSE(container->visible());
  EXPECT_FALSE(s.videoseen);
  EXPECT_EQ(answers, std::vector<bool>{});
  EXPECT_EQ(s.NewTotalSkipCount, 12);
  EXPECT_FALSE(s.levelComplete);
}

TEST_F(LevelSkip, GetMoreOnTheShortPageOpensTheSkipsTabOverThePanel) {
  s.NewTotalSkipCount = 4;
  ask();
  ASSERT_EQ(panel()->currentFrame(), 2);
  tap("btnConfirm");
  EXPECT_EQ(s.LevelID, 18);
  EXPECT_TRUE(economy.earn.isOpen());
  EXPECT_EQ(economy.earn.inner()->currentFrame(), 3);  // the skips page
  EXPECT_TRUE(container->visible()) << "the level-skip panel waits under it";
  EXPECT_EQ(answers, std::vector<bool>{});
  EXPECT_EQ(s.NewTotalSkipCount, 4);
  EXPECT_FALSE(s.levelComplete);
}

// A free grant while a level runs looks at the spend left waiting: the tenth skip brings the
// level skip back on its confirmation page. Each grant adds to its own balance.
TEST_F(LevelSkip, AGrantWhileALevelRunsResumesTheSpendItCovers) {
  host.running = std::make_unique<FakeLevel>();
  s.NewTotalSkipCount = 9;
  ask();
  tap("btnConfirm");  // get more: the skip waits
  ASSERT_EQ(s.LevelID, 18);
  economy.balances.SkipGet1(1);
  EXPECT_EQ(s.NewTotalSkipCount, 10);
  EXPECT_TRUE(container->visible());
  EXPECT_EQ(panel()->currentFrame(), 1) << "asked again, now that ten skips are there";
  EXPECT_EQ(answers, std::vector<bool>{});
  const int hints = s.NewTotalHintCount, videos = s.TotalGemCount;
  economy.balances.HintGet1(2);
  economy.balances.VideoGet1(3);
  EXPECT_EQ(s.NewTotalHintCount, hints + 2);
  EXPECT_EQ(s.TotalGemCount, videos + 3);
  EXPECT_EQ(s.NewTotalSkipCount, 10);
  EXPECT_EQ(host.cloudSaves, 3);
  EXPECT_EQ(host.files.content("Quorlin.conf").get("TotalGemCount").toInt(), videos + 3);
}

TEST_F(LevelSkip, InsideTheWindowTheSkipIsFreeButStillMarkedAndNeverRemembered) {
  s.norestriction = true;
  s.NewTotalSkipCount = 3;
  ask();
  ask();
  EXPECT_FALSE(container->visible());
  EXPECT_EQ(answers, (std::vector<bool>{true, true}));
  EXPECT_EQ(s.NewTotalSkipCount, 3);
  EXPECT_TRUE(s.levelComplete);
  EXPECT_EQ(s.levelSkipCount, 2);
}

// A level whose HUD carries the hint price float `num_text` with its texts: the sign, the digits
// `txt` and the balance paid from.
struct LevelWithHud : FakeLevel {
  MovieClipPtr gameUi = std::make_shared<MovieClip>();
  MovieClipPtr num = std::make_shared<MovieClip>();
  std::shared_ptr<TextField> sign = std::make_shared<TextField>(), digits = std::make_shared<TextField>(),
                             unit = std::make_shared<TextField>();
  LevelWithHud() {
    num->setName("num_text");
    for (auto [field, name] : {std::pair{sign, "sign"}, {digits, "txt"}, {unit, "unit"}}) {
      field->setName(name);
      num->addChild(field);
    }
    gameUi->addChild(num);
  }
  std::vector<std::string> reads() const { return {sign->text(), digits->text(), unit->text()}; }
  MovieClipPtr hud() const override { return gameUi; }
};

// A paid hint floats its price up and away over one second, read as a price ("-1 Hints"); at the
// end the float rests where it started, at half opacity, with nothing left to read as a mark on
// the HUD.
TEST_F(EconomyTest, TheHintPriceFloatsAwayAndLeavesNoDigitsBehind) {
  auto level = std::make_unique<LevelWithHud>();
  LevelWithHud& hud = *level;
  host.running = std::move(level);
  startWindow(*this);
  std::vector<bool> answers;
  economy.hints.deductHintPuzzleCoins([&](bool paid) { answers.push_back(paid); }, 1, 5, 1);
  EXPECT_EQ(answers, std::vector<bool>{true});
  const std::vector<std::string> price{"-", "1", "Hints"}, gone{"", "", ""};
  EXPECT_EQ(hud.reads(), price);
  EXPECT_TRUE(hud.num->visible());
  host.scheduler_.advance(500);
  EXPECT_GT(hud.num->y(), 0);
  EXPECT_EQ(hud.reads(), price) << "still floating";
  host.scheduler_.advance(600);
  EXPECT_DOUBLE_EQ(hud.num->y(), 0);
  EXPECT_DOUBLE_EQ(hud.num->alpha(), 0.5);
  EXPECT_EQ(hud.reads(), gone);
}

}  // namespace
}  // namespace quorlin::testing
