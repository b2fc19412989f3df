// A native time zone: its name, offsets from GMT and daylight-saving rules.
#pragma once

#include "native/core/NSObject.h"
#include "native/foundation/NSDate.h"
#include "native/foundation/NSDictionary.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Cocoa {

class NSLocale;

class NSTimeZone : public NSObject {
 public:
  // The platform's name styles.
  enum NSTimeZoneNameStyle : std::int64_t {
    NSTimeZoneNameStyleStandard = 0,
    NSTimeZoneNameStyleShortStandard = 1,
    NSTimeZoneNameStyleDaylightSaving = 2,
    NSTimeZoneNameStyleShortDaylightSaving = 3,
    NSTimeZoneNameStyleGeneric = 4,
    NSTimeZoneNameStyleShortGeneric = 5,
  };

  using NSObject::NSObject;
  // "initWithName:"; an unknown name leaves a wrapper of nil.
  explicit NSTimeZone(const std::string& name);

  static std::shared_ptr<NSTimeZone> SystemTimeZone();
  static std::shared_ptr<NSTimeZone> LocalTimeZone();
  static std::shared_ptr<NSTimeZone> DefaultTimeZone();
  // An absent zone is sent as nil.
  static void DefaultTimeZone(const std::shared_ptr<NSTimeZone>& zone);
  // nullptr for a name or abbreviation the platform does not know.
  static std::shared_ptr<NSTimeZone> CreateFromName(const std::string& name);
  static std::shared_ptr<NSTimeZone> CreateFromAbbreviation(const std::string& abbreviation);
  static void ResetSystemTimeZone();
  // Every name in the platform's order; empty when the platform answers nil.
  static std::vector<std::string> KnownTimeZoneNames();
  static std::shared_ptr<NSDictionary> AbbreviationDictionary();
  // An absent dictionary is sent as nil.
  static void AbbreviationDictionary(const std::shared_ptr<NSDictionary>& dictionary);
  static std::string DataVersion();

  std::string Name() const;
  std::string Abbreviation() const;
  std::int64_t SecondsFromGMT() const;
  bool IsDST() const;
  double DSTOffset() const;

  // An absent date sends nothing and answers "", false or 0.
  std::string AbbreviationForDate(const std::shared_ptr<NSDate>& date) const;
  bool IsDSTForDate(const std::shared_ptr<NSDate>& date) const;
  double DSTOffsetForDate(const std::shared_ptr<NSDate>& date) const;
  // An absent date is sent as nil.
  std::int64_t SecondsFromGMTForDate(const std::shared_ptr<NSDate>& date) const;
  // Always a wrapper: one of nil when the zone has no transition ahead.
  std::shared_ptr<NSDate> NextDSTTransition() const;
  // nullptr when the zone has no transition after the date; an absent date is sent as nil.
  std::shared_ptr<NSDate> NextDSTTransition(const std::shared_ptr<NSDate>& afterDate) const;
  // An absent locale is sent as nil.
  std::string LocalizedName(NSTimeZoneNameStyle style, const std::shared_ptr<NSLocale>& locale) const;
  // An absent zone is sent as nil.
  bool IsEqual(const std::shared_ptr<NSTimeZone>& other) const;

 protected:
  static std::shared_ptr<NSTimeZone> DefaultTimeZone_() { return DefaultTimeZone(); }
  // Sends nothing for an absent zone or a wrapper of nil.
  static void DefaultTimeZone_(const std::shared_ptr<NSTimeZone>& zone);

 private:
  static Class ClassRef();
};

}  // namespace Cocoa
