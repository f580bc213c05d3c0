#include "bake/sound/BakeSounds.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "bake/sound/Synthesiser.h"

namespace yard {
namespace {

namespace fs = std::filesystem;

// Raise this when a change to the synthesiser alters what existing recipes sound like.
constexpr std::string_view kSynthesiserVersion = "1";

/// Empty if the file is missing.
std::string ReadFile(const fs::path& file) {
  std::ostringstream text;
  text << std::ifstream(file, std::ios::binary).rdbuf();
  return text.str();
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  std::ofstream stream(file, std::ios::binary);
  if (!(stream << bytes << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

std::string EncodeWave(const std::vector<Signal>& channels) {
  std::vector<int16_t> samples;
  for (size_t frame = 0; frame < channels.front().size(); ++frame) {
    for (const Signal& channel : channels) {
      samples.push_back(static_cast<int16_t>(std::lround(channel[frame] * INT16_MAX)));
    }
  }
  const auto header = WaveHeader::For(static_cast<uint16_t>(channels.size()),
                                      static_cast<uint32_t>(samples.size() * sizeof(int16_t)));
  return std::string(reinterpret_cast<const char*>(&header), sizeof header)
      .append(reinterpret_cast<const char*>(samples.data()), header.dataBytes);
}

void BakeSound(const fs::path& source, const fs::path& folder) {
  const fs::path wave = folder / source.filename().replace_extension(".wav");
  const fs::path stamp = folder / source.filename().replace_extension(".stamp");
  const std::string text = ReadFile(source);
  const std::string hash =
      std::to_string(std::hash<std::string>{}(std::string(kSynthesiserVersion) + text));
  if (fs::exists(wave) && ReadFile(stamp) == hash) return;

  fs::remove(stamp);
  WriteFile(wave, EncodeWave(Synthesise(ParseRecipe(text))));
  WriteFile(stamp, hash);
}

}  // namespace

void BakeSounds(const fs::path& assets, const fs::path& content) {
  const fs::path sources = assets / "sounds";
  const fs::path folder = content / "sounds";
  fs::create_directories(folder);
  for (const fs::path& baked : fs::directory_iterator(folder)) {
    if (!fs::exists(sources / baked.filename().replace_extension(".json"))) fs::remove(baked);
  }
  if (!fs::exists(sources)) return;

  for (const fs::path& source : fs::directory_iterator(sources)) {
    if (source.extension() != ".json") continue;
    try {
      BakeSound(source, folder);
    } catch (const std::exception& error) {
      throw std::runtime_error(source.string() + ": " + error.what());
    }
  }
}

}  // namespace yard
