// A native immutable set of indexes.
#pragma once

#include "native/core/NSObject.h"
#include "native/core/NSRange.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Cocoa {

class NSIndexSet : public NSObject {
 public:
  using NSObject::NSObject;
  // An empty set ("init").
  NSIndexSet();
  explicit NSIndexSet(NSRange range);
  // "initWithIndexSet:"; an absent argument is sent as nil.
  explicit NSIndexSet(const std::shared_ptr<NSIndexSet>& other);
  explicit NSIndexSet(std::uint32_t index);

  static std::shared_ptr<NSIndexSet> Create();
  static std::shared_ptr<NSIndexSet> CreateWithIndex(std::uint32_t index);
  static std::shared_ptr<NSIndexSet> CreateWithRange(NSRange range);

  std::int64_t Count() const;
  // NSNotFound (the largest signed 64-bit value) for an empty set.
  std::int64_t FirstIndex() const;
  std::int64_t LastIndex() const;
  bool Contains(NSRange range) const;
  // An absent argument raises NilObjectException.
  bool Contains(const std::shared_ptr<NSIndexSet>& other) const;
  bool Contains(std::uint32_t index) const;
  std::int64_t Count(NSRange range) const;
  bool intersects(NSRange range) const;
  // 0 when both hold the same indexes, 1 otherwise. An absent argument sends nothing (GNUstep
  // crashes on nil): it equals only a wrapper of nil.
  int Operator_Compare(const std::shared_ptr<NSIndexSet>& other) const;
  // The indexes in ascending order.
  std::vector<std::int64_t> Indexes() const;
  // The indexes as a framework array of Int64.
  Variant VariantValue() const override;

 private:
  static Class ClassRef();
};

}  // namespace Cocoa
