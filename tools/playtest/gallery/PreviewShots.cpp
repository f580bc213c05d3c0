/*
 * Photographs the fighter preview beside the inventory in three layouts. For each one it taps its
 * way there from wherever the previous layout left the game, then posts a change event for each
 * weapon, wing and pet and keeps the pictures as grids. The order of the layouts therefore
 * matters: the second starts by closing the inventory that the first opened, and the third picks
 * player two in the view that the second switched to. Weapons get two grids, one at their furthest
 * reach and one after the show-off.
 */
#include "core/GameManager.h"
#include "core/events/EventDispatcherExtension.h"
#include "engine/ui/Interface.h"
#include "playtest/gallery/Gallery.h"
#include "screens/previews/FighterLook.h"
#include "screens/previews/UIMixAndMatchCharacter.h"

namespace yard {
namespace {

constexpr int kColumns = 6;
/// Pixels of the inventory's edge beside the stage.
constexpr int kEdge = 40;
/// Long enough for any weapon's show-off to end.
constexpr int kShowOffFrames = 150;
constexpr double kWanderSeconds = 3;

struct Layout {
  std::string_view name;
  std::string_view edited;
  std::vector<std::string_view> taps;
};

/// The part of the screen that the inventory leaves, and a little of its edge.
Picture Stage(Session& session) {
  const Rect sheet =
      session.GetWorld().Use<Interface>().WindowRect(session.Get("InventoryPanel/Sheet"));
  // The width follows the sheet's left edge: a sheet that starts at x = 900 gives a stage 940
  // wide. The whole screen is pasted at the origin, so what lies further right falls outside.
  Picture stage(static_cast<int>(sheet.min.x) + kEdge, static_cast<int>(session.ScreenSize().y));
  stage.Paste(session.TakePicture(), 0, 0);
  return stage;
}

// Slots that count as thrown are left out, or a weapon in flight would set the maximum instead of
// the figure holding it.
float Reach(const UiSkeleton& figure) {
  return figure.DrawnBounds([](std::string_view slot) { return !IsThrownSlot(slot); }).max.x;
}

/// Each weapon as it reaches furthest towards the inventory, and then idling.
void TakeWeapons(Gallery& gallery, const Layout& layout, const UiSkeleton& figure) {
  std::vector<Picture> furthest;
  std::vector<Picture> idle;
  for (const ItemConfig& weapon : GameManager::Instance().configWeaponPrice.itemConfigs) {
    int furthestFrame = 0;
    // Minus infinity lets the first frame win whatever its coordinate. The strict comparison below
    // then keeps the earliest of equal frames.
    float reach = -std::numeric_limits<float>::infinity();
    PostEvent(GameManager::Instance(), EventID::ChangeWeapon, weapon.id);
    for (int frame = 0; frame < kShowOffFrames; ++frame) {
      gallery.session.Frame();
      const float now = Reach(figure);
      if (now > reach) std::tie(furthestFrame, reach) = std::pair(frame, now);
    }
    idle.push_back(Stage(gallery.session));
    // The furthest frame is known only after watching the show-off to its end, so the weapon is
    // chosen again and replayed up to that frame. Frames count from 0, hence the <= below: a peak
    // at frame 12 takes 13 frames to reach again. This relies on the replay moving as the first
    // run did.
    PostEvent(GameManager::Instance(), EventID::ChangeWeapon, weapon.id);
    for (int frame = 0; frame <= furthestFrame; ++frame) gallery.session.Frame();
    furthest.push_back(Stage(gallery.session));
  }
  // Needs at least one weapon in the table, as front() of an empty vector is undefined.
  const int width = furthest.front().Width() / 2;
  gallery.Keep(fmt::format("previews-{}-reach", layout.name),
               Picture::Grid(furthest, kColumns, width));
  gallery.Keep(fmt::format("previews-{}-weapons", layout.name),
               Picture::Grid(idle, kColumns, width));
}

void TakeEach(Gallery& gallery, const Layout& layout, ItemType type, EventID event,
              double seconds) {
  std::vector<Picture> pictures;
  for (const ItemConfig& item : GameManager::Instance().PriceTable(type)->itemConfigs) {
    PostEvent(GameManager::Instance(), event, item.id);
    gallery.session.Wait(seconds);
    pictures.push_back(Stage(gallery.session));
  }
  gallery.Keep(fmt::format("previews-{}-{}", layout.name, EnumName(type)),
               Picture::Grid(pictures, kColumns, pictures.front().Width() / 2));
}

const Shot kPreviews(
    "previews", "every weapon, wing and pet on each fighter, alone and with two players",
    [](Gallery& gallery) {
      const Layout layouts[] = {
          {"inventory", "One", {"LeftHomePanel/Weapons"}},
          {"two-players-one", "One", {"InventoryPanel/Close", "RightHomePanel/TwoPlayers"}},
          {"two-players-two", "Two", {"CharacterPanel/PlayerTwo"}}};
      StartAtHome(gallery.session);
      for (const Layout& layout : layouts) {
        for (const std::string_view name : layout.taps) {
          // Hands throws when its target is covered or off the screen, so the screens must come to
          // rest before each tap.
          SettleScreens(gallery.session);
          gallery.hands.Tap(name);
        }
        gallery.session.Wait(1);
        const Object& preview =
            gallery.session.Get(fmt::format("CharacterPanel/{}", layout.edited));
        TakeWeapons(gallery, layout, *preview.Require<UIMixAndMatchCharacter>().skeletonView);
        // 150 frames at 60 a second make a wait of 2.5 seconds for each wing.
        TakeEach(gallery, layout, ItemType::Wing, EventID::ChangeWing, kShowOffFrames / 60.0);
        TakeEach(gallery, layout, ItemType::Pet, EventID::ChangePet, kWanderSeconds);
      }
    });

}  // namespace
}  // namespace yard
