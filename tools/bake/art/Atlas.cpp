/*
 * Packs pictures onto pages in rows and copies each one there with its ring. The constructor sorts
 * indices by falling height, finds each picture the first page with room, and only then creates
 * the pages, at the size really used. Slots and places are indexed by a picture's original
 * position, so the sorting does not show in the result.
 */
#include "bake/art/Atlas.h"

#include <algorithm>
#include <numeric>

namespace yard {
namespace {

/// Pages are loaded whole, so small ones keep both memory and the wait for a first use low.
constexpr int kPageSide = 256;
constexpr int kRing = 1;

// The corner of the ring; the picture itself starts kRing pixels further in on both axes.
struct Slot {
  size_t page = 0;
  int x = 0;
  int y = 0;
};

/// A page that is being filled in rows, tallest pictures first.
struct Shelves {
  /// Takes room for a picture, if there is any. An empty page takes one of any size.
  bool Take(int pictureWidth, int pictureHeight, Slot& slot) {
    const bool sameRow = x + pictureWidth <= kPageSide;
    // A new row starts below everything placed so far. After pictures of 100x50 and 100x40, a
    // third that is 100 wide would end at 300, so it goes to x 0, y 50.
    slot.x = sameRow ? x : 0;
    slot.y = sameRow ? y : height;
    const int right = slot.x + pictureWidth;
    const int bottom = slot.y + pictureHeight;
    // An empty page skips this test, so a picture of 300x40 gets a page of that size. Nothing
    // joins it there, as the width already exceeds 256.
    if (width > 0 && std::max({right, bottom, width, height}) > kPageSide) return false;
    x = right;
    y = slot.y;
    width = std::max(width, right);
    height = std::max(height, bottom);
    return true;
  }

  // Where the next picture of the current row would go, followed by the extent used so far.
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

void CopyWithRing(const Picture& picture, Picture& page, const Slot& slot) {
  for (int y = 0; y < picture.Height() + 2 * kRing; ++y) {
    // For a height of 10, y runs from 0 to 11 and reads rows 0, 0, 1 to 9, and 9 again.
    const size_t sourceRow = std::clamp(y - kRing, 0, picture.Height() - 1);
    const auto from = picture.Pixels().subspan(sourceRow * picture.Width(), picture.Width());
    auto to =
        page.Pixels().subspan(static_cast<size_t>(slot.y + y) * page.Width() + slot.x).begin();
    to = std::fill_n(to, kRing, from.front());
    to = std::copy(from.begin(), from.end(), to);
    std::fill_n(to, kRing, from.back());
  }
}

}  // namespace

Atlas::Atlas(std::span<const Picture> pictures) {
  std::vector<size_t> order(pictures.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return pictures[a].Height() > pictures[b].Height(); });

  std::vector<Shelves> shelves;
  std::vector<Slot> slots(pictures.size());
  for (const size_t i : order) {
    // The search starts at the first page for each picture, so a small one can still fill a gap
    // there. It ends at the latest on a new page, which takes any size.
    for (Slot& slot = slots[i];; ++slot.page) {
      if (slot.page == shelves.size()) shelves.emplace_back();
      if (shelves[slot.page].Take(pictures[i].Width() + 2 * kRing, pictures[i].Height() + 2 * kRing,
                                  slot))
        break;
    }
  }

  // The divisions for uv need the final page sizes, so this waits until all pictures have a slot.
  for (const Shelves& filled : shelves) pages.emplace_back(filled.width, filled.height);
  for (size_t i = 0; i < pictures.size(); ++i) {
    const Slot& slot = slots[i];
    Picture& page = pages[slot.page];
    CopyWithRing(pictures[i], page, slot);
    const auto uv = [&](int x, int y) {
      return Vec2{static_cast<float>(slot.x + kRing + x) / static_cast<float>(page.Width()),
                  static_cast<float>(slot.y + kRing + y) / static_cast<float>(page.Height())};
    };
    // The lower left corner comes first, so min.y is the larger v. A 10x10 picture alone on its
    // 12x12 page gets (1/12, 11/12) and (11/12, 1/12).
    places.push_back({slot.page, {uv(0, pictures[i].Height()), uv(pictures[i].Width(), 0)}});
  }
}

}  // namespace yard
