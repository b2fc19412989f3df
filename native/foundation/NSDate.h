// A native date: a moment, with no time zone of its own.
#pragma once

#include "native/core/NSObject.h"
#include "platform/framework/Date.h"

#include <memory>

namespace Cocoa {

class NSDate : public NSObject {
 public:
  using NSObject::NSObject;
  // The present moment ("init").
  NSDate();
  // The moment of a framework date; a nullptr date raises NilObjectException.
  explicit NSDate(const std::shared_ptr<Date>& date);

  static std::shared_ptr<NSDate> CreateWithTimeIntervalSince1970(double seconds);

  double TimeIntervalSince1970() const;
  // The moment as a framework date in the local time zone's offset at that moment.
  std::shared_ptr<Date> DateValue() const;
  Variant VariantValue() const override;
};

}  // namespace Cocoa
