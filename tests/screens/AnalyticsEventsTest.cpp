#include <fmt/format.h>

#include <algorithm>

#include "playtest/fight/Rounds.h"
#include "playtest/harness/AdViewer.h"
#include "services/analytics/FileAnalyticsClient.h"
#include "support/EventReader.h"
#include "support/ScreenTest.h"

namespace yard {
namespace {

/// Matches played from the home screen, with what they leave in the analytics file read back.
class AnalyticsEventsTest : public ScreenTest {
 protected:
  /// Starts afresh at home, and passes over what the start sent.
  void Restart(bool isOnline) {
    if (session.IsRunning()) session.Quit();
    StartAtHome(session);
    session.platform.device.isOnline = isOnline;
    events.Take();
  }

  /// Those about stages and modes, leaving out ads and currency.
  Lines MatchEvents() {
    Lines sent = events.Take();
    std::erase_if(sent, [](const std::string& event) {
      return !event.starts_with("level_") && !event.starts_with("Level_") &&
             !event.starts_with("Play_");
    });
    return sent;
  }

  void TapWhenUsable(std::string_view name) {
    const auto isUsable = [&] {
      const Object* button = session.Find(name);
      return button && !hands.Obstacle(*button);
    };
    ASSERT_TRUE(session.WaitUntil(isUsable, 15)) << name;
    Tap(name);
  }

  /// Wins the round that is coming, and waits for the one after it.
  void PlayOnToTheNextRound() {
    PlayRound(session, true);
    if (Match().modePlay == ModePlay::Survival) {
      ASSERT_TRUE(session.WaitUntil([&] { return IsShown(ScreenIds::RegenHealthPanel); }, 5));
      AdViewer(session).Dismiss();
      TapWhenUsable("RegenHealthPanel/Continue");
    }
    AwaitRound(session);
  }

  EventReader events{session.Folder(), FileAnalyticsClient::kFile};
};

/// The pair of events for a moment of stage 1.
Lines StageOne(std::initializer_list<std::string_view> moments) {
  Lines pairs;
  for (const std::string_view moment : moments) {
    pairs.push_back(fmt::format(R"(level_{} Level="1001")", moment));
    pairs.push_back(fmt::format("Level_1001_{}", moment));
  }
  return pairs;
}

TEST_F(AnalyticsEventsTest, AStoryMatchTellsOfEachRoundThatGoesOnAndOfItsEnd) {
  const struct {
    std::vector<bool> wins;
    Lines events;
  } cases[] = {
      // A match won ends once as the round is decided and again in the end window.
      {{true, true}, StageOne({"start", "win", "end", "end"})},
      {{true, false, true}, StageOne({"start", "win", "lose", "end", "end"})},
      // A lost one ends only in the end window, and its deciding round has no event of its own.
      {{false, false}, StageOne({"start", "lose", "end"})},
      {{false, true, false}, StageOne({"start", "lose", "win", "end"})},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(testing::PrintToString(row.wins));
    Restart(true);
    Tap("RightHomePanel/Story");
    Tap("StoryModeWindow/Fight");
    for (const bool win : row.wins) PlayRound(session, win);
    if (!row.wins.back()) TapWhenUsable("NoThanks");
    ASSERT_TRUE(session.WaitUntil([&] { return IsShown(ScreenIds::EndGameWindow); }, 5));
    AdViewer(session).Dismiss();
    Settle();
    EXPECT_EQ(MatchEvents(), row.events);
  }
}

TEST_F(AnalyticsEventsTest, EachModeIsToldOfOnceWhenItsMatchStartsAndNotWhenItCannot) {
  const struct {
    const char* name;
    bool isOnline;
    std::vector<const char*> taps;
    Lines events;
  } cases[] = {
      {"online", true, {"RightHomePanel/Online"}, {"Play_PVP"}},
      {"survival", true, {"RightHomePanel/Survival"}, {"Play_Survival"}},
      {"two players",
       true,
       {"RightHomePanel/TwoPlayers", "InventoryPanel/Start"},
       {"Play_Two_Player"}},
      {"two players offline",
       false,
       {"RightHomePanel/TwoPlayers", "InventoryPanel/Start"},
       {"Play_Two_Player"}},
      {"online offline", false, {"RightHomePanel/Online"}, {}},
      {"survival offline", false, {"RightHomePanel/Survival"}, {}},
      {"two players' inventory left",
       true,
       {"RightHomePanel/TwoPlayers", "InventoryPanel/Home"},
       {}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    Restart(row.isOnline);
    for (const char* button : row.taps) Tap(button);
    const bool isStarted = !row.events.empty();
    if (isStarted) {
      PlayOnToTheNextRound();
    } else {
      session.Wait(2);
    }
    EXPECT_EQ(session.GetWorld().SceneName(), isStarted ? "Gameplay" : "Home");
    EXPECT_EQ(MatchEvents(), row.events);
  }
}

}  // namespace
}  // namespace yard
