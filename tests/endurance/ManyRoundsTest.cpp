#include <malloc.h>

#include "battle/match/BattleManager.h"
#include "core/events/EventDispatcher.h"
#include "endurance/Repeats.h"
#include "engine/application/Application.h"
#include "playtest/monkey/Brawl.h"
#include "playtest/monkey/Sights.h"
#include "playtest/monkey/WayHome.h"
#include "support/ScreenTest.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace yard {
namespace {

int64_t HeapBytes() {
#ifdef __SANITIZE_ADDRESS__
  return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
#else
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<int64_t>(heap.uordblks + heap.hblkhd);
#endif
}

/// What the game holds on to, counted on the home screen.
struct Holdings {
  int64_t heapBytes = 0;
  size_t objects = 0;
  size_t listeners = 0;
};

class ManyRounds : public ScreenTest {
 protected:
  static constexpr double kSecondsPerRound = 8;
  static constexpr int kRoundsPerMatch = 2;

  /// An online match and a survival run, both cut short, with the next weapon.
  void PlayBothModes() {
    for (const char* mode : {"RightHomePanel/Online", "RightHomePanel/Survival"}) {
      Profile().weaponSelectedId = rounds / kRoundsPerMatch %
                                   static_cast<int>(Manager().configWeaponPrice.itemConfigs.size());
      Profile().countPlay = 1;  // No offer gets in the way.
      Tap(mode);
      for (int round = 0; round < kRoundsPerMatch; ++round) PlayRound();
      SteerHome(session);
    }
  }

  void PlayRound() {
    const auto canFight = [&] {
      for (const char* name : {"CloseAd", "RegenHealthPanel/Continue"}) {
        const Object* button = session.Find(name);
        if (button && !hands.Obstacle(*button)) hands.Tap(*button);
      }
      return IsFighting(session);
    };
    ASSERT_TRUE(session.WaitUntil(canFight, 30)) << testing::PrintToString(ScreensInView(session));
    Brawl(session, kSecondsPerRound, ++rounds);
    session.GetApplication().Draw();
    BattleManager::Instance().FinishRound(true);
  }

  Holdings PlayUntil(int lastRound) {
    while (rounds < lastRound && !HasFailure()) PlayBothModes();
    session.Wait(5);
    // Textures age by frames drawn, and few are drawn here; a new screen lets them all go.
    session.Resize(session.ScreenSize());
    const Holdings now{HeapBytes(), session.GetWorld().ObjectCount(),
                       EventDispatcher::Instance().RegistrationCount()};
    fmt::print("After {} rounds: {} KiB of heap, {} objects, {} listeners\n", rounds,
               now.heapBytes >> 10, now.objects, now.listeners);
    return now;
  }

  int rounds = 0;
};

TEST_F(ManyRounds, MemoryObjectsAndListenersStayFlat) {
  StartAtHome(session);
  const int total = Repeats(24);
  const Holdings first = PlayUntil(total / 2);
  const Holdings last = PlayUntil(total);
  EXPECT_EQ(last.objects, first.objects);
  // Those of the last round are dropped only when their events are next used.
  EXPECT_LE(last.listeners, first.listeners + 5);
  EXPECT_LT(last.heapBytes - first.heapBytes, 1 << 20);
}

}  // namespace
}  // namespace yard
