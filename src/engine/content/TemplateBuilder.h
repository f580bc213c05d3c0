#pragma once

#include "engine/content/ComponentType.h"

namespace yard {

/// Makes one instance of a template, dormant: first every object and component, then their fields,
/// so that a reference can point anywhere in the tree.
class TemplateBuilder {
 public:
  TemplateBuilder(World& world, const Template& source) : world(world), source(source) {}

  /// On a fault, dooms what was built and throws a ContentError naming file, object and field.
  Object& Build(Object* parent);
  /// Builds an instance only to have its components check their content.
  void Check();

 private:
  struct Unread {
    Component* component;
    const ComponentType* type;
    std::string_view key;
    Json fields;
  };

  void BuildObject(Object& object, Json node);
  void BuildMember(Object& object, const std::string& key, Json value);
  void ReadFields(const Unread& entry);
  /// Calls `action` for each component, adding its place to what is thrown.
  void ForEachComponent(FunctionRef<void(const Unread&)> action);
  void Guarded(FunctionRef<void()> action);

  World& world;
  const Template& source;
  Object* root = nullptr;
  std::vector<Unread> components;
};

}  // namespace yard
