/*
 * Checks, on several screen shapes and layouts, that the previewed fighter and its pet are never
 * drawn outside the room left for them. Each test opens the layout of its Case, works out the free
 * area from the interface, posts change events and measures what the skeletons draw frame by
 * frame. Moving figures are held to the wide frame and idle ones to the narrower resting frame.
 * Areas are compared in one shared space, so anything measured in an object's own space goes
 * through its matrix first.
 */
#include "core/events/EventDispatcherExtension.h"
#include "engine/ui/Interface.h"
#include "engine/ui/layout/UiRect.h"
#include "screens/previews/FighterLook.h"
#include "screens/previews/UIMixAndMatchCharacter.h"
#include "screens/previews/UIPetMovement.h"
#include "support/ScreenTest.h"

namespace yard {
namespace {

/// Long enough for any weapon's show-off to end in the idle pose.
constexpr double kShowOffSeconds = 2.5;
/// Long enough for a pet to move a few times.
constexpr double kWanderSeconds = 9;

// Passed to DrawnBounds to choose the slots that count. Thrown slots are left out for a fighter,
// since what it throws may leave the view.
constexpr auto kFighterOrWeapon = [](std::string_view slot) { return !IsThrownSlot(slot); };
constexpr auto kEverySlot = [](std::string_view) { return true; };

// The values index kLayoutNames, so both must keep the same order and length.
enum class Layout { Inventory, TwoPlayersFirstEdited, TwoPlayersSecondEdited };
constexpr std::array kLayoutNames{"the inventory", "two players, the first edited",
                                  "two players, the second edited"};

struct Case {
  Vec2 screen;
  Layout layout;
};

// GoogleTest finds this by its name and uses it to describe the parameter of a failing test.
void PrintTo(const Case& c, std::ostream* out) {
  *out << fmt::format("{}x{}, {}", c.screen.x, c.screen.y,
                      kLayoutNames.at(static_cast<size_t>(c.layout)));
}

// Two opposite corners are enough, because both rectangles are parallel to the axes.
bool Holds(const Rect& outer, const Rect& inner) {
  return outer.Contains(inner.min) && outer.Contains(inner.max);
}
std::string Show(const Rect& rect) {
  return fmt::format("[{}, {}] to [{}, {}]", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

class PreviewFramingTest : public ScreenTest, public testing::WithParamInterface<Case> {
 protected:
  // The screen is resized before the game starts, so the home screen is laid out for that size
  // from the beginning.
  PreviewFramingTest() {
    session.Resize(GetParam().screen);
    StartAtHome(session);
  }

  const UiSkeleton& Figure(std::string_view player) const {
    const Object& preview = session.Get(fmt::format("CharacterPanel/{}", player));
    return *preview.Require<UIMixAndMatchCharacter>().skeletonView;
  }
  // The inventory layout has a single player, so it counts as editing the first.
  std::string_view Edited() const {
    return GetParam().layout == Layout::TwoPlayersSecondEdited ? "Two" : "One";
  }

  void Open() {
    if (GetParam().layout == Layout::Inventory) {
      Tap("LeftHomePanel/Weapons");
    } else {
      Tap("RightHomePanel/TwoPlayers");
      if (GetParam().layout == Layout::TwoPlayersSecondEdited) Tap("CharacterPanel/PlayerTwo");
    }
    // Lets the panels and figures come to rest, as the frames are measured right after this.
    session.Wait(1);
  }

  /// The screen left of the inventory, which a figure may reach into as it shows an item off.
  Rect Frame() const {
    Rect frame = session.GetWorld().Use<Interface>().Area();
    // Needs Open to have run, since the right edge is taken from the sheet that it brings up.
    frame.max.x = AreaOf(session.Get("InventoryPanel/Sheet")).min.x;
    return frame;
  }
  /// The part of it that the home's buttons leave, where a figure idles and its pet wanders.
  Rect RestingFrame() const {
    Rect frame = Frame();
    // The column may be absent, and then nothing is cut off on the left.
    if (const Object* column = session.Find("LeftHomePanel/Column")) {
      frame.min.x = AreaOf(*column).max.x;
    }
    return frame;
  }

  struct Shown {
    /// Around all that the figure draws from the event on.
    Rect swept;
    /// When it has gone back to idling.
    Rect idle;
  };
  // Bounds are taken once straight after the event and then after each of 2.5 * 60 = 150 frames,
  // and joined. The idle bounds are those after the last frame, so the show-off must be over by
  // then.
  Shown ShowOff(const UiSkeleton& figure, EventID event, int id) {
    PostEvent(Manager(), event, id);
    Rect swept = figure.DrawnBounds(kFighterOrWeapon);
    for (int step = 0; step < kShowOffSeconds * 60; ++step) {
      session.Frame();
      swept = swept.Including(figure.DrawnBounds(kFighterOrWeapon));
    }
    return {swept, figure.DrawnBounds(kFighterOrWeapon)};
  }

  static Rect AreaOf(const Object& object) {
    return object.Matrix().Around(object.Require<UiRect>().Area());
  }
};

TEST_P(PreviewFramingTest, EveryWeaponAndWingStaysInViewWhileItIsShownOff) {
  Open();
  const Rect frame = Frame();
  const Rect resting = RestingFrame();
  const UiSkeleton& figure = Figure(Edited());
  // Wings come first, so the weapons are then shown off by a figure that still has the last wing
  // on.
  for (const auto& [type, event] : {std::pair(ItemType::Wing, EventID::ChangeWing),
                                    std::pair(ItemType::Weapon, EventID::ChangeWeapon)}) {
    for (const ItemConfig& item : Manager().PriceTable(type)->itemConfigs) {
      const auto [swept, idle] = ShowOff(figure, event, item.id);
      EXPECT_TRUE(Holds(frame, swept))
          << item.name << " reaches " << Show(swept) << " out of " << Show(frame);
      EXPECT_TRUE(Holds(resting, idle))
          << item.name << " idles at " << Show(idle) << " out of " << Show(resting);
    }
  }
  // The player who is not being edited stands still meanwhile, but must be in full view as well.
  if (GetParam().layout != Layout::Inventory) {
    const Rect other = Figure(Edited() == "One" ? "Two" : "One").DrawnBounds(kFighterOrWeapon);
    EXPECT_TRUE(Holds(resting, other)) << Show(other);
  }
}

TEST_P(PreviewFramingTest, EveryPetWandersInViewBesideItsFighter) {
  // The pet is called up before Open, because its range is counted from where it starts on the
  // home screen. Kept in the fighter's space, that range follows the fighter when a layout moves
  // or scales it.
  PostEvent(Manager(), EventID::ChangePet, 0);
  session.Frame();
  const Object& pet = session.Get("CharacterPanel/Pet");
  const Object& fighter = Figure("One").GetObject();
  // Where the pet may go, in the fighter's own space, from where it starts on the home screen.
  const Vec2 start = fighter.Matrix().Inverse().Point(pet.Matrix().origin);
  const auto& movement = pet.Require<UIPetMovement>();
  const Rect range{start + Vec2{movement.minX, movement.minY},
                   start + Vec2{movement.maxX, movement.maxY}};

  Open();
  const Rect frame = RestingFrame();
  const Rect wandered = fighter.Matrix().Around(range);
  for (const Pet& kind : Manager().configPet.pets) {
    PostEvent(Manager(), EventID::ChangePet, kind.id);
    // How far the pet reaches from its origin, facing either way.
    Rect body{};
    for (int step = 0; step < kWanderSeconds * 60; ++step) {
      session.Frame();
      const Vec2 origin = pet.Matrix().origin;
      const Rect drawn = pet.Require<UiSkeleton>().DrawnBounds(kEverySlot);
      // Taken relative to the pet's origin, so that its size can be separated from where it
      // happens to be.
      body = body.Including(Rect{drawn.min - origin, drawn.max - origin});
      // Adds the mirror image in x. A pet drawn from 20 left of its origin to 30 right of it
      // would, turned round, reach from 30 left to 20 right, so the body counts as 30 to either
      // side.
      body = body.Including(Rect{{origin.x - drawn.max.x, 0}, {origin.x - drawn.min.x, 0}});
      const Vec2 beside = fighter.Matrix().Inverse().Point(origin);
      // Shows that the pet keeps to the range, which the sum below takes for granted.
      ASSERT_TRUE(range.Contains(beside)) << kind.id << " at " << beside.x << ", " << beside.y;
    }
    // Widens the whole range by the body, so corners that the pet did not visit in its nine
    // seconds are covered too. If the range starts at x = 100 and the body reaches 30 to the left,
    // the reach starts at 70.
    const Rect reach{wandered.min + body.min, wandered.max + body.max};
    EXPECT_TRUE(Holds(frame, reach))
        << kind.id << " reaches " << Show(reach) << " out of " << Show(frame);
  }
}

// Three screens times three layouts make nine cases, and each parameterised test runs once for
// each of them.
std::vector<Case> EveryCase() {
  std::vector<Case> cases;
  for (const Vec2 screen : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{1680, 720}}) {
    for (const Layout layout :
         {Layout::Inventory, Layout::TwoPlayersFirstEdited, Layout::TwoPlayersSecondEdited}) {
      cases.push_back({screen, layout});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EachScreenAndLayout, PreviewFramingTest, testing::ValuesIn(EveryCase()));

}  // namespace
}  // namespace yard
