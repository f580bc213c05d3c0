#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace yard {

/// Shows the prompt for the keys, or the one for a game pad while a pad is what was used last.
class KeysOrPad : public Component {
 public:
  std::vector<Handle<Object>> keys;
  std::vector<Handle<Object>> pad;
  YARD_FIELDS(KeysOrPad, Component, keys, pad)

  void CheckContent() const override;

 private:
  void OnEnable() override { Show(); }
  void OnFrame() override { Show(); }
  void Show();

  std::optional<bool> isShowingPad;
};

}  // namespace yard
