#pragma once

#include <optional>
#include <stdexcept>

#include "engine/base/Color.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/screens/ScreenTransition.h"

namespace yard {

class ScreenFrame;

/// The component at the root of a screen's template. Its created hook runs when the frame is built.
/// A show runs OnOpen, then switches the object on, then plays the transition.
class Screen : public UiElement {
 public:
  enum class State { Hidden, Opening, Open, Closing };

  /// Higher is in front.
  int priority = 0;
  /// Optional.
  Handle<ScreenTransition> showTransition;
  Handle<ScreenTransition> hideTransition;
  /// What the transitions move, if not the whole screen.
  Handle<Object> animated;
  YARD_FIELDS(Screen, UiElement, priority, showTransition, hideTransition, animated)

  State GetState() const { return state; }
  /// Opening or open.
  bool IsShown() const { return state == State::Opening || state == State::Open; }
  /// The close operation, which a button with `closesScreen` runs. An override calls this one.
  virtual void Close() { Hide(); }

  /// Not while it comes or goes, so that the second tap of a double tap lands on nothing.
  bool AllowsInput() const override { return state == State::Open || state == State::Hidden; }

 protected:
  /// The properties hook: on every show, even if it is shown already.
  virtual void OnOpen() {}

 private:
  friend class ScreenFrame;

  virtual void ResetProperties() {}
  void Show();
  void Hide();
  void Play(ScreenTransition* transition, State after);
  void Settle(State after);

  State state = State::Hidden;
  /// Counts shows and hides, so that one that has been overtaken knows it.
  uint64_t turn = 0;
  /// The scale of what is animated, from before the running transition.
  std::optional<Vec2> restScale;
};

/// A screen that shares the view with others. Of equal priority, the later registered is in front.
class PanelScreen : public Screen {
 public:
  YARD_FIELDS(PanelScreen, Screen)
};

/// A screen that dims and blocks what is behind it. Of equal priority, the later shown is in front.
class WindowScreen : public Screen {
 public:
  static constexpr int kDefaultPriority = 100;

  WindowScreen() { priority = kDefaultPriority; }

  Color dim{0.07f, 0.05f, 0.14f, 0.72f};
  YARD_FIELDS(WindowScreen, Screen, dim)
};

/// The record that a screen was last shown with.
template <class Record>
class ScreenProperties {
 public:
  bool HasProperties() const { return record.has_value(); }
  /// Throws if it was shown without.
  const Record& Properties() const {
    if (!record) throw std::logic_error("the screen was shown without properties");
    return *record;
  }

 protected:
  void Forget() { record.reset(); }

 private:
  friend class ScreenFrame;

  std::optional<Record> record;
};

/// A window or a panel with properties. YARD_FIELDS names `Kind` as the base.
template <class Kind, class Record>
class ScreenWith : public Kind, public ScreenProperties<Record> {
  void ResetProperties() override { this->Forget(); }
};

template <class Record>
using WindowWith = ScreenWith<WindowScreen, Record>;
template <class Record>
using PanelWith = ScreenWith<PanelScreen, Record>;

}  // namespace yard
