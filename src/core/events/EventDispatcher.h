#pragma once

#include <map>

#include "core/SingletonMonoDontDestroy.h"
#include "core/events/EventDispatcherExtension.h"

namespace yard {

/// The event bus. Components use it through EventDispatcherExtension.h.
class EventDispatcher : public SingletonMonoDontDestroy<EventDispatcher> {
 public:
  YARD_FIELDS(EventDispatcher, Component)

  /// A listener is known by its address, so that it can be removed.
  using Listener = std::shared_ptr<const EventCallback>;

  /// The listener is called for as long as `owner` exists, switched on or not.
  void RegisterListener(EventID eventID, Listener callback, Component& owner);
  /// Calls the listeners that the event has now, in order. One that throws is logged and removed.
  void PostEvent(EventID eventID, Component& sender, const EventValue& param = {});
  /// Removes its first registration.
  void RemoveListener(EventID eventID, const Listener& callback);
  /// Removes the empty listeners and those whose owners are gone.
  void RemoveRedundancies();
  void ClearAllListener() { listenersDict.clear(); }
  /// The number of events that have listeners.
  int ListenerCount() const { return static_cast<int>(listenersDict.size()); }
  /// The number of listeners, over all events.
  size_t RegistrationCount() const;

 private:
  struct Entry {
    /// Counts up, so a post keeps its place whatever its listeners do to the list.
    uint64_t serial;
    Listener callback;
    Handle<Component> owner;

    bool IsRedundant() const { return !owner || !callback || !*callback; }
  };

  const Entry* FirstFrom(EventID eventID, uint64_t serial) const;
  void RemoveFirst(EventID eventID, FunctionRef<bool(const Entry&)> matches);

  std::map<EventID, std::vector<Entry>> listenersDict;
  uint64_t nextSerial = 0;
};

}  // namespace yard
