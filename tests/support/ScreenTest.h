/*
 * Gives a test a whole session of the game, hands to work it with, and short ways to look at its
 * state. The queries read things as they stand and run no frames. `Tap` and `Press` let the
 * screens settle, act, and settle again, so a check that follows them sees the outcome. Input sent
 * through `hands` directly has no such wait and needs `Settle`.
 */
#pragma once

#include <gtest/gtest.h>

#include "core/DataSceneManager.h"
#include "core/GameManager.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/screens/ScreenFrame.h"
#include "playtest/harness/Arrival.h"
#include "playtest/harness/Hands.h"
#include "playtest/harness/Session.h"
#include "screens/router/UIController.h"

namespace yard {

/// The whole game, worked as a player would. A test begins with `StartAtHome(session)`.
class ScreenTest : public testing::Test {
 protected:
  static UIController& Router() { return UIController::Instance(); }
  static GameManager& Manager() { return GameManager::Instance(); }
  static UserData& Profile() { return Manager().userData; }
  static DataSceneManager& Match() { return DataSceneManager::Instance(); }

  static bool IsShown(std::string_view id) { return Router().Frame().IsShown(id); }
  std::string TextOf(std::string_view name) const {
    return session.Get(name).Require<Label>().text;
  }
  const Sprite* SpriteOf(std::string_view name) const {
    return session.Get(name).Require<Image>().sprite;
  }

  void Settle() { SettleScreens(session); }
  /// Waits for the screens before and after it.
  void Tap(std::string_view name) {
    Settle();
    hands.Tap(name);
    Settle();
  }
  void Press(const std::string& key) {
    Settle();
    hands.SetKey(key, true);
    // The key is held for one frame, so that the game sees it down before it goes up.
    session.Frame();
    hands.SetKey(key, false);
    Settle();
  }

  // Declared before `hands`, which is built from it and so must be made after it and destroyed
  // before it.
  Session session;
  Hands hands{session};
};

}  // namespace yard
