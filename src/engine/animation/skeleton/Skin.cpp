/*
 * Keeps attachments in a vector indexed by slot, where a null sprite marks an empty slot.
 */
#include "engine/animation/skeleton/Skin.h"

namespace yard {

Skin& Skin::Add(const Skin& other) {
  for (size_t slot = 0; slot < other.attachments.size(); ++slot) {
    if (const Attachment* attachment = other.Find(slot)) Attach(slot, *attachment);
  }
  return *this;
}

void Skin::Attach(size_t slot, const Attachment& attachment) {
  // Attaching to slot 5 of an empty skin makes six entries, the first five without sprites.
  if (slot >= attachments.size()) attachments.resize(slot + 1);
  attachments[slot] = attachment;
}

const Attachment* Skin::Find(size_t slot) const {
  return slot < attachments.size() && attachments[slot].sprite ? &attachments[slot] : nullptr;
}

}  // namespace yard
