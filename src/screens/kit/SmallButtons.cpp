/*
 * Steps through a list of looks or line shapes, one per press, and starts over after the last.
 */
#include "screens/kit/SmallButtons.h"

#include "engine/content/ComponentType.h"

namespace yard {
namespace {

template <class T>
const T& Advance(size_t& index, const std::vector<T>& cycle) {
  // Steps before reading: from index 0, three entries come as 1, 2, 0. The list must not be empty,
  // which both callers check.
  index = (index + 1) % cycle.size();
  return cycle[index];
}

}  // namespace

YARD_COMPONENT(ButtonEvent)
YARD_COMPONENT(Mesh_ButtonEvent)
YARD_COMPONENT(BaseButton)
YARD_COMPONENT(TestCompression)

void ButtonEvent::ButtonPressed() {
  if (materials.empty()) return;
  const Material& material = Advance(index, materials);
  rend->sprite = material.sprite;
  rend->color = material.color;
}

void Mesh_ButtonEvent::OnStart() {
  // ButtonPressed needs theTarget, which is set here.
  theTarget = initialObject;
  initialMesh = theTarget->Require<LineView>().points;
}

void Mesh_ButtonEvent::ButtonPressed() {
  if (!meshes.empty()) theTarget->Require<LineView>().points = Advance(index, meshes);
}

}  // namespace yard
