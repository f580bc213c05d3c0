#pragma once

#include <string>
#include <vector>

#include "engine/base/Affine.h"
#include "engine/base/Color.h"

namespace yard {

struct Sprite;

/// A sprite as it sits on a slot's bone.
struct Attachment {
  const Sprite* sprite = nullptr;
  Affine placement;
  Color color;
};

/// What goes in some of a skeleton's slots. Skins of one skeleton can be combined.
class Skin {
 public:
  Skin() = default;
  explicit Skin(std::string name) : name(std::move(name)) {}

  const std::string& Name() const { return name; }
  /// Where both fill a slot, `other` wins.
  Skin& Add(const Skin& other);
  void Attach(size_t slot, const Attachment& attachment);
  /// None for a slot that it leaves empty.
  const Attachment* Find(size_t slot) const;

 private:
  std::string name;
  std::vector<Attachment> attachments;
};

}  // namespace yard
