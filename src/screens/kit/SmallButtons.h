#pragma once

#include <vector>

#include "engine/render/views/LineView.h"
#include "engine/render/views/SpriteView.h"
#include "engine/ui/controls/Button.h"

namespace yard {

/// A look for a sprite view.
struct Material {
  const Sprite* sprite = nullptr;
  Color color;
};
BOOST_DESCRIBE_STRUCT(Material, (), (sprite, color))

/// Gives a sprite view its next look on each press. It is taken to start with the first.
class ButtonEvent : public Component {
 public:
  std::vector<Material> materials;
  Handle<SpriteView> rend;
  YARD_FIELDS(ButtonEvent, Component, materials, rend)

  void ButtonPressed();

 private:
  size_t index = 0;
};

/// Gives the line of an object its next shape on each press, as ButtonEvent does with looks.
class Mesh_ButtonEvent : public Component {  // NOLINT(readability-identifier-naming)
 public:
  using Mesh = std::vector<Vec2>;

  std::vector<Mesh> meshes;
  Handle<Object> initialObject;
  YARD_FIELDS(Mesh_ButtonEvent, Component, meshes, initialObject)

  /// The target's shape on the first frame.
  Mesh initialMesh;

  void ButtonPressed();

 private:
  void OnStart() override;

  Handle<Object> theTarget;
  size_t index = 0;
};

/// A button with nothing added, for the game's own buttons to derive from.
class BaseButton : public Button {
 public:
  YARD_FIELDS(BaseButton, Button)
};

/// Marks an object; it has no behaviour.
class TestCompression : public Component {
 public:
  YARD_FIELDS(TestCompression, Component)
};

}  // namespace yard
