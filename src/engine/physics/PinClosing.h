#pragma once

class b2World;

namespace yard {

/// Draws jointed bodies back together after a step. Box2D stops a fast body at its first impact
/// without a look at its joints, so whatever it is pinned to flies on, and a limb would be seen
/// torn off. Pins that are all but closed, and all velocities, are left as they are.
void CloseOpenPins(b2World& world);

}  // namespace yard
