/*
 * Tests what the fighter and pet previews on the home screen wear, play and store when items are
 * tried on or bought. Tests post the same kind of events that the inventory does and then compare
 * three things: the skeleton's animations, the preview's Look and the saved profile. Trying on
 * changes the look at once, while the profile follows only for owned items. Track 0 carries the
 * show-off and the idle pose, and track 1 the wing.
 */
#include <fmt/format.h>

#include <array>
#include <string>
#include <vector>

#include "core/events/EventDispatcherExtension.h"
#include "core/events/ItemInventoryData.h"
#include "screens/previews/UIMixAndMatchCharacter.h"
#include "screens/previews/UIPetMovement.h"
#include "support/ScreenTest.h"

namespace yard {
namespace {

/// By id, as the fighter skeleton names their skins and show-off animations.
constexpr std::array<std::string_view, 24> kWeaponNames{
    "Sword",     "Hammer",     "Grappin",   "Gun",         "Magic_Wand", "Bow",
    "Boomerang", "Boxing",     "Ice_cream", "Boot",        "Guitar",     "Katana",
    "Boom",      "Portal_Gun", "Sickle",    "Axe",         "Lance",      "Sniper",
    "Shield",    "Gauntlet",   "Spear",     "Light_Saber", "Bazooka",    "Shuriken"};

/// What a preview holding the weapon of this id wears and plays.
struct WeaponLook {
  int id;
  std::string skin;
  std::string animation;
};

/// Every weapon, then ids on either side of them, which look like the sword held bare-handed.
std::vector<WeaponLook> WeaponLooks() {
  std::vector<WeaponLook> looks;
  for (int id = 0; id < std::ssize(kWeaponNames); ++id) {
    looks.push_back(
        {id, fmt::format("Weapon/{}", kWeaponNames[id]), std::string(kWeaponNames[id])});
  }
  // Id 0 and these two share a skin but not an animation: 0 plays "Sword", while an id outside the
  // table plays "glove".
  looks.push_back({24, "Weapon/Sword", "glove"});
  looks.push_back({-1, "Weapon/Sword", "glove"});
  return looks;
}

/// Whether every slot that the named skin fills shows that skin's sprite on the figure.
bool Wears(const SkeletonPlayer& figure, std::string_view skinName) {
  const Skin& skin = figure.Data().GetSkin(skinName);
  // Without this a skin that fills no slot at all would count as worn, since the loop would find
  // nothing to object to.
  bool fillsAny = false;
  for (size_t slot = 0; slot < figure.Data().slots.size(); ++slot) {
    const Attachment* wanted = skin.Find(slot);
    if (!wanted) continue;
    const Attachment* worn = figure.GetSkin().Find(slot);
    // Sprites are compared and not attachments, so it does not matter whether the figure's skin
    // holds the very same attachment object.
    if (!worn || worn->sprite != wanted->sprite) return false;
    fillsAny = true;
  }
  return fillsAny;
}

class PreviewsTest : public ScreenTest {
 protected:
  PreviewsTest() { StartAtHome(session); }

  UIMixAndMatchCharacter& Preview(const std::string& player) const {
    return session.Get("CharacterPanel/" + player).Require<UIMixAndMatchCharacter>();
  }
  static void Buy(ItemType type, int id) {
    ItemInventoryData data;
    data.type = type;
    data.id = id;
    // The item is added before the event goes out, because a listener stores a selection only if
    // the item is already owned.
    Manager().AddItem(type, id, 1);
    PostEvent(Manager(), EventID::BuyItem, data);
  }
};

TEST_F(PreviewsTest, AnythingCanBeTriedOnButOnlyWhatIsOwnedIsStored) {
  const UiSkeleton& figure = *Preview("One").skeletonView;
  for (int id = 0; id < 24; ++id) {
    PostEvent(Manager(), EventID::ChangeHero, id);
    // The remainder keeps the wing ids between 0 and 14 while the weapon ids run on to 23.
    PostEvent(Manager(), EventID::ChangeWing, id % 15);
    PostEvent(Manager(), EventID::ChangeWeapon, id);
    EXPECT_EQ(figure.Playing(0), kWeaponNames[id]);
  }
  EXPECT_EQ(Preview("One").Look().characterId, 23);
  const UserData saved = SavedProfile(session);
  // The figure ends up as hero 23, yet the profile keeps the last owned ids that were tried: hero
  // 0, weapon 2 and, with no wing owned, -1.
  EXPECT_EQ(std::tuple(saved.heroSelectedId, saved.weaponSelectedId, saved.wingSelectedId),
            std::tuple(0, 2, -1));

  PostEvent(Manager(), EventID::ChangeWing, -1);
  PostEvent(Manager(), EventID::ChangeWeapon, 24);
  EXPECT_EQ(figure.Playing(0), "glove");
  EXPECT_EQ(figure.Playing(1), "wing");
  // The figure must be idling before the purchases below, otherwise a show-off left over from the
  // weapon could be taken for one that they started.
  EXPECT_TRUE(session.WaitUntil([&] { return figure.Playing(0) == "idle"; }, 5));

  Buy(ItemType::Character, 5);
  // Buying a character starts no show-off, whereas buying a wing does.
  EXPECT_EQ(figure.Playing(0), "idle");
  Buy(ItemType::Wing, 4);
  EXPECT_NE(figure.Playing(0), "idle");
  EXPECT_EQ(SavedProfile(session).heroSelectedId, 5);
  EXPECT_EQ(SavedProfile(session).wingSelectedId, 4);
}

TEST_F(PreviewsTest, EachWeaponIsWornAndShownOffUnderItsName) {
  const UiSkeleton& figure = *Preview("One").skeletonView;
  // The looks are checked twice, once as the lookup functions give them and once on the figure
  // after the event, so a fault in either place is told apart.
  for (const WeaponLook& look : WeaponLooks()) {
    SCOPED_TRACE(look.id);
    EXPECT_EQ(GetSkinWeapon(look.id), look.skin);
    EXPECT_EQ(GetAnimationWeapon(look.id), look.animation);
    PostEvent(Manager(), EventID::ChangeWeapon, look.id);
    EXPECT_EQ(figure.Playing(0), look.animation);
    EXPECT_TRUE(Wears(figure, look.skin));
  }
}

TEST_F(PreviewsTest, OnlyTheSelectedOfTwoPlayersIsEdited) {
  EXPECT_FALSE(session.Find("CharacterPanel/Two"));
  // Kept to compare with at the end, when the first fighter must be back at exactly this size.
  const float alone = session.Get("One/Stand").Scale().x;
  Tap("RightHomePanel/TwoPlayers");
  session.Wait(0.5);
  // Makes the second player the edited one, so the purchase of weapon 7 must go to that player's
  // look and saved id and leave the first player with weapon 0.
  Tap("CharacterPanel/PlayerTwo");
  Buy(ItemType::Weapon, 7);
  session.Wait(0.5);
  EXPECT_EQ(Preview("One").Look().weaponId, 0);
  EXPECT_EQ(Preview("Two").Look().weaponId, 7);
  EXPECT_EQ(SavedProfile(session).weaponSelectedId, 0);
  EXPECT_EQ(SavedProfile(session).weaponSelectedIdP2, 7);
  // The fighter that is not selected is drawn smaller than full size.
  EXPECT_LT(session.Get("One/Stand").LocalScale().x, 1);

  PostEvent(Manager(), EventID::CloseTwoPlayer);
  session.Wait(0.5);
  EXPECT_FALSE(session.Find("CharacterPanel/Two"));
  EXPECT_EQ(session.Get("One/Stand").Scale().x, alone);
}

TEST_F(PreviewsTest, ThePetWandersNearItsPlaceAndFacesItsWay) {
  EXPECT_FALSE(session.Find("CharacterPanel/Pet"));
  PostEvent(Manager(), EventID::ChangePet, 3);
  const auto& pet = session.Get("CharacterPanel/Pet").Require<UIPetMovement>();
  // Takes it that a pet's id is also its index in the table, so id 3 must stay the fourth entry.
  EXPECT_EQ(pet.skeletonView->skeleton, Manager().configPet.pets.at(3).skeletonDataAsset);

  // The limits in the component are offsets, so the range has to be built from the place where the
  // pet appears, before any frame moves it.
  const Vec2 start = pet.movedRect->position;
  const Rect range{start + Vec2{pet.minX, pet.minY}, start + Vec2{pet.maxX, pet.maxY}};
  std::set<bool> facings;
  for (int frame = 0; frame < 1200; ++frame) {
    const float before = pet.movedRect->position.x;
    session.Frame();
    ASSERT_TRUE(range.Contains(pet.movedRect->position));
    // Without a step in x there is no direction to compare the facing with.
    if (pet.movedRect->position.x == before) continue;
    // The sprite is flipped exactly when the pet moves to the left.
    ASSERT_EQ(pet.skeletonView->flipX, pet.movedRect->position.x < before);
    facings.insert(pet.skeletonView->flipX);
  }
  // Both facings must have come up within the 1200 frames, or the check above would have tested
  // one direction only.
  EXPECT_EQ(facings.size(), 2);
}

}  // namespace

}  // namespace yard
