// A small ordered list of values, such as the description of one method of a run-time class.
#pragma once

#include "platform/framework/runtime/Object.h"
#include "platform/framework/runtime/Pair.h"
#include "platform/framework/runtime/Variant.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

class Tuple : public Object {
 public:
  Tuple(std::initializer_list<Variant> values) : Elements(values) {}
  explicit Tuple(std::vector<Variant> values) : Elements(std::move(values)) {}

  // The values of a chain of pairs: the pair of a with the pair of b and c gives a, b, c; a
  // pair in a left position stays one element. A nullptr pair gives an empty tuple.
  static std::shared_ptr<Tuple> Operator_Convert(const std::shared_ptr<Pair>& pair);

  std::int64_t Count() const { return static_cast<std::int64_t>(Elements.size()); }
  // OutOfBoundsException outside 0 .. Count - 1.
  const Variant& Operator_Subscript(std::int64_t index) const;
  // -1, 0 or 1: the shorter tuple is the smaller, equal lengths compare element by element
  // with the framework's comparison of values; anything is greater than nullptr.
  int Operator_Compare(const Tuple* other) const;

 private:
  std::vector<Variant> Elements;
};
