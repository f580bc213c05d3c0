/*
 * Kills a forked copy of the game at random moments while it saves, then restarts from the files
 * it left and checks that the profile is whole. RunAndKill starts the copy and ends it; the copy
 * counts its finished saves in savedGold, in memory that both processes share. The test compares
 * that count with the gold found after the restart.
 */
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "endurance/Repeats.h"
#include "engine/platform/Drafts.h"
#include "support/GameTest.h"

namespace yard {
namespace {

constexpr int kGold = static_cast<int>(MoneyType::Gold);
constexpr int kLongestLifeMicroseconds = 8000;

class KilledWhileSaving : public GameTest {
 protected:
  ~KilledWhileSaving() override { munmap(&savedGold, sizeof savedGold); }

  /// A copy of the game earns and saves one coin after another, until it is killed.
  void RunAndKill(std::chrono::microseconds afterFirstSave) {
    const int64_t before = savedGold = Manager().GetResourceGold();
    const pid_t copy = fork();
    ASSERT_GE(copy, 0);
    // The copy never leaves this loop, so it runs none of the test that follows.
    while (copy == 0) {
      Manager().AddItem(ItemType::Money, kGold, 1);
      ++savedGold;
    }
    while (savedGold == before) {
      // Zero means that the copy still runs; without this check a copy that died early would leave
      // the loop waiting for ever.
      ASSERT_EQ(waitpid(copy, nullptr, WNOHANG), 0) << "it died by itself";
      std::this_thread::yield();
    }
    std::this_thread::sleep_for(afterFirstSave);
    kill(copy, SIGKILL);
    waitpid(copy, nullptr, 0);
  }

  /// After the last save that the copy saw through.
  std::atomic<int64_t>& savedGold = *new (
      mmap(nullptr, sizeof(int64_t), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))
                                        std::atomic<int64_t>;
};

TEST_F(KilledWhileSaving, TheGameRestartsWithTheProfileFromJustBeforeOrAfter) {
  Random dice(1);
  int kills = 0;
  int killsInMidWrite = 0;
  for (; kills < Repeats(15); ++kills) {
    Manager().GetResourceGold();
    UserData expected = Profile();
    ASSERT_NO_FATAL_FAILURE(
        RunAndKill(std::chrono::microseconds(dice.Range(0, kLongestLifeMicroseconds))));
    // Looked up before the restart, after which no drafts may be left.
    killsInMidWrite += !LeftDrafts(folder.Path()).empty();

    Restart();
    ASSERT_THAT(LeftDrafts(folder.Path()), testing::IsEmpty());
    ASSERT_FALSE(Manager().TakeDamagedSaveNotice());
    // A copy killed between a save and its count leaves one coin more: with 403 counted, 403 or
    // 404 may be found.
    ASSERT_THAT(Manager().GetResourceGold() - savedGold, testing::AnyOf(0, 1));
    expected.resources = Profile().resources;
    ASSERT_TRUE(Profile() == expected);
  }
  fmt::print("{} kills, {} of them with a file half written\n", kills, killsInMidWrite);
}

}  // namespace
}  // namespace yard
