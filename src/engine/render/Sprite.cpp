#include "engine/render/Sprite.h"

#include <fmt/core.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace yard {
namespace {

/// Enlarging a level this much cannot be seen, and saves loading one four times as large.
constexpr float kUnseenEnlargement = 1.1f;

Rect ReadRect(const nlohmann::json& numbers) {
  return {{numbers.at(0), numbers.at(1)}, {numbers.at(2), numbers.at(3)}};
}

}  // namespace

Sprite Sprite::Load(const std::filesystem::path& content, std::string_view name) {
  const std::filesystem::path file = content / "art" / fmt::format("{}.json", name);
  std::ifstream stream(file);
  if (!stream) throw std::runtime_error(fmt::format("there is no sprite \"{}\"", name));

  const auto index = nlohmann::json::parse(stream);
  const auto& border = index.at("border");
  Sprite sprite{.name = std::string(name),
                .bounds = ReadRect(index.at("bounds")),
                .border = {border.at(0), border.at(1), border.at(2), border.at(3)},
                .tile = index.at("tile"),
                .opaque = index.at("opaque")};
  for (const auto& level : index.at("levels")) {
    const std::string page = file.parent_path() / level.at("page").get<std::string>();
    sprite.levels.push_back(
        {level.at("density"), page, std::hash<std::string>{}(page), ReadRect(level.at("uv"))});
  }
  return sprite;
}

const Sprite::Level& Sprite::LevelFor(float density) const {
  size_t index = levels.size() - 1;
  while (index > 0 && levels[index].density * kUnseenEnlargement < density) --index;
  return levels[index];
}

}  // namespace yard
