#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/base/Math.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/render/Picture.h"
#include "playtest/harness/Arrival.h"
#include "playtest/harness/Hands.h"
#include "playtest/harness/Registered.h"
#include "playtest/harness/Session.h"

namespace yard {

/// Takes the pictures of one shot, and notes the labels that do not come out whole in them.
class Gallery {
 public:
  /// Takes each picture by its name.
  using Keeper = std::function<void(std::string_view name, const Picture& picture)>;
  /// Saves each as "<name>.png" in `folder`.
  static Keeper SaveTo(const std::filesystem::path& folder);

  struct Options {
    /// With none, labels are only measured and nothing is drawn.
    Keeper keep;
    SystemLanguage language = SystemLanguage::English;
    Vec2 size{1280, 720};
  };

  /// Each as the label's path and its text.
  struct Faults {
    std::set<std::string> missingGlyphs;
    std::set<std::string> overflowingLabels;
    std::set<std::string> missingTexts;
  };

  Gallery(const Options& options, uint64_t seed, Faults& faults);

  /// Not yet started.
  Session session;
  Hands hands{session};

  /// Lets things settle for `seconds`, then keeps a picture of the screen.
  void Take(std::string_view name, double seconds = 1);
  /// Keeps a picture made of others.
  void Keep(std::string_view name, const Picture& picture) const;

 private:
  Keeper keep;
  Faults& faults;
};

/// Stages some screens in a game of its own, and takes their pictures.
using Shot = Registered<void(Gallery&)>;

}  // namespace yard
