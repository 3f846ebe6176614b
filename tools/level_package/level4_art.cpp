// Level 4's description for the package writer: its texts, task pages and route question, drawn
// from its tables; its puzzle screens are drawn by their own scenes once they are built.
#include "levels/level4/level4_tables.h"
#include "tools/level_package/package_layout.h"

namespace quorlin::package {

LevelArt level4Art() {
  using namespace quorlin::level4;
  LevelArt art;
  art.level = 4;
  art.title = "Level 4: The Keeper's Manor";
  art.tables = allTables();
  art.englishText = englishText;
  art.texts = kTexts;
  art.itemKinds = kItemKinds;
  art.emptyFrame = kEmptyFrame;
  art.messages = kMessages;
  art.storyPages = kStoryPages;
  art.taskPages = {"Task: open the hall door", "Task: bring power to the cellar", "Task: find the three tokens",
                   "Task: take the crystal", "Task done!"};
  art.routeQuestion = "Follow the pendant's light?";
  for (const HintMark& m : hintMarks()) art.hintMarks.push_back({m.kind, m.frame, m.place});
  art.sounds = soundClasses();
  return art;
}

}  // namespace quorlin::package
