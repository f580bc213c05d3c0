/*
 * Loads sound files as plain samples and measures their loudest point, for tests that check audio
 * by its numbers.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/audio/WaveHeader.h"

namespace yard {

/// The raw samples of a file, from byte `start` on.
template <class Sample>
std::vector<Sample> ReadSamples(const std::filesystem::path& file, size_t start = 0) {
  // Only whole samples count: a file of 51 bytes read from byte 44 as `int16_t` gives 3 samples
  // and leaves the last byte out. `start` must not lie beyond the end of the file.
  std::vector<Sample> samples((std::filesystem::file_size(file) - start) / sizeof(Sample));
  std::ifstream(file, std::ios::binary)
      .seekg(static_cast<std::streamoff>(start))
      .read(reinterpret_cast<char*>(samples.data()),
            static_cast<std::streamsize>(samples.size() * sizeof(Sample)));
  return samples;
}

inline std::vector<int16_t> ReadWave(const std::filesystem::path& file) {
  return ReadSamples<int16_t>(file, sizeof(WaveHeader));
}

// The result is in the samples' own units and ignores the sign, so -32768 gives 32768. No samples
// give 0.
template <class Sample>
float Peak(const std::vector<Sample>& samples) {
  float peak = 0;
  for (const Sample sample : samples) peak = std::max(peak, std::abs(static_cast<float>(sample)));
  return peak;
}

}  // namespace yard
