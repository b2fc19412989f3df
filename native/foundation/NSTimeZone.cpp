/*
 * Forwards time-zone queries to the platform's NSTimeZone class and turns the answers into C++
 * values. Class-wide calls go to the object from ClassRef and instance calls to Id(), while
 * wrapper arguments mostly pass through idOf, so an absent one travels as nil. Object answers come
 * back as shared wrappers, strings go through objc::text, and BOOL answers are compared with 0.
 * The default zone and the abbreviation dictionary belong to the process, not to a wrapper, so
 * setting them reaches beyond the caller.
 */
#include "native/foundation/NSTimeZone.h"

#include "native/core/Wrapping.h"
#include "native/foundation/NSLocale.h"
#include "platform/objc/Strings.h"

namespace Cocoa {

Class NSTimeZone::ClassRef() { return objc::cls<"NSTimeZone">(); }

// Allocate and initWithName: form an alloc/init pair, whose result the caller owns; the true hands
// that ownership to NSObject.
NSTimeZone::NSTimeZone(const std::string& name)
    : NSObject(objc::send<::id, "initWithName:">(Allocate("NSTimeZone"), objc::string(name)), true) {}

std::shared_ptr<NSTimeZone> NSTimeZone::SystemTimeZone() {
  return wrapOrNil<NSTimeZone>(objc::send<::id, "systemTimeZone">(ClassRef()));
}

std::shared_ptr<NSTimeZone> NSTimeZone::LocalTimeZone() {
  return wrapOrNil<NSTimeZone>(objc::send<::id, "localTimeZone">(ClassRef()));
}

std::shared_ptr<NSTimeZone> NSTimeZone::DefaultTimeZone() {
  return wrapOrNil<NSTimeZone>(objc::send<::id, "defaultTimeZone">(ClassRef()));
}

void NSTimeZone::DefaultTimeZone(const std::shared_ptr<NSTimeZone>& zone) {
  objc::send<void, "setDefaultTimeZone:">(ClassRef(), idOf(zone));
}

void NSTimeZone::DefaultTimeZone_(const std::shared_ptr<NSTimeZone>& zone) {
  // idOf is asked instead of testing the pointer, since a non-null wrapper can still hold nil; in
  // either case the current default stays in place.
  if (idOf(zone) != nullptr) DefaultTimeZone(zone);
}

std::shared_ptr<NSTimeZone> NSTimeZone::CreateFromName(const std::string& name) {
  return wrapOrNil<NSTimeZone>(objc::send<::id, "timeZoneWithName:">(ClassRef(), objc::string(name)));
}

// Foundation resolves an abbreviation through its abbreviation dictionary, so entries set with
// AbbreviationDictionary below decide what is found here.
std::shared_ptr<NSTimeZone> NSTimeZone::CreateFromAbbreviation(const std::string& abbreviation) {
  return wrapOrNil<NSTimeZone>(objc::send<::id, "timeZoneWithAbbreviation:">(ClassRef(), objc::string(abbreviation)));
}

// Drops the system zone Foundation has cached, so that a later SystemTimeZone call can pick up a
// changed setting.
void NSTimeZone::ResetSystemTimeZone() { objc::send<void, "resetSystemTimeZone">(ClassRef()); }

std::vector<std::string> NSTimeZone::KnownTimeZoneNames() {
  // The array is not owned by this caller, hence false. The temporary wrapper lasts until the end
  // of the statement, when the names are already in the vector.
  return NSArray(objc::send<::id, "knownTimeZoneNames">(ClassRef()), false).StringValues();
}

std::shared_ptr<NSDictionary> NSTimeZone::AbbreviationDictionary() {
  return wrapOrNil<NSDictionary>(objc::send<::id, "abbreviationDictionary">(ClassRef()));
}

void NSTimeZone::AbbreviationDictionary(const std::shared_ptr<NSDictionary>& dictionary) {
  objc::send<void, "setAbbreviationDictionary:">(ClassRef(), idOf(dictionary));
}

std::string NSTimeZone::DataVersion() { return objc::text(objc::send<::id, "timeZoneDataVersion">(ClassRef())); }

std::string NSTimeZone::Name() const { return objc::text(objc::send<::id, "name">(Id())); }

std::string NSTimeZone::Abbreviation() const { return objc::text(objc::send<::id, "abbreviation">(Id())); }

// The offset in force at the moment of the call, daylight saving included: a zone five hours
// behind GMT gives -5 * 3600 = -18000, and -14400 while its clocks are an hour ahead.
std::int64_t NSTimeZone::SecondsFromGMT() const { return objc::send<long, "secondsFromGMT">(Id()); }

bool NSTimeZone::IsDST() const { return objc::send<BOOL, "isDaylightSavingTime">(Id()) != 0; }

double NSTimeZone::DSTOffset() const { return objc::send<double, "daylightSavingTimeOffset">(Id()); }

std::string NSTimeZone::AbbreviationForDate(const std::shared_ptr<NSDate>& date) const {
  // Catches a wrapper of nil as well as a null pointer, so date->Id() below is reached only with a
  // real native date. The next two queries do the same.
  if (idOf(date) == nullptr) return {};
  return objc::text(objc::send<::id, "abbreviationForDate:">(Id(), date->Id()));
}

bool NSTimeZone::IsDSTForDate(const std::shared_ptr<NSDate>& date) const {
  if (idOf(date) == nullptr) return false;
  return objc::send<BOOL, "isDaylightSavingTimeForDate:">(Id(), date->Id()) != 0;
}

double NSTimeZone::DSTOffsetForDate(const std::shared_ptr<NSDate>& date) const {
  if (idOf(date) == nullptr) return 0.0;
  return objc::send<double, "daylightSavingTimeOffsetForDate:">(Id(), date->Id());
}

std::int64_t NSTimeZone::SecondsFromGMTForDate(const std::shared_ptr<NSDate>& date) const {
  // Unlike the three queries above, this one has no early return: for an absent date the result is
  // the platform's answer to nil, not a fixed value.
  return objc::send<long, "secondsFromGMTForDate:">(Id(), idOf(date));
}

std::shared_ptr<NSDate> NSTimeZone::NextDSTTransition() const {
  // Built directly instead of through wrapOrNil, so the pointer itself does not tell whether a
  // transition exists; callers have to look at the wrapper's Id().
  return std::make_shared<NSDate>(objc::send<::id, "nextDaylightSavingTimeTransition">(Id()), false);
}

std::shared_ptr<NSDate> NSTimeZone::NextDSTTransition(const std::shared_ptr<NSDate>& afterDate) const {
  return wrapOrNil<NSDate>(objc::send<::id, "nextDaylightSavingTimeTransitionAfterDate:">(Id(), idOf(afterDate)));
}

std::string NSTimeZone::LocalizedName(NSTimeZoneNameStyle style, const std::shared_ptr<NSLocale>& locale) const {
  // The enum carries the platform's own numbers, so a cast is enough:
  // NSTimeZoneNameStyleShortStandard goes out as 1.
  return objc::text(objc::send<::id, "localizedName:locale:">(Id(), static_cast<long>(style), idOf(locale)));
}

bool NSTimeZone::IsEqual(const std::shared_ptr<NSTimeZone>& other) const {
  return objc::send<BOOL, "isEqualToTimeZone:">(Id(), idOf(other)) != 0;
}

}  // namespace Cocoa
