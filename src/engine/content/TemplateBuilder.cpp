/*
 * Builds a dormant tree of objects from a composed template in two passes. BuildObject walks the
 * tree, creates objects, sets their own properties and attaches components, noting each component
 * with its unread JSON in `components`. Only then does ReadFields fill them in, when each object a
 * reference could name exists. Errors collect the key, the component's place and the file on the
 * way out, and Guarded destroys the partly built root.
 */
#include "engine/content/TemplateBuilder.h"

#include <cctype>

namespace yard {
namespace {

/// Keys must differ, so twins are written "Name#2".
std::string_view WithoutSuffix(std::string_view key) { return key.substr(0, key.find('#')); }

bool IsComponentKey(std::string_view key) {
  // The cast matters: isupper is undefined for a negative char, which a non-ASCII byte can be.
  return !key.empty() && std::isupper(static_cast<unsigned char>(key.front()));
}

}  // namespace

Object& TemplateBuilder::Build(Object* parent) {
  // The last part of the path is the default name: "ui/button" gives "button". Without a slash,
  // rfind returns npos, and adding 1 wraps to 0, so the whole path is used. A "name" in the
  // template replaces it later.
  root = &world.CreateDormant(source.Path().substr(source.Path().rfind('/') + 1), parent);
  Guarded([&] {
    BuildObject(*root, source.Root());
    ForEachComponent([this](const Unread& entry) { ReadFields(entry); });
  });
  return *root;
}

void TemplateBuilder::Check() {
  // The components are visited after Destroy, so this needs Destroy to leave them alive for now.
  // If a check throws, Guarded calls Destroy on the same root again.
  Build(nullptr).Destroy();
  Guarded([&] { ForEachComponent([](const Unread& entry) { entry.component->CheckContent(); }); });
}

void TemplateBuilder::Guarded(FunctionRef<void()> action) {
  try {
    action();
  } catch (const std::exception& error) {
    root->Destroy();
    throw ContentError("{}: {}", Resources::JsonFile(Template::kFolder, source.Path()),
                       error.what());
  }
}

void TemplateBuilder::BuildObject(Object& object, Json node) {
  node.ForEachMember([&](const std::string& key, Json value) {
    if (key != "children") At(key, [&] { BuildMember(object, key, value); });
  });
  // Last, wherever they are written: children take the layer, and their hooks come after ours.
  if (const std::optional<Json> children = node.Find("children")) {
    children->ForEachMember([&](const std::string& key, Json child) {
      // "Wheel" and "Wheel#2" both become objects named "Wheel", while errors still show the full
      // key.
      Object& made = world.CreateDormant(std::string(WithoutSuffix(key)), &object);
      At(key, [&] { BuildObject(made, child); });
    });
  }
}

void TemplateBuilder::BuildMember(Object& object, const std::string& key, Json value) {
  if (IsComponentKey(key)) {
    const ComponentType& type = ComponentType::Find(WithoutSuffix(key));
    // The key and the JSON are views into the template's tree, so the source must outlive the
    // second pass.
    components.push_back({&object.Attach(type.create()), &type, key, value});
    return;
  }

  // No object or root is given, since the properties below contain no references.
  ReadContext context{world.GetResources()};
  // The argument only chooses the type, and so the overload of Read; its value is the starting
  // value.
  const auto read = [&](auto field) {
    Read(value, context, field);
    return field;
  };
  if (key == "position") {
    object.SetLocalPosition(read(Vec2{}));
  } else if (key == "rotation") {
    object.SetLocalRotation(read(0.0f));
  } else if (key == "scale") {
    object.SetLocalScale(read(Vec2{}));
  } else if (key == "active") {
    object.SetActive(value.AsBool());
  } else if (key == "layer") {
    object.SetLayer(read(Layer{}));
  } else if (key == "tag") {
    object.tag = value.AsText();
  } else if (key == "name") {
    object.name = value.AsText();
  } else if (key != "fragment") {
    // "fragment" concerns the template, not the object, so it is accepted and ignored.
    // BuildObject's At puts the key before this message.
    throw ContentError("unknown property");
  }
}

void TemplateBuilder::ReadFields(const Unread& entry) {
  // ResolveReference starts its search at this object and goes no higher than root.
  ReadContext context{world.GetResources(), &entry.component->GetObject(), root};
  ReadMembers(entry.fields, [&](const std::string& key, Json value) {
    // "enabled" belongs to every component and is taken here, so a component's own field of that
    // name would not be reached.
    if (key != "enabled") return entry.type->readField(key, value, context, *entry.component);
    entry.component->SetEnabled(value.AsBool());
    return true;
  });
}

void TemplateBuilder::ForEachComponent(FunctionRef<void(const Unread&)> action) {
  for (const Unread& entry : components) {
    try {
      action(entry);
    } catch (const std::exception& error) {
      // Gives the object's path and then the component's key, with any suffix, so that twins can
      // be told apart.
      throw ContentError("{}: {}: {}", entry.component->GetObject().Path(), entry.key,
                         error.what());
    }
  }
}

}  // namespace yard
