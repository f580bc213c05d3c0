/*
 * Walks the tree of objects under a canvas to arrange, draw and search it. Arranging hands each
 * rectangle down from parent to child and stores it in the elements; drawing and searching read
 * those areas, so they are as fresh as the last arrangement. Children are drawn in order and
 * searched in reverse, so that what is drawn last is found first.
 */
#include "engine/ui/Canvas.h"

#include "engine/content/ComponentType.h"
#include "engine/ui/Brush.h"
#include "engine/ui/Interface.h"
#include "engine/ui/layout/UiRect.h"

namespace yard {

YARD_COMPONENT(Canvas)

namespace {

void DrawTree(const Object& object, Brush brush) {
  const UiElement* mask = nullptr;
  // All elements restyle the brush before any of them draws, so their order on the object does not
  // decide who is tinted. The brush is a copy, which keeps the change from the object's siblings.
  ForEachElement(object, [&](const UiElement& element) {
    element.Restyle(brush);
    if (element.Clips()) mask = &element;
  });
  // Leaves out the children too: a collapsed matrix stays collapsed in every product below it.
  // Returning before PushClip keeps the pushes and pops paired.
  if (brush.paint.tint.a <= 0 || brush.at.Determinant() == 0) return;

  ForEachElement(object,
                 [&](const UiElement& element) { element.Guard([&] { element.Draw(brush); }); });
  // The object's own elements are drawn by now, so the clip cuts its children only.
  if (mask) brush.painter.PushClip(brush.at.Around(mask->Area()));
  for (const Object* child : object.Children()) {
    if (!child->IsActive()) continue;
    const Pose& pose = child->LocalPose();
    const Affine at = brush.at * Affine::From(pose.position, pose.rotation, pose.scale);
    DrawTree(*child, {brush.painter, at, brush.paint});
  }
  if (mask) brush.painter.PopClip();
}

UiElement* FindInTree(const Object& object, Vec2 point,
                      FunctionRef<bool(const UiElement&)> wanted) {
  if (!object.IsActive()) return nullptr;
  bool isClippedAway = false;
  UiElement* own = nullptr;
  ForEachElement(object, [&](UiElement& element) {
    // As in drawing, a clip rules out the children but not the object's own elements. Of those the
    // last wanted one wins, being drawn over the others.
    if (element.Clips() && !element.Contains(point)) isClippedAway = true;
    if (wanted(element)) own = &element;
  });
  const std::vector<Object*>& children = object.Children();
  for (auto child = children.rbegin(); !isClippedAway && child != children.rend(); ++child) {
    if (UiElement* found = FindInTree(**child, point, wanted)) return found;
  }
  return own;
}

}  // namespace

void Canvas::CheckContent() const {
  const Object* parent = GetObject().Parent();
  if (parent && parent->GetInParents<Canvas>()) throw ContentError("a canvas inside a canvas");
}

void Canvas::Draw(Painter& painter) const {
  DrawTree(GetObject(), {painter, GetObject().Matrix(), {}});
}

UiElement* Canvas::FindFromFront(Vec2 point, FunctionRef<bool(const UiElement&)> wanted) const {
  return FindInTree(GetObject(), point, wanted);
}

void Canvas::OnEnable() { GetWorld().Use<Interface>().Add(*this); }
void Canvas::OnDisable() { GetWorld().Use<Interface>().Remove(*this); }

void Canvas::ArrangeTree(Object& object, Rect area) {
  if (!object.IsActive()) return;
  // Without a UiRect the parent's area passes through unchanged, to the object's elements and to
  // its children.
  if (auto* rect = object.Get<UiRect>()) area = rect->Place(area);
  ForEachElement(object, [&](UiElement& element) {
    // Set before the hook, so that OnArrange can read the new area.
    element.area = area;
    element.Guard([&] { element.OnArrange(); });
  });
  // NOLINTNEXTLINE(modernize-loop-convert): filling a list's cells may add objects anywhere.
  for (size_t i = 0; i < object.Children().size(); ++i) ArrangeTree(*object.Children()[i], area);
}

}  // namespace yard
