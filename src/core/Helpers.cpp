/*
 * Small helpers for showing amounts, drawing by weight, naming skins and changing the case of
 * identifiers. The number format, the random source and the network state come from the current
 * world or localization, so those helpers need both to be set up. The skin and case helpers depend
 * on their arguments alone.
 */
#include "core/Helpers.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <numeric>

#include "engine/platform/Device.h"
#include "localization/Localization.h"

namespace yard::Helpers {
namespace {

// The position is the wing's id, so inserting or reordering names changes the skin of existing
// ids.
constexpr std::array kWingSkins{"Paper",     "Sparrow", "Bat",       "Butterfly", "Leaf",
                                "Dragonfly", "Kite",    "Clockwork", "Candy",     "Jet",
                                "Frost",     "Dragon",  "Storm",     "Phoenix",   "Starlight"};
constexpr std::array kCharacterSkins{
    "Pip",     "Marigold", "SirTin", "Hexie",    "Crumb", "Mochi",  "Sprocket", "Prickles",
    "Gnorman", "Pinata",   "Chomp",  "Frostine", "Dummy", "Bucket", "Baggs",    "Cone",
    "Morel",   "Buzzby",   "Comet",  "Rattles",  "Squib", "Ember",  "Ribbit",   "Coal"};
// The position of "Dummy" in the list above; it must move with that name.
constexpr int kDefaultCharacter = 12;

/// Amounts from `from` up are shown in `unit`s, to a tenth.
struct Band {
  float from;
  float unit;
  char suffix;
};
// Largest first, as the first band that fits is taken. Thousands start at 1e4 but are divided by
// 1e3, which leaves 9999 written out in full.
constexpr std::array<Band, 4> kBands{
    {{1e12f, 1e12f, 'T'}, {1e9f, 1e9f, 'B'}, {1e6f, 1e6f, 'M'}, {1e4f, 1e3f, 'K'}}};

bool IsCapital(char letter) { return letter >= 'A' && letter <= 'Z'; }
char ToLower(char letter) {
  return IsCapital(letter) ? static_cast<char>(letter - 'A' + 'a') : letter;
}

}  // namespace

bool IsNoneConnectInternet() { return !World::Current().Get<Device>().IsNetworkReachable(); }

std::string ConvertKMT(float num) {
  const CultureInfo& culture = Localization::Current().LocalCultureInfo();
  for (const Band& band : kBands) {
    if (num < band.from) continue;
    // Cuts to whole tenths of the unit: 12345 / 100 is 123.45, cut to 123, and shown as 12.3K.
    const float tenths = std::trunc(num / (band.unit / 10));
    return culture.FormatTenths(tenths / 10) + band.suffix;
  }
  return culture.Format(num);
}

int Choose(const std::vector<float>& weights) {
  const float sum = std::accumulate(weights.begin(), weights.end(), 0.0f);
  float rest = World::Current().GetRandom().Value() * sum;
  const auto count = static_cast<int>(weights.size());
  for (int i = 0; i < count; ++i) {
    // Walks the weights laid end to end. With weights 1 and 3 and a draw of 2, the first is
    // passed, leaving 1, which falls within the second. A weight of 0 is never chosen here.
    if (rest < weights[i]) return i;
    rest -= weights[i];
  }
  // Reached when rounding or weights that are all 0 leave no match: the last position, or -1 for
  // an empty list.
  return count - 1;
}

std::string GetSkinWing(int wingId) {
  const bool isKnown = wingId >= 0 && wingId < std::ssize(kWingSkins);
  return fmt::format("Wing/{}", isKnown ? kWingSkins[wingId] : "");
}

std::string GetSkinCharacter(int characterId) {
  const bool isKnown = characterId >= 0 && characterId < std::ssize(kCharacterSkins);
  return fmt::format("Character/{}", kCharacterSkins[isKnown ? characterId : kDefaultCharacter]);
}

std::string ToCamelCase(std::string_view text) {
  std::string joined(text);
  std::erase(joined, '_');
  if (joined.empty()) return "null";

  std::string result = joined;
  result[0] = ToLower(joined[0]);
  for (size_t i = 1; i < joined.size(); ++i) {
    // The last capital of a run stays when a letter that is not a capital follows, as it begins
    // the next word: "HTTPServer" gives "httpServer". At the end of the text nothing follows, so
    // "userID" gives "userId".
    const bool startsWord = i + 1 < joined.size() && !IsCapital(joined[i + 1]);
    // Tests `joined`, not `result`, as letters already lowered would hide the run of capitals.
    if (IsCapital(joined[i - 1]) && !startsWord) result[i] = ToLower(joined[i]);
  }
  return result;
}

std::string ToPascalCase(std::string_view text) {
  std::string result = ToCamelCase(text);
  // There is always a first letter, since ToCamelCase turns empty text into "null", which becomes
  // "Null" here.
  if (result[0] >= 'a' && result[0] <= 'z') result[0] = static_cast<char>(result[0] - 'a' + 'A');
  return result;
}

}  // namespace yard::Helpers
