#pragma once

#include "engine/scene/Component.h"

namespace yard {

/// Fills its object's label from the game's texts whenever it appears.
class AdText : public Component {
 public:
  std::string key;
  YARD_FIELDS(AdText, Component, key)

  void CheckContent() const override;

 private:
  void OnEnable() override;
};

}  // namespace yard
