/*
 * Sets up a session for one shot, and at each stop keeps a picture if there is a keeper and checks
 * the labels on screen. Faults go into sets owned by the caller, so galleries can share them and a
 * repeated fault is listed once.
 */
#include "playtest/gallery/Gallery.h"

#include "engine/render/Picture.h"
#include "engine/scene/World.h"
#include "engine/ui/graphics/Label.h"

namespace yard {

Gallery::Gallery(const Options& options, uint64_t seed, Faults& faults)
    : session(seed), keep(options.keep), faults(faults) {
  session.platform.device.language = options.language;
  session.Resize(options.size);
}

void Gallery::Take(std::string_view name, double seconds) {
  session.Wait(seconds);
  if (keep) Keep(name, session.TakePicture());

  const LabelFaults found = LabelFaults::Find(session.GetWorld());
  faults.missingGlyphs.insert(found.missingGlyphs.begin(), found.missingGlyphs.end());
  faults.overflowingLabels.insert(found.overflowing.begin(), found.overflowing.end());
  session.GetWorld().ForEachActive<Label>([&](const Label& label) {
    // A label that still shows its key found no text to replace it.
    if (label.text.starts_with("#localize_")) faults.missingTexts.insert(label.text);
  });
}

Gallery::Keeper Gallery::SaveTo(const std::filesystem::path& folder) {
  // Copies the folder, because the keeper can outlive the argument.
  return [folder](std::string_view name, const Picture& picture) {
    picture.SavePng(folder / fmt::format("{}.png", name));
  };
}

void Gallery::Keep(std::string_view name, const Picture& picture) const {
  if (keep) keep(name, picture);
}

}  // namespace yard
