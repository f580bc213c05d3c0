/*
 * Loads a skeleton from its JSON file and finds its parts by name. Load parses the file and leaves
 * the building to FromJson, which uses the same index lookups to turn names into positions while
 * the lists are still growing.
 */
#include "engine/animation/skeleton/SkeletonData.h"

#include "engine/content/Resources.h"

namespace yard {
namespace {

template <class Map>
const auto& Named(const Map& entries, std::string_view kind, std::string_view name) {
  // The maps compare with std::less<>, so a string_view is looked up without making a string.
  const auto found = entries.find(name);
  if (found == entries.end()) throw ContentError("no {} \"{}\"", kind, name);
  return found->second;
}

// Gives the first entry of that name. During loading it sees only what has been added so far,
// which is what forces parents to come before their children.
template <class T>
size_t IndexOf(const std::vector<T>& entries, std::string_view kind, std::string_view name) {
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].name == name) return i;
  }
  throw ContentError("no {} \"{}\"", kind, name);
}

}  // namespace

SkeletonData SkeletonData::Load(Resources& resources, std::string_view path) {
  const std::string file = Resources::JsonFile(kFolder, path);
  const JsonDocument document = resources.ParseFile(file);
  return At(file, [&] { return FromJson(resources, document.Root()); });
}

const Skin& SkeletonData::GetSkin(std::string_view name) const {
  return Named(skins, "skin", name);
}

const SkeletonData::Animation& SkeletonData::GetAnimation(std::string_view name) const {
  return Named(animations, "animation", name);
}

size_t SkeletonData::BoneIndex(std::string_view name) const { return IndexOf(bones, "bone", name); }
size_t SkeletonData::SlotIndex(std::string_view name) const { return IndexOf(slots, "slot", name); }

}  // namespace yard
