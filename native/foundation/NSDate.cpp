#include "native/foundation/NSDate.h"

#include "native/foundation/Arguments.h"

#include <cmath>
#include <ctime>

namespace Cocoa {

namespace {

// Seconds from 1904-01-01 to 1970-01-01, the framework's and the platform's epochs.
constexpr double frameworkEpochOffset = 2082844800.0;

double since1970(const std::shared_ptr<Date>& date) {
  if (!date) throw NilObjectException("NSDate: the date is Nil");
  return date->TotalSeconds() - date->GMTOffset() * 3600.0 - frameworkEpochOffset;
}

}  // namespace

NSDate::NSDate() : NSObject(Initialize(Allocate("NSDate")), true) {}

NSDate::NSDate(const std::shared_ptr<Date>& date)
    : NSObject(objc::send<::id, "initWithTimeIntervalSince1970:">(Allocate("NSDate"), since1970(date)), true) {}

std::shared_ptr<NSDate> NSDate::CreateWithTimeIntervalSince1970(double seconds) {
  return retainedOrNil<NSDate>(objc::send<::id, "dateWithTimeIntervalSince1970:">(objc::cls<"NSDate">(), seconds));
}

double NSDate::TimeIntervalSince1970() const { return objc::send<double, "timeIntervalSince1970">(Id()); }

std::shared_ptr<Date> NSDate::DateValue() const {
  const double seconds = TimeIntervalSince1970();
  auto date = std::make_shared<Date>();
  date->GMTOffset(0);
  date->TotalSeconds(seconds + frameworkEpochOffset);
  tzset();
  const std::time_t whole = static_cast<std::time_t>(std::floor(seconds));
  std::tm local{};
  localtime_r(&whole, &local);
  date->GMTOffset(static_cast<double>(local.tm_gmtoff) / 3600.0);
  return date;
}

Variant NSDate::VariantValue() const { return Variant(DateValue()); }

}  // namespace Cocoa
