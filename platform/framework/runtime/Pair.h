// The framework's pair of two values.
#pragma once

#include "platform/framework/runtime/Object.h"
#include "platform/framework/runtime/Variant.h"

class Pair : public Object {
 public:
  Pair(Variant left, Variant right) : Left(std::move(left)), Right(std::move(right)) {}

  Variant Left;
  Variant Right;
};
