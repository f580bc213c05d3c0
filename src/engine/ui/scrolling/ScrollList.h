#pragma once

#include <functional>

#include "engine/ui/scrolling/CellStrip.h"
#include "engine/ui/scrolling/CellView.h"
#include "engine/ui/scrolling/Scroller.h"

namespace yard {

/// A scrolling list that has views only for the cells in sight, and uses them again and again.
class ScrollList : public Scroller {
 public:
  bool horizontal = false;
  float spacing = 0;
  /// Before the first cell and after the last.
  float padding = 0;
  /// Puts cells that do not fill the view in its middle.
  bool centered = false;
  /// Repeats without end. It starts with the first cell in the middle.
  bool loop = false;
  /// Comes to rest with a cell in the middle.
  bool snapping = false;
  YARD_FIELDS(ScrollList, Scroller, horizontal, spacing, padding, centered, loop, snapping)

  /// While snapping: once for each movement, with the cell that it ended on.
  std::function<void(int dataIndex)> onRested;

  /// Reloads. The source must live for as long as the list is shown.
  void SetSource(ListSource& newSource);
  /// Asks the source for everything anew, and stops `fraction` of the way from start to end.
  void Reload(float fraction = 0);
  /// For a reload that stays where it is.
  float ScrolledFraction() const;

  /// For the source: an active view of this template, a used one if there is any. Throws when the
  /// template's view is not a T.
  template <class T>
  T& TakeCell(const Template& cellTemplate) {
    return TakeView(cellTemplate).GetObject().template Require<T>();
  }

  /// Lets it coast from this velocity, in units a second.
  void SetVelocity(float velocity);
  /// The velocity that takes a looping list from where it is to rest on this cell, after `laps`
  /// whole laps more. With negative laps it runs backwards, and the velocity is negative.
  float VelocityToRestOn(int dataIndex, int laps) const;

 private:
  struct ShownCell {
    int place = 0;
    Handle<CellView> view;
  };

  bool IsHorizontal() const override { return horizontal; }
  float Confined(float wanted) const override;
  void OnFling(float velocity) override { SetVelocity(velocity); }
  void OnWheel(float notches) override;
  void OnRest() override;
  void OnArrange() override;

  /// How far it can scroll; of a looping list, one lap.
  float Range() const;
  /// The offset along the strip that is at the view's leading edge at position 0.
  float Lead() const;
  int MiddlePlace(float at) const;
  float PositionOf(int place) const;
  /// Where it stops when it is bound for `wanted`.
  float RestNear(float wanted) const;

  void ShowCellsInSight();
  void ShowCell(int place);
  /// Takes back the views of all places but those from `first` to `last`.
  void RecycleOutside(int first, int last);
  CellView& TakeView(const Template& cellTemplate);

  ListSource* source = nullptr;
  CellStrip strip;
  /// Of the last reload, until the size of the view is known.
  std::optional<float> wantedFraction;
  std::vector<ShownCell> shown;
  std::vector<Handle<CellView>> spare;
};

}  // namespace yard
