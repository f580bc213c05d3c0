#include "engine/render/TextureCache.h"

#include <SDL_render.h>

#include <stdexcept>
#include <string>

namespace yard {
namespace {

constexpr int kFramesBetweenSweeps = 30;

TextureCache::Entry Upload(SDL_Renderer* renderer, const TextureCache::Source& source) {
  const Picture& picture = source.picture;
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                        picture.Width(), picture.Height());
  if (!texture) throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
  SDL_UpdateTexture(texture, nullptr, picture.Pixels().data(), picture.Width() * 4);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return {{texture, SDL_DestroyTexture}, source.area, picture.Pixels().size_bytes()};
}

}  // namespace

const TextureCache::Entry& TextureCache::Get(uint64_t key, bool grey, int keepFrames,
                                             FunctionRef<Source()> make) {
  if (grey) key = ~key;
  auto found = entries.find(key);
  if (found == entries.end()) {
    Source source = make();
    if (grey) source.picture.TurnGrey();
    found = entries.emplace(key, Upload(renderer, source)).first;
  }
  found->second.keptUntil = frame + keepFrames;
  return found->second;
}

void TextureCache::NextFrame() {
  if (++frame % kFramesBetweenSweeps != 0) return;
  std::erase_if(entries, [&](const auto& entry) { return entry.second.keptUntil < frame; });
}

size_t TextureCache::Bytes() const {
  size_t bytes = 0;
  for (const auto& entry : entries) bytes += entry.second.bytes;
  return bytes;
}

}  // namespace yard
