#pragma once

#include "engine/scene/Component.h"

namespace yard {

class ScrollList;
class Template;

/// The component at the root of a list cell's template. One view shows many entries in turn.
class CellView : public Component {
 public:
  YARD_FIELDS(CellView, Component)

  /// Of the entry that it shows now.
  int DataIndex() const { return dataIndex; }

 private:
  friend class ScrollList;

  const Template* source = nullptr;
  int dataIndex = 0;
};

/// What a list shows.
class ListSource {
 public:
  virtual int CellCount() const = 0;
  /// Along the list.
  virtual float CellSize(int dataIndex) const = 0;
  /// Takes one view with `list.TakeCell` and fills it in. Taking none leaves a gap.
  virtual void FillCell(ScrollList& list, int dataIndex) = 0;

 protected:
  ~ListSource() = default;

  /// For a list whose cells are rows of entries, the last of which may be short.
  static int RowsFor(size_t entries, int perRow) {
    return (static_cast<int>(entries) + perRow - 1) / perRow;
  }
};

}  // namespace yard
