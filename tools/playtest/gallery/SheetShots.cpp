/*
 * Builds one sheet for each of four item types and photographs it. The two templates are parsed
 * once; each type then gets a fresh sheet with one cell for each row of its price table. FillCell
 * fits the common cell to the type, hiding the figure that is not wanted and dressing the other.
 */
#include "core/GameManager.h"
#include "engine/content/Template.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/UiSkeleton.h"
#include "engine/ui/layout/GridLayout.h"
#include "playtest/gallery/Gallery.h"
#include "screens/previews/FighterLook.h"
#include "screens/reward/BaseItemView.h"

namespace yard {
namespace {

constexpr float kWingspan = 250;

constexpr char kSheet[] = R"({
  "Canvas": { "sortOrder": 100 },
  "ColorFill": { "color": "#8d84c4" },
  "GridLayout": { "cellSize": [158, 236] }
})";

constexpr char kCell[] = R"({
  "UiRect": { "anchor": "stretch" },
  "children": {
    "Tile": { "extends": "Kit/ItemTile", "with": { "size": 64 }, "UiRect": { "anchor": "bottom-right", "position": [0, 30] } },
    "Figure": { "position": [-20, -84], "UiSkeleton": { "skeleton": "Fighter", "zoom": 0.33 } },
    "Pet": { "position": [0, 36], "UiSkeleton": { "animations": ["idle"], "zoom": 0.8 } },
    "Name": { "extends": "Kit/Text", "with": { "size": 18 }, "Label": { "minSize": 12 }, "UiRect": { "anchor": "stretch-bottom", "size": [0, 28] } }
  }
})";

void FillCell(Object& cell, ItemType type, const ItemConfig& item) {
  cell.Find("Tile")->Require<BaseItemView>().SetData({type, item.id, 1});
  cell.Find("Name")->Require<Label>().text = item.name;
  // The template holds both figures, and one must go: a pet's cell hides the fighter, and every
  // other cell hides the pet.
  cell.Find(type == ItemType::Pet ? "Figure" : "Pet")->SetActive(false);
  if (type == ItemType::Pet) {
    // The id of the price row is also what finds the pet, so the two configurations must agree on
    // it.
    const Pet& pet = GameManager::Instance().configPet.pets.at(item.id);
    cell.Find("Pet")->Require<UiSkeleton>().SetSkeleton(pet.skeletonDataAsset);
    return;
  }
  // Only the field that matches the type is set, and the rest keep the defaults of FighterLook. A
  // wing's cell thus shows the default fighter with that wing.
  FighterLook look;
  if (type == ItemType::Character) look.characterId = item.id;
  if (type == ItemType::Weapon) look.weaponId = item.id;
  if (type == ItemType::Wing) look.wingId = item.id;
  look.ShowOn(cell.Find("Figure")->Require<UiSkeleton>(), false);
}

const Shot kSheets("sheets", "all characters, weapons, wings and pets", [](Gallery& gallery) {
  StartAtHome(gallery.session);
  World& world = gallery.session.GetWorld();
  const Template sheetTemplate = Template::Parse(world.GetResources(), "Sheet", kSheet);
  const Template cellTemplate = Template::Parse(world.GetResources(), "Cell", kCell);
  for (const ItemType type :
       {ItemType::Character, ItemType::Weapon, ItemType::Wing, ItemType::Pet}) {
    Object& sheet = world.Instantiate(sheetTemplate);
    // Widens the cells from the template's 158 to 250 for this sheet alone; the height stays 236.
    if (type == ItemType::Wing) sheet.Require<GridLayout>().cellSize.x = kWingspan;
    for (const ItemConfig& item : GameManager::Instance().PriceTable(type)->itemConfigs) {
      FillCell(world.Instantiate(cellTemplate, &sheet), type, item);
    }
    gallery.Take(fmt::format("sheet-{}", EnumName(type)), 0.1);
    // Each sheet covers the same canvas at the same sort order, so one left standing would get
    // into the next picture.
    sheet.Destroy();
  }
});

}  // namespace

}  // namespace yard
