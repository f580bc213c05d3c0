/*
 * Reads, writes and compares fight files. ReadFightFile splits each line into words: one that
 * starts with a digit becomes a Figure, and any other is kept as it is in the heading after
 * ReadSetting has taken its words. WriteFightFile puts out the heading and then the figures, so
 * recording again loses no setting or comment. CompareFigures matches two lists by round, side and
 * name. A bad line ends the reading with a PlaytestFailure that carries the file and line number.
 */
#include "playtest/fight/FightRecord.h"

#include <cctype>
#include <charconv>
#include <fstream>
#include <map>
#include <sstream>

#include "playtest/harness/Session.h"

namespace yard {
namespace {

namespace fs = std::filesystem;

const std::map<std::string, ModePlay, std::less<>> kModes{
    {"story", ModePlay::StoryMode},
    {"two-player", ModePlay::TwoPlayer},
    {"survival", ModePlay::Survival},
};

std::vector<std::string> Words(const std::string& line) {
  // Cuts the line at the first '#'. Without one, find gives npos and substr takes the whole line.
  // A line with nothing but a comment gives no words.
  std::istringstream stream(line.substr(0, line.find('#')));
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

template <class T>
T Number(const std::string& word) {
  T value{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // from_chars stops at the first character that does not fit, so `end` must also have reached the
  // end of the word. "12x" parses as 12 and is refused, as is "1.5" read as an int.
  if (error != std::errc() || end != word.data() + word.size()) {
    throw PlaytestFailure("\"{}\" is not a number", word);
  }
  return value;
}

void ReadSetting(const std::vector<std::string>& words, FightPlan& plan) {
  const std::string& key = words[0];
  // The count leaves out the key itself: `round` expects 2, which makes three words.
  const auto expect = [&](size_t count) {
    if (words.size() != count + 1) throw PlaytestFailure("{} takes {} words", key, count);
  };
  if (key == "mode") {
    expect(1);
    const auto found = kModes.find(words[1]);
    if (found == kModes.end()) throw PlaytestFailure("there is no mode {}", words[1]);
    plan.setup.mode = found->second;
  } else if (key == "round") {
    expect(2);
    plan.rounds.emplace_back(words[1], words[2]);
  } else if (key == "seed") {
    expect(1);
    plan.setup.seed = Number<uint64_t>(words[1]);
  } else if (key == "level" || key == "map" || key == "pet") {
    expect(1);
    int& field = key == "level" ? plan.setup.level : key == "map" ? plan.setup.map : plan.setup.pet;
    field = Number<int>(words[1]);
  } else if (key == "longest") {
    expect(1);
    plan.longestRound = Number<double>(words[1]);
  } else {
    throw PlaytestFailure("unknown word {}", key);
  }
}

// Unlike in Number, a value that does not parse is no error, since figures also hold words such as
// "left". An empty string gives nullopt too.
std::optional<double> AsNumber(const std::string& value) {
  double number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
  return number;
}

std::string Key(const Figure& figure) {
  return fmt::format("{} {} {}", figure.round, figure.side, figure.name);
}

}  // namespace

FightFile ReadFightFile(const fs::path& file) {
  std::ifstream stream(file);
  if (!stream) throw PlaytestFailure("cannot read {}", file.string());
  FightFile fight;
  int lineNumber = 0;
  for (std::string line; std::getline(stream, line);) {
    ++lineNumber;
    try {
      const std::vector<std::string> words = Words(line);
      // A leading digit is all that tells a figure from a setting, so no setting's key may begin
      // with one. The cast is needed because isdigit is undefined for a negative char.
      const bool isFigure = !words.empty() && std::isdigit(static_cast<unsigned char>(words[0][0]));
      if (isFigure) {
        if (words.size() != 4) throw PlaytestFailure("a figure is ROUND SIDE NAME VALUE");
        fight.figures.push_back({Number<int>(words[0]), words[1], words[2], words[3]});
        continue;
      }
      // After the first figure even a blank line or a comment is refused, since the heading is
      // written back ahead of the figures and could not keep its place.
      if (!fight.figures.empty()) throw PlaytestFailure("settings come before the figures");
      if (!words.empty()) ReadSetting(words, fight.plan);
      fight.heading.push_back(line);
    } catch (const PlaytestFailure& failure) {
      throw PlaytestFailure("{}:{}: {}", file.string(), lineNumber, failure.what());
    }
  }
  if (fight.plan.rounds.empty()) throw PlaytestFailure("{} has no round", file.string());
  return fight;
}

void WriteFightFile(const fs::path& file, const FightFile& fight) {
  std::ofstream stream(file);
  for (const std::string& line : fight.heading) stream << line << '\n';
  for (const Figure& figure : fight.figures) {
    stream << fmt::format("{} {} {} {}\n", figure.round, figure.side, figure.name, figure.value);
  }
  // One check is enough for the whole file: a failed open or write leaves the stream in a failed
  // state, which still shows after the flush.
  if (!stream.flush()) throw PlaytestFailure("cannot write {}", file.string());
}

std::vector<std::string> CompareFigures(const std::vector<Figure>& recorded,
                                        const std::vector<Figure>& now) {
  std::map<std::string, std::pair<std::string, std::string>> both;
  std::vector<std::string> lines;
  // A figure that came twice would hide one of the two.
  const auto gather = [&](const std::vector<Figure>& figures, bool isNow, const char* which) {
    for (const Figure& figure : figures) {
      std::string& value = isNow ? both[Key(figure)].second : both[Key(figure)].first;
      if (!value.empty()) lines.push_back(fmt::format("{}: twice in {}", Key(figure), which));
      value = figure.value;
    }
  };
  gather(recorded, false, "the record");
  gather(now, true, "the replay");
  // Keys come in text order, so round 10 is listed before round 2. An empty half is taken to mean
  // that the figure is in only one of the lists.
  for (const auto& [key, values] : both) {
    const auto& [before, after] = values;
    if (before == after) continue;
    const auto from = AsNumber(before);
    const auto to = AsNumber(after);
    // Only when both are numbers: 80.00 and then 72.50 adds " -7.50", while "left" and then
    // "right" adds nothing.
    const std::string change = from && to ? fmt::format(" {:+.2f}", *to - *from) : "";
    lines.push_back(fmt::format("{}: recorded {}, now {}{}", key, before.empty() ? "none" : before,
                                after.empty() ? "none" : after, change));
  }
  return lines;
}

}  // namespace yard
