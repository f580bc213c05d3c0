/*
 * Keeps a scrolling list filled with only the cells that cross its view. An arrange first settles
 * the position, then retires the views that fell outside, asks the source to fill the places that
 * came in, and last gives each live view its slot. TakeView binds a view to the last entry of
 * `shown`, so it works only after ShowCell has pushed one.
 */
#include "engine/content/ComponentType.h"
#include "engine/ui/layout/UiRect.h"
#include "engine/ui/scrolling/ScrollList.h"

namespace yard {

YARD_COMPONENT(CellView)

void ScrollList::OnArrange() {
  // Used up by the exchange, so later arranges leave the position alone. A fraction of 0.5 over a
  // range of 800 jumps to 400.
  if (wantedFraction) JumpTo(*std::exchange(wantedFraction, std::nullopt) * Range());
  // A drag or a glide may be past an end, and JumpTo would cut the glide short, so only a resting
  // list is confined.
  if (!IsHeld() && !IsMoving()) JumpTo(Confined(Position()));
  ShowCellsInSight();
  for (const ShownCell& cell : shown) {
    if (!cell.view) continue;
    // A place that starts at 500, with position 450 and lead 20, lies 30 from the leading edge.
    const float start = strip.Start(cell.place) - Position() - Lead();
    cell.view->GetObject().Require<UiRect>().SetSlot(Slice(start, strip.Size(cell.place)));
  }
}

void ScrollList::ShowCellsInSight() {
  if (strip.Count() == 0 || Area().IsEmpty()) return;
  const float edge = Position() + Lead();
  int first = strip.PlaceAt(edge);
  int last = strip.PlaceAt(edge + ViewLength());
  // In a loop, places may run below 0 or past the count, and DataIndex turns them into rows.
  if (!loop) {
    first = std::max(first, 0);
    last = std::min(last, strip.Count() - 1);
  }
  RecycleOutside(first, last);
  for (int place = first; place <= last; ++place) {
    const auto isHere = [&](const ShownCell& cell) { return cell.place == place; };
    if (std::none_of(shown.begin(), shown.end(), isHere)) ShowCell(place);
  }
}

void ScrollList::ShowCell(int place) {
  const int dataIndex = strip.DataIndex(place);
  // Pushed before the source runs, because TakeView reads the place from the back. An entry left
  // without a view stays too, so its place is not asked for again until it has gone out of sight.
  shown.push_back({place, nullptr});
  Guard([&] { source->FillCell(*this, dataIndex); });
}

void ScrollList::RecycleOutside(int first, int last) {
  const auto isOutside = [&](const ShownCell& cell) {
    return cell.place < first || cell.place > last;
  };
  // Backwards, so that a reload gives each view the same place again.
  for (auto cell = shown.rbegin(); cell != shown.rend(); ++cell) {
    if (!isOutside(*cell) || !cell->view) continue;
    cell->view->GetObject().SetActive(false);
    spare.push_back(cell->view);
  }
  std::erase_if(shown, isOutside);
}

CellView& ScrollList::TakeView(const Template& cellTemplate) {
  // The last entry must still lack a view, so a second call for the same cell throws as well.
  if (shown.empty() || shown.back().view) throw std::logic_error("no cell was asked for");
  const auto used = std::find_if(spare.rbegin(), spare.rend(), [&](const Handle<CellView>& view) {
    return view && view->source == &cellTemplate;
  });
  CellView* view = nullptr;
  if (used != spare.rend()) {
    view = used->Get();
    // A reverse iterator's base is one past its element, so the base of the next one is the
    // element itself.
    spare.erase(std::next(used).base());
  } else {
    Object& made = GetWorld().Instantiate(cellTemplate, &GetObject());
    if (!made.Get<UiRect>()) made.Add<UiRect>().anchor = Anchor::Stretch();
    view = &made.Require<CellView>();
    view->source = &cellTemplate;
  }
  shown.back().view = view;
  view->dataIndex = strip.DataIndex(shown.back().place);
  view->GetObject().SetActive(true);
  return *view;
}

}  // namespace yard
