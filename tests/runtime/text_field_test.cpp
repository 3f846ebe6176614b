#include <string>
#include <vector>

#include "runtime/movie.h"
#include "runtime/movie_clip.h"
#include "runtime/text_field.h"
#include "runtime/text_metrics.h"

#include <gtest/gtest.h>

namespace quorlin {
namespace {

// With the default metrics a character at size 10 is 6 px wide and a line 12 px high.
TEST(TextField, WrapsWordsInsideTheFieldAndMeasuresTheHeight) {
  TextField t;
  t.setFontSize(10);
  t.setFieldSize(64, 20);  // 60 px inside the gutters: 10 characters
  t.setMultiline(true);
  t.setWordWrap(true);
  t.setText("one two three four\nfive");
  EXPECT_EQ(t.lines(), (std::vector<std::string>{"one two", "three four", "five"}));
  EXPECT_DOUBLE_EQ(t.textHeight(), 36);
  EXPECT_DOUBLE_EQ(t.fieldHeight(), 20);  // no automatic size
  t.setText("");
  EXPECT_DOUBLE_EQ(t.textHeight(), 0);
}

TEST(TextField, ASingleLineFieldShowsLineBreaksAsSpaces) {
  TextField t;
  t.setText("a\r\nb");
  EXPECT_EQ(t.lines(), (std::vector<std::string>{"a b"}));
  t.setMultiline(true);
  EXPECT_EQ(t.lines(), (std::vector<std::string>{"a", "b"}));
}

TEST(TextField, AutoSizeGrowsFromTheLeftOrAboutTheCentre) {
  TextField left;
  left.setFontSize(10);
  left.setFieldSize(100, 10);
  left.setX(50);
  left.setAutoSize(AutoSize::Left);
  left.setText("abcde");  // 30 px of text
  EXPECT_DOUBLE_EQ(left.fieldWidth(), 34);
  EXPECT_DOUBLE_EQ(left.fieldHeight(), 16);
  EXPECT_DOUBLE_EQ(left.x(), 50);

  TextField centre;
  centre.setFontSize(10);
  centre.setFieldSize(100, 10);
  centre.setX(50);
  centre.setAutoSize(AutoSize::Center);
  centre.setText("abcde");
  EXPECT_DOUBLE_EQ(centre.fieldWidth(), 34);
  EXPECT_DOUBLE_EQ(centre.x(), 83);  // the centre line stays at 100

  // Word-wrapped: the width stays, the field grows downwards (the caller re-centres it).
  TextField wrapped;
  wrapped.setFontSize(10);
  wrapped.setFieldSize(64, 10);
  wrapped.setY(100);
  wrapped.setMultiline(true);
  wrapped.setWordWrap(true);
  wrapped.setAutoSize(AutoSize::Center);
  wrapped.setText("one two three four");
  EXPECT_DOUBLE_EQ(wrapped.fieldWidth(), 64);
  EXPECT_DOUBLE_EQ(wrapped.fieldHeight(), 28);
  EXPECT_DOUBLE_EQ(wrapped.y(), 100);
  EXPECT_DOUBLE_EQ(wrapped.height(), 28);
}

TEST(TextField, MeasurementGoesThroughTheInstalledMetrics) {
  struct Wide : TextMetrics {
    double advance(std::string_view text, double) const override { return 100.0 * double(text.size()); }
    double lineHeight(double) const override { return 7; }
  };
  setTextMetrics(std::make_shared<Wide>());
  TextField t;
  t.setFieldSize(150, 10);
  t.setWordWrap(true);
  t.setText("a b");
  EXPECT_EQ(t.lines().size(), 2u);
  EXPECT_DOUBLE_EQ(t.textHeight(), 14);
  setTextMetrics(nullptr);
  EXPECT_DOUBLE_EQ(textMetrics().advance("ab", 10), 12);
  EXPECT_DOUBLE_EQ(textMetrics().advance("é", 10), 6);  // one character, two bytes
}

// A field is laid out when its lines are asked for, once for all the steps that set it up; a
// field whose lines nothing reads is never measured. One that sizes itself to its lines is
// laid out at each step, as its size must follow at once.
TEST(TextField, LinesAreLaidOutWhenAskedForOnceAfterEveryChange) {
  struct Counting : TextMetrics {
    mutable int calls = 0;
    double advance(std::string_view text, double size) const override {
      ++calls;
      return 0.6 * size * double(text.size());
    }
    double lineHeight(double size) const override { return 1.2 * size; }
  };
  auto metrics = std::make_shared<Counting>();
  setTextMetrics(metrics);
  TextField t;
  t.setFieldSize(64, 40);
  t.setMultiline(true);
  t.setWordWrap(true);
  t.setFontSize(10);
  t.setText("one two three four five six");
  EXPECT_EQ(metrics->calls, 0) << "measured before anything asked";
  EXPECT_EQ(t.lines(), (std::vector<std::string>{"one two", "three four", "five six"}));
  const int once = metrics->calls;
  EXPECT_GT(once, 0);
  EXPECT_DOUBLE_EQ(t.textHeight(), 36);
  EXPECT_DOUBLE_EQ(t.textWidth(), 60);
  EXPECT_EQ(metrics->calls, once) << "laid out again with nothing changed";
  t.setFieldSize(124, 40);
  EXPECT_EQ(t.lines(), (std::vector<std::string>{"one two three four", "five six"}));
  t.setText("seven");
  EXPECT_EQ(t.lines(), (std::vector<std::string>{"seven"}));

  TextField sized;
  sized.setAutoSize(AutoSize::Left);
  sized.setFontSize(10);
  metrics->calls = 0;
  sized.setText("abcd");
  EXPECT_GT(metrics->calls, 0);
  EXPECT_DOUBLE_EQ(sized.fieldWidth(), 24 + 2 * TextField::Gutter);
  EXPECT_DOUBLE_EQ(sized.fieldHeight(), 12 + 2 * TextField::Gutter);
  setTextMetrics(nullptr);
}

// A caption fitted to its box: the largest size at which its lines fit the width and the height
// given, down to the smallest, where it may still overflow; the field takes its lines' height.
TEST(TextField, AFittedTextTakesTheLargestSizeThatFitsItsBox) {
  struct Square : TextMetrics {  // a character as wide as the size, a line as high
    double advance(std::string_view text, double size) const override { return size * double(text.size()); }
    double lineHeight(double size) const override { return size; }
  };
  setTextMetrics(std::make_shared<Square>());
  struct Case {
    const char* text;
    double size;
    std::size_t lines;
  };
  // 40 px inside the gutters across, 20 px down (24 given).
  const Case cases[] = {
      {"ab", 10, 1},
      {"abcd", 10, 1},           // exactly the width
      {"abcde", 8, 1},           // one word, narrowed
      {"ab cd", 10, 2},          // two lines, exactly the height
      {"ab cd ef", 8, 2},        // three lines at 10 and 9, too high
      {"abcdefghijklm", 4, 1},   // too wide even at the smallest
  };
  TextField t;
  t.setFieldSize(44, 100);
  t.setMultiline(true);
  t.setWordWrap(true);
  for (const Case& c : cases) {
    t.fitText(c.text, 24, 10, 4);
    EXPECT_EQ(t.text(), c.text);
    EXPECT_DOUBLE_EQ(t.fontSize(), c.size) << c.text;
    EXPECT_EQ(t.lines().size(), c.lines) << c.text;
    EXPECT_DOUBLE_EQ(t.fieldHeight(), c.size * double(c.lines) + 2 * TextField::Gutter) << c.text;
    EXPECT_DOUBLE_EQ(t.fieldWidth(), 44);
  }
  setTextMetrics(nullptr);
}

// A movie places a field by its authored box: a centred one stays centred on that box.
TEST(TextField, ACentredFieldPlacedByAMovieKeepsItsCentre) {
  MovieLoad load = loadMovieBytes(R"({"symbols":[{"class":"S","children":[
      {"text":"Hi","name":"c","x":100,"y":5,"width":200,"height":20,"size":10,"autoSize":"center"},
      {"text":"Hi","name":"l","x":100,"width":200,"size":10,"autoSize":"left","scaleX":2}]}]})",
                                  [](const std::string&) { return std::nullopt; });
  ASSERT_TRUE(load) << load.error;
  auto clip = std::make_shared<MovieClip>();
  clip->attachSymbol(load.movie, load.movie->symbol("S"));
  auto centred = clip->findAs<TextField>("c");
  auto left = clip->findAs<TextField>("l");
  ASSERT_TRUE(centred && left);
  EXPECT_DOUBLE_EQ(centred->x() + centred->fieldWidth() / 2, 200);
  EXPECT_DOUBLE_EQ(centred->y(), 5);
  EXPECT_DOUBLE_EQ(left->x(), 100);
  EXPECT_DOUBLE_EQ(left->scaleX(), 2);
}

}  // namespace
}  // namespace quorlin
