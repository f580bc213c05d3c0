#pragma once

namespace yard {

class Object;
class Template;

/// Leaves `effect`, if there is one, where a projectile is, on the side of its hit box's owner.
void BurstFrom(const Object& projectile, const Template* effect);

}  // namespace yard
