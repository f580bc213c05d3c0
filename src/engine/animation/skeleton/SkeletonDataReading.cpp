/*
 * Builds a SkeletonData from JSON in two stages: the text is read into plain records that refer to
 * each other by name, then the Add functions resolve those names into indices and pointers.
 * AddFile takes bones, slots, skins and animations in that order, since each kind looks up the
 * ones before it. The main file goes in first and its includes follow, all into the same
 * SkeletonData, so a part can build on the main file's bones and slots.
 */
#include "engine/animation/skeleton/SkeletonData.h"
#include "engine/content/Resources.h"
#include "engine/render/Sprite.h"

namespace yard {
namespace {

// The file's records, which refer to each other by name.

struct PoseEntry {
  Vec2 position;
  float rotation = 0;
  Vec2 scale{1, 1};
};
BOOST_DESCRIBE_STRUCT(PoseEntry, (), (position, rotation, scale))

struct BoneEntry : PoseEntry {
  std::string name;
  std::string parent;
  // Like `parent`, a bone's name, or empty for none.
  std::string reach;
  float length = 0;
};
BOOST_DESCRIBE_STRUCT(BoneEntry, (PoseEntry), (name, parent, reach, length))

struct SlotEntry {
  std::string name;
  std::string bone;
  float alpha = 1;
};
BOOST_DESCRIBE_STRUCT(SlotEntry, (), (name, bone, alpha))

struct AttachmentEntry : PoseEntry {
  std::string sprite;
  Color color;
};
BOOST_DESCRIBE_STRUCT(AttachmentEntry, (PoseEntry), (sprite, color))

/// A record that may be written as the text of its main field alone.
template <auto kMainField, class Entry>
struct OrText {
  Entry entry;

  friend void Read(Json json, ReadContext& context, OrText& field) {
    // For a slot, the text "Head" sets just the name, and the other fields keep their defaults.
    if (json.IsText()) return Read(json, context, field.entry.*kMainField);
    Read(json, context, field.entry);
  }
};

struct SkinEntry {
  std::string name;
  /// One skin is made for each of these, which stands for the "*" in its name and sprites.
  std::vector<std::string> each{""};
  // Keyed by slot name. Written as text, an attachment is just its sprite.
  std::map<std::string, OrText<&AttachmentEntry::sprite, AttachmentEntry>> slots;
};
BOOST_DESCRIBE_STRUCT(SkinEntry, (), (name, each, slots))

struct AnimationEntry : Timing {
  std::map<std::string, Track> tracks;
};
BOOST_DESCRIBE_STRUCT(AnimationEntry, (Timing), (tracks))

struct SkeletonFile {
  std::vector<BoneEntry> bones;
  std::vector<OrText<&SlotEntry::name, SlotEntry>> slots;
  std::vector<SkinEntry> skins;
  std::map<std::string, AnimationEntry> animations;
  std::vector<std::string> include;
};
BOOST_DESCRIBE_STRUCT(SkeletonFile, (), (bones, slots, skins, animations, include))

std::string Filled(std::string pattern, const std::string& word) {
  // Replaces the first star alone: "Hat*" with the word "Red" gives "HatRed". A pattern without a
  // star comes back unchanged.
  const size_t star = pattern.find('*');
  return star == std::string::npos ? pattern : pattern.replace(star, 1, word);
}

void AddBone(SkeletonData& data, const BoneEntry& entry) {
  SkeletonData::Bone bone{
      entry.name, {}, {entry.position, entry.rotation, entry.scale}, {}, entry.length};
  // The new bone is not in the list yet, so a parent or reach target must be listed earlier, and a
  // bone cannot name itself. SkeletonPose::Place relies on this order to place everything in one
  // pass.
  if (!entry.parent.empty()) bone.parent = data.BoneIndex(entry.parent);
  if (!entry.reach.empty()) {
    bone.reach = data.BoneIndex(entry.reach);
    // The position gives the length of the upper bone and `length` that of the lower.
    // SkeletonPose::Reach divides by both, so neither may be zero.
    if (!bone.parent || entry.position.IsZero() || entry.length <= 0) {
      throw ContentError("a bone that reaches needs a parent, a position and a length");
    }
  }
  data.bones.push_back(std::move(bone));
}

void AddSlot(SkeletonData& data, const SlotEntry& entry) {
  // A slot that names no bone hangs on the bone of its own name. Slots are drawn in the order they
  // are added, so those of an included file come in front of the main file's.
  const size_t bone = data.BoneIndex(entry.bone.empty() ? entry.name : entry.bone);
  data.slots.push_back({entry.name, bone, kWhite.WithAlpha(entry.alpha)});
}

void AddSkin(SkeletonData& data, const SkinEntry& entry, const std::string& word,
             Resources& resources) {
  const std::string name = Filled(entry.name, word);
  // A skin whose filled name is empty goes into the base skin. try_emplace returns a skin that
  // already exists, so several records or files can add to one skin.
  Skin& skin = name.empty() ? data.baseSkin : data.skins.try_emplace(name, name).first->second;
  for (const auto& [slot, written] : entry.slots) {
    const AttachmentEntry& attachment = written.entry;
    // The attachment keeps a pointer to the sprite, which must therefore outlive the skeleton.
    skin.Attach(data.SlotIndex(slot),
                {&resources.Load<Sprite>(Filled(attachment.sprite, word)),
                 Affine::From(attachment.position, attachment.rotation, attachment.scale),
                 attachment.color});
  }
}

void AddAnimation(SkeletonData& data, const std::string& name, const AnimationEntry& entry) {
  // Only the Timing part of the entry is copied here; its tracks are bound one by one below.
  SkeletonData::Animation animation{name, entry, {}};
  for (const auto& named : entry.tracks) {
    const Track& track = named.second;
    At(named.first, [&] { track.Check(entry); });
    auto& bound = animation.tracks.emplace_back();
    bound.track = track;
    // A name is looked up only for what its curves drive. A track that only tints needs a slot but
    // no bone, and one that only moves needs a bone but no slot.
    if (track.Moves() || track.rotation.IsKeyed() || track.Scales()) {
      bound.bone = data.BoneIndex(named.first);
    }
    if (track.Tints() || track.active.IsKeyed()) bound.slot = data.SlotIndex(named.first);
  }
  // Unlike a skin, an animation of a name already present is replaced whole, so an included file's
  // version wins over the main file's.
  data.animations[name] = std::move(animation);
}

void AddFile(SkeletonData& data, const SkeletonFile& file, Resources& resources) {
  for (const BoneEntry& bone : file.bones) At(bone.name, [&] { AddBone(data, bone); });
  for (const auto& slot : file.slots) AddSlot(data, slot.entry);
  for (const SkinEntry& skin : file.skins) {
    for (const std::string& word : skin.each) AddSkin(data, skin, word, resources);
  }
  for (const auto& named : file.animations) {
    At(named.first, [&] { AddAnimation(data, named.first, named.second); });
  }
}

}  // namespace

SkeletonData SkeletonData::FromJson(Resources& resources, Json json) {
  ReadContext context{resources};
  SkeletonFile file;
  Read(json, context, file);

  SkeletonData data;
  AddFile(data, file, resources);
  for (const std::string& path : file.include) {
    const auto part = resources.ReadFile<SkeletonFile>(kFolder, path);
    // Includes go one level deep, which also rules out cycles.
    if (!part.include.empty()) throw ContentError("{} is included, so it cannot include", path);
    At(path, [&] { AddFile(data, part, resources); });
  }
  return data;
}

}  // namespace yard
