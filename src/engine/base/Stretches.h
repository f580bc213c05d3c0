#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace yard {

/// What a reading of an object that goes on after a break finds there, by how sure it is that
/// each member stood in the object itself. Each stretch read after a break is held until it
/// shows where it stands. `Member` has a `key`.
template <class Member>
class Stretches {
 public:
  /// A member of the stretch being read.
  void Hold(Member member) { held.push_back(std::move(member)); }
  /// Forgets the stretch being read.
  void Drop() { held.clear(); }
  /// The stretch being read broke before a closer: it might have stood within another value.
  void Break() {
    std::ranges::move(held, std::back_inserter(unsure));
    held.clear();
  }
  /// The stretch being read reached a closer. Where more of an outer structure follows, its
  /// members stood in an object within another value. Otherwise it is the object's end, unless
  /// the object had already ended before the first break, or another stretch reaches an end
  /// after it: the object ends once.
  void End(bool isNested, bool hasObjectEnded) {
    if (isNested) {
      held.clear();
    } else if (hasObjectEnded) {
      Break();
    } else {
      std::ranges::move(ended, std::back_inserter(unsure));
      ended = std::move(held);
      held.clear();
    }
  }

  /// Each member that counts: those of the stretch that reached the end, then those of the others
  /// whose keys neither that stretch nor the members that are `sure` give.
  template <class Visit>
  void ForEachCounted(std::set<std::string, std::less<>> sure, const Visit& visit) const {
    for (const Member& member : ended) {
      sure.insert(member.key);
      visit(member);
    }
    for (const Member& member : unsure) {
      if (!sure.contains(member.key)) visit(member);
    }
  }

 private:
  std::vector<Member> held;
  std::vector<Member> ended;
  std::vector<Member> unsure;
};

}  // namespace yard
