// The framework's pair of two values.
#pragma once

#include "platform/framework/Object.h"
#include "platform/framework/Variant.h"

class Pair : public Object {
 public:
  Pair(Variant left, Variant right) : Left(std::move(left)), Right(std::move(right)) {}

  Variant Left;
  Variant Right;
};
