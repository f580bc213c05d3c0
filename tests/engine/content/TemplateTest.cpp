/*
 * Builds objects from JSON templates and checks what they turn into. Gnome is a component whose
 * fields cover a number, an enum, a colour, a list and references, and whose CheckContent turns
 * down a value that can be read but makes no sense. Two tests build a tree and look up its parts
 * by path. The third gives faulty templates to Check and compares the messages.
 */
#include "support/WorldTest.h"

namespace yard {
namespace {

enum class Mood { Calm, Cross };
// Describing the enum makes its names available to code, so that "Cross" in a template can be
// matched to a value.
BOOST_DESCRIBE_ENUM(Mood, Calm, Cross)

class Gnome : public Component {
 public:
  int age = 0;
  Mood mood = Mood::Calm;
  Color hat;
  std::vector<Handle<Gnome>> friends;
  Handle<Object> home;
  const Template* toy = nullptr;
  // Makes these members fields that a template can set by name. A name that is not known, such as
  // "height" below, is an error.
  YARD_FIELDS(Gnome, Component, age, mood, hat, friends, home, toy)

  void CheckContent() const override {
    if (age < 0) throw ContentError("not born yet");
  }
};
YARD_COMPONENT(Gnome)

using TemplateTest = WorldTest;

TEST_F(TemplateTest, SetsFieldsAndFindsReferencesInEnclosingScopes) {
  Object& garden = Build(R"({"layer": "Ghost", "children": {
      "Bed": {"children": {"Ann": {"Gnome": {"age": 3, "mood": "Cross", "hat": "#ff000080",
          "friends": ["Bob", "."], "home": "..", "toy": "Samples/Crate"}}}},
      "Bob": {"Gnome": {"enabled": false}}}})");
  auto& ann = garden.Find("Bed/Ann")->Require<Gnome>();
  auto& bob = garden.Find("Bob")->Require<Gnome>();
  EXPECT_EQ(ann.age, 3);
  EXPECT_EQ(ann.mood, Mood::Cross);
  // The last two hex digits are the alpha: 0x80 is 128, hence 128 / 255.
  EXPECT_EQ(ann.hat, (Color{1, 0, 0, 128.0f / 255}));
  // Bed holds no Bob, so the search from Ann goes outwards to the garden. A dot means the object
  // itself, and ".." its parent, Bed.
  EXPECT_THAT(ann.friends, testing::ElementsAre(&bob, &ann));
  EXPECT_EQ(ann.home, garden.Find("Bed"));
  EXPECT_EQ(ann.toy->Path(), "Samples/Crate");
  // The layer was given to the garden alone, so Ann has it from two levels up.
  EXPECT_EQ(ann.GetObject().GetLayer(), Layer{20});
  EXPECT_FALSE(bob.IsRunning());
}

TEST_F(TemplateTest, ExtendsAndEmbedsWithParametersAndOverrides) {
  // The outer crate gives no kind, so the template's default makes its tag WoodCrate, while size 2
  // puts the lid at (0, 2). A null removes a child that the template has, and "Inner#2" is found
  // as Inner.
  Object& crate = Build(R"({"extends": "Samples/Crate", "with": {"size": 2}, "children": {
      "Lid/Handle": {"active": false}, "Label": null,
      "Inner#2": {"extends": "Samples/Crate", "with": {"kind": "Tin"}, "position": [1, 0]}}})");
  EXPECT_EQ(crate.tag, "WoodCrate");
  EXPECT_EQ(crate.Find("Lid")->Position(), (Vec2{0, 2}));
  EXPECT_FALSE(crate.Find("Lid/Handle")->IsActive());
  EXPECT_FALSE(crate.Find("Label"));
  EXPECT_EQ(crate.Find("Inner")->tag, "TinCrate");
  // The overrides of the outer crate do not reach the inner one, which keeps its label and an
  // active handle.
  EXPECT_TRUE(crate.Find("Inner/Label") && crate.Find("Inner/Lid/Handle")->IsActive());
}

TEST_F(TemplateTest, AFaultNamesItsFileAndFieldAndLeavesNothingBehind) {
  // Each pair is a template and a part of the message it must cause. An age of 1.5 fails while
  // being read, whereas -1 is a whole number and is refused by CheckContent.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"Troll": {}})", "Troll: unknown component"},
      {R"({"colour": 1})", "colour: unknown property"},
      {R"({"layer": "Attic"})", "no layer \"Attic\""},
      {R"({"children": {"A": {"Gnome": {"height": 1}}}})",
       "Test/A: Gnome: unknown field \"height\""},
      {R"({"Gnome": {"age": 1.5}})", "age: expected a whole number"},
      {R"({"Gnome": {"age": -1}})", "Gnome: not born yet"},
      {R"({"Gnome": {"mood": "Sly"}})", "mood: unknown choice"},
      {R"({"Gnome": {"home": "Attic"}})", "home: no object \"Attic\""},
      {R"({"Gnome": {"friends": ["A"]}, "children": {"A": {}}})", "entry 0: \"A\" lacks"},
      {R"({"Gnome": {"toy": "Ball"}})", "toy: templates/Ball.json is missing"},
      {R"({"extends": "Samples/Crate", "with": {"mass": 1}})", "no parameter \"mass\""},
      {R"({"extends": "Samples/Crate", "children": {"Lit/Handle": {}}})", "no child \"Lit\""},
  };
  for (const auto& fault : cases) {
    EXPECT_THAT(
        [&] { world.Check(Parse(fault.first)); },
        testing::ThrowsMessage<ContentError>(
            AllOf(testing::StartsWith("templates/Test.json: "), testing::HasSubstr(fault.second))));
  }
  // Objects made before a fault was met must not stay in the world, which is counted after a step
  // has run.
  Steps(1);
  EXPECT_EQ(world.ObjectCount(), 0);
}

}  // namespace
}  // namespace yard
