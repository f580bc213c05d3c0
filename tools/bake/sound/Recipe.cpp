/*
 * Turns the JSON text of a sound into a Patch or a Song. ParseRecipe chooses the root type, then
 * Field walks the JSON and the C++ value side by side, picking a Read overload by the type of the
 * value. The root starts with its defaults, and only the keys present overwrite them. Each Field
 * carries its path for error messages and its name, which selects the range for numbers.
 */
#include "bake/sound/Recipe.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/base/Describe.h"

namespace yard {

// These lists decide which keys a recipe may use: a member added to a struct but not here is
// refused as an unknown field.
BOOST_DESCRIBE_ENUM(Waveform, Sine, Triangle, Saw, Square, Pluck, Noise, Crackle)
BOOST_DESCRIBE_STRUCT(Modulator, (), (ratio, depth))
BOOST_DESCRIBE_STRUCT(Wobble, (), (rate, depth))
BOOST_DESCRIBE_STRUCT(Repeat, (), (count, every, pitch, gain))
BOOST_DESCRIBE_STRUCT(Layer, (),
                      (wave, pitch, partials, fm, vibrato, lowPass, bandPass, highPass, resonance,
                       drive, tremolo, gain, at, attack, hold, decay, release, glide, repeat))
BOOST_DESCRIBE_STRUCT(Ambience, (), (time, mix))
BOOST_DESCRIBE_STRUCT(Patch, (), (layers, echo, reverb, level))
BOOST_DESCRIBE_STRUCT(Instrument, (Patch), (pan))
BOOST_DESCRIBE_STRUCT(Song, (), (tempo, swing, instruments, patterns, sections, arrangement))

namespace {

using Json = nlohmann::json;

struct Bounds {
  float min;
  float max;
};

/// The numbers that a field of this name may hold, wherever it appears.
Bounds BoundsOf(std::string_view field) {
  // Some limits protect later divisions: `attack`, `decay` and `tempo` are divisors, so they must
  // stay above zero. A name not listed falls back to 0 to 30.
  static const std::map<std::string_view, Bounds> kBounds = {
      {"pitch", {0.01f, 20000}}, {"partials", {0.01f, 100}}, {"lowPass", {10, 20000}},
      {"bandPass", {10, 20000}}, {"highPass", {10, 20000}},  {"resonance", {0.1f, 50}},
      {"attack", {0.001f, 10}},  {"decay", {0.001f, 10}},    {"time", {0.01f, 10}},
      {"count", {1, 100}},       {"level", {-60, 12}},       {"pan", {-1, 1}},
      {"tempo", {30, 300}},      {"swing", {0, 0.25f}},      {"rate", {0, 1000}}};
  const auto found = kBounds.find(field);
  return found == kBounds.end() ? Bounds{0, 30} : found->second;
}

/// A value of the recipe, which knows where it is and reads itself into a C++ value.
struct Field {
  const Json& json;
  std::string path;
  // Views the key given to Member, so that string must outlive the Field. Elements of a list
  // inherit it, and so share the list's bounds.
  std::string_view name;

  Field Member(const std::string& key) const {
    return {json.at(key), path.empty() ? key : path + "." + key, key};
  }

  void Require(bool condition, std::string_view problem) const {
    if (!condition) throw std::runtime_error(fmt::format("{}: {}", path, problem));
  }

  template <class Number>
  requires std::is_arithmetic_v<Number>
  void Read(Number& number) const {
    const Bounds bounds = BoundsOf(name);
    // The type is tested first, as `get` on anything but a number would throw an error that lacks
    // the path.
    Require(json.is_number() && json.get<float>() >= bounds.min && json.get<float>() <= bounds.max,
            fmt::format("expected a number from {} to {}", bounds.min, bounds.max));
    json.get_to(number);
  }

  void Read(std::string& text) const {
    Require(json.is_string(), "expected a text");
    json.get_to(text);
  }

  void Read(Waveform& wave) const {
    std::string text;
    Read(text);
    const auto found = EnumFromName<Waveform>(text);
    Require(found.has_value(), "unknown wave " + text);
    wave = found.value_or(wave);
  }

  /// A lone value stands for a list of one.
  template <class T>
  void Read(std::vector<T>& list) const {
    // Drops the default, such as the 1 in `pitch`, so that the recipe's values replace it instead
    // of following it.
    list.clear();
    if (!json.is_array()) return Read(list.emplace_back());
    Require(!json.empty(), "the list is empty");
    for (const Json& element : json) {
      // The size before the element is added is its index, giving paths such as
      // "layers[0].pitch[1]".
      const Field field{element, fmt::format("{}[{}]", path, list.size()), name};
      field.Read(list.emplace_back());
    }
  }

  template <class T>
  void Read(std::map<std::string, T>& map) const {
    Require(json.is_object(), "expected an object");
    for (const auto& item : json.items()) Member(item.key()).Read(map[item.key()]);
  }

  template <Described Record>
  void Read(Record& record) const {
    Require(json.is_object(), "expected an object");
    // Going through the JSON's keys, not the record's fields, is what catches misspelt ones.
    for (const auto& item : json.items()) {
      const Field member = Member(item.key());
      bool isKnown = false;
      ForEachField(record, [&](std::string_view fieldName, auto& value) {
        if (fieldName != member.name) return;
        member.Read(value);
        isKnown = true;
      });
      member.Require(isKnown, "unknown field");
    }
  }
};

}  // namespace

Recipe ParseRecipe(const std::string& text) {
  const Json json = Json::parse(text);
  // Without "arrangement" a song is read as a Patch, and fails at its first key that a Patch
  // lacks.
  Recipe recipe = json.contains("arrangement") ? Recipe(Song{}) : Recipe(Patch{});
  std::visit([&](auto& root) { Field{json}.Read(root); }, recipe);
  return recipe;
}

}  // namespace yard
