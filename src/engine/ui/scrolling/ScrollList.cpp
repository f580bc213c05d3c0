/*
 * Turns scroll positions into cells and back, on top of the strip's endless places. MiddlePlace
 * and PositionOf are inverses that both rest on Lead, and RestNear combines them to choose where a
 * fling, a wheel turn or a stop should end. Reload has to measure the strip before any of them can
 * be used.
 */
#include "engine/ui/scrolling/ScrollList.h"

#include "engine/content/ComponentType.h"

namespace yard {

YARD_COMPONENT(ScrollList)

namespace {

constexpr float kWheelStep = 120;

}  // namespace

void ScrollList::SetSource(ListSource& newSource) {
  source = &newSource;
  Reload();
}

void ScrollList::Reload(float fraction) {
  // An empty range, so every view is taken back while its place still refers to the old strip.
  RecycleOutside(0, -1);
  strip.Measure(source ? source->CellCount() : 0, spacing,
                [this](int index) { return source->CellSize(index); });
  wantedFraction = Clamp01(fraction);
  JumpTo(*wantedFraction * Range());
  if (IsRunning()) ShowCellsInSight();
}

float ScrollList::ScrolledFraction() const {
  return wantedFraction.value_or(Range() > 0 ? Clamp01(Position() / Range()) : 0);
}

void ScrollList::SetVelocity(float velocity) {
  wantedFraction.reset();
  GlideTo(RestNear(Position() + CoastOf(velocity)), velocity);
}

float ScrollList::VelocityToRestOn(int dataIndex, int laps) const {
  if (strip.Count() == 0) return 0;
  const int from = MiddlePlace(Position());
  // The nearest match in the direction of travel. With 5 cells, from place 3 to cell 1 is 3
  // forwards (place 6) or 2 backwards (place 1); whole laps are added after.
  const int cells =
      laps < 0 ? -strip.DataIndex(from - dataIndex) : strip.DataIndex(dataIndex - from);
  return VelocityToCoast(PositionOf(from + cells + laps * strip.Count()) - Position());
}

float ScrollList::Confined(float wanted) const {
  return loop ? wanted : std::clamp(wanted, 0.0f, Range());
}

void ScrollList::OnWheel(float notches) {
  if (strip.Count() == 0) return;
  // Steps count from the destination, so notches during a glide add up.
  const float step = snapping ? strip.Size(MiddlePlace(Destination())) + spacing : kWheelStep;
  GlideTo(RestNear(Destination() + notches * step));
}

void ScrollList::OnRest() {
  if (strip.Count() == 0) return;
  // Snapping may have been switched on, or the view resized, on the way.
  const float rest = RestNear(Position());
  // Glides on without reporting, as the list is not yet at rest on its cell.
  if (std::abs(rest - Position()) > 1) return GlideTo(rest);

  const int dataIndex = strip.DataIndex(MiddlePlace(rest));
  if (loop) {
    // Back into the first lap, so that the position never grows too large to be exact.
    const int laps = (MiddlePlace(rest) - dataIndex) / strip.Count();
    // Places and position shift by the same whole laps, so the same views stay in sight: at place
    // 12 of 5 cells, both go back two laps, to place 2.
    for (ShownCell& cell : shown) cell.place -= laps * strip.Count();
    JumpTo(rest - static_cast<float>(laps) * strip.Lap());
  }
  if (snapping && onRested) onRested(dataIndex);
}

float ScrollList::Range() const {
  return loop ? strip.Lap() : std::max(0.0f, strip.Length() + 2 * padding - ViewLength());
}

float ScrollList::Lead() const {
  if (loop) return strip.Middle(0) - ViewLength() / 2;
  // A strip of 60 in a view of 100 gives -20, which leaves 20 free on either side.
  return centered && Range() == 0 ? (strip.Length() - ViewLength()) / 2 : -padding;
}

int ScrollList::MiddlePlace(float at) const {
  const int place = strip.PlaceAt(at + Lead() + ViewLength() / 2);
  return loop ? place : std::clamp(place, 0, strip.Count() - 1);
}

float ScrollList::PositionOf(int place) const {
  return strip.Middle(place) - ViewLength() / 2 - Lead();
}

float ScrollList::RestNear(float wanted) const {
  // Confining comes last, so near the ends of a list that does not loop, a snapped cell may stop
  // short of the middle.
  return Confined(snapping && strip.Count() > 0 ? PositionOf(MiddlePlace(wanted)) : wanted);
}

}  // namespace yard
