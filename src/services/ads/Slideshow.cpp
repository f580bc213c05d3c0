#include "services/ads/Slideshow.h"

#include "engine/content/ComponentType.h"

namespace yard {
namespace {

/// How many slides have been shown in this run, by the slideshow's name.
struct SlidesShown {
  std::map<std::string, size_t> counts;
};

}  // namespace

YARD_COMPONENT(Slideshow)

void Slideshow::ShowNext() {
  const std::vector<Object*>& slides = GetObject().Children();
  size_t& count = GetWorld().Use<SlidesShown>().counts[GetObject().name];
  const Object* next = slides[count++ % slides.size()];
  for (Object* slide : slides) slide->SetActive(slide == next);
  shownFor = 0;
}

void Slideshow::OnFrame() {
  shownFor += Time().realFrameTime;
  if (secondsEach > 0 && shownFor >= secondsEach) ShowNext();
}

void Slideshow::CheckContent() const {
  if (GetObject().Children().empty()) throw ContentError("there are no slides");
}

}  // namespace yard
