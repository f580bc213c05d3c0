/*
 * Makes SDL textures on demand and holds them by key within a budget of bytes. Both getters hand
 * Use a function that it calls only on a miss; that function evicts old textures, makes a blank
 * one and uploads pixels into it. NextFrame advances the counter by which eviction judges age.
 */
#include "engine/render/TextureCache.h"

#include <SDL_render.h>

#include <stdexcept>
#include <string>

#include "engine/render/PageFile.h"

namespace yard {
namespace {

constexpr int kBytesPerPixel = 4;
/// The budget, in textures as large as the frame.
constexpr float kFramesOfTexture = 5;

// Turns `rows` grey in place, so the caller's picture changes too.
void Upload(SDL_Texture* texture, Picture& rows, int top, bool grey) {
  if (grey) rows.TurnGrey();
  const SDL_Rect place{0, top, rows.Width(), rows.Height()};
  SDL_UpdateTexture(texture, &place, rows.Pixels().data(), rows.Width() * kBytesPerPixel);
}

}  // namespace

const TextureCache::Entry& TextureCache::Get(uint64_t key, bool grey, FunctionRef<Source()> make) {
  return Use(key, grey, [&] {
    Source source = make();
    Entry entry = MakeBlank(source.picture.Width(), source.picture.Height());
    entry.area = source.area;
    Upload(entry.texture.get(), source.picture, 0, grey);
    return entry;
  });
}

const TextureCache::Entry& TextureCache::GetPage(const Sprite::Level& level, bool grey) {
  return Use(level.pageKey, grey, [&] {
    PageReader page(level.page);
    Entry entry = MakeBlank(page.Width(), page.Height());
    for (int top = 0; top < page.Height();) {
      Picture band = page.NextBand();
      Upload(entry.texture.get(), band, top, grey);
      top += band.Height();
    }
    return entry;
  });
}

void TextureCache::NextFrame(Vec2 frameSize) {
  ++frame;
  // At 1920 by 1080 this is 2,073,600 * 5 * 4 bytes, about 41 MB.
  budget = static_cast<size_t>(frameSize.x * frameSize.y * kFramesOfTexture) * kBytesPerPixel;
}

const TextureCache::Entry& TextureCache::Use(uint64_t key, bool grey, FunctionRef<Entry()> make) {
  // The grey version is a texture of its own, so that both can be held at once.
  if (grey) key = ~key;
  auto found = entries.find(key);
  if (found == entries.end()) {
    // `make` runs before the insertion and may itself erase entries. If it throws, no entry is
    // added and its size is not counted.
    found = entries.emplace(key, make()).first;
    bytes += found->second.bytes;
  }
  // Keeps the returned reference good through this frame and the next, since eviction spares both
  // and a rehash does not move entries.
  found->second.lastFrame = frame;
  return found->second;
}

TextureCache::Entry TextureCache::MakeBlank(int width, int height) {
  const size_t size = static_cast<size_t>(width) * height * kBytesPerPixel;
  MakeRoom(size);
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, width, height);
  if (!texture) throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return {.texture = {texture, SDL_DestroyTexture}, .bytes = size};
}

// The budget is a soft limit: when even the oldest entry is too recent to go, the new texture is
// made regardless. In frame 10, only entries last used in frame 8 or earlier can be erased.
void TextureCache::MakeRoom(size_t wanted) {
  const auto lastFrame = [](const auto& entry) { return entry.second.lastFrame; };
  while (!entries.empty() && bytes + wanted > budget) {
    const auto oldest = std::ranges::min_element(entries, {}, lastFrame);
    // What the last frame showed is likely still to come in this one.
    if (oldest->second.lastFrame >= frame - 1) return;
    bytes -= oldest->second.bytes;
    entries.erase(oldest);
  }
}

}  // namespace yard
