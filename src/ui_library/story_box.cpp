#include "ui_library/story_box.h"

#include <algorithm>

#include "runtime/movie_clip.h"
#include "ui_library/language_layouts.h"
#include "ui_library/text_fitting.h"

namespace quorlin {

namespace {

// The layouts of a text box to the shell's language; the body field unless the language shows
// drawn texts.
std::shared_ptr<TextField> layoutBody(MovieClip& box, std::string_view language,
                                      std::shared_ptr<MovieClip>& layouts) {
  layouts = box.findAs<MovieClip>("lang_box");
  if (!layouts) return nullptr;
  layouts->gotoAndStop(langBoxFrame(language));
  return drawnTextLanguage(language) ? nullptr : layouts->findAs<TextField>("Txtbox1");
}

// The child of box that holds o (o itself when it is a child), or null.
DisplayObject* childHolding(const DisplayObject& box, DisplayObject* o) {
  for (; o; o = o->parent())
    if (o->parent() == &box) return o;
  return nullptr;
}

}  // namespace

StoryBox::StoryBox(std::shared_ptr<DisplayObjectContainer> gameMc, StoryHost& level, StoryData data)
    : gameMc_(gameMc), level_(level), data_(std::move(data)) {}

std::shared_ptr<MovieClip> StoryBox::box() const {
  auto gameMc = gameMc_.lock();
  return gameMc ? gameMc->findAs<MovieClip>("stxt") : nullptr;
}

void StoryBox::listen() {
  if (auto b = box()) listeners_.listen(*b, EventType::MouseDown, "stxtfun", [this](Event& e) { stxtfun(e); });
}

bool StoryBox::listening() const {
  auto b = box();
  return b && b->hasListener(EventType::MouseDown, &listeners_, "stxtfun");
}

void StoryBox::skipLabel() {
  if (auto b = box())
    if (auto label = b->findAs<MovieClip>("skipbtn.txt")) label->gotoAndStop(std::string_view(level_.shellLanguage()));
}

void StoryBox::open(int firstPage) {
  auto b = box();
  if (!b) return;
  // The chunks that begin on the page are open together (a story closed on one of several pages
  // ends one of them); a page inside a chunk opens that chunk, and a page of none the whole box.
  // Turning stays within them: paging on past the open chunk's last page and closing there once
  // ended a chunk that was never opened and ran its follow-up.
  firstOpen_ = firstPage;
  lastOpen_ = 0;
  for (const StoryChunk& chunk : data_.chunks)
    if (chunk.first == firstPage) lastOpen_ = std::max(lastOpen_, chunk.last);
  for (const StoryChunk& chunk : data_.chunks)
    if (lastOpen_ == 0 && chunk.first <= firstPage && firstPage <= chunk.last) {
      firstOpen_ = chunk.first;
      lastOpen_ = chunk.last;
    }
  if (lastOpen_ == 0) {
    firstOpen_ = 1;
    lastOpen_ = std::max(firstPage, static_cast<int>(data_.pages.size()));
  }
  b->setVisible(true);
  b->gotoAndStop(firstPage);
  stxtLanguagecontrol();
  listen();
}

const StoryChunk* StoryBox::closing(int p) const {
  for (const StoryChunk& chunk : data_.chunks)
    if (firstOpen_ != 0 && chunk.first == firstOpen_ && chunk.last == p) return &chunk;
  return nullptr;
}

const StoryChunk* StoryBox::skipping(int p) const {
  for (const StoryChunk& chunk : data_.chunks)
    if (firstOpen_ != 0 && chunk.first == firstOpen_ && std::find(chunk.skipOn.begin(), chunk.skipOn.end(), p) != chunk.skipOn.end())
      return &chunk;
  return nullptr;
}

void StoryBox::reset() {
  auto b = box();
  if (!b) return;
  b->gotoAndStop(1);
  b->setVisible(false);
  firstOpen_ = lastOpen_ = 0;
  listen();
  skipLabel();
}

void StoryBox::showButtons() {
  auto b = box();
  if (!b) return;
  const int p = b->currentFrame();
  const bool closes = closing(p) != nullptr, skips = !data_.skipsByChunk || skipping(p) != nullptr;
  auto paging = b->find("nextbtn");
  const bool shown = !paging || paging->visible();
  for (auto [name, acts] : {std::pair{"closetextbtn", closes}, {"skipbtn", skips}})
    if (auto button = b->find(name)) button->setVisible(shown && acts);
  // A paging button that would leave the open pages is dimmed and lets presses pass.
  for (auto [name, live] : {std::pair{"prevbtn", p > firstOpen_}, {"nextbtn", p < lastOpen_}})
    if (auto button = b->find(name)) {
      button->setAlpha(live ? 1.0 : 0.35);
      button->setMouseEnabled(live);
    }
  countPages();
}

void StoryBox::countPages() {
  auto b = box();
  if (!b) return;
  auto count = b->findAs<TextField>("pagetxt");
  if (!count) return;
  const int p = b->currentFrame();
  count->setText(firstOpen_ == 0 ? std::string()
                                 : "Page " + std::to_string(p - firstOpen_ + 1) + " of " +
                                       std::to_string(lastOpen_ - firstOpen_ + 1));
}

void StoryBox::stxtLanguagecontrol() {
  auto b = box();
  if (!b) return;
  showButtons();
  int p = b->currentFrame();
  std::string language = level_.shellLanguage();
  std::shared_ptr<MovieClip> layouts;
  auto body = layoutBody(*b, language, layouts);
  const bool known = p >= 1 && p <= static_cast<int>(data_.pages.size());
  const std::string voice = known ? data_.pages[static_cast<std::size_t>(p - 1)].voice : "";
  level_.playsoundChar(voice.empty() ? "text" + std::to_string(p) : voice);
  if (!body || !known) return;
  const StoryPage& pageData = data_.pages[static_cast<std::size_t>(p - 1)];
  double start = fillGrowing(*body, level_.levelText(pageData.body), AutoSize::Center);
  // The second text (a speaker's name) belongs to its page alone: one field serves every page,
  // so a page without one clears it rather than keep the name of the page shown before.
  if (auto second = layouts->findAs<TextField>("Txtbox2"))
    second->setText(pageData.second.empty() ? std::string() : level_.levelText(pageData.second));
  keepCentred(*body, start);
}

void StoryBox::close() {
  if (auto b = box()) {
    b->setVisible(false);
    listeners_.unlisten(*b, EventType::MouseDown, "stxtfun");
  }
}

void StoryBox::stxtfun(Event& e) {
  auto b = box();
  if (!b) return;
  level_.GlowVisFalseFun();
  skipLabel();
  DisplayObject* pressed = childHolding(*b, e.targetObject());
  std::string name = pressed ? pressed->name() : std::string();
  if (name == "nextbtn" || name == "prevbtn") {
    level_.playsound("Marrowsnd");
    // The open chunk's last and first pages stay.
    const int p = b->currentFrame();
    if (name == "nextbtn")
      b->gotoAndStop(std::min(p + 1, lastOpen_));
    else
      b->gotoAndStop(std::max(p - 1, firstOpen_));
    skipLabel();
    stxtLanguagecontrol();
  } else if (name == "skipbtn") {
    level_.storySkipSounds();
    level_.playsound("Mclosebtn");
    level_.GlowVisFalseFun();
    if (data_.skipsByChunk) {
      if (const StoryChunk* chunk = skipping(b->currentFrame())) {
        const StoryChunk ended = *chunk;
        level_.setCounter(ended.flag, 1);
        close();
        level_.storySkipped(ended);
      }
      return;
    }
    level_.storySkipRule();
    close();
  } else if (name == "closetextbtn") {
    level_.stopVoice();
    level_.gamesound();
    if (const StoryChunk* chunk = closing(b->currentFrame())) {
      const StoryChunk ended = *chunk;
      level_.playsound("Mclosebtn");
      level_.GlowVisFalseFun();
      level_.setCounter(ended.flag, 1);
      level_.storyFollowUp(ended);
      close();
    }
  }
}

void FailLanguagecontrol(DisplayObjectContainer& gameMc, const LevelTextHost& level,
                         const std::function<std::string(int frame)>& keyOf) {
  auto panel = gameMc.findAs<MovieClip>("failpanel");
  if (!panel) return;
  std::shared_ptr<MovieClip> layouts;
  auto body = layoutBody(*panel, level.shellLanguage(), layouts);
  if (!body) return;
  std::string key = keyOf ? keyOf(panel->currentFrame()) : std::string();
  double start = fillGrowing(*body, key.empty() ? std::string() : level.levelText(key), AutoSize::Left);
  keepCentred(*body, start);
}

}  // namespace quorlin
