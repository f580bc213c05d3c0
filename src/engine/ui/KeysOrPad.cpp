/*
 * Switches two sets of prompts on and off by the device that was used last, checking when it is
 * enabled and in every frame.
 */
#include "engine/ui/KeysOrPad.h"

#include "engine/content/ComponentType.h"
#include "engine/input/Input.h"

namespace yard {

YARD_COMPONENT(KeysOrPad)

void KeysOrPad::CheckContent() const {
  if (keys.empty() || pad.empty()) throw ContentError("needs a prompt for keys and one for a pad");
}

void KeysOrPad::Show() {
  const bool isPad = GetWorld().Use<Input>().WasPadUsedLast();
  // The optional starts empty and so equals neither answer: the first check sets all prompts, and
  // later ones act only on a change.
  if (isShowingPad == isPad) return;
  isShowingPad = isPad;
  for (const Handle<Object>& shown : keys) shown->SetActive(!isPad);
  for (const Handle<Object>& shown : pad) shown->SetActive(isPad);
}

}  // namespace yard
