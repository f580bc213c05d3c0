/*
 * Keeps each event's listeners in a vector ordered by serial number, and lets a post walk that
 * vector while its listeners add, remove or clear entries. The walk holds no iterator across a
 * call: it remembers the last serial and searches for the next one afresh. When removal empties an
 * event's vector, its map entry goes too, so the map's size counts events with listeners.
 */
#include "core/events/EventDispatcher.h"

#include <algorithm>

#include "engine/content/ComponentType.h"

namespace yard {

YARD_COMPONENT(EventDispatcher)

void EventDispatcher::RegisterListener(EventID eventID, Listener callback, Component& owner) {
  std::vector<Entry>& entries = listenersDict[eventID];
  // Every round registers anew, also for events that are hardly ever posted.
  std::erase_if(entries, [](const Entry& entry) { return entry.IsRedundant(); });
  entries.push_back({nextSerial++, std::move(callback), owner});
}

void EventDispatcher::PostEvent(EventID eventID, Component& sender, const EventValue& param) {
  CheckValueType(eventID, param.Type());
  // A listener registered during this post gets this serial or a higher one, so it first hears the
  // next post.
  const uint64_t end = nextSerial;
  const Entry* next = FirstFrom(eventID, 0);
  while (next && next->serial < end) {
    // A copy, because the callback may change the list and so move or free the entry. It also
    // keeps the callback alive while it runs.
    const Entry entry = *next;
    bool hasAnswered = false;
    if (!entry.IsRedundant()) {
      entry.owner->Guard([&] {
        (*entry.callback)(sender, param);
        hasAnswered = true;
      });
    }
    // Still false for a redundant entry, and for a callback that threw before the assignment.
    if (!hasAnswered) {
      RemoveFirst(eventID, [&](const Entry& other) { return other.serial == entry.serial; });
    }
    next = FirstFrom(eventID, entry.serial + 1);
  }
}

void EventDispatcher::RemoveListener(EventID eventID, const Listener& callback) {
  RemoveFirst(eventID, [&](const Entry& entry) { return entry.callback == callback; });
}

void EventDispatcher::RemoveRedundancies() {
  for (auto& [eventID, entries] : listenersDict) {
    std::erase_if(entries, [](const Entry& entry) { return entry.IsRedundant(); });
  }
  std::erase_if(listenersDict, [](const auto& listed) { return listed.second.empty(); });
}

size_t EventDispatcher::RegistrationCount() const {
  size_t count = 0;
  for (const auto& [eventID, entries] : listenersDict) count += entries.size();
  return count;
}

const EventDispatcher::Entry* EventDispatcher::FirstFrom(EventID eventID, uint64_t serial) const {
  const auto listed = listenersDict.find(eventID);
  if (listed == listenersDict.end()) return nullptr;
  // Entries are appended with growing serials, so the vector stays sorted, and the search works
  // even if the entry called last has been erased.
  const auto found = std::ranges::lower_bound(listed->second, serial, {}, &Entry::serial);
  return found == listed->second.end() ? nullptr : &*found;
}

void EventDispatcher::RemoveFirst(EventID eventID, FunctionRef<bool(const Entry&)> matches) {
  const auto listed = listenersDict.find(eventID);
  if (listed == listenersDict.end()) return;
  std::vector<Entry>& entries = listed->second;
  const auto found = std::ranges::find_if(entries, matches);
  if (found != entries.end()) entries.erase(found);
  if (entries.empty()) listenersDict.erase(listed);
}

}  // namespace yard
