/*
 * Exercises the event bus: listeners are registered with an owning component and an event, and a
 * post calls them in the order of registration with the sender and a value. Most tests let
 * listeners append letters to `heard`, so one string shows who was called and in what order. The
 * tests also cover listeners that throw, change the bus during a post, or outlive their owner.
 */
#include "core/events/EndGameProperties.h"
#include "core/events/EventDispatcher.h"
#include "support/ExpectedErrors.h"
#include "support/GameTest.h"

namespace yard {
namespace {

struct Party : Component {};

class EventDispatcherTest : public GameTest {
 protected:
  Party& NewParty() { return GetWorld().CreateObject("Party").Add<Party>(); }
  auto Says(char letter) {
    return [this, letter] { heard += letter; };
  }
  // Clears `heard` first, so the returned string holds just what this one post caused.
  std::string Post(EventID eventID = EventID::CloseVS) {
    heard.clear();
    PostEvent(party, eventID);
    return heard;
  }

  EventDispatcher& bus = EventDispatcher::Instance();
  Party& party = NewParty();
  std::string heard;
};

TEST_F(EventDispatcherTest, ListenersGetTheSenderAndTheValue) {
  EndGameProperties result;
  const Component* from = nullptr;
  RegisterListener(Manager(), EventID::EndGame,
                   [&](const EndGameProperties& got) { result = got; });
  RegisterListener(Manager(), EventID::EndGame,
                   [&](Component& sender, const EventValue&) { from = &sender; });
  PostEvent(party, EventID::EndGame, EndGameProperties{true, 2, 1});
  EXPECT_EQ(result, (EndGameProperties{true, 2, 1}));
  EXPECT_EQ(from, &party);

  // A value of the wrong type and a missing value are refused when posting; a listener that takes
  // the wrong type is refused at registration.
  EXPECT_THROW(PostEvent(party, EventID::AnimateCoin, 1.5f), std::invalid_argument);
  EXPECT_THROW(PostEvent(party, EventID::EndGame), std::invalid_argument);
  EXPECT_THROW(RegisterListener(party, EventID::FinishRound, [](int) {}), std::invalid_argument);
}

TEST_F(EventDispatcherTest, AListenerThatThrowsIsLoggedAndRemoved) {
  const ExpectedErrors errors;
  RegisterListener(party, EventID::CloseVS, Says('a'));
  RegisterListener(party, EventID::CloseVS, [&] {
    heard += 'b';
    throw std::runtime_error("ouch");
  });
  RegisterListener(party, EventID::CloseVS, Says('c'));
  EXPECT_EQ(Post(), "abc");
  // The listener that threw did not stop 'c' in the first post, but it is gone from the second.
  EXPECT_EQ(Post(), "ac");
  EXPECT_THAT(errors.Lines(), testing::ElementsAre(testing::HasSubstr("ouch")));
}

TEST_F(EventDispatcherTest, ListenersMayPostRegisterAndClear) {
  RegisterListener(party, EventID::ChangeGem, Says('g'));
  RegisterListener(party, EventID::CloseVS, [&] {
    // A listener added during a post waits for the next one, so 'n' is missing from "ga". The
    // nested ChangeGem post runs at once, which puts 'g' before 'a'.
    RegisterListener(party, EventID::CloseVS, Says('n'));
    PostEvent(party, EventID::ChangeGem);
  });
  RegisterListener(party, EventID::CloseVS, Says('a'));
  EXPECT_EQ(Post(), "ga");
  EXPECT_EQ(Post(), "gan");

  // Clearing in the middle of a post also silences listeners still waiting their turn, so neither
  // 'a' nor 'n' follows the 'g'.
  RegisterListener(party, EventID::ChangeGem, [&] { bus.ClearAllListener(); });
  EXPECT_EQ(Post(), "g");
  EXPECT_EQ(bus.ListenerCount(), 0);
}

TEST_F(EventDispatcherTest, ListenersGoWithTheirOwners) {
  // Each listener captures a copy of this pointer, so its use count reveals how many dead
  // listeners are still stored.
  const auto held = std::make_shared<int>();
  for (int round = 0; round < 100; ++round) {
    Party& fighter = NewParty();
    RegisterListener(fighter, EventID::CloseVS, [&, held] { heard += 'x'; });
    RegisterListener(fighter, EventID::ChangeGem, Says('x'));
    fighter.GetObject().Destroy();
    Steps(1);
  }
  // One reference is `held` itself; at most the last fighter's listener may linger, although a
  // hundred were registered.
  EXPECT_LE(held.use_count(), 2);

  const int events = bus.ListenerCount();
  EXPECT_EQ(Post(), "");
  // Posting CloseVS drops its dead listener, while the one on ChangeGem stays until
  // RemoveRedundancies.
  EXPECT_EQ(bus.ListenerCount(), events - 1);
  bus.RemoveRedundancies();
  EXPECT_EQ(bus.ListenerCount(), events - 2);
}

TEST_F(EventDispatcherTest, ATwiceRegisteredListenerIsCalledTwiceAndRemovedOnceAtATime) {
  const auto listener =
      std::make_shared<EventCallback>([&](Component&, const EventValue&) { heard += 'a'; });
  bus.RegisterListener(EventID::CloseVS, listener, party);
  bus.RegisterListener(EventID::CloseVS, listener, party);
  EXPECT_EQ(Post(), "aa");
  bus.RemoveListener(EventID::CloseVS, listener);
  EXPECT_EQ(Post(), "a");
}

TEST_F(EventDispatcherTest, NothingHappensOnceTheBusHasGone) {
  Steps(1);
  bus.GetObject().Destroy();
  Steps(1);
  RegisterListener(party, EventID::CloseVS, Says('a'));
  EXPECT_EQ(Post(), "");
}

}  // namespace
}  // namespace yard
