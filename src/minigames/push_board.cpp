// The push board's scene: its entry, its steps and its follow-up.
#include "minigames/push_board.h"

#include "level_engine/clip_helpers.h"
#include "level_engine/vgamecontainer.h"
#include "runtime/stage.h"

namespace quorlin {

namespace {

// Runs the board straight off its clips: the cells' frames are read into a copy, changed by the
// board rules and written back. A press runs as a chain, each step starting the next by a timer, a
// tween's end or a call: `cnn` shows the push, `movefun2` glides the middle block, `n1end2` writes
// the turned block and sends the clips home, and `finalcheck53` gives input back and tests the
// goal. A solve and a skip both end in `followUp`.
MovieClipPtr cellOf(const MovieClipPtr& boardClip, int c) { return clipAt(boardClip, "i" + std::to_string(c)); }

MovieClipPtr buttonOf(const MovieClipPtr& boardClip, int k) { return clipAt(boardClip, "n" + std::to_string(k)); }

// The copy starts out empty, so a cell whose clip is not found counts as empty.
board::Cells readCells(const MovieClipPtr& boardClip) {
  board::Cells cells;
  cells.fill(board::kEmpty);
  for (int c = 1; c <= board::kCells; ++c)
    if (auto cell = cellOf(boardClip, c)) board::at(cells, c) = cell->currentFrame();
  return cells;
}

void writeCells(const MovieClipPtr& boardClip, const board::Cells& cells) {
  for (int c = 1; c <= board::kCells; ++c)
    if (auto cell = cellOf(boardClip, c)) cell->gotoAndStop(board::at(cells, c));
}

}  // namespace

// The handler keeps `this` and the HUD is given the board itself, so the board must stay in place
// for as long as the level may call either.
PushBoard::PushBoard(Vgamecontainer& level, board::Layout layout) : level_(level), layout_(std::move(layout)) {
  level_.addHandler("zoom53Handler", [this] { zoom53Handler(); });
  level_.puzzleHud().addPuzzleGame(*this);
}

void PushBoard::zoom53Handler() {
  level_.puzzleHud().enterPuzzle(
      {"zoom53", layout_.backFrame, layout_.zoomID, layout_.hintId, layout_.skipId, "board"}, [this] { board(); }, {});
}

RuleText PushBoard::ruleText() const {
  const bool medium = level_._Mediummode;
  return {medium ? layout_.ruleFrameMedium : layout_.ruleFrameHard, medium ? "" : layout_.ruleKey, false};
}

void PushBoard::board() {
  auto boardClip = level_.stageClip("puz59");
  if (!boardClip) return;
  writeCells(boardClip, layout_.start);
  for (int c = 1; c <= board::kCells; ++c)
    if (auto cell = cellOf(boardClip, c)) {
      // Homes are taken from where the clips stand at entry; the turn uses them both as targets
      // and to put the clips back.
      PosArrx1_[static_cast<std::size_t>(c)] = cell->x();
      PosArry1_[static_cast<std::size_t>(c)] = cell->y();
    }
  armNumberedButtons(boardClip, "n", 1, 4, &level_, "cnn", [this](int k) { cnn(k); });
}

void PushBoard::cnn(int k) {
  auto boardClip = level_.stageClip("puz59");
  if (!boardClip) return;
  level_.enablefalse();
  level_.playsoundk(layout_.pressSound);
  // `st1_` holds the pressed button's number until `n1end2` makes it piece 1's cell. The 50 ms
  // timer below reads it well before that: the turn ends 600 ms after the press at the earliest.
  ssw_ = st1_ = k;
  pressSnapshot_ = readCells(boardClip);
  if (auto button = buttonOf(boardClip, k)) button->gotoAndStop(2);
  if (TimerScope* t = level_.timers()) {
    // Held weakly, so the waiting timer does not keep the board clip alive.
    std::weak_ptr<MovieClip> held = boardClip;
    t->timeout(50, [this, held] {
      if (auto button = buttonOf(held.lock(), st1_)) button->gotoAndStop(1);
    });
  }
  writeCells(boardClip, board::push(pressSnapshot_, ssw_));
  // The pushed board stands still for a moment before the block turns, longer after a push to the
  // left.
  if (TimerScope* t = level_.timers()) t->timeout(ssw_ == board::Left ? 300 : 100, [this] { movefun2(); });
}

void PushBoard::movefun2() {
  auto boardClip = level_.stageClip("puz59");
  if (!boardClip || !level_.parentContainer) return;
  // The board as pushed, taken before anything glides; `n1end2` works the turn out from this copy.
  turnCopy_ = readCells(boardClip);
  level_.enablefalse();
  Tweener& tweens = level_.parentContainer->stage().tweens();
  // Each block cell travels to the home of the cell that takes its frame.
  const auto& block = board::kBlock;
  for (std::size_t k = 0; k < block.size(); ++k) {
    // Each cell glides to the one before it in the block: block[1] to block[0]'s home, and at the
    // last step the index wraps round, so block[0] goes to the last one's home.
    const int from = block[(k + 1) % block.size()], to = block[k];
    auto cell = cellOf(boardClip, from);
    if (!cell) continue;
    TweenOptions options;
    options.owner(&level_);
    // The glides last equally long, so the last one alone reports the end and `n1end2` runs once a
    // turn.
    if (k + 1 == block.size()) options.onComplete([this] { n1end2(); });
    tweens.to(cell, 0.5,
              {{TweenProperty::X, PosArrx1_[static_cast<std::size_t>(to)]},
               {TweenProperty::Y, PosArry1_[static_cast<std::size_t>(to)]}},
              std::move(options));
  }
}

void PushBoard::n1end2() {
  auto boardClip = level_.stageClip("puz59");
  if (!boardClip) return;
  board::Cells cells = readCells(boardClip);
  const board::Cells turned = board::turn(turnCopy_);
  // Only the block's cells come from the turned copy; the others keep what their clips show.
  for (int c : board::kBlock) board::at(cells, c) = board::at(turned, c);
  writeCells(boardClip, cells);
  for (int c = 1; c <= board::kCells; ++c) {
    const int piece = board::at(cells, c);
    // From here `st1_` is a cell again. A piece that no cell shows leaves its number as it was.
    if (piece == 1) st1_ = c;
    if (piece == 2) st2_ = c;
    if (piece == 3) st3_ = c;
    if (auto cell = cellOf(boardClip, c)) {
      // The frames now carry the turn, so each clip goes back to its own home and `i<c>` is still
      // cell c at the next press.
      cell->setX(PosArrx1_[static_cast<std::size_t>(c)]);
      cell->setY(PosArry1_[static_cast<std::size_t>(c)]);
    }
  }
  finalcheck53();
}

void PushBoard::finalcheck53() {
  // Input comes back before the test, so it returns whether or not the board is solved.
  level_.enabletrue();
  auto boardClip = level_.stageClip("puz59");
  if (!boardClip || !board::solved(readCells(boardClip), layout_)) return;
  followUp(layout_.windowWaitMs);
  for (int k = 1; k <= 4; ++k)
    if (auto button = buttonOf(boardClip, k)) button->removeEventListener(EventType::MouseDown, &level_, "cnn");
}

// A solve and a skip differ only in the wait they pass. At 0 or less the window opens within this
// call, otherwise on a timer once the room has been changed.
void PushBoard::followUp(double windowWaitMs) {
  level_.setCounter(layout_.counter, layout_.counterValue);
  level_.clock().NProgresscheck();
  level_.toScene(layout_.room);
  level_.roomsPart().hintLabelAlpha(0.5);
  auto openWindow = [this] { level_.viewSteps().openWindow(layout_.window, layout_.windowStep); };
  if (windowWaitMs <= 0) {
    openWindow();
  } else if (TimerScope* t = level_.timers()) {
    t->timeout(windowWaitMs, openWindow);
  }
}

}  // namespace quorlin
