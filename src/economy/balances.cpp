// Balances and balance displays: one refresh writes every balance into every display on screen
// and saves the balances; the free grants add to a balance and resume a spend waiting for it.
#include "economy/economy.h"
#include "persistence/shell_state.h"

namespace quorlin {

namespace {

// The shell frame of the title set-up; the earn, star and wheel panels exist from there on.
constexpr int kTitleSetupFrame = 9;

// Scenes whose level HUD is refreshed. "cong" is left out because updateCoins gives it its own
// branch; the other four get no level counters at all.
bool inPlay(const std::string& scene) {
  return scene != "add" && scene != "start" && scene != "cong" && scene != "empty" && scene != "inst";
}

void writeCounters(const PanelView& p, std::initializer_list<std::pair<const char*, int>> rows) {
  for (const auto& [path, value] : rows) p.text(path, value);
}

}  // namespace

// Copies from the saved state to the clips and never the other way, so a balance must be changed
// in the state before this is called. Panels that are closed are skipped and need another refresh
// once they open.
void Balances::updateCoins() {
  ShellState& s = e_.state();
  MovieClip& shell = e_.host().shellClip();
  const PanelView screen{std::static_pointer_cast<MovieClip>(shell.self()), s.Language};
  const std::string label = shell.currentLabel();
  auto counters = [&](const PanelView& p) {
    showOn(p);
    p.text("coins_mc3.txtCoins", s.NewTotalKeyCount);
  };
  if (label == "selectionLevel") counters(screen);
  // An open earn panel always has its inner clip, because calEarnPage creates the holder only
  // after the inner clip was found.
  if (shell.currentFrame() >= kTitleSetupFrame) {
    if (e_.earn.isOpen())
      writeCounters(PanelView{e_.earn.inner(), s.Language},
                    {{"TtxtCoins1", s.NewTotalHintCount}, {"TtxtCoins2", s.NewTotalSkipCount},
                     {"TtxtCoins3", s.TotalGemCount}, {"TtxtCoins4", s.NewTotalKeyCount}});
    if (e_.stars.isOpen()) showOn(e_.stars.panel());
    if (e_.wheel.isOpen()) showOn(e_.wheel.panel());
  }
  if (EconomyLevel* level = e_.host().level()) {
    const std::string scene = level->sceneLabel();
    if (inPlay(scene)) {
      level->SupFun();
      writeCounters(PanelView{level->hud(), s.Language},
                    {{"store1.tCoin_txt", s.TotalGemCount}, {"hcount.tCoin_txt", s.NewTotalHintCount},
                     {"scount.tCoin_txt", s.NewTotalSkipCount}, {"vcount.tCoin_txt", s.TotalGemCount}});
      // This is the level's own method of the same name, not a recursive call.
      level->updateCoins();
    } else if (scene == "cong") {
      const PanelView cong{level->congPanel(), s.Language};
      writeCounters(cong, {{"starText", s.NewTotalHintCount}, {"starTextgem", s.TotalGemCount},
                           {"starTextskip", s.NewTotalSkipCount}});
      if (!s.hidekey) cong.text("key1.starTextkey", s.NewTotalKeyCount);
      if (e_.stars.isOpen()) showOn(e_.stars.panel());
    }
  }
  if (label == "Title") counters(screen);
  // Storing comes before MainStorage so that the file gets the new values. All four balances are
  // listed, so a caller that changed only the state still has its balance saved.
  e_.store({"tcoin", "TotalHintCount", "NewTotalHintCount", "TotalGemCount", "NewTotalSkipCount",
            "NewTotalKeyCount"});
  e_.MainStorage();
}

void Balances::showOn(const PanelView& p) const {
  const ShellState& s = e_.state();
  writeCounters(p, {{"coins_mc.txtCoins", s.NewTotalHintCount}, {"coins_mc1.txtCoins", s.NewTotalSkipCount},
                    {"coins_mc2.txtCoins", s.TotalGemCount}});
}

// The balance is a reference into the shell state, so the sum is in place before the pending spend
// is re-checked; the other way round, the re-check would still see the shortage. The displays are
// refreshed after it, so they show what the re-check leaves.
void Balances::grant(std::int32_t& balance, SavedField key, int n) {
  balance = intAdd(balance, n);
  e_.store({key});
  if (e_.host().level()) e_.pending.checkYouHaveEnoughCoins();
  updateCoins();
  e_.host().CheckNetBeforeSave();
  e_.MainStorage();
}

void Balances::HintGet1(int n) { grant(e_.state().NewTotalHintCount, "NewTotalHintCount", n); }
void Balances::SkipGet1(int n) { grant(e_.state().NewTotalSkipCount, "NewTotalSkipCount", n); }
void Balances::VideoGet1(int n) { grant(e_.state().TotalGemCount, "TotalGemCount", n); }

// Stores fields without writing the file, which is left to a later MainStorage. With the count at
// 3, the next advert makes it 4, adds one to TotalGemCount and starts again from 0; a count of 1
// to 3 pays nothing.
void Balances::advertProgress() {
  ShellState& s = e_.state();
  s.videoadcount = intAdd(s.videoadcount, 1);
  e_.store({"videoadcount"});
  if (s.videoadcount < 4) return;
  s.TotalGemCount = intAdd(s.TotalGemCount, 1);
  s.videoadcount = 0;
  e_.store({"TotalGemCount", "videoadcount"});
}

}  // namespace quorlin
