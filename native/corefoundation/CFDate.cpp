#include "native/corefoundation/CFDate.h"

#include "platform/cf/CFDate.h"

namespace CoreFoundation {

namespace {

// The framework's TotalSeconds count wall-clock seconds from 1904 in the date's own offset.
double absoluteTime(const Date& date) {
  return date.TotalSeconds() - date.GMTOffset() * 3600.0 - kCFAbsoluteTimeIntervalSince1904;
}

}  // namespace

CFDate::CFDate(CFTypeRef reference, bool hasOwnership) : CFPropertyList(reference, hasOwnership, ClassID()) {}

CFDate::CFDate(const Date& date) : CFDate(CFDateCreate(nullptr, absoluteTime(date)), true) {}

double CFDate::AbsoluteTime() const {
  return Handle() == nullptr ? 0 : CFDateGetAbsoluteTime(static_cast<CFDateRef>(Handle()));
}

std::shared_ptr<Date> CFDate::DateValue() const {
  if (Handle() == nullptr) return nullptr;
  auto date = std::make_shared<Date>();
  date->TotalSeconds(AbsoluteTime() + kCFAbsoluteTimeIntervalSince1904 + date->GMTOffset() * 3600.0);
  return date;
}

std::uint64_t CFDate::ClassID() {
  static const std::uint64_t id = CFDateGetTypeID();
  return id;
}

}  // namespace CoreFoundation
