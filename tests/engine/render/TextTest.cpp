/*
 * Lays out strings and checks their metrics, then draws some of them offscreen and checks the
 * pixels. Colour tags are parsed apart from the layout, into a plain string and a colour for each
 * position in it. The layout tests compare a text with its own measured size or line height,
 * rather than with fixed numbers that would depend on the font.
 */
#include "engine/render/text/ColorSpans.h"
#include "engine/render/text/Text.h"
#include "support/OffscreenPainter.h"

namespace yard {
namespace {

// A zero side of the box sets no limit: {120, 0} wraps at 120 and may grow to any height.
Text Made(std::string_view string, const TextStyle& style = {}, Vec2 box = {},
          std::string_view language = "en") {
  Text text;
  text.Set(string, style, box, language);
  return text;
}

TEST(TextTest, HasGlyphsForEveryScriptAndCountsThoseItLacks) {
  for (const char* sample : {"Tiếng Việt ỞẬữ", "Größe ñ ç œ ã «€»", "İğış łąźę", "Русский ёЩ",
                             "ผู้เล่น", "简体中文", "繁體中文", "한국어", "日本語のテキスト"}) {
    EXPECT_EQ(Made(sample).Metrics().missingGlyphs, 0) << sample;
  }
  // Only the two Hebrew letters are missing; the "a" and the space are found.
  EXPECT_EQ(Made("a אב").Metrics().missingGlyphs, 2);
  // These are the first two bytes of a three-byte UTF-8 character. A string cut there must still
  // be laid out.
  EXPECT_GT(Made("cut \xe6\x97").Metrics().size.x, 0);
}

TEST(TextTest, HanFormsFollowTheLanguage) {
  OffscreenPainter screen(64, 64);
  // The characters are the same each time, so only the language can change the pixels.
  const auto pixels = [&](const char* language) {
    const Text text = Made("骨直", {}, {}, language);
    const Picture picture = screen.Frame([&](Painter& p) { p.DrawText(text, {}, p.Visible()); });
    return std::vector(picture.Pixels().begin(), picture.Pixels().end());
  };
  EXPECT_NE(pixels("ja"), pixels("zh-cn"));
  EXPECT_NE(pixels("zh-tw"), pixels("zh-cn"));
  EXPECT_EQ(pixels("zh-tw"), pixels("zhtw"));
}

TEST(TextTest, OnlyWellFormedColourTagsAreMarkup) {
  const ColorSpans spans("a<color=#ff0000>b<color=#0000ff>c</color>d</color>e", kWhite);
  EXPECT_EQ(spans.plain, "abcde");
  // A closing tag returns to the colour around it, not to the base colour, so "d" is red again
  // after the blue "c". Positions count in the plain string, without the tags.
  const Color expected[] = {kWhite, {1, 0, 0}, {0, 0, 1}, {1, 0, 0}, kWhite};
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(spans.ColorAt(i), expected[i]) << i;

  EXPECT_EQ(ColorSpans("<color=#f00>a</color>", kWhite).ColorAt(0), (Color{1, 0, 0}));
  const ColorSpans capitals("<COLOR=YELLOW>A</COLOR>B", kWhite);
  EXPECT_EQ(capitals.plain, "AB");
  EXPECT_EQ(capitals.ColorAt(0), (Color{1, 1, 0}));

  // Each stays in the text as written: other tags, a close without an open, an open without a
  // close, and a tag without its final bracket.
  for (const char* literal : {"<b>R&D</b>", "</color>", "<color=red>", "<color=#ff0000"}) {
    EXPECT_EQ(ColorSpans(literal, kWhite).plain, literal);
  }
}

TEST(TextTest, WrapsEvenWithoutSpacesAndReportsWhatDoesNotFit) {
  const TextStyle wrapping{.size = 20, .wrap = true};
  const float line = Made("a", wrapping).Metrics().size.y;
  for (const char* sample :
       {"one two three four five", "ยินดีต้อนรับสู่สนามประลองของเรา", "这是一段很长的中文句子"}) {
    const TextMetrics metrics = Made(sample, wrapping, {120, 0}).Metrics();
    // Two lines at least, with a little slack for line spacing.
    EXPECT_GT(metrics.size.y, line * 1.9f) << sample;
    EXPECT_FALSE(metrics.overflows) << sample;
    EXPECT_TRUE(Made(sample, wrapping, {120, line}).Metrics().overflows) << sample;
    // A text given exactly the size it measured must fit, or rounding would wrap or flag labels
    // whose box was made from their metrics.
    const Vec2 own = Made(sample, wrapping).Metrics().size;
    EXPECT_FALSE(Made(sample, wrapping, own).Metrics().overflows) << sample;
  }
  // A single word too wide for its line is held to the box's width, give or take 1, and still
  // reported, although the height is free.
  const TextMetrics cut = Made("Waffenverbesserung", wrapping, {120, 0}).Metrics();
  EXPECT_TRUE(cut.overflows);
  EXPECT_LE(cut.size.x, 121);
}

TEST(TextTest, KoreanBreaksOnlyBetweenWords) {
  const TextStyle wrapping{.size = 20, .wrap = true};
  const float word = Made("라운드로", wrapping).Metrics().size.x;
  // The line has room for the first word and part of the second. A break between syllables would
  // fill it to nearly 1.7 words; a width below 1.2 shows that the second word moved down whole.
  const TextMetrics metrics = Made("라운드로 이어져요", wrapping, {word * 1.7f, 0}).Metrics();
  EXPECT_FALSE(metrics.overflows);
  EXPECT_LT(metrics.size.x, word * 1.2f);
}

TEST(TextTest, ShrinksNoFurtherThanItMustOrMay) {
  const TextStyle style{.size = 40, .minSize = 18};
  const float width = Made("Champions", style).Metrics().size.x;
  EXPECT_EQ(Made("Champions", style, {width, 60}).Metrics().fontSize, 40);

  const TextMetrics shrunk = Made("Champions", style, {width * 0.75f, 60}).Metrics();
  // Three quarters of the width calls for 40 * 0.75 = 30, and the size may end slightly below
  // that, but not above. A quarter would call for 10, so the minimum of 18 holds and the text
  // overflows.
  EXPECT_NEAR(shrunk.fontSize, 29, 1);
  EXPECT_FALSE(shrunk.overflows);

  const TextMetrics smallest = Made("Champions", style, {width / 4, 60}).Metrics();
  EXPECT_EQ(smallest.fontSize, 18);
  EXPECT_TRUE(smallest.overflows);
}

TEST(TextTest, IsDrawnAlignedColouredAndOutlined) {
  OffscreenPainter screen(200, 200);
  const Rect box{{}, {200, 200}};
  const auto drawn = [&](const Text& text) {
    return screen.Frame([&](Painter& p) { p.DrawText(text, {}, box); });
  };
  TextStyle style{
      .size = 50, .outline = 0, .align = TextAlign::Left, .verticalAlign = TextVerticalAlign::Top};
  Text text = Made("■<color=#ff0000>■</color>", style);
  // Each square is 50 wide, one of the four columns, so the two fill the left half of the top row.
  EXPECT_EQ(Sketch(drawn(text), 4, 3), "WR../..../....");

  style.align = TextAlign::Right;
  style.verticalAlign = TextVerticalAlign::Bottom;
  text.Set("<color=#00ff00>■</color>■", style);
  EXPECT_EQ(Sketch(drawn(text), 4, 3), "..../..../..GW");

  // This style leaves alignment at its default, and the even sketch shows that to be the middle,
  // with the outline equally wide on both sides.
  text.Set("■", {.size = 100, .outline = 0.3f, .outlineColor = {0, 0, 1}});
  EXPECT_EQ(Sketch(drawn(text), 9, 1), ".BBWWWBB.");
}

TEST(TextTest, IsRenderedAtTheScreensDensityButNotForEveryFrameOfAnAnimation) {
  OffscreenPainter screen(64, 64);
  const Text text = Made("Go");
  const auto draw = [&](float viewScale, float scale) {
    screen->BeginFrame();
    screen->SetView(Affine::Scaling({viewScale, viewScale}));
    screen->DrawText(text, Affine::Scaling({scale, scale}), {});
  };
  draw(1, 1);
  const size_t plain = screen->TextureBytes();
  // The scale runs from 0.8 to 1.18, near enough to 1 for the first rendering to serve throughout.
  for (int i = 0; i < 20; ++i) draw(1, 0.8f + 0.02f * static_cast<float>(i));
  EXPECT_EQ(screen->TextureBytes(), plain);
  draw(3, 1);
  // Three times the density takes nine times the pixels; 7 leaves room for what does not grow in
  // proportion.
  EXPECT_GT(screen->TextureBytes(), plain * 7);
}

}  // namespace
}  // namespace yard
