/*
 * Looks the bus up afresh on each call and keeps no pointer to it; a registration wraps its
 * callback in a new shared pointer, whose address identifies that listener.
 */
#include "core/events/EventDispatcherExtension.h"

#include "core/events/EventDispatcher.h"

namespace yard {

void detail::RegisterCallback(Component& owner, EventID eventID, EventCallback callback) {
  if (EventDispatcher* bus = EventDispatcher::TryInstance()) {
    bus->RegisterListener(eventID, std::make_shared<EventCallback>(std::move(callback)), owner);
  }
}

void PostEvent(Component& sender, EventID eventID, EventValue param) {
  if (EventDispatcher* bus = EventDispatcher::TryInstance()) bus->PostEvent(eventID, sender, param);
}

}  // namespace yard
