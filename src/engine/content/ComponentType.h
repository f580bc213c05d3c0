#pragma once

#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/scene/World.h"

/// In a component's source file: lets templates name the class.
#define YARD_COMPONENT(Class) \
  static const ::yard::ComponentType kTypeOf##Class(#Class, std::type_identity<Class>{});

namespace yard {

/// How to make a component from its name in a template, and set its fields.
class ComponentType {
 public:
  template <class T>
  ComponentType(std::string_view name, std::type_identity<T> /*type*/) noexcept
      : create([]() -> std::unique_ptr<Component> { return std::make_unique<T>(); }),
        readField([](std::string_view key, Json json, ReadContext& context, Component& component) {
          return ReadField(key, json, context, static_cast<T&>(component));
        }) {
    Register(name);
  }

  /// Throws for a name that no class has.
  static const ComponentType& Find(std::string_view name);

  std::unique_ptr<Component> (*const create)();
  bool (*const readField)(std::string_view key, Json json, ReadContext& context, Component& into);

 private:
  void Register(std::string_view name) const;
};

/// The object a path means that `fits`. A path that does not start with a dot is tried from the
/// component's own object, then from each of its ancestors within the template.
Object& ResolveReference(const std::string& path, const ReadContext& context,
                         FunctionRef<bool(const Object&)> fits);

/// A field that refers to an object, or to a component on it, is written as the object's path.
template <class T>
void Read(Json json, ReadContext& context, Handle<T>& field) {
  if (json.IsNull()) {
    field = nullptr;
  } else if constexpr (std::is_same_v<T, Object>) {
    field = ResolveReference(json.AsText(), context, [](const Object&) { return true; });
  } else {
    const auto hasOne = [](const Object& object) { return object.Get<T>() != nullptr; };
    field = ResolveReference(json.AsText(), context, hasOne).template Get<T>();
  }
}

}  // namespace yard
