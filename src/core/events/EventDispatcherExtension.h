#pragma once

#include <functional>
#include <type_traits>

#include "core/events/EventID.h"
#include "core/events/EventValue.h"

// How components use the event bus. A value of the wrong type for its event throws at once. Once
// the bus has gone at shutdown, these do nothing.
//
//   RegisterListener(*this, EventID::FinishRound, [this](bool isWin) { ShowBanner(isWin); });
//   PostEvent(*this, EventID::FinishRound, true);

namespace yard {

class Component;

using EventCallback = std::function<void(Component& sender, const EventValue& param)>;

namespace detail {

template <class Lambda, class Result, class Argument>
std::remove_cvref_t<Argument> ArgumentOf(Result (Lambda::*)(Argument) const);

void RegisterCallback(Component& owner, EventID eventID, EventCallback callback);

}  // namespace detail

/// Listens for as long as `owner` exists, switched on or not. The lambda takes nothing, or the
/// event's value, or the arguments of an EventCallback.
template <class Lambda>
void RegisterListener(Component& owner, EventID eventID, Lambda callback) {
  if constexpr (std::is_invocable_v<Lambda, Component&, const EventValue&>) {
    detail::RegisterCallback(owner, eventID, std::move(callback));
  } else if constexpr (std::is_invocable_v<Lambda>) {
    RegisterListener(owner, eventID, [callback](Component&, const EventValue&) { callback(); });
  } else {
    using Value = decltype(detail::ArgumentOf(&Lambda::operator()));
    CheckValueType(eventID, typeid(Value));
    RegisterListener(owner, eventID, [callback](Component&, const EventValue& param) {
      callback(param.As<Value>());
    });
  }
}

void PostEvent(Component& sender, EventID eventID, EventValue param = {});

/// Takes a copy, so that every listener sees the same value whatever the earlier ones change.
template <class Value>
void PostEvent(Component& sender, EventID eventID, Value param) {
  PostEvent(sender, eventID, EventValue(param));
}

}  // namespace yard
