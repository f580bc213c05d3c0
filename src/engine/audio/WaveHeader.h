#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace yard {

/// Frames per second of every baked sound, and of the mix.
inline constexpr int kSampleRate = 44100;

/// The start of a 16-bit WAV file as `bake` writes it, byte for byte.
struct WaveHeader {
  using Tag = std::array<char, 4>;

  Tag riffTag{'R', 'I', 'F', 'F'};
  uint32_t riffBytes = 0;
  Tag waveTag{'W', 'A', 'V', 'E'};
  Tag formatTag{'f', 'm', 't', ' '};
  uint32_t formatBytes = 16;
  uint16_t encoding = 1;  // Integer samples, not compressed.
  uint16_t channels = 0;
  uint32_t sampleRate = kSampleRate;
  uint32_t bytesPerSecond = 0;
  uint16_t bytesPerFrame = 0;
  uint16_t bitsPerSample = 16;
  Tag dataTag{'d', 'a', 't', 'a'};
  uint32_t dataBytes = 0;

  static WaveHeader For(uint16_t channels, uint32_t dataBytes) {
    constexpr uint32_t kHeaderBytesAfterRiff = 36;
    const auto bytesPerFrame = static_cast<uint16_t>(channels * sizeof(int16_t));
    return {.riffBytes = kHeaderBytesAfterRiff + dataBytes,
            .channels = channels,
            .bytesPerSecond = uint32_t{bytesPerFrame} * kSampleRate,
            .bytesPerFrame = bytesPerFrame,
            .dataBytes = dataBytes};
  }

  bool operator==(const WaveHeader&) const = default;
};

static_assert(sizeof(WaveHeader) == 44 && std::endian::native == std::endian::little);

}  // namespace yard
