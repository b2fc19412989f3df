// Dates: moments counted in seconds from 1 January 2001 GMT.
#pragma once

#include "native/corefoundation/CFPropertyList.h"
#include "platform/cf/CFDate.h"
#include "platform/framework/runtime/Date.h"

namespace CoreFoundation {

class CFDate : public CFPropertyList {
 public:
  CFDate(CFTypeRef reference, bool hasOwnership);
  // The present moment.
  CFDate();
  explicit CFDate(double absoluteTime);
  // The date's moment (its GMT offset taken into account).
  explicit CFDate(const Date& date);

  // NilObjectException for an empty wrapper.
  double AbsoluteTime() const;
  // The moment as a framework date in the local offset; Nil for an empty wrapper.
  std::shared_ptr<Date> DateValue() const;
  Variant Event_VariantValue() const override { return DateValue(); }
  // By moment: -1 earlier, 0 the same, 1 later; with Nil or an empty wrapper as the root compares.
  std::int64_t Operator_Compare(const CFDate* other) const;
  // Seconds from the other moment to this one; NilObjectException for Nil or an empty wrapper.
  double Operator_Subtract(const CFDate* other) const;

  static std::uint64_t ClassID();
  static double CurrentAbsoluteTime();
  // Seconds from 1 January 1904 GMT to 1 January 2001 GMT, as the system exports it.
  static double AbsoluteTimeIntervalSince1904();
  static std::shared_ptr<CFDate> CreateFromPListFile(const std::filesystem::path& file);
  static std::shared_ptr<CFDate> CreateFromPListString(const std::string& bytes);

 private:
  CFDateRef date() const;
};

}  // namespace CoreFoundation
