#pragma once

#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>

#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"

// The form of the preference store on the disk, and the rules by which it is judged.

namespace yard {

/// The most that a store is read or written: a full profile, written as a string with every byte
/// escaped, and its settings, with room to spare. A player's store takes about 10 kB.
inline constexpr size_t kMostStoreBytes = size_t{4} << 20;

/// What one file of the store gave.
struct StoreReading {
  Preferences::Contents contents;
  FileKind kind = FileKind::Missing;
  /// Read to its end with nothing lost, passed over or left out, and short enough to be written
  /// again as it was read.
  bool isWhole = true;
};

/// Reads a file of the store. Throws as `ReadFileInPieces` does, when it cannot be read through.
StoreReading ReadStoreFile(const std::filesystem::path& file, std::span<const std::string> keys);

/// Thrown by `StoreText` for values whose text would be longer than the store reads.
class StoreTooLong : public std::length_error {
 public:
  explicit StoreTooLong(size_t bytes);
  size_t bytes;
};

/// The values as the store is written.
std::string StoreText(const Preferences::Values& values);

/// Leaves out values until the store can be written: after the `keys`, in their order, those
/// that fit, in the order of their keys. Whether it left any out.
bool LeaveOutWhatDoesNotFit(Preferences::Values& values, std::span<const std::string> keys);

}  // namespace yard
