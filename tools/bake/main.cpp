/*
 * Runs the steps of the bake one after another, from an assets folder into a content folder. The
 * first exception ends the run with a message and a failing exit code.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "bake/BakeJson.h"
#include "bake/art/BakeArt.h"
#include "bake/art/BakeIcon.h"
#include "bake/sound/BakeSounds.h"
#include "bake/tables/BakeTables.h"
#include "bake/tables/BakeTexts.h"

int main(int argc, char** argv) {
  // argc counts the program's name. Four is refused because the theme's folder and the icon's name
  // only make sense together.
  if (argc != 3 && argc != 5) {
    std::fputs("usage: bake ASSETS_FOLDER CONTENT_FOLDER [ICON_THEME_FOLDER ICON_NAME]\n", stderr);
    return EXIT_FAILURE;
  }
  try {
    const std::filesystem::path assets = argv[1];
    const std::filesystem::path content = argv[2];
    // BakeIcon writes icon.png straight into this folder without creating it.
    std::filesystem::create_directories(content);
    std::optional<yard::IconTheme> theme;
    if (argc == 5) theme = yard::IconTheme{.folder = argv[3], .name = argv[4]};

    // What is referred to comes before what refers to it.
    yard::BakeArt(assets, content);
    yard::BakeIcon(assets, content, theme);
    yard::BakeSounds(assets, content);
    yard::CopyJson(assets, content);
    // The checks read the content, so they must follow CopyJson.
    yard::CheckSkeletons(content);
    yard::BakeTexts(assets, content, yard::SupportedLanguages());
    yard::BakeTables(assets, content);
    yard::CheckTemplates(content);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bake: %s\n", error.what());
    return EXIT_FAILURE;
  }
}
