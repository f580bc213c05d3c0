#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/base/FunctionRef.h"
#include "engine/base/Math.h"
#include "engine/render/Picture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace yard {

/// Makes each texture when it is first drawn, and lets it go once it has been unused for a while.
class TextureCache {
 public:
  /// What a texture is made from.
  struct Source {
    Picture picture;
    Rect area;  ///< Kept with the texture, for the caller.
  };

  struct Entry {
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> texture;
    Rect area;
    size_t bytes = 0;
    int64_t keptUntil = 0;
  };

  explicit TextureCache(SDL_Renderer* renderer) : renderer(renderer) {}

  /// Calls `make` unless the texture is held, and keeps it for `keepFrames` more frames.
  const Entry& Get(uint64_t key, bool grey, int keepFrames, FunctionRef<Source()> make);
  void NextFrame();
  size_t Bytes() const;

 private:
  SDL_Renderer* renderer;
  std::unordered_map<uint64_t, Entry> entries;
  int64_t frame = 0;
};

}  // namespace yard
