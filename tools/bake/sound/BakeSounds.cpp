/*
 * Turns sound recipes into 16-bit wave files and removes baked files whose recipe is gone.
 * Cleaning comes first; then each recipe is parsed, synthesised and encoded if its stamp is out of
 * date. The first faulty recipe stops the run.
 */
#include "bake/sound/BakeSounds.h"

#include <cmath>
#include <stdexcept>

#include "bake/Files.h"
#include "bake/sound/Synthesiser.h"

namespace yard {
namespace {

namespace fs = std::filesystem;

// Raise this when a change to the synthesiser alters what existing recipes sound like.
constexpr int kSynthesiserVersion = 1;

// Channels are interleaved, so two of them give left 0, right 0, left 1, right 1. There must be at
// least one, none shorter than the first, with samples from -1 to 1: a sample of 1 becomes 32767,
// the most that 16 bits hold.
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
  const std::string text = Contents(source);
  // A stamp does not prove that the sound is still there. Dropping it makes a deleted wave file
  // come back.
  if (!fs::exists(wave)) fs::remove(stamp);
  // Parsing happens inside the bake, so an unchanged recipe costs no more than reading and hashing
  // it.
  BakeIfChanged(stamp, kSynthesiserVersion, text,
                [&] { WriteFile(wave, EncodeWave(Synthesise(ParseRecipe(text)))); });
}

}  // namespace

void BakeSounds(const fs::path& assets, const fs::path& content) {
  const fs::path sources = assets / "sounds";
  const fs::path folder = content / "sounds";
  fs::create_directories(folder);
  for (const fs::path& baked : fs::directory_iterator(folder)) {
    // hit.wav and hit.stamp both lead to hit.json, so they go together.
    if (!fs::exists(sources / baked.filename().replace_extension(".json"))) fs::remove(baked);
  }
  // Comes after the cleaning, so that removing the whole sources folder also removes its sounds.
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
