/*
 * Flattens chains of pairs into tuples, and gives bounds-checked access to the elements and an
 * ordering of whole tuples.
 */
#include "native/core/Tuple.h"

#include "platform/framework/runtime/Exceptions.h"

#include <string>

std::shared_ptr<Tuple> Tuple::Operator_Convert(const std::shared_ptr<Pair>& pair) {
  std::vector<Variant> values;
  for (std::shared_ptr<Pair> current = pair; current != nullptr;) {
    values.push_back(current->Left);
    // Only the right side is followed: a pair there continues the chain, and anything else ends it
    // as the last element. The pair of 1 with the pair of 2 and 3 stores 1, then 2, then 3.
    std::shared_ptr<Pair> next = current->Right.Type() == Variant::TypeObject ? current->Right.As<Pair>() : nullptr;
    if (next == nullptr) values.push_back(current->Right);
    current = next;
  }
  return std::make_shared<Tuple>(std::move(values));
}

const Variant& Tuple::Operator_Subscript(std::int64_t index) const {
  if (index < 0 || index >= Count())
    throw OutOfBoundsException("Tuple index " + std::to_string(index) + " is outside 0 to " + std::to_string(Count() - 1));
  return Elements[static_cast<std::size_t>(index)];
}

int Tuple::Operator_Compare(const Tuple* other) const {
  // Length decides before any element is looked at, so a tuple of just 9 sorts below one of 1 and
  // 2.
  if (other == nullptr || other->Count() < Count()) return 1;
  if (Count() < other->Count()) return -1;
  for (std::size_t i = 0; i < Elements.size(); ++i) {
    const int order = Elements[i].Compare(other->Elements[i]);
    if (order != 0) return order > 0 ? 1 : -1;
  }
  return 0;
}
