/*
 * Draws single frames into pictures and gives tests two ways to judge them: a sketch in letters
 * for the layout, and a matcher for one colour. The sketch uses the matcher too, so both allow the
 * same rounding.
 */
#include "support/OffscreenPainter.h"

namespace yard {

Picture OffscreenPainter::Frame(FunctionRef<void(Painter&)> draw) {
  painter.BeginFrame();
  draw(painter);
  painter.EndFrame();
  return painter.Capture();
}

std::string Sketch(const Picture& picture, int columns, int rows) {
  const std::pair<Color, char> letters[] = {
      {{1, 0, 0}, 'R'}, {{0, 1, 0}, 'G'}, {{0, 0, 1}, 'B'}, {kWhite, 'W'}, {kBlack, '.'}};
  std::string sketch;
  for (int row = 0; row < rows; ++row) {
    if (row > 0) sketch += '/';
    for (int column = 0; column < columns; ++column) {
      // Doubling keeps the middle of a cell in whole numbers: 4 columns over 100 pixels are
      // sampled at x 12, 37, 62 and 87.
      const Color seen = picture.At((2 * column + 1) * picture.Width() / (2 * columns),
                                    (2 * row + 1) * picture.Height() / (2 * rows));
      // Stands unless one of the letters' colours matches.
      sketch += '?';
      for (const auto& [color, letter] : letters) {
        if (LooksLike(color).Matches(seen)) sketch.back() = letter;
      }
    }
  }
  return sketch;
}

// Each channel may be off by 0.02, about 5 levels of 255. Alpha counts as well, so a colour that
// differs only there does not match.
testing::Matcher<Color> LooksLike(Color expected) {
  const auto channel = [&](const char* name, float Color::*field) {
    return testing::Field(name, field, testing::FloatNear(expected.*field, 0.02f));
  };
  return testing::AllOf(channel("r", &Color::r), channel("g", &Color::g), channel("b", &Color::b),
                        channel("a", &Color::a));
}

}  // namespace yard
