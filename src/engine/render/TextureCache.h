#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/base/FunctionRef.h"
#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace yard {

/// Makes each texture when it is first drawn. To stay within its budget it lets go of those that
/// have been unused for longest, but never of what is on screen.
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
    int64_t lastFrame = 0;
  };

  explicit TextureCache(SDL_Renderer* renderer) : renderer(renderer) {}

  /// Calls `make` unless the texture is held.
  const Entry& Get(uint64_t key, bool grey, FunctionRef<Source()> make);
  const Entry& GetPage(const Sprite::Level& level, bool grey);
  /// A larger frame shows sharper pictures, and so has a larger budget.
  void NextFrame(Vec2 frameSize);
  size_t Bytes() const { return bytes; }

 private:
  const Entry& Use(uint64_t key, bool grey, FunctionRef<Entry()> make);
  Entry MakeBlank(int width, int height);
  void MakeRoom(size_t wanted);

  SDL_Renderer* renderer;
  std::unordered_map<uint64_t, Entry> entries;
  size_t bytes = 0;
  size_t budget = 0;
  int64_t frame = 0;
};

}  // namespace yard
