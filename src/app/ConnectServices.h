#pragma once

namespace yard {

class World;

/// Gives the managers of ads, analytics and reminders their clients, and lets the core call them.
void ConnectServices(World& world);

}  // namespace yard
