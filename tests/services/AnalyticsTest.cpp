#include <fstream>

#include "services/AnalyticsManager.h"
#include "services/ServicesTest.h"
#include "services/analytics/FileAnalyticsClient.h"
#include "services/analytics/FileConfigClient.h"
#include "support/ExpectedErrors.h"

namespace yard {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class AnalyticsTest : public ServicesTest {
 protected:
  static AnalyticsManager& Analytics() { return AnalyticsManager::Instance(); }
  RemoteConfigClient& Config() { return GetWorld().Get<RemoteConfigClient>(); }

  Lines log;
  // Declared after log, which its callback appends to, so that it is destroyed first.
  LogListener listener{[this](LogLevel, std::string_view line) { log.emplace_back(line); }};
};

TEST_F(AnalyticsTest, OnlyCurrencyEventsAreSentBeforeStartUp) {
  // Dropped, not kept for later: it is missing from the events even after start-up.
  Analytics().LogStageStart(1);
  Manager().AddItem(ItemType::Money, 0, 250);
  Manager().SubItem(ItemType::Money, 0, 40);
  // The value is sent with its low 32 bits: 4294967301 is 4294967296 + 5 and arrives as 5.
  Analytics().LogEarnCurrency((int64_t{1} << 32) + 5, "Gem");
  FinishStartUp();
  EXPECT_THAT(Events(),
              ElementsAre(R"(earn_virtual_currency value=250 virtual_currency_name="Gold")",
                          R"(spend_virtual_currency value=40 virtual_currency_name="Gold")",
                          R"(earn_virtual_currency value=5 virtual_currency_name="Gem")"));
}

TEST_F(AnalyticsTest, GameEventsHaveTheirFixedNamesAndParameters) {
  FinishStartUp();
  Analytics().LogStageStart(0);
  Analytics().LogStageWin(12);
  Analytics().LogStageLose(13);
  Analytics().LogStageEnd(50);
  Analytics().LogPlaySurvival();
  Analytics().LogPlayTwoPlayer();
  Analytics().LogOnlineMatch();
  // The level comes from the second argument: 3 gives 1003, and the 9 appears nowhere in the
  // event.
  Analytics().LogShowReward(9, 3, RewardFor::WatchAdsTryWeapon);
  Analytics().LogShowNative(9, 4);
  EXPECT_EQ(
      Events(),
      (Lines{R"(level_start Level="1000")", "Level_1000_start", R"(level_win Level="1012")",
             "Level_1012_win", R"(level_lose Level="1013")", "Level_1013_lose",
             R"(level_end Level="1050")", "Level_1050_end", "Play_Survival", "Play_Two_Player",
             "Play_PVP", R"(Ads_Reward RewardFor="WatchAdsTryWeapon" Level="1003")",
             R"(Ads_Native Level="1004")"}));
}

TEST_F(AnalyticsTest, TheFileStaysBoundedAndKeepsTheNewestEvents) {
  FinishStartUp();
  // 35 events of a tenth of the limit make three and a half times the limit. One change of files
  // cannot hold that, so the old file has to be replaced, not added to.
  const std::string filler(EventFile::kMaxBytes / 10, 'x');
  for (int i = 0; i < 35; ++i) Analytics().LogEvent("Filler", "text", filler);
  Analytics().LogOnlineMatch();
  EXPECT_LE(folder.Read("analytics.jsonl").size(), EventFile::kMaxBytes);
  EXPECT_LE(folder.Read("analytics.jsonl.old").size(), EventFile::kMaxBytes);
  EXPECT_THAT(folder.Read("analytics.jsonl"), HasSubstr("Play_PVP"));
}

TEST_F(AnalyticsTest, AFileThatCannotBeWrittenCostsOneWarning) {
  // Writing a file below this name turns the name into a folder, so the event file cannot be
  // opened there.
  folder.Write("attribution.jsonl/in the way", "");
  FinishStartUp();
  EXPECT_THAT(log, Contains(HasSubstr("Cannot write events")).Times(1));
}

TEST_F(AnalyticsTest, WithNowhereToWriteTheGateStaysClosed) {
  const ExpectedErrors errors;
  std::filesystem::remove_all(folder.Path());
  // A plain file now has the path of the folder, so the folder cannot simply be created again.
  std::ofstream(folder.Path()) << "a file where the folder was";
  FinishStartUp();
  EXPECT_FALSE(Analytics().AnalyticsInitialized());
  EXPECT_TRUE(errors.Mention("NoStorage"));
}

TEST_F(AnalyticsTest, ConfigurationIsFetchedFromTheOptionalFile) {
  // Before start-up nothing has been fetched, and the state says pending, not failed.
  EXPECT_EQ(Config().LastFetch().status, FetchInfo::Status::Pending);
  // Log times are local: 10:00 on the test clock is written as 12:00.
  platform.clock.offset = std::chrono::hours(2);
  FinishStartUp();
  EXPECT_THAT(log,
              ElementsAre("Enabling data collection.", "Messaging is initialised.",
                          "start Init RemoteConfig", "Remote configuration is initialised.",
                          "Set Default finish", "Fetch completed successfully!",
                          "Remote data loaded and ready (last fetch time 2025-03-05 12:00:00)."));
  // A missing file is a successful fetch without values, as the log above shows.
  EXPECT_THAT(Config().AllValues(), IsEmpty());

  folder.Write(FileConfigClient::kFile, R"({"motto": "Bonk", "lives": 3})");
  Restart();
  FinishStartUp();
  // Values are handed out as text, so the number 3 becomes "3".
  EXPECT_EQ(Config().AllValues(), (RemoteConfigClient::Values{{"lives", "3"}, {"motto", "Bonk"}}));

  folder.Write(FileConfigClient::kFile, R"({"motto": )");
  Restart();
  FinishStartUp();
  // The log has been growing since the first start, so the last two lines are the ones of this
  // fetch.
  EXPECT_THAT(Lines(log.end() - 2, log.end()),
              ElementsAre("Fetch encountered an error.", "Fetch failed for unknown reason"));
  // A broken configuration must not keep the gate closed.
  EXPECT_TRUE(Analytics().AnalyticsInitialized());
}

TEST_F(AnalyticsTest, AFetchThatBringsNothingIsLoggedByItsReason) {
  /// Answers as a distant service may, and the file never does.
  struct DistantConfig final : RemoteConfigClient {
    TaskOutcome outcome{};
    FetchInfo info;
    void SetDefaults(Values /*values*/, Done onDone) override { onDone(TaskOutcome::Completed); }
    void Fetch(std::chrono::seconds /*expiration*/, Done onDone) override { onDone(outcome); }
    void FetchAndActivate(Done /*onDone*/) override {}
    // Activation may follow a completed fetch alone, and no case here has one.
    void Activate(Done /*onDone*/) override { ADD_FAILURE() << "there is nothing to activate"; }
    FetchInfo LastFetch() const override { return info; }
    Values AllValues() const override { return {}; }
  } config;
  using enum FetchInfo::Status;
  const struct {
    TaskOutcome outcome;
    FetchInfo info;
    Lines lines;
  } cases[] = {
      {TaskOutcome::Cancelled, {Pending}, {"Fetch canceled.", "Latest Fetch call still pending."}},
      {TaskOutcome::Faulted, {Failure}, {"Fetch encountered an error."}},
      {TaskOutcome::Faulted,
       {Failure, FetchInfo::Reason::Throttled, {}, platform.clock.now},
       {"Fetch encountered an error.", "Fetch throttled until 2025-03-05 10:00:00"}},
  };
  for (const auto& each : cases) {
    Restart();
    config.outcome = each.outcome;
    config.info = each.info;
    // The client belongs to the world that Restart has just made, and must be there before
    // start-up fetches from it.
    GetWorld().Provide<RemoteConfigClient>(config);
    log.clear();
    FinishStartUp();
    // Leaves the lines about the fetch and drops those of the rest of start-up.
    std::erase_if(log, [](const std::string& line) { return line.find("Fetch") == line.npos; });
    EXPECT_EQ(log, each.lines);
  }
}

}  // namespace
}  // namespace yard
