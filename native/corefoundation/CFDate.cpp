/*
 * Converts between framework dates, which count local seconds from 1904, and Core Foundation
 * dates, which count GMT seconds from 2001, and compares and subtracts the latter. Both directions
 * use AbsoluteTimeIntervalSince1904 and a GMT offset in hours. Methods that need a reference get
 * it through date(), which raises for an empty wrapper; DateValue and Operator_Compare test for
 * one first and so do not raise there.
 */
#include "native/corefoundation/CFDate.h"

#include "native/corefoundation/CFBundle.h"
#include "platform/cf/CFDate.h"

namespace CoreFoundation {

namespace {

// The framework's TotalSeconds count wall-clock seconds from 1904 in the date's own offset.
double absoluteTime(const Date& date) {
  // Example: 02:00 on 1 January 2001 at offset 2 is 3061159200 seconds; less 7200 for the offset
  // and 3061152000 for the interval, that gives 0, where absolute time starts.
  return date.TotalSeconds() - date.GMTOffset() * 3600.0 - CFDate::AbsoluteTimeIntervalSince1904();
}

}  // namespace

CFDate::CFDate(CFTypeRef reference, bool hasOwnership) : CFPropertyList(reference, hasOwnership, ClassID()) {}

CFDate::CFDate() : CFDate(CurrentAbsoluteTime()) {}

CFDate::CFDate(double absoluteTime) : CFDate(CFDateCreate(nullptr, absoluteTime), true) {}

CFDate::CFDate(const Date& date) : CFDate(absoluteTime(date)) {}

CFDateRef CFDate::date() const {
  if (Handle() == nullptr) throw NilObjectException("CFDate: the date holds no reference.");
  return static_cast<CFDateRef>(Handle());
}

double CFDate::AbsoluteTime() const { return CFDateGetAbsoluteTime(date()); }

std::shared_ptr<Date> CFDate::DateValue() const {
  if (Handle() == nullptr) return nullptr;
  auto result = std::make_shared<Date>();
  // The reverse of absoluteTime, using the offset the new Date already has: absolute time 0 at
  // offset 2 becomes 3061159200.
  result->TotalSeconds(AbsoluteTime() + AbsoluteTimeIntervalSince1904() + result->GMTOffset() * 3600.0);
  return result;
}

std::int64_t CFDate::Operator_Compare(const CFDate* other) const {
  if (Handle() == nullptr || other == nullptr || other->Handle() == nullptr) return CFType::Operator_Compare(other);
  return CFDateCompare(date(), other->date(), nullptr);
}

double CFDate::Operator_Subtract(const CFDate* other) const {
  if (other == nullptr) throw NilObjectException("CFDate: the other date is Nil.");
  // This moment less the other one: absolute times 100 and 40 give 60.
  return CFDateGetTimeIntervalSinceDate(date(), other->date());
}

std::uint64_t CFDate::ClassID() {
  static const std::uint64_t id = CFDateGetTypeID();
  return id;
}

double CFDate::CurrentAbsoluteTime() { return CFAbsoluteTimeGetCurrent(); }

double CFDate::AbsoluteTimeIntervalSince1904() {
  // Read once and kept. A missing symbol gives 0.0 for the rest of the process, while a missing
  // bundle raises and the next call looks again.
  static const double interval = [] {
    auto address = static_cast<const double*>(SystemSymbol("com.apple.Carbon", "kCFAbsoluteTimeIntervalSince1904"));
    return address == nullptr ? 0.0 : *address;
  }();
  return interval;
}

std::shared_ptr<CFDate> CFDate::CreateFromPListFile(const std::filesystem::path& file) {
  return checkedCast<CFDate>(CFType::CreateFromPListFile(file, 0));
}

std::shared_ptr<CFDate> CFDate::CreateFromPListString(const std::string& bytes) {
  return checkedCast<CFDate>(CFType::CreateFromPListString(bytes, 0));
}

}  // namespace CoreFoundation
