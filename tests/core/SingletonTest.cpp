/*
 * Checks the two kinds of singleton in a running game: a persistent one stays gone for the rest of
 * the run once destroyed, while a scene one is made when asked for, and again after its object is
 * gone.
 */
#include "core/SingletonMono.h"
#include "core/sound/AudioClipManager.h"
#include "support/GameTest.h"

namespace yard {
namespace {

// Has no template to be built from, so asking for it cannot create it.
struct Untemplated : SingletonMonoDontDestroy<Untemplated> {};

struct Referee : SingletonMono<Referee> {
  // Leaves a trace on the component that was made the instance, by which a duplicate can be told
  // apart.
  void OnCreateInstance() override { isInCharge = true; }
  bool isInCharge = false;
};

using SingletonTest = GameTest;

TEST_F(SingletonTest, APersistentManagerIsMadeOnceAndNeverComesBack) {
  EXPECT_EQ(GetWorld().FindObject("(singleton) GameManager"), &Manager().GetObject());

  AudioClipManager::Instance().GetObject().Destroy();
  // Destruction is complete after a step.
  Steps(1);
  EXPECT_EQ(AudioClipManager::TryInstance(), nullptr);
  EXPECT_THROW(AudioClipManager::Instance(), std::logic_error);
  EXPECT_NE(GameManager::TryInstance(), nullptr);

  Restart();
  EXPECT_NE(AudioClipManager::TryInstance(), nullptr);
}

TEST_F(SingletonTest, WithoutATemplateAPersistentManagerCanOnlyBeFound) {
  EXPECT_EQ(Untemplated::TryInstance(), nullptr);
  const auto& first = GetWorld().CreateObject("First").Add<Untemplated>();
  GetWorld().CreateObject("Second").Add<Untemplated>();
  // The component added first stays the instance.
  EXPECT_EQ(Untemplated::TryInstance(), &first);
}

TEST_F(SingletonTest, ASceneManagerIsMadeOnDemandAndStaysTheOnlyOne) {
  EXPECT_EQ(Referee::TryInstance(), nullptr);
  const Handle<Referee> first = Referee::Instance();
  EXPECT_EQ(first->GetObject().name, "Referee");
  EXPECT_TRUE(first->isInCharge);

  const Handle<Referee> second = GetWorld().CreateObject("Second").Add<Referee>();
  EXPECT_FALSE(second->isInCharge);
  Steps(1);
  // The duplicate was removed within the step, which empties its handle.
  EXPECT_FALSE(second);
  EXPECT_EQ(first, Referee::TryInstance());

  first->GetObject().Destroy();
  Steps(1);
  EXPECT_TRUE(Referee::IsNull());
  EXPECT_TRUE(Referee::Instance().isInCharge);
}

}  // namespace
}  // namespace yard
