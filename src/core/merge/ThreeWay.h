#pragma once
// The three-way rule for one value (an attribute, a text, a key's value): a side that changed
// it from the base wins; both sides alike win together; both changed it differently is a conflict.
// An absent value (std::nullopt) counts like any other value: removing is a change.

namespace vlm {

enum class ThreeWayPick { Developer, Generated, Conflict };

template <class T>
ThreeWayPick pickThreeWay(const T& base, const T& developer, const T& generated) {
  if (developer == generated || generated == base) return ThreeWayPick::Developer;
  if (developer == base) return ThreeWayPick::Generated;
  return ThreeWayPick::Conflict;
}

}  // namespace vlm
