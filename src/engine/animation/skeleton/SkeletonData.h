#pragma once

#include <map>

#include "engine/animation/Track.h"
#include "engine/animation/skeleton/Skin.h"

namespace yard {

class Resources;

/// A figure of sprites on bones, with its skins and animations, in SVG units with y up. The format
/// is described in docs/animation.md.
struct SkeletonData {
  struct Bone {
    std::string name;
    std::optional<size_t> parent;
    Pose setup;
    /// The bone that this one's tip is kept on, by bending it and its parent like a knee.
    std::optional<size_t> reach;
    /// From the bone's origin down to its tip.
    float length = 0;
  };

  struct Slot {
    std::string name;
    size_t bone = 0;
    Color color;
  };

  /// A track drives the bone and the slot of its name.
  struct BoundTrack {
    Track track;
    std::optional<size_t> bone;
    std::optional<size_t> slot;
  };

  struct Animation {
    std::string name;
    Timing timing;
    std::vector<BoundTrack> tracks;
  };

  static constexpr std::string_view kFolder = "skeletons";
  /// The files in here are not whole skeletons, but are included by them.
  static constexpr std::string_view kPartsFolder = "Parts/";

  static SkeletonData Load(Resources& resources, std::string_view path);
  /// From parsed JSON in place of a file.
  static SkeletonData FromJson(Resources& resources, Json json);

  // These throw for a name that the skeleton does not have.
  const Skin& GetSkin(std::string_view name) const;
  const Animation& GetAnimation(std::string_view name) const;
  size_t BoneIndex(std::string_view name) const;
  size_t SlotIndex(std::string_view name) const;

  /// Parents first.
  std::vector<Bone> bones;
  /// Back to front.
  std::vector<Slot> slots;
  /// Shows in the slots that the skin being worn leaves empty.
  Skin baseSkin;
  std::map<std::string, Skin, std::less<>> skins;
  std::map<std::string, Animation, std::less<>> animations;
};

}  // namespace yard
