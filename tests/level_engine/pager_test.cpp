// The pager of a clip with pages: it holds its parent on the page shown, turns it a page on or
// back, and hides the button that would turn past the first or the last page.
#include <gtest/gtest.h>

#include "level_engine/pager.h"
#include "runtime/runtime_fixture.h"

namespace quorlin {
namespace {

struct PagerTest : testing::RuntimeFixture {
  MovieClipPtr book;
  MovieClipPtr pager;

  // A parent of `pages` pages that plays on by itself, the pager on each page at (0, 0), its
  // buttons `btnLeft` at x 0 and `btnRight` at x 50.
  void open(int pages) {
    const std::string n = std::to_string(pages);
    classes->registerClass<Pager>(Pager::kClass);
    classes->addMovie(testing::movieFrom(R"({"symbols": [
        {"class": "Book", "bounds": [0, 0, 200, 60], "frames": )" + n + R"(, "children": [
          {"symbol": "mcNavigationparentcopy25_15", "name": "pager", "frames": [[1, )" + n + R"(]]}]},
        {"class": "mcNavigationparentcopy25_15", "bounds": [0, 0, 90, 40], "children": [
          {"symbol": "Button", "name": "btnLeft"}, {"symbol": "Button", "name": "btnRight", "x": 50}]},
        {"class": "Button", "bounds": [0, 0, 40, 40], "kind": "button"}]})"));
    book = classes->create("Book").value();
    stage->addChild(book);
    stage->runDeferred();
    frame();
    pager = book->findAs<MovieClip>("pager");
    ASSERT_TRUE(pager);
  }
  bool shown(const char* button) const { return pager->getChildByName(button)->visible(); }
};

TEST_F(PagerTest, ItHoldsItsParentAndHidesTheButtonAtEachEnd) {
  open(3);
  frame();
  EXPECT_EQ(book->currentFrame(), 1);
  EXPECT_FALSE(book->isPlaying());
  EXPECT_FALSE(shown("btnLeft"));
  EXPECT_TRUE(shown("btnRight"));
  tap(70, 20);
  EXPECT_EQ(book->currentFrame(), 2);
  EXPECT_TRUE(shown("btnLeft"));
  EXPECT_TRUE(shown("btnRight"));
  tap(70, 20);
  EXPECT_EQ(book->currentFrame(), 3);
  EXPECT_TRUE(shown("btnLeft"));
  EXPECT_FALSE(shown("btnRight"));
  frame();
  EXPECT_EQ(book->currentFrame(), 3);
  tap(20, 20);
  EXPECT_EQ(book->currentFrame(), 2);
  tap(20, 20);
  EXPECT_EQ(book->currentFrame(), 1);
  EXPECT_FALSE(shown("btnLeft"));
}

TEST_F(PagerTest, AOnePageParentShowsOnlyTheButtonOnWhichChangesNothing) {
  open(1);
  EXPECT_FALSE(shown("btnLeft"));
  EXPECT_TRUE(shown("btnRight"));
  tap(70, 20);
  EXPECT_EQ(book->currentFrame(), 1);
  EXPECT_FALSE(shown("btnLeft"));
  EXPECT_TRUE(shown("btnRight"));
}

}  // namespace
}  // namespace quorlin
