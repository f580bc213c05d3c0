#pragma once

#include <set>
#include <string>

namespace yard {

class Session;

/// Looks at a session's game after every frame, and throws a PlaytestFailure at what must never be:
/// a negative balance, a body lost in space, or a fight that has stopped for good.
class Watchdog {
 public:
  explicit Watchdog(Session& session);
  ~Watchdog();
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

  double Seconds() const;

  std::set<std::string> screensSeen;
  int matchesFinished = 0;

 private:
  void AfterFrame();
  void NoteScreens();
  void CheckBodies() const;
  void CheckProgress();

  Session& session;
  int frames = 0;
  int looksAtAStandstill = 0;
  bool isResultUp = false;
};

}  // namespace yard
