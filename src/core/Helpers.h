#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/World.h"

namespace yard::Helpers {

bool IsNoneConnectInternet();

/// The short form of an amount, cut and never rounded up: 9999, 12.3K, 1M, 2.5B.
std::string ConvertKMT(float num);
std::string ConvertKMT(std::integral auto num) { return ConvertKMT(static_cast<float>(num)); }

/// The level number that analytics events carry.
constexpr int GetFullStage(int stage) { return stage + 1000; }

/// A position drawn by weight; -1 for an empty list.
int Choose(const std::vector<float>& weights);

/// Up to `elementsCount` of the elements, none twice, in random order.
template <class T>
std::vector<T> GetRandomElements(std::vector<T> list, int elementsCount) {
  World::Current().GetRandom().Shuffle(list);
  while (!list.empty() && std::ssize(list) > elementsCount) list.pop_back();
  return list;
}

/// "Wing/" and the wing's name, or nothing more for an id without a wing.
std::string GetSkinWing(int wingId);
/// "Character/" and the character's name, or the default one for an id without a character.
std::string GetSkinCharacter(int characterId);

/// Drops underscores and lowers the inside of each run of capitals: "HTTP_Server" is "httpServer".
std::string ToCamelCase(std::string_view text);
std::string ToPascalCase(std::string_view text);

}  // namespace yard::Helpers
