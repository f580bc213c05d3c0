/*
 * Turns the index stored for a sprite into a Sprite and picks which of its levels to draw. Loading
 * opens no page: it only turns each page name into a full path and hashes that path, and the
 * texture cache uses the hash as its key.
 */
#include "engine/render/Sprite.h"

#include "engine/content/Resources.h"

namespace yard {
namespace {

/// Enlarging a level this much cannot be seen, and saves loading one four times as large.
constexpr float kUnseenEnlargement = 1.1f;

// What `bake` writes for each sprite.
struct LevelIndex {
  float density = 1;
  std::string page;
  Rect uv;
};
BOOST_DESCRIBE_STRUCT(LevelIndex, (), (density, page, uv))

struct SpriteIndex {
  Rect bounds;
  std::array<float, 4> border{};
  bool tile = false;
  bool opaque = false;
  bool opaqueMiddle = false;
  std::vector<LevelIndex> levels;
};
BOOST_DESCRIBE_STRUCT(SpriteIndex, (), (bounds, border, tile, opaque, opaqueMiddle, levels))

}  // namespace

Sprite Sprite::Load(Resources& resources, std::string_view name) {
  const auto index = resources.ReadFile<SpriteIndex>(kFolder, name);
  const auto& [left, top, right, bottom] = index.border;
  Sprite sprite{.name = std::string(name),
                .bounds = index.bounds,
                .border = {left, top, right, bottom},
                .tile = index.tile,
                .opaque = index.opaque,
                .opaqueMiddle = index.opaqueMiddle};

  std::string folder = resources.FullPath(Resources::JsonFile(kFolder, name));
  // Keeps the slash, so that a page name can be appended as it is.
  folder.erase(folder.rfind('/') + 1);
  for (const LevelIndex& level : index.levels) {
    const std::string page = folder + level.page;
    sprite.levels.push_back({level.density, page, std::hash<std::string>{}(page), level.uv});
  }
  return sprite;
}

const Sprite::Level& Sprite::LevelFor(float density) const {
  // Starts at the least dense level and climbs; index 0 is taken even if it is not sharp enough.
  // With densities 4, 2 and 1 and a wanted 2.1, 1 * 1.1 falls short and 2 * 1.1 = 2.2 will do.
  // `levels` must not be empty, or the subtraction wraps.
  size_t index = levels.size() - 1;
  while (index > 0 && levels[index].density * kUnseenEnlargement < density) --index;
  return levels[index];
}

}  // namespace yard
