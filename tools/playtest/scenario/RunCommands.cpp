// Starting and stopping the game, and the world around it.

#include "core/NameConstants.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "playtest/scenario/Scenario.h"

namespace yard {
namespace {

// 16 * 1024 * 1024 = 16,777,216 bytes, the limit that `profile` hands to ReadWholeFile.
constexpr size_t kMaxProfileBytes = size_t{16} << 20;

const Command kStart("start", "[TEST-SCENE]: the game, or a scene of tests/content/",
                     [](Playthrough& play, Words& words) {
                       // The end has to be tested first, since Text throws when no word is left.
                       words.IsAtEnd() ? play.session.Start()
                                       : play.session.StartTestScene(words.Text());
                     });

// PlayScenario quits by itself after the last line if the session is still running, so a scenario
// needs this only when more is to follow, such as a check of the save.
const Command kQuit("quit", "closes the window",
                    [](Playthrough& play, Words&) { play.session.Quit(); });

const Command kRestart("restart", "quits and starts again on the same save",
                       [](Playthrough& play, Words&) { play.session.Restart(); });

const Command kMinimise("minimise", "pauses the application",
                        [](Playthrough& play, Words&) { play.session.Minimise(); });

const Command kRestore("restore", "ends the pause",
                       [](Playthrough& play, Words&) { play.session.Restore(); });

const Command kSize("size", "WIDTH HEIGHT: of the screen, in pixels",
                    [](Playthrough& play, Words& words) {
                      // Braced values are read from left to right, so the width is the first word
                      // and the height the second; plain arguments would not promise that order.
                      play.session.Resize({words.Number(), words.Number()});
                    });

const Command kProfile("profile", "FILE: before the start, the saved profile's text",
                       [](Playthrough& play, Words& words) {
                         const std::filesystem::path file = play.folder / words.Text();
                         const std::optional<std::string> text =
                             ReadWholeFile(file, kMaxProfileBytes);
                         if (!text) throw PlaytestFailure("{} cannot be read", file.string());
                         // Stored under the key that StoredOrNew looks at, so a later `given` or
                         // `give` builds on this profile. The text is not parsed here, so a
                         // malformed one does not fail at this line.
                         play.session.GetPreferences().SetString(NameConstants::UserData, *text);
                       });

const Command kPreference("preference", "KEY INTEGER | KEY text TEXT: sets it",
                          [](Playthrough& play, Words& words) {
                            Preferences& preferences = play.session.GetPreferences();
                            const std::string key = words.Text();
                            // The two forms store different types: `KEY 5` a number, `KEY text 5`
                            // a string. The expectation of the same name makes the same
                            // distinction, so check with the form used here.
                            if (words.Take("text")) {
                              preferences.SetString(key, words.Text());
                            } else {
                              preferences.SetInt(key, words.Integer());
                            }
                          });

const Command kLanguage("language", "NAME: the device's, such as Thai",
                        [](Playthrough& play, Words& words) {
                          const std::string name = words.Text();
                          const auto language = EnumFromName<SystemLanguage>(name);
                          // An unknown name fails before the device's language is touched.
                          if (!language) throw PlaytestFailure("{} is not a language", name);
                          play.session.platform.device.language = *language;
                        });

const Command kOffline("offline", "cuts the network", [](Playthrough& play, Words&) {
  play.session.platform.device.isOnline = false;
});

const Command kOnline("online", "brings the network back", [](Playthrough& play, Words&) {
  play.session.platform.device.isOnline = true;
});

const Command kSkip("skip", "HOURS: moves the calendar on without running a frame",
                    [](Playthrough& play, Words& words) {
                      const std::chrono::duration<double, std::chrono::hours::period> hours(
                          words.Number());
                      // The clock counts in whole ticks, so a fraction of hours has to be rounded
                      // to them: 1.5 hours moves it on by 5400 seconds.
                      play.session.platform.clock.now +=
                          std::chrono::round<UtcTime::duration>(hours);
                    });

const Command kPicture("picture", "FILE.png", [](Playthrough& play, Words& words) {
  play.session.TakePicture().SavePng(play.output / words.Text());
});

const Command kFilm("film", "FILE.png SECONDS PICTURES: runs on, and lays the pictures out in rows",
                    [](Playthrough& play, Words& words) {
                      // Each word is taken in its own statement, which keeps the order of the help
                      // text, and all of them before the film runs.
                      const std::string file = words.Text();
                      const float seconds = words.Number();
                      const int count = words.Integer();
                      // Zero and negative counts parse as integers, so they are refused here.
                      if (count < 1) throw PlaytestFailure("a film needs a picture");
                      play.session.TakeFilm(seconds, count).SavePng(play.output / file);
                    });

}  // namespace
}  // namespace yard
