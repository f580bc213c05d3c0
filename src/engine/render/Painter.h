#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/base/Affine.h"
#include "engine/base/Color.h"
#include "engine/base/Describe.h"
#include "engine/render/Picture.h"

struct SDL_Renderer;

namespace yard {

class Batch;
class Text;
class TextureCache;
struct Sprite;

/// How something is coloured.
struct Paint {
  Color tint;
  bool additive = false;  ///< Adds light to what is behind instead of covering it.
  bool grey = false;      ///< Without its colours, like a disabled button.
};

/// Where a partly filled sprite starts. The round ones start at the top.
enum class FillMode { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };
BOOST_DESCRIBE_ENUM(FillMode, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise)

/// The colours at the corners of a rectangle.
struct Gradient {
  static constexpr Gradient Flat(Color color) { return {color, color, color, color}; }
  static constexpr Gradient Vertical(Color bottom, Color top) { return {bottom, bottom, top, top}; }

  Color lowerLeft;
  Color lowerRight;
  Color upperRight;
  Color upperLeft;
};

struct LinePoint {
  Vec2 position;
  float width = 1;
  Color color;
};

/// Draws a frame, back to front, in batches. Coordinates have y up. Each call takes `at`, which
/// maps its own coordinates into the view; what is out of sight costs next to nothing.
class Painter {
 public:
  /// The renderer must outlive the painter.
  explicit Painter(SDL_Renderer* renderer);
  ~Painter();

  /// Clears to black. The view starts as the frame's pixels, with (0, 0) at the lower left.
  void BeginFrame();
  /// Hands the rest of the frame to the renderer, which the caller then presents.
  void EndFrame();
  /// What has been drawn of this frame. Call it before presenting.
  Picture Capture();

  /// In pixels.
  Vec2 FrameSize() const { return frameSize; }
  void SetView(const Affine& viewToPixels) { view = viewToPixels; }
  /// Makes `shown` fill the frame.
  void SetView(const Rect& shown);
  const Affine& View() const { return view; }
  /// The part of the view that is on screen and inside the clip.
  Rect Visible() const;

  /// Until the matching pop, draws only inside `area` (of the view) and the earlier clips.
  void PushClip(const Rect& area);
  void PopClip();

  /// At its own size in SVG units, with its pivot on the origin.
  void DrawSprite(const Sprite& sprite, const Affine& at, const Paint& paint = {});
  /// Stretched over `area`. A sliced sprite's borders keep their size times `borderScale`, and
  /// shrink only where the area is too small for them.
  void DrawStretched(const Sprite& sprite, const Affine& at, const Rect& area,
                     const Paint& paint = {}, float borderScale = 1);
  /// Only `part` (fractions of `area`) of what DrawStretched would draw.
  void DrawPart(const Sprite& sprite, const Affine& at, const Rect& area, const Rect& part,
                const Paint& paint = {}, float borderScale = 1);
  /// Only `amount` (0 to 1) of what DrawStretched would draw. Round fills are not sliced.
  void DrawFilled(const Sprite& sprite, const Affine& at, const Rect& area, FillMode mode,
                  float amount, const Paint& paint = {}, float borderScale = 1);
  /// Repeated over `area` from its upper left corner. A rising `offset`, in tiles, scrolls the
  /// pattern left and down.
  void DrawTiled(const Sprite& sprite, const Affine& at, const Rect& area, Vec2 tileSize,
                 Vec2 offset = {}, const Paint& paint = {});

  void DrawRect(const Affine& at, const Rect& area, Color color);
  void DrawGradient(const Affine& at, const Rect& area, const Gradient& colors);
  /// A smooth-edged ribbon through the points.
  void DrawLine(const Affine& at, std::span<const LinePoint> points, const Paint& paint = {});

  /// Aligned in `box`, which should have the size that the text was given.
  void DrawText(const Text& text, const Affine& at, const Rect& box, const Paint& paint = {});

  /// Bytes of the textures now held.
  size_t TextureBytes() const;

 private:
  /// A sprite's texture and colour, ready for any number of pieces.
  struct Stamp;

  bool IsInSight(const Affine& toPixels, const Rect& area) const;
  Stamp Prepare(const Sprite& sprite, const Affine& toPixels, Vec2 stretch, const Paint& paint);
  void DrawRoundFill(const Sprite& sprite, const Affine& at, const Rect& area, float turns,
                     const Paint& paint);

  SDL_Renderer* renderer;
  std::unique_ptr<TextureCache> textures;
  std::unique_ptr<Batch> batch;
  Vec2 frameSize;
  Affine view;
  std::vector<Rect> clips;  ///< In pixels. The first is the whole frame.
};

}  // namespace yard
