/*
 * Lists a drawable in its world's Stage from OnEnable until OnDisable, as a raw pointer.
 */
#include "engine/render/views/Drawable.h"

#include "engine/render/views/Stage.h"
#include "engine/scene/World.h"

namespace yard {

void Drawable::OnEnable() { GetWorld().Use<Stage>().drawables.push_back(this); }

void Drawable::OnDisable() { std::erase(GetWorld().Use<Stage>().drawables, this); }

}  // namespace yard
