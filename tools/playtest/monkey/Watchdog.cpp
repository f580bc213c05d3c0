/*
 * Watches a game through the session's afterFrame hook. Balances are checked at each call, while
 * screens, bodies and progress get a look at every sixth, unless the application is paused. A
 * breach leaves the hook as a PlaytestFailure, and the tallies gathered so far stay readable.
 */
#include "playtest/monkey/Watchdog.h"

#include <algorithm>

#include "battle/match/BattleManager.h"
#include "core/GameManager.h"
#include "engine/application/Application.h"
#include "playtest/harness/Session.h"
#include "playtest/monkey/Sights.h"
#include "screens/router/ScreenIds.h"

namespace yard {
namespace {

constexpr int kFramesPerLook = 6;
/// Twenty seconds.
constexpr int kLongestStandstill = 200;
// A multiple of kFramesPerLook, since the picture test is reached only on frames with a look: with
// 100 it would hold only every 300 frames.
constexpr int kFramesPerPicture = 600;

void CheckBalances() {
  const GameManager* manager = GameManager::TryInstance();
  if (!manager) return;
  for (const BaseItem& money : manager->userData.resources) {
    if (money.number < 0) throw PlaytestFailure("currency {} is at {}", money.itemId, money.number);
  }
}

}  // namespace

Watchdog::Watchdog(Session& session) : session(session) {
  // The hook holds this object's address, so the destructor clears it, and the session must
  // outlive the watchdog.
  session.afterFrame = [this] { AfterFrame(); };
}

Watchdog::~Watchdog() { session.afterFrame = nullptr; }

double Watchdog::Seconds() const { return frames * Session::kFrameSeconds; }

void Watchdog::AfterFrame() {
  CheckBalances();
  // The increment comes first, so that Seconds also counts the frames that get no look.
  if (++frames % kFramesPerLook != 0 || session.GetApplication().IsPaused()) return;
  const size_t seenBefore = screensSeen.size();
  NoteScreens();
  CheckBodies();
  CheckProgress();
  if (frames % kFramesPerPicture == 0 || screensSeen.size() > seenBefore) {
    session.GetApplication().Draw();
  }
}

void Watchdog::NoteScreens() {
  const std::vector<std::string> ids = ScreensInView(session);
  screensSeen.insert(ids.begin(), ids.end());
  // Counts only the change from down to up: a result window that stays for 50 looks is one match.
  const bool wasResultUp =
      std::exchange(isResultUp, std::ranges::count(ids, ScreenIds::EndGameWindow) > 0);
  if (isResultUp && !wasResultUp) ++matchesFinished;
}

void Watchdog::CheckBodies() const {
  session.GetWorld().ForEachActive<Body>([](const Body& body) {
    if (!std::isfinite(body.Position().Length())) {
      throw PlaytestFailure("{} is nowhere", body.GetObject().Path());
    }
  });
}

void Watchdog::CheckProgress() {
  const World& world = session.GetWorld();
  const BattleManager* battle = BattleManager::TryInstance();
  const bool isStill = world.Time().scale == 0 || (battle && battle->IsRoundOver());
  // One look that finds the game moving or awaiting an answer starts the count again. 200 still
  // looks in a row pass, and the 201st throws.
  looksAtAStandstill = isStill && !AwaitsAnswer(session) ? looksAtAStandstill + 1 : 0;
  if (looksAtAStandstill > kLongestStandstill) throw PlaytestFailure("the game does not go on");
}

}  // namespace yard
