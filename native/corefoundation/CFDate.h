// Dates: moments counted in seconds from 1 January 2001 GMT.
#pragma once

#include "native/corefoundation/CFPropertyList.h"
#include "platform/framework/Date.h"

namespace CoreFoundation {

class CFDate : public CFPropertyList {
 public:
  CFDate(CFTypeRef reference, bool hasOwnership);
  // The date's moment (its GMT offset taken into account).
  explicit CFDate(const Date& date);

  double AbsoluteTime() const;
  // The moment as a framework date in the local offset; Nil for an empty wrapper.
  std::shared_ptr<Date> DateValue() const;
  Variant VariantValue() const override { return DateValue(); }

  static std::uint64_t ClassID();
};

}  // namespace CoreFoundation
