#pragma once

#include "engine/animation/Track.h"

namespace yard {

/// An object in the hands of a track. Only what the track has keys for is ever changed.
class AnimatedObject {
 public:
  /// Takes the object as it is now to be at rest. Throws if it has nothing for a curve to change.
  AnimatedObject(Object& object, const Track& track);

  void Show(float time, const Timing& timing) const;
  void PutBack() const;

 private:
  struct Look {
    Pose pose;
    Color color;
    bool isActive = true;
  };

  void Set(const Look& look) const;

  Handle<Object> object;
  const Track* track;
  // Fields of the object's components, where it has them.
  Vec2* rectPosition = nullptr;
  Color* color = nullptr;
  float* alpha = nullptr;
  Look atRest;
};

}  // namespace yard
