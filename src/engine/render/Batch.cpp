/*
 * Collects corners and indices and hands them to SDL in one call when the texture or the blending
 * changes, or when Flush is called. Begin comes first in a frame, since AddCorner turns y over
 * with the height it sets. A last Flush must follow the last shape, because Begin discards
 * whatever is still waiting.
 */
#include "engine/render/Batch.h"

#include "engine/render/Shades.h"

namespace yard {
namespace {

SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

}  // namespace

SDL_Color Batch::Shade(const Paint& paint) {
  Color shade = Premultiplied(paint.tint.WithAlpha(Clamp01(paint.tint.a)));
  if (paint.grey) shade.r = shade.g = shade.b = Brightness(shade);
  // With no alpha the blend keeps all of what lies below and adds the colour to it. This has to
  // follow the premultiplying, which would otherwise turn the colour black.
  if (paint.additive) shade.a = 0;
  return {ToByte(shade.r), ToByte(shade.g), ToByte(shade.b), ToByte(shade.a)};
}

void Batch::Begin(float height) {
  frameHeight = height;
  corners.clear();
  indices.clear();
}

void Batch::Use(SDL_Texture* nextTexture, bool nextOpaque) {
  if (nextTexture == texture && nextOpaque == opaque) return;
  // Draws what is waiting with the old texture and blending, so it must come before they are
  // replaced.
  Flush();
  texture = nextTexture;
  opaque = nextOpaque;
}

void Batch::AddRect(const Affine& toPixels, const Rect& area, const Rect& uv, SDL_Color color) {
  const int first = AddCorner(toPixels.Point(area.min), color, uv.min);
  AddCorner(toPixels.Point({area.max.x, area.min.y}), color, {uv.max.x, uv.min.y});
  AddCorner(toPixels.Point(area.max), color, uv.max);
  AddCorner(toPixels.Point({area.min.x, area.max.y}), color, {uv.min.x, uv.max.y});
  AddQuad(first, first + 1, first + 2, first + 3);
}

void Batch::Flush() {
  if (!indices.empty()) {
    const auto setBlend = [&](SDL_BlendMode mode) {
      return (texture ? SDL_SetTextureBlendMode(texture, mode)
                      : SDL_SetRenderDrawBlendMode(renderer, mode)) == 0;
    };
    // SDL's software renderer, the last resort, has only its own modes.
    if (!setBlend(opaque ? SDL_BLENDMODE_NONE : PremultipliedBlend())) {
      setBlend(SDL_BLENDMODE_BLEND);
    }
    SDL_RenderGeometry(renderer, texture, corners.data(), static_cast<int>(corners.size()),
                       indices.data(), static_cast<int>(indices.size()));
  }
  corners.clear();
  indices.clear();
}

}  // namespace yard
