#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <optional>
#include <string_view>

// Field and enumerator names, for templates, saves and tables. Records are described with
// BOOST_DESCRIBE_STRUCT and enumerations with BOOST_DESCRIBE_ENUM.

namespace yard {

template <class T>
concept Described = boost::describe::has_describe_members<T>::value;

template <class T>
concept DescribedEnum = boost::describe::has_describe_enumerators<T>::value;

namespace detail {

template <template <class...> class List, class... Descriptors, class Visitor>
constexpr void ForEachDescriptor(List<Descriptors...> /*list*/, [[maybe_unused]] Visitor&& visit) {
  (visit(Descriptors{}), ...);
}

}  // namespace detail

/// Calls `visit(name, field)` for each described field, in order, those of the bases first.
template <class Record, class Visitor>
constexpr void ForEachField(Record& record, Visitor&& visit) {
  using namespace boost::describe;
  using Fields = describe_members<std::remove_const_t<Record>, mod_any_access | mod_inherited>;
  yard::detail::ForEachDescriptor(
      Fields{}, [&](auto field) { visit(std::string_view(field.name), record.*field.pointer); });
}

/// Calls `visit(name, value)` for each enumerator, in order.
template <DescribedEnum Enum, class Visitor>
constexpr void ForEachEnumerator(Visitor&& visit) {
  detail::ForEachDescriptor(boost::describe::describe_enumerators<Enum>{}, [&](auto enumerator) {
    visit(std::string_view(enumerator.name), enumerator.value);
  });
}

/// Empty for a value that has no name.
template <DescribedEnum Enum>
constexpr std::string_view EnumName(Enum wanted) {
  std::string_view found;
  ForEachEnumerator<Enum>([&](std::string_view name, Enum value) {
    if (value == wanted && found.empty()) found = name;
  });
  return found;
}

template <DescribedEnum Enum>
constexpr std::optional<Enum> EnumFromName(std::string_view wanted) {
  std::optional<Enum> found;
  ForEachEnumerator<Enum>([&](std::string_view name, Enum value) {
    if (name == wanted) found = value;
  });
  return found;
}

}  // namespace yard
