// What one thread loads ahead while another loads the same things.

#include <gmock/gmock.h>

#include "engine/content/ContentError.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/render/Sprite.h"
#include "support/Folders.h"

namespace yard {
namespace {

using testing::HasSubstr;

TEST(ResourcesTest, WhatIsLoadedAheadIsLoadedOnceAndKept) {
  Resources content(ContentFolder().string());
  const std::vector<std::string> names = content.List(Sprite::kFolder);
  ASSERT_GT(names.size(), 100U);
  // Another thread starts on the names while this one goes on, so the loop below competes with it
  // for the same sprites.
  content.LoadAhead(Resources::Paths<Sprite>{names});

  // From the other end, so that the two threads meet in the middle.
  std::map<std::string, const Sprite*> first;
  for (auto name = names.rbegin(); name != names.rend(); ++name) {
    first[*name] = &content.Load<Sprite>(*name);
  }
  for (const std::string& name : names) {
    const Sprite& sprite = content.Load<Sprite>(name);
    // Had a sprite been loaded twice or replaced, its address would differ from the one noted in
    // the first round.
    EXPECT_EQ(&sprite, first[name]);
    EXPECT_EQ(sprite.name, name);
    EXPECT_FALSE(sprite.levels.empty()) << name;
  }
}

TEST(ResourcesTest, TheCallersOwnLoadThrowsWhatALoadAheadThrew) {
  Resources content(ContentFolder().string());
  // The first name fails during the load ahead, away from this caller. The error has to come out
  // of Load below, and the second name has to load all the same.
  content.LoadAhead(Resources::Paths<Template>{{"Nowhere/Nothing", "Scenes/Home"}});
  EXPECT_THAT([&] { content.Load<Template>("Nowhere/Nothing"); },
              testing::ThrowsMessage<ContentError>(HasSubstr("Nowhere/Nothing.json is missing")));
  EXPECT_EQ(content.Load<Template>("Scenes/Home").Path(), "Scenes/Home");
}

TEST(ResourcesTest, CanGoWhileLoadingAhead) {
  for (int attempt = 0; attempt < 5; ++attempt) {
    Resources content(ContentFolder().string());
    // Nothing waits for the names: content is destroyed at the end of each pass, quite possibly
    // with loads under way, and its destructor has to cope with that.
    content.LoadAhead(Resources::Paths<Sprite>{content.List(Sprite::kFolder)});
  }
}

}  // namespace
}  // namespace yard
