#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "playtest/Subcommand.h"
#include "playtest/gallery/Gallery.h"

namespace yard {
namespace {

struct Arguments {
  std::string folder;
  std::string language = "English";
  std::pair<int, int> size{1280, 720};
  std::vector<std::string> only;
};

bool TakeShots(const Arguments& arguments, uint64_t seed) {
  const auto language = EnumFromName<SystemLanguage>(arguments.language);
  if (!language) throw PlaytestFailure("{} is not a language", arguments.language);
  const Vec2 size{static_cast<float>(arguments.size.first),
                  static_cast<float>(arguments.size.second)};

  std::vector<std::string> names = arguments.only;
  if (names.empty()) {
    for (const auto& shot : Shot::All()) names.emplace_back(shot.first);
  }

  Gallery::Faults faults;
  std::map<std::string, std::string> failedShots;
  for (const std::string& name : names) {
    try {
      Gallery gallery({arguments.folder, *language, size}, seed, faults);
      Shot::Named(name)(gallery);
    } catch (const std::exception& error) {
      failedShots[name] = error.what();
    }
  }
  PrintResult({{"missingGlyphs", faults.missingGlyphs},
               {"overflowingLabels", faults.overflowingLabels},
               {"missingTexts", faults.missingTexts},
               {"failedShots", failedShots}});
  return failedShots.empty();
}

SubcommandBody Declare(CLI::App& command) {
  const auto arguments = std::make_shared<Arguments>();
  command.add_option("folder", arguments->folder, "Where the pictures go")->required();
  command.add_option("--language", arguments->language, "Such as Thai");
  command.add_option("--size", arguments->size, "WxH, in pixels")->delimiter('x');
  command.add_option("--only", arguments->only, "Takes only these shots");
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
