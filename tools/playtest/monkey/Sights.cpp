/*
 * Answers questions about the screen by asking the game afresh at each call, and stores nothing.
 * IsAtHome builds on ScreensInView, and SteerHome polls it while picking its next tap from
 * ControlsInReach. The watchdog uses AwaitsAnswer to tell a game that waits for the player from
 * one that has stopped.
 */
#include "playtest/monkey/Sights.h"

#include <set>

#include "battle/match/BattleManager.h"
#include "core/NameConstants.h"
#include "engine/ui/Interface.h"
#include "engine/ui/controls/Joystick.h"
#include "engine/ui/screens/Screen.h"
#include "playtest/harness/Session.h"
#include "screens/router/ScreenIds.h"
#include "services/ads/FullScreenAd.h"

namespace yard {

std::vector<std::string> ScreensInView(const Session& session) {
  std::vector<std::string> ids;
  session.GetWorld().ForEachActive<Screen>(
      [&](const Screen& screen) { ids.push_back(screen.GetObject().name); });
  return ids;
}

std::vector<const Control*> ControlsInReach(const Session& session) {
  session.GetWorld().Use<Interface>().Arrange();
  std::vector<const Control*> controls;
  // The pointers are to the world's own controls, not copies, so ask again after running frames
  // rather than keep them.
  session.GetWorld().ForEachActive<Control>([&](const Control& control) {
    if (control.CanBeTapped()) controls.push_back(&control);
  });
  return controls;
}

bool IsAtHome(const Session& session) {
  const World& world = session.GetWorld();
  if (world.SceneName() != "Home" || world.IsLoadingScene() || world.Time().scale != 1) {
    return false;
  }
  const std::vector<std::string> ids = ScreensInView(session);
  const std::set<std::string> home{ScreenIds::HomePanel, ScreenIds::CharacterPanel,
                                   ScreenIds::LeftHomePanel, ScreenIds::RightHomePanel,
                                   ScreenIds::TopHomePanel};
  // Sets leave out order and duplicates, but one screen more or fewer than these five makes it
  // false.
  return std::set(ids.begin(), ids.end()) == home && !world.FindActive<FullScreenAd>();
}

bool AwaitsAnswer(const Session& session) {
  const World& world = session.GetWorld();
  return world.FindActive<WindowScreen>() || world.FindActive<FullScreenAd>() ||
         session.Find(ScreenIds::RegenHealthPanel);
}

bool IsFighting(const Session& session) {
  const BattleManager* battle = BattleManager::TryInstance();
  // Without a battle there is no manager, which counts as not fighting.
  if (!battle || battle->IsRoundOver()) return false;
  const Object* stick = session.Find(NameConstants::LeftJoystick);
  return stick && stick->Require<Joystick>().CanBeTapped();
}

}  // namespace yard
