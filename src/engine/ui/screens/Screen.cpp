#include "engine/ui/screens/Screen.h"

#include "engine/content/ComponentType.h"
#include "engine/ui/Interface.h"
#include "engine/ui/UiGroup.h"

namespace yard {

YARD_COMPONENT(PanelScreen)
YARD_COMPONENT(WindowScreen)

void Screen::Show() {
  if (IsShown()) return Guard([this] { OnOpen(); });

  // One that is still closing ends its last showing first, so that every showing has all its hooks.
  GetObject().SetActive(false);
  state = State::Opening;
  const uint64_t thisTurn = ++turn;
  Guard([this] { OnOpen(); });
  if (turn == thisTurn) GetObject().SetActive(true);
  if (turn != thisTurn) return;
  GetInterface().Arrange();
  Play(showTransition.Get(), State::Open);
}

void Screen::Hide() {
  if (!IsShown()) return;
  state = State::Closing;
  ++turn;
  Play(GetObject().IsActive() ? hideTransition.Get() : nullptr, State::Hidden);
}

void Screen::Play(ScreenTransition* transition, State after) {
  Object& target = animated ? *animated : GetObject();
  if (!transition) {
    if (restScale) {  // Undoes the transition that has been cut short.
      target.SetLocalScale(*restScale);
      if (auto* group = target.Get<UiGroup>()) group->alpha = 1;
    }
    return Settle(after);
  }
  if (!restScale) restScale = target.LocalScale();
  transition->Animate(target, [self = Handle(this), thisTurn = turn, after] {
    if (self && self->turn == thisTurn) self->Settle(after);
  });
}

void Screen::Settle(State after) {
  state = after;
  restScale.reset();
  if (state == State::Hidden) GetObject().SetActive(false);
}

}  // namespace yard
