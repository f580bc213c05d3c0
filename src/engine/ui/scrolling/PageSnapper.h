#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/scrolling/Scroller.h"

namespace yard {

/// Lays its children side by side as pages of its own size, and rests on one at a time.
class PageSnapper : public Scroller {
 public:
  /// Optional. Each is hidden while there is no page on its side.
  Handle<Button> previousButton;
  Handle<Button> nextButton;
  YARD_FIELDS(PageSnapper, Scroller, previousButton, nextButton)

  PageSnapper();

  /// It goes there at once, and whenever it is shown. Past the last page means the last.
  void SetStartingPage(int index);
  /// The page that it rests on or is turning to.
  int Page() const { return page; }
  int PageCount() const;
  void TurnTo(int index, float velocity = 0);
  void Next() { TurnTo(page + 1); }
  void Previous() { TurnTo(page - 1); }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnArrange() override;

  bool IsHorizontal() const override { return true; }
  float Confined(float wanted) const override;
  void OnFling(float velocity) override;
  void OnWheel(float notches) override;

  int Existing(int index) const { return std::max(0, std::min(index, PageCount() - 1)); }

  int startingPage = 0;
  int page = 0;
  /// What the position was worked out for; 0 to have it put on the page anew.
  float pageWidth = 0;
  float wheelNotches = 0;
};

}  // namespace yard
