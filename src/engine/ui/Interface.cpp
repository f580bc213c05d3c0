/*
 * Keeps the canvases arranged, drawn and supplied with input, and converts between the window and
 * the interface's space. Arrange sorts the canvases from back to front; drawing follows that order
 * and searching goes against it. OnInput arranges before the first event and again after each one
 * that is not a move, because the router's hit tests read the stored rectangles.
 */
#include "engine/ui/Interface.h"

#include <tuple>

#include "engine/render/Painter.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/UiRect.h"

namespace yard {

Interface::Interface(World& world) : input(world.Use<Input>()), router(*this, input) {}

void Interface::Draw(Painter& painter) {
  // Tweens and late hooks may have moved things since the frame's own arrangement.
  Arrange();
  painter.SetView(Area());
  for (const Canvas* canvas : canvases) canvas->Draw(painter);
}

void Interface::Arrange() {
  // Code that runs during the arrangement may call this again. The inner call returns at once,
  // since sorting the list there would upset the loop below.
  if (std::exchange(isArranging, true)) return;
  std::sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
    // The sequence number breaks ties, as std::sort does not keep equal elements in order; the
    // higher one is in front.
    return std::tuple(a->sortOrder, a->Sequence()) < std::tuple(b->sortOrder, b->Sequence());
  });
  // NOLINTNEXTLINE(modernize-loop-convert): filling a list's cells runs the game's code.
  for (size_t i = 0; i < canvases.size(); ++i) canvases[i]->Arrange(Area());
  isArranging = false;
}

float Interface::UnitsPerWindowUnit() const {
  const Vec2 window = input.WindowSize();
  // The larger ratio makes the whole reference size fit. A window of 1000 by 1000 gives 1.28 and
  // 0.72, so 1.28 is used and the area is 1280 by 1280.
  return std::max(kReferenceSize.x / window.x, kReferenceSize.y / window.y);
}

Rect Interface::Area() const {
  return Rect::FromCenter({}, input.WindowSize() * UnitsPerWindowUnit());
}

Vec2 Interface::FromWindow(Vec2 windowPoint) const {
  // In a window of 2560 by 1440 a unit is half, so the point (0, 0) becomes (-1280, 720) after the
  // flip and then (-640, 360).
  return (windowPoint - input.WindowSize() / 2) * Vec2{1, -1} * UnitsPerWindowUnit();
}

Rect Interface::WindowRect(const Object& object) const {
  const auto* rect = object.GetInParents<UiRect>();
  // The inverse of FromWindow; the two must change together.
  const Affine toWindow =
      Affine::From(input.WindowSize() / 2, 0, Vec2{1, -1} / UnitsPerWindowUnit());
  return (toWindow * object.Matrix()).Around(rect ? rect->Area() : Area());
}

Object* Interface::ObjectAt(Vec2 windowPoint) const {
  const UiElement* element = ElementAt(FromWindow(windowPoint));
  return element ? &element->GetObject() : nullptr;
}

UiElement* Interface::ElementAt(Vec2 point) const {
  return FindFromFront(point, [&](const UiElement& element) {
    return element.CatchesPointer() && element.Contains(point);
  });
}

bool Interface::IsCovered(const UiElement& element, Vec2 point) const {
  const UiElement* first = FindFromFront(point, [&](const UiElement& other) {
    // The element itself ends the search even if it catches no pointer, so whatever else is found
    // lies in front of it.
    return &other == &element || (other.CatchesPointer() && other.Contains(point));
  });
  // Something in front that belongs to the element's own tree does not cover it. Finding nothing
  // counts as covered, as when the element is clipped away at this point.
  return !first || !first->GetObject().IsWithin(element.GetObject());
}

UiElement* Interface::FindFromFront(Vec2 point, FunctionRef<bool(const UiElement&)> wanted) const {
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    if (UiElement* found = (*canvas)->FindFromFront(point, wanted)) return found;
  }
  return nullptr;
}

void Interface::OnInput() {
  Arrange();
  for (const InputEvent& event : input.Events()) {
    router.Route(event);
    // What this event has opened or closed must be in place for the next.
    if (event.kind != InputEvent::Kind::Move) Arrange();
  }
  router.Update();
}

void Interface::Add(Canvas& canvas) { canvases.push_back(&canvas); }
void Interface::Remove(Canvas& canvas) { std::erase(canvases, &canvas); }

}  // namespace yard
