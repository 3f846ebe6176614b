// Frames of a still screen allocate nothing: every allocation of this program is counted.
#include <gtest/gtest.h>

#include <string>

#include "allocations/allocation_count.h"
#include "runtime/class_space.h"
#include "runtime/movie.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"

namespace quorlin {
namespace {

// A screen at rest: groups of boxes, a text field in each, a stopped timeline, a hidden panel,
// and enter-frame listeners that do nothing this frame (as a scroller waiting for a drag does).
TEST(StillFrame, TicksAllocateNothing) {
  Scheduler scheduler;
  auto stage = std::make_shared<Stage>(scheduler, 800, 480);
  auto classes = std::make_shared<ClassSpace>();
  classes->addMovie(loadMovieBytes(R"({"symbols": [
      {"class": "Box", "bounds": [0, 0, 10, 10]},
      {"class": "Door", "bounds": [0, 0, 40, 80], "frames": 5}]})",
                                   [](const std::string&) { return std::nullopt; })
                        .movie);
  int listened = 0;
  for (int g = 0; g < 20; ++g) {
    auto group = std::make_shared<MovieClip>();
    stage->addChild(group);
    for (int i = 0; i < 50; ++i) group->addChild(classes->create("Box").value());
    auto label = std::make_shared<TextField>();
    label->setText("Room " + std::to_string(g));
    group->addChild(label);
    auto door = classes->create("Door").value();
    door->gotoAndStop(3);
    group->addChild(door);
    group->addEventListener(EventType::EnterFrame, group.get(), "watch",
                            [&listened](Event&) { ++listened; });
    if (g % 5 == 0) group->setVisible(false);
  }
  for (int i = 0; i < 3; ++i) scheduler.advance(1000.0 / 24);
  ASSERT_EQ(listened, 20 * 3);

  long before = testing::allocationCount();
  for (int i = 0; i < 100; ++i) scheduler.advance(1000.0 / 24);
  EXPECT_EQ(testing::allocationCount() - before, 0);
  EXPECT_EQ(listened, 20 * 103);
}

}  // namespace
}  // namespace quorlin
