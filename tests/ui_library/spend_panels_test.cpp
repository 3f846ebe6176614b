// The spend panels' texts as the player reads them: each line fits its field, and none lies
// under the panel's Close button, on every page.
#include <gtest/gtest.h>

#include "runtime/text_field.h"
#include "ui_fixture.h"

namespace quorlin::testing {
namespace {

using SpendPanels = UiFixture;

// The visible text fields at and below o that show some text.
void visibleTexts(const DisplayObjectPtr& o, std::vector<std::shared_ptr<TextField>>& out) {
  if (!o->visible()) return;
  if (auto field = std::dynamic_pointer_cast<TextField>(o)) {
    if (!field->text().empty()) out.push_back(field);
  } else if (const auto* c = o->asContainer()) {
    for (const auto& child : c->children()) visibleTexts(child, out);
  }
}

TEST_F(SpendPanels, EveryLineFitsItsFieldAndClearsTheCloseButton) {
  struct Panel { const char* cls; int pages; };
  const Panel panels[] = {{"eco_mcHintPuzzle", 2}, {"eco_mcSkipPuzzle", 2}, {"eco_mcSkiplevel", 2},
                          {"mcWalkthrough_mc", 3}, {"eco_mcVideoPuzzle", 3}};
  for (const Panel& each : panels) {
    auto panel = mount(each.cls);
    for (int page = 1; page <= each.pages; ++page) {
      SCOPED_TRACE(std::string(each.cls) + " page " + std::to_string(page));
      panel->gotoAndStop(page);
      stage->runDeferred();
      auto close = panel->find("btnClose");
      ASSERT_TRUE(close);
      const Rect closeBox = close->getBounds(panel.get());
      std::vector<std::shared_ptr<TextField>> texts;
      visibleTexts(panel, texts);
      EXPECT_FALSE(texts.empty());
      for (const auto& t : texts) {
        if (close->asContainer()->contains(*t)) continue;
        EXPECT_LE(t->textWidth(), t->fieldWidth() - 2 * TextField::Gutter) << "\"" << t->text() << "\" is cut off";
        EXPECT_FALSE(t->getBounds(panel.get()).intersects(closeBox)) << "\"" << t->text() << "\" lies under Close";
      }
    }
  }
}

}  // namespace
}  // namespace quorlin::testing
