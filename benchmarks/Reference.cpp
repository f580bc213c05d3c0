/*
 * Draws a fixed scene in plain SDL and times it, as a measure of what drawing costs on this
 * machine. The constructor builds two textures and three lists of corners once, so that TimeFrame
 * only submits them, presents the window and waits for the driver. Since the scene is the same in
 * every run, its time can serve as the divisor for the game's own frame times.
 */
#include "Reference.h"

#include <SDL_video.h>

#include "Timing.h"
#include "engine/base/Affine.h"
#include "engine/base/Random.h"

namespace yard {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kLayers = 3;
constexpr int kLayerHeight = 360;
constexpr int kSprites = 300;
constexpr int kSpriteSide = 64;
constexpr SDL_Color kPlain{255, 255, 255, 255};

/// `at` places the square from (0, 0) to (1, 1).
void AddQuad(std::vector<SDL_Vertex>& corners, const Affine& at, SDL_Color bottom = kPlain) {
  // Two triangles that share the diagonal from (0, 0) to (1, 1), written out as six corners
  // because TimeFrame draws without an index list.
  for (const Vec2 uv : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
    const Vec2 point = at.Point(uv);
    // Only corners at uv.y = 1 take the bottom colour, and the renderer blends between them and
    // the plain top ones. That makes the sky's gradient.
    corners.push_back({{point.x, point.y}, uv.y > 0 ? bottom : kPlain, {uv.x, uv.y}});
  }
}

}  // namespace

void FinishDrawing() { reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))(); }

// The textures are made with the window's renderer, so the window must stay declared before them:
// it is then built first and destroyed last.
Reference::Reference()
    : layer(MakeTexture(kWidth, kLayerHeight)), sprite(MakeTexture(kSpriteSide, kSpriteSide)) {
  AddQuad(sky, Affine::Scaling({kWidth, kHeight}), {40, 120, 240, 255});
  for (int i = 0; i < kLayers; ++i) {
    // The tops come to 0, 180 and 360, so neighbouring layers overlap by half their height.
    const float top = static_cast<float>(i) * (kHeight - kLayerHeight) / (kLayers - 1);
    AddQuad(layers, Affine::From({0, top}, 0, {kWidth, kLayerHeight}));
  }
  // A fixed seed, so that every run draws the same sprites.
  Random random(1);
  for (int i = 0; i < kSprites; ++i) {
    const Vec2 middle{random.Range(0.0f, float{kWidth}), random.Range(0.0f, float{kHeight})};
    // The right-hand transform is applied first and centres the unit square on the origin, so each
    // sprite turns about its middle and not about a corner.
    AddQuad(sprites, Affine::From(middle, random.Range(0.0f, 360.0f), {kSpriteSide, kSpriteSide}) *
                         Affine::From({-0.5f, -0.5f}));
  }
  TimeFrame();  // The driver compiles its shaders.
}

Reference::Texture Reference::MakeTexture(int width, int height) const {
  Texture texture(SDL_CreateTexture(window.Renderer(), SDL_PIXELFORMAT_ARGB8888,
                                    SDL_TEXTUREACCESS_STATIC, width, height),
                  SDL_DestroyTexture);
  const std::vector<uint32_t> pixels(static_cast<size_t>(width) * height, 0x80c08040);
  // The pitch is in bytes, at four for each ARGB8888 pixel.
  SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), width * 4);
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

double Reference::TimeFrame() {
  const auto draw = [&](SDL_Texture* texture, const std::vector<SDL_Vertex>& corners) {
    SDL_RenderGeometry(window.Renderer(), texture, corners.data(), static_cast<int>(corners.size()),
                       nullptr, 0);
  };
  return SecondsFor([&] {
    draw(nullptr, sky);
    draw(layer.get(), layers);
    draw(sprite.get(), sprites);
    window.Present();
    // Inside the timed work, since presenting may return before the driver has finished drawing.
    FinishDrawing();
  });
}

}  // namespace yard
