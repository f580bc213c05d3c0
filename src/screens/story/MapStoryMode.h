#pragma once

#include "engine/scene/Object.h"

namespace yard {

/// One page of the story map.
class MapStoryMode : public Component {
 public:
  Handle<Object> panelLock;
  YARD_FIELDS(MapStoryMode, Component, panelLock)

  int Page() const { return GetObject().SiblingIndex(); }
  void SetActiveLock(bool isActive) const;
};

}  // namespace yard
