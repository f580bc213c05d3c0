/*
 * Provides three playtest commands: measuring a fighter's gait, playing duels between a bot and
 * the computer, and replaying recorded fights. Each Declare function binds its options to storage
 * and returns a body that runs later with the seed. CLI11 writes the options while parsing, after
 * Declare has returned, so the storage is a shared_ptr that the body captures. A body returns
 * false only when replayed fights differ from their records.
 */
#include <fmt/ranges.h>

#include <CLI/App.hpp>
#include <nlohmann/json.hpp>

#include "playtest/Subcommand.h"
#include "playtest/fight/Duel.h"
#include "playtest/fight/Gait.h"
#include "playtest/fight/RecordedFight.h"
#include "playtest/harness/FilmStrip.h"

namespace yard {
namespace {

constexpr int kFilmPictures = 24;

// Keeps two decimals: 1.2345 becomes 123.45, then 123, then 1.23.
double Rounded(double value) { return std::round(value * 100) / 100; }

SubcommandBody DeclareGait(CLI::App& command) {
  const auto weapon = std::make_shared<int>();
  command.add_option("--weapon", *weapon, "The weapon's id")->required();
  return [weapon](uint64_t seed) {
    const Gait gait = MeasureGait(*weapon, seed);
    PrintResult({{"restHeight", Rounded(gait.restHeight)},
                 {"restDrift", Rounded(gait.restDrift)},
                 {"runRight", Rounded(gait.runRight)},
                 {"runLeft", Rounded(gait.runLeft)},
                 {"jumpHeight", Rounded(gait.jumpHeight)},
                 {"hoverHeight", Rounded(gait.hoverHeight)},
                 {"maxJointGap", Rounded(gait.maxJointGap)}});
    // A measurement has nothing to fail, so this is true whatever the figures.
    return true;
  };
}

struct DuelOptions {
  ArenaSetup setup;
  int rounds = 1;
  std::string film;
  double filmFrom = 2;
  double filmEvery = 0.25;
};

void Print(const DuelRound& round) {
  // The stateHash goes out unrounded, as 16 hex digits in a string, since many JSON readers hold
  // numbers as doubles and would lose its low bits.
  PrintResult({{"winner", round.winner},
               {"endedBy", round.endedBy},
               {"seconds", Rounded(round.seconds)},
               {"damageByLeft", Rounded(round.damageByLeft)},
               {"damageByRight", Rounded(round.damageByRight)},
               {"skillsByLeft", round.skillsByLeft},
               {"skillsByRight", round.skillsByRight},
               {"maxJointGap", Rounded(round.maxJointGap)},
               {"stateHash", fmt::format("{:016x}", round.stateHash)}});
}

void PlayDuel(const DuelOptions& options) {
  Arena arena(options.setup);
  std::vector<Picture> film;
  for (int round = 0; round < options.rounds; ++round) {
    Print(PlayDuelRound(arena, {}, [&](double seconds) {
      if (options.film.empty() || round > 0 || film.size() == kFilmPictures) return;
      // By default the first picture is due at 2 seconds, the next at 2.25 and the 24th at 2 +
      // 0.25 * 23 = 7.75. Each call takes at most one, so pictures that are overdue are made up
      // for over the following calls.
      const double due = options.filmFrom + options.filmEvery * static_cast<double>(film.size());
      if (seconds >= due) film.push_back(arena.session.TakePicture());
    }));
  }
  // The film is empty when none was asked for or when the first round ended before filmFrom, and
  // then no file is written.
  if (!film.empty()) FilmStrip(film).SavePng(options.film);
}

SubcommandBody DeclareDuel(CLI::App& command) {
  const auto options = std::make_shared<DuelOptions>();
  command.add_option("--left", options->setup.left, "The bot's weapon")->required();
  command.add_option("--right", options->setup.right, "The computer's weapon")->required();
  command.add_option("--pet", options->setup.pet, "The pet that both sides carry");
  command.add_option("--map", options->setup.map, "An index into the full list of maps");
  command.add_option("--level", options->setup.level, "Of both sides, from 1 to 8");
  command.add_option("--rounds", options->rounds, "How many to play");
  command.add_option("--film", options->film, "Where to save a film strip of the first round");
  command.add_option("--film-from", options->filmFrom, "The second at which the strip begins");
  command.add_option("--film-every", options->filmEvery, "Seconds between its pictures");
  return [options](uint64_t seed) {
    // The seed arrives only now, and must be in the setup before PlayDuel builds the arena from
    // it.
    options->setup.seed = seed;
    PlayDuel(*options);
    return true;
  };
}

struct FightOptions {
  std::vector<std::string> files;
  bool isToRecord = false;
};

/// Replays each fight and compares it with its record, or records it again.
bool ReplayFights(const FightOptions& options) {
  bool isAsRecorded = true;
  for (const std::string& file : options.files) {
    FightFile fight = ReadFightFile(file);
    std::vector<Figure> now = PlayFight(fight.plan);
    const std::vector<std::string> moved = CompareFigures(fight.figures, now);
    // A fight that matches is left alone, even when recording, so its file is not rewritten.
    if (moved.empty()) continue;
    isAsRecorded = false;
    fmt::print("{} {}:\n  {}\n", file, options.isToRecord ? "changed" : "moved",
               fmt::join(moved, "\n  "));
    // Without recording, the loop still goes on, so one run reports each fight that moved.
    if (!options.isToRecord) continue;
    // Only the figures are replaced; the plan goes back as it was read.
    fight.figures = std::move(now);
    WriteFightFile(file, fight);
  }
  // Recording counts as success even if figures changed.
  return isAsRecorded || options.isToRecord;
}

SubcommandBody DeclareFight(CLI::App& command) {
  const auto options = std::make_shared<FightOptions>();
  command.add_option("files", options->files, "Fight files, of tests/fights/")->required();
  command.add_flag("--record", options->isToRecord, "Writes the new figures into each file");
  // The seed is ignored, as PlayFight is given nothing but the file's plan.
  return [options](uint64_t) { return ReplayFights(*options); };
}

const Subcommand kGait("gait", "Measures one fighter on a flat floor", DeclareGait);
const Subcommand kDuel("duel", "Has a bot fight the computer", DeclareDuel);
const Subcommand kFight("fight", "Replays recorded fights and compares them with their records",
                        DeclareFight);

}  // namespace
}  // namespace yard
