#include "services/ads/Slideshow.h"

#include "core/DataSceneManager.h"
#include "engine/content/ComponentType.h"

namespace yard {
namespace {

/// How many slides have been shown in this run, by the slideshow's name.
struct SlidesShown {
  std::map<std::string, size_t> counts;
};

/// Whether the slide holds for the controls that the player has now.
bool Holds(const Object& slide) {
  const ControlsTip* tip = slide.Get<ControlsTip>();
  return !tip || tip->hands == DataSceneManager::Instance().settingHandPlay;
}

}  // namespace

YARD_COMPONENT(Slideshow)
YARD_COMPONENT(ControlsTip)

void Slideshow::ShowNext() {
  const std::vector<Object*>& slides = GetObject().Children();
  size_t& count = GetWorld().Use<SlidesShown>().counts[GetObject().name];
  shown = {};
  for (size_t tried = 0; tried < slides.size() && !shown; ++tried) {
    Object* slide = slides[count++ % slides.size()];
    if (Holds(*slide)) shown = *slide;
  }
  for (Object* slide : slides) slide->SetActive(slide == shown.Get());
  shownFor = 0;
}

void Slideshow::OnFrame() {
  shownFor += Time().realFrameTime;
  // A tip that no longer holds, as after a change of controls in the pause window, goes at once.
  if ((secondsEach > 0 && shownFor >= secondsEach) || (shown && !Holds(*shown))) ShowNext();
}

void Slideshow::CheckContent() const {
  if (GetObject().Children().empty()) throw ContentError("there are no slides");
}

}  // namespace yard
