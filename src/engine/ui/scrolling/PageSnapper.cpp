#include "engine/ui/scrolling/PageSnapper.h"

#include "engine/content/ComponentType.h"
#include "engine/ui/layout/UiRect.h"

namespace yard {

YARD_COMPONENT(PageSnapper)

namespace {

/// Turns a page of the reference width in under half a second.
constexpr float kPageDeceleration = 12000;
/// A drag that ends faster than this turns the page, however short it was.
constexpr float kFlickSpeed = 300;

}  // namespace

PageSnapper::PageSnapper() { deceleration = kPageDeceleration; }

void PageSnapper::SetStartingPage(int index) {
  page = startingPage = index;
  pageWidth = 0;
}

int PageSnapper::PageCount() const { return CountLaidOutChildren(GetObject()); }

void PageSnapper::TurnTo(int index, float velocity) {
  page = Existing(index);
  GlideTo(static_cast<float>(page) * pageWidth, velocity);
}

void PageSnapper::OnCreate() {
  if (previousButton) previousButton->AddListener([self = Handle(this)] { self->Previous(); });
  if (nextButton) nextButton->AddListener([self = Handle(this)] { self->Next(); });
}

void PageSnapper::OnEnable() {
  Scroller::OnEnable();
  SetStartingPage(startingPage);
}

void PageSnapper::OnArrange() {
  if (pageWidth != ViewLength()) {
    pageWidth = ViewLength();
    page = Existing(page);
    JumpTo(static_cast<float>(page) * pageWidth);
  }
  float start = -Position();
  ForEachLaidOutChild(GetObject(), [&](UiRect& child) {
    child.SetSlot(Slice(start, pageWidth));
    start += pageWidth;
  });
  if (previousButton) previousButton->GetObject().SetActive(page > 0);
  if (nextButton) nextButton->GetObject().SetActive(page < PageCount() - 1);
}

float PageSnapper::Confined(float wanted) const {
  return std::clamp(wanted, 0.0f, static_cast<float>(Existing(PageCount())) * pageWidth);
}

void PageSnapper::OnFling(float velocity) {
  if (pageWidth <= 0) return;
  const float pages = Position() / pageWidth;
  float target = std::round(pages);
  if (velocity > kFlickSpeed) target = std::ceil(pages);
  if (velocity < -kFlickSpeed) target = std::floor(pages);
  TurnTo(static_cast<int>(target), velocity);
}

void PageSnapper::OnWheel(float notches) {
  // A touchpad sends a stream of small turns: they add up, but not while a page is on its way.
  if (std::abs(Destination() - Position()) > pageWidth / 4) return;
  wheelNotches += notches;
  if (std::abs(wheelNotches) >= 1) TurnTo(page + (std::exchange(wheelNotches, 0.0f) > 0 ? 1 : -1));
}

}  // namespace yard
