#include "battle/weapons/GhostState.h"

#include "battle/Sides.h"
#include "engine/render/views/SpriteView.h"

namespace yard {

void GhostState::Enter(Object& fighter, float alpha, std::string_view sparedTag) {
  Leave();
  fighter.ForEach<SpriteView>([&](SpriteView& view) {
    Object& object = view.GetObject();
    if (!object.IsActive() || (!sparedTag.empty() && object.tag == sparedTag)) return;
    taken.push_back({view, view.color.a, object.GetLayer()});
    view.color.a *= alpha;
    object.SetLayer(layers::kGhost);
  });
}

void GhostState::Leave() {
  // Backwards, so that an object with two sprites ends on the layer that it began on.
  for (; !taken.empty(); taken.pop_back()) {
    const Taken& last = taken.back();
    if (!last.view) continue;
    last.view->color.a = last.alpha;
    last.view->GetObject().SetLayer(last.layer);
  }
}

}  // namespace yard
