#pragma once

#include <SDL_render.h>

#include <vector>

#include "engine/render/Painter.h"

namespace yard {

/// Gathers triangles for as long as they share a texture and a way of blending.
class Batch {
 public:
  explicit Batch(SDL_Renderer* renderer) : renderer(renderer) {}

  /// A corner's colour. Blending is premultiplied, so light is added by giving it no alpha, and
  /// additive things share a batch with the rest.
  static SDL_Color Shade(const Paint& paint);

  void Begin(float frameHeight);
  /// No texture means plain colour. What is `opaque` is drawn without blending.
  void Use(SDL_Texture* texture, bool opaque = false);

  /// `pixel` has y up. Returns the corner's number, which holds until the next Use or Flush.
  int AddCorner(Vec2 pixel, SDL_Color color, Vec2 uv = {}) {
    corners.push_back({{pixel.x, frameHeight - pixel.y}, color, {uv.x, uv.y}});
    return static_cast<int>(corners.size()) - 1;
  }
  void AddTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
  void AddQuad(int a, int b, int c, int d) { indices.insert(indices.end(), {a, b, c, a, c, d}); }
  void AddRect(const Affine& toPixels, const Rect& area, const Rect& uv, SDL_Color color);

  void Flush();

 private:
  SDL_Renderer* renderer;
  float frameHeight = 0;
  SDL_Texture* texture = nullptr;
  bool opaque = false;
  std::vector<SDL_Vertex> corners;
  std::vector<int> indices;
};

}  // namespace yard
