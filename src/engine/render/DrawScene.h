#pragma once

namespace yard {

class Painter;
class World;

/// Draws the world's drawables through its camera; without a camera, nothing. Call it between the
/// painter's BeginFrame and EndFrame. The painter's view is left as it was.
void DrawScene(World& world, Painter& painter);

}  // namespace yard
