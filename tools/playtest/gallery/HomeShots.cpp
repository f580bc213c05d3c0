/*
 * Pictures the loading screen and the home screen at three times of day, for a new player and for
 * a veteran. The time comes from the platform's clock, which is moved before the game starts: not
 * at all for the morning, by 5 hours for the afternoon and by 11 for the night.
 */
#include <chrono>

#include "core/GameManager.h"
#include "core/events/EventDispatcherExtension.h"
#include "playtest/gallery/Gallery.h"

namespace yard {
namespace {

using namespace std::chrono_literals;

// Whatever is selected is also owned: hero 2 and player two's hero 22 are both in the list of
// heroes, and so on for the weapon, wing and pet.
UserData Veteran() {
  UserData profile = ReturningProfile();
  profile.resources = {{ItemType::Money, 0, 128400}, {ItemType::Money, 1, 965}};
  profile.heroes = {{ItemType::Character, 2, 1}, {ItemType::Character, 22, 1}};
  profile.weapons = {{ItemType::Weapon, 15, 1}};
  profile.wings = {{ItemType::Wing, 13, 1}};
  profile.pets = {{ItemType::Pet, 1, 1}};
  profile.heroSelectedId = 2;
  profile.weaponSelectedId = 15;
  profile.wingSelectedId = 13;
  profile.petSelectedId = 1;
  profile.heroSelectedIdP2 = 22;
  return profile;
}

const Shot kLoading("loading", "the loading screen", [](Gallery& gallery) {
  // Starts the session without going on to the home screen, so that loading is still under way
  // 0.35 seconds later.
  gallery.session.Start();
  gallery.Take("loading", 0.35);
});

const Shot kHome("home", "a new player's home in the morning", [](Gallery& gallery) {
  StartAtHome(gallery.session);
  gallery.Take("home", 3);
});

const Shot kAfternoon("home-rich", "a veteran's home, a payment and two players",
                      [](Gallery& gallery) {
                        gallery.session.platform.clock.now += 5h;
                        StartAtHome(gallery.session, Veteran());
                        gallery.Take("home-afternoon", 3);
                        PostEvent(GameManager::Instance(), EventID::AnimateCoin, int64_t{5000});
                        // Short enough to catch the coins in flight.
                        gallery.Take("home-coins", 0.7);
                        gallery.hands.Tap("RightHomePanel/TwoPlayers");
                        gallery.Take("home-two-players", 3);
                      });

const Shot kNight("home-night", "the home screen at night", [](Gallery& gallery) {
  gallery.session.platform.clock.now += 11h;
  StartAtHome(gallery.session, Veteran());
  gallery.Take("home-night", 3);
  gallery.hands.Tap("LeftHomePanel/Wings");
  gallery.Take("home-beside-inventory");
});

}  // namespace

}  // namespace yard
