/*
 * Runs the chosen shots, or all of them, and prints what went wrong as JSON. Declare binds the
 * command line to Arguments and returns a body that hands them to TakeShots, which plays each shot
 * in a fresh Gallery. Pictures are either saved as they are or, when recording, passed to
 * References, after which references that no shot took can be removed.
 */
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "playtest/Subcommand.h"
#include "playtest/gallery/Gallery.h"
#include "playtest/gallery/References.h"

namespace yard {
namespace {

namespace fs = std::filesystem;

struct Arguments {
  std::string folder;
  std::string language = "English";
  std::pair<int, int> size{1280, 720};
  std::vector<std::string> only;
  bool record = false;
};

/// The references that no picture of a whole gallery is.
std::vector<std::string> RemoveUntaken(const fs::path& folder, const std::set<std::string>& taken) {
  std::vector<std::string> removed;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().stem();
    if (entry.path().extension() != ".png" || taken.contains(name)) continue;
    fs::remove(entry.path());
    removed.push_back(name);
  }
  // A directory is listed in no set order, so the names are sorted to keep the output steady.
  std::sort(removed.begin(), removed.end());
  return removed;
}

bool TakeShots(const Arguments& arguments, uint64_t seed) {
  const auto language = EnumFromName<SystemLanguage>(arguments.language);
  if (!language) throw PlaytestFailure("{} is not a language", arguments.language);
  if (arguments.record && seed != References::kSeed) {
    throw PlaytestFailure("the references are taken with seed {}", References::kSeed);
  }
  const Vec2 size{static_cast<float>(arguments.size.first),
                  static_cast<float>(arguments.size.second)};

  std::vector<std::string> names = arguments.only;
  if (names.empty()) {
    for (const auto& shot : Shot::All()) names.emplace_back(shot.first);
  }

  const References references(arguments.folder);
  std::set<std::string> taken;
  std::vector<std::string> recorded;
  Gallery::Keeper keep = Gallery::SaveTo(arguments.folder);
  if (arguments.record) {
    fs::create_directories(arguments.folder);
    // Notes every picture as taken, but as recorded only when Record returns true. A reference
    // left as it was thus still counts as taken and is not removed.
    keep = [&](std::string_view name, const Picture& picture) {
      taken.emplace(name);
      if (references.Record(name, picture)) recorded.emplace_back(name);
    };
  }

  Gallery::Faults faults;
  std::map<std::string, std::string> failedShots;
  for (const std::string& name : names) {
    // A shot that throws is noted with its message and the rest still run. Label faults it found
    // before that stay in the result.
    try {
      Gallery gallery({keep, *language, size}, seed, faults);
      Shot::Named(name)(gallery);
    } catch (const std::exception& error) {
      failedShots[name] = error.what();
    }
  }
  nlohmann::ordered_json result{{"missingGlyphs", faults.missingGlyphs},
                                {"overflowingLabels", faults.overflowingLabels},
                                {"missingTexts", faults.missingTexts},
                                {"failedShots", failedShots}};
  if (arguments.record) {
    result["recorded"] = recorded;
    // After a partial or failed run, a picture may be absent only because its shot did not finish,
    // so nothing is removed then.
    const bool whole = arguments.only.empty() && failedShots.empty();
    result["removed"] = whole ? RemoveUntaken(arguments.folder, taken) : std::vector<std::string>{};
  }
  PrintResult(result);
  // Label faults are printed but do not fail the command; only failed shots do.
  return failedShots.empty();
}

SubcommandBody Declare(CLI::App& command) {
  // Shared with the returned body, because the options write into these fields after Declare has
  // returned.
  const auto arguments = std::make_shared<Arguments>();
  command.add_option("folder", arguments->folder, "Where the pictures go")->required();
  auto* language = command.add_option("--language", arguments->language, "Such as Thai");
  auto* size = command.add_option("--size", arguments->size, "WxH, in pixels")->delimiter('x');
  command.add_option("--only", arguments->only, "Takes only these shots");
  // Shutting out the language and size options holds the references to the defaults, English at
  // 1280 by 720.
  command
      .add_flag("--record", arguments->record,
                "Makes the pictures, shrunk, the references in the folder, but for those that are "
                "the same but for noise, and removes those that no shot takes")
      ->excludes(language, size);
  std::string footer = "Shots:";
  for (const auto& [name, shot] : Shot::All()) {
    footer += fmt::format("\n  {:<12}{}", name, shot.help);
  }
  command.footer(footer);
  return [arguments](uint64_t seed) { return TakeShots(*arguments, seed); };
}

const Subcommand kGallery("gallery", "Takes a picture of every screen, map and item", Declare);

}  // namespace

}  // namespace yard
