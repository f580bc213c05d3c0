#pragma once

#include <string>

#include "engine/render/Picture.h"

namespace yard {

/// What the gallery keeps of a picture: each pixel the mean of a square of `kShrink` of its own.
/// The software renderer's few-level differences between processors mostly average out in it.
Picture Shrink(const Picture& picture);
inline constexpr int kShrink = 8;

/// How far a shrunk picture is from its reference, in levels of a channel from 0 to 255.
struct Difference {
  /// The most that any channel of one pixel moved.
  int pixel = 0;
  /// The most that the pixels of one region moved, each by its most moved channel, on average.
  double region = 0;
  /// The worst pixel, in the shrunk picture.
  int x = 0;
  int y = 0;
  bool sizesDiffer = false;

  /// Within what the same game drawn on another processor changes.
  bool IsNoise() const;
  std::string Describe() const;
};

Difference Compare(const Picture& taken, const Picture& reference);

/// The picture, its reference and a third that shows where they differ: red past the noise,
/// brighter the more a pixel moved, over a dimmed reference.
Picture SideBySide(const Picture& taken, const Picture& reference);

}  // namespace yard
