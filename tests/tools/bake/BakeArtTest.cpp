/*
 * Bakes small SVG sheets from one temporary folder into another and reads the results back as
 * sprites and page pixels. A test writes its sheets, calls Bake, then loads a sprite by the
 * sheet's path and the symbol's id, as in "Maps/Snow/box". Load opens new Resources at each call,
 * so a sprite loaded before a second bake cannot stand in for its result.
 */
#include <gmock/gmock.h>

#include "bake/art/BakeArt.h"
#include "engine/content/Resources.h"
#include "engine/render/PageFile.h"
#include "engine/render/Sprite.h"
#include "playtest/harness/TemporaryFolder.h"

namespace yard {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The box spans x -10 to 30 and, with SVG's y pointing down, y -30 to 10. Turned upright that is y
// -10 to 30, the bounds the first test expects. It has a class but no fill, so its colour comes
// from whichever style sheet applies.
constexpr const char* kBox = R"(<symbol id="box" viewBox="-10 -30 40 40">
  <rect x="-10" y="-30" width="40" height="40" class="paint"/></symbol>)";

class BakeArtTest : public testing::Test {
 protected:
  void WriteSheet(const std::string& name, const std::string& body) {
    assets.Write("art/" + name + ".svg", "<svg>" + body + "</svg>");
  }
  void Bake() { BakeArt(assets.Path(), content.Path()); }
  Sprite Load(std::string_view name) { return Resources(content.Path()).Load<Sprite>(name); }
  Color ColorOf(std::string_view name) {
    // Reads the corner of the page and not the sprite's own place on it, so it suits a sheet whose
    // only symbol is one plain colour.
    return PageReader(Load(name).levels[0].page).NextBand().At(0, 0);
  }

  TemporaryFolder assets;
  TemporaryFolder content;
};

TEST_F(BakeArtTest, RebakesOnlyWhatChangedAndDropsWhatIsGone) {
  WriteSheet("shared", "<style>.paint { fill: #f00 }</style>");
  WriteSheet("Maps", kBox);
  // The sheet's own rule for the same class has to win over the shared one: green here, red in
  // Maps.
  WriteSheet("Maps/Snow", std::string("<style>.paint { fill: #0f0 }</style>") + kBox);
  Bake();
  EXPECT_EQ(Load("Maps/box").bounds, (Rect{{-10, -10}, {30, 30}}));
  EXPECT_EQ(ColorOf("Maps/box"), (Color{1, 0, 0}));
  EXPECT_EQ(ColorOf("Maps/Snow/box"), (Color{0, 1, 0}));

  // A file the bake did not make: it keeps its text through a bake that leaves the unchanged sheet
  // alone.
  content.Write("art/Maps/witness", "here");
  Bake();
  EXPECT_EQ(content.Read("art/Maps/witness"), "here");

  // Maps.svg itself stays the same, so the new colour shows that a change in the shared style also
  // rebakes the sheets that use it.
  WriteSheet("shared", "<style>.paint { fill: #00f }</style>");
  Bake();
  EXPECT_EQ(ColorOf("Maps/box"), (Color{0, 0, 1}));
  EXPECT_EQ(content.Read("art/Maps/witness"), "");

  // Maps/Snow lies in the folder named after the removed sheet, yet it has a sheet of its own and
  // must outlive it.
  std::filesystem::remove(assets.Path() / "art/Maps.svg");
  Bake();
  EXPECT_THAT([&] { Load("Maps/box"); }, ThrowsMessage<std::exception>(HasSubstr("Maps/box")));
  EXPECT_TRUE(Load("Maps/Snow/box").opaque);
}

TEST_F(BakeArtTest, KnowsWhetherASlicedSpriteHidesWhatIsBehindItsMiddle) {
  // A border of 10 leaves the middle from 10 to 30. The panel's rounded corners lie outside that,
  // so only the whole sprite is see-through. The ring's hole, 28 to 30, is drawn the opposite way
  // round to its outline and just fits inside the middle.
  WriteSheet("Kit", R"(
    <symbol id="panel" viewBox="0 0 40 40" data-border="10 10 10 10">
      <rect width="40" height="40" rx="10"/></symbol>
    <symbol id="ring" viewBox="0 0 40 40" data-border="10 10 10 10">
      <path d="M0 0h40v40h-40zM28 28v2h2v-2z"/></symbol>)");
  Bake();
  EXPECT_FALSE(Load("Kit/panel").opaque);
  EXPECT_TRUE(Load("Kit/panel").opaqueMiddle);
  EXPECT_FALSE(Load("Kit/ring").opaqueMiddle);
}

TEST_F(BakeArtTest, SpreadsALargeSheetOverPagesWithoutOverlap) {
  // Wider than the 4096 allowed for its page below, while the other eleven, from 21x71 to 81x31,
  // must fit pages of at most 256.
  std::string body = R"(<symbol id="0" viewBox="0 0 5000 10"/>)";
  for (int i = 1; i < 12; ++i) {
    body += fmt::format(R"(<symbol id="{}" viewBox="0 0 {} {}"/>)", i, 15 + i * 6, 75 - i * 4);
  }
  WriteSheet("Many", body);
  Bake();

  std::map<std::string, std::vector<Rect>> taken;
  for (int i = 0; i < 12; ++i) {
    const Sprite::Level level = Load(fmt::format("Many/{}", i)).levels[0];
    // Growing an empty rect from one corner to the other puts its sides in order, even where uv
    // runs backwards.
    const Rect place = Rect{level.uv.min, level.uv.min}.Including(level.uv.max);
    for (const Rect& other : taken[level.page]) EXPECT_TRUE(place.Intersection(other).IsEmpty());
    taken[level.page].push_back(place);
    EXPECT_LE(PageReader(level.page).Width(), i == 0 ? 4096 : 256);
  }
  // Twelve sprites on at most six pages, so giving each sprite a page would not pass.
  EXPECT_LT(taken.size(), 7u);
}

TEST_F(BakeArtTest, NamesTheFileAndTheSymbolOfAFault) {
  const std::pair<std::string, const char*> cases[] = {
      {R"(<symbol id="box"/>)", "\"box\": viewBox"},
      {R"(<symbol id="box" viewBox="0 0 9 9" data-border="5 0 5 0"/>)", "\"box\": its data-border"},
      {R"(<symbol id="box" viewBox="0 0 9 9"><text/></symbol>)", "\"box\": <text>"},
      {R"(<symbol id="box" viewBox="0 0 9 9"><use href="#lid"/></symbol>)",
       "\"box\": there is no #lid"},
      {std::string(kBox) + kBox, "\"box\": there are two"},
      {"\n<g>", "line 2"}};
  for (const auto& [body, fault] : cases) {
    WriteSheet("Bad", body);
    EXPECT_THAT([&] { Bake(); },
                ThrowsMessage<std::exception>(AllOf(HasSubstr("Bad.svg"), HasSubstr(fault))));
  }
}

TEST_F(BakeArtTest, ADamagedPageIsReported) {
  WriteSheet("Props", kBox);
  Bake();
  const std::string page = Load("Props/box").levels[0].page;
  // The reader is made outside the expectation, so a page that lost its last two bytes must still
  // open and fail only while its bands are read.
  std::filesystem::resize_file(page, std::filesystem::file_size(page) - 2);
  PageReader reader(page);
  const auto readAll = [&] {
    for (int rows = 0; rows < reader.Height();) rows += reader.NextBand().Height();
  };
  EXPECT_THAT(readAll, ThrowsMessage<std::exception>(HasSubstr("damaged")));
}

}  // namespace
}  // namespace yard
