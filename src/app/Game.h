#pragma once

#include "engine/application/Application.h"

namespace yard {

/// Brawl Yard Champions: the one place where the layers are wired together.
class Game {
 public:
  static constexpr char kTitle[] = "Brawl Yard Champions";
  /// Names the executable, the data folder and the installed content.
  static constexpr char kName[] = "brawlyard";

  /// The loading scene comes up in the first frame. Throws a ContentError when a table is damaged.
  explicit Game(const Environment& environment);

  Application& GetApplication() { return application; }

  /// Starts reading, on a thread of its own, what the loading and home screens show: the screens,
  /// every sprite and every skeleton. To do while the window opens.
  void LoadAhead();

 private:
  Application application;
};

}  // namespace yard
