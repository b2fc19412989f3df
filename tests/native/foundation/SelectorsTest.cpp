// Every message the Foundation wrappers send is answered by this machine's GNUstep.
#include "native/foundation/FoundationWrappers.h"

#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/Message.h"

#include <gtest/gtest.h>

namespace {

// One row of the table below: the class at which the method lookup starts, the selector, and which
// side of the class to search. The members are plain C strings and a flag, so building the table
// touches no runtime function, and names turn into classes and selectors inside the test. A row
// says nothing about argument or return types, so a wrapper that sends the right selector with a
// wrong signature is not noticed here.
struct Sent {
  // Must be spelled exactly as the runtime knows it, because the class is looked up by this text.
  // A name that finds no class ends the test at that row.
  const char* className;
  // The full selector, with one colon for each argument: "initWithBytes:length:encoding:" takes
  // three and "boolValue" takes none. Leaving out a colon names a different selector, and the row
  // would then fail although the intended method exists.
  const char* selector;
  // True for a method sent to the class itself, false for one sent to an instance. A wrong flag
  // searches the wrong side: "stringWithString:" is a class method, so its row needs true.
  bool classMethod;
};

// Kept by hand: nothing ties the rows to the wrappers, so a message newly sent by a wrapper is
// checked once a row for it is added here. Rows are independent of one another, their order
// decides just the order of the reports, and a repeated row would merely repeat a lookup. The
// class in a row need not implement the method itself, since the lookup also climbs to
// superclasses: the "copy" row of NSArray is satisfied by the method that NSObject has.
const Sent sent[] = {
    {"NSString", "initWithString:", false}, {"NSString", "stringWithString:", true},
    {"NSString", "initWithBytes:length:encoding:", false}, {"NSString", "string", true},
    {"NSString", "availableStringEncodings", true}, {"NSString", "localizedNameOfStringEncoding:", true},
    {"NSString", "canBeConvertedToEncoding:", false}, {"NSString", "fastestEncoding", false},
    {"NSString", "smallestEncoding", false}, {"NSString", "lengthOfBytesUsingEncoding:", false},
    {"NSString", "maximumLengthOfBytesUsingEncoding:", false}, {"NSString", "boolValue", false},
    {"NSString", "doubleValue", false}, {"NSString", "floatValue", false}, {"NSString", "integerValue", false},
    {"NSString", "longLongValue", false}, {"NSString", "propertyList", false},
    {"NSString", "localizedStandardCompare:", false},
    {"NSNumber", "numberWithBool:", true}, {"NSNumber", "numberWithDouble:", true}, {"NSNumber", "numberWithChar:", true},
    {"NSNumber", "numberWithUnsignedChar:", true}, {"NSNumber", "numberWithShort:", true},
    {"NSNumber", "numberWithUnsignedShort:", true}, {"NSNumber", "numberWithLong:", true},
    {"NSNumber", "numberWithUnsignedLong:", true}, {"NSNumber", "numberWithLongLong:", true},
    {"NSNumber", "numberWithUnsignedLongLong:", true}, {"NSNumber", "initWithBytes:objCType:", false}, {"NSNumber", "charValue", false},
    {"NSNumber", "unsignedCharValue", false}, {"NSNumber", "shortValue", false}, {"NSNumber", "unsignedShortValue", false},
    {"NSNumber", "longValue", false}, {"NSNumber", "unsignedLongValue", false}, {"NSNumber", "longLongValue", false},
    {"NSNumber", "unsignedLongLongValue", false}, {"NSNumber", "integerValue", false}, {"NSNumber", "stringValue", false},
    {"NSNumber", "compare:", false}, {"NSNumber", "descriptionWithLocale:", false}, {"NSNumber", "objCType", false},
    {"NSNull", "null", true},
    {"NSArray", "initWithObjects:count:", false}, {"NSArray", "initWithArray:", false}, {"NSArray", "array", true},
    {"NSArray", "arrayWithObjects:count:", true}, {"NSArray", "arrayWithObject:", true}, {"NSArray", "arrayWithArray:", true},
    {"NSArray", "count", false}, {"NSArray", "objectAtIndex:", false}, {"NSArray", "lastObject", false},
    {"NSArray", "containsObject:", false}, {"NSArray", "indexOfObject:", false}, {"NSArray", "indexOfObject:inRange:", false},
    {"NSArray", "indexOfObjectIdenticalTo:", false}, {"NSArray", "isEqualToArray:", false},
    {"NSArray", "componentsJoinedByString:", false}, {"NSArray", "arrayByAddingObject:", false},
    {"NSArray", "subarrayWithRange:", false}, {"NSArray", "objectsAtIndexes:", false},
    {"NSArray", "objectEnumerator", false}, {"NSArray", "reverseObjectEnumerator", false},
    {"NSDictionary", "keyEnumerator", false}, {"NSDictionary", "objectEnumerator", false},
    {"NSEnumerator", "nextObject", false}, {"NSEnumerator", "allObjects", false},
    {"NSIndexSet", "initWithIndexesInRange:", false}, {"NSIndexSet", "initWithIndexSet:", false},
    {"NSIndexSet", "initWithIndex:", false}, {"NSIndexSet", "indexSet", true}, {"NSIndexSet", "indexSetWithIndex:", true},
    {"NSIndexSet", "indexSetWithIndexesInRange:", true}, {"NSIndexSet", "count", false}, {"NSIndexSet", "firstIndex", false},
    {"NSIndexSet", "lastIndex", false}, {"NSIndexSet", "containsIndexesInRange:", false}, {"NSIndexSet", "containsIndexes:", false},
    {"NSIndexSet", "containsIndex:", false}, {"NSIndexSet", "countOfIndexesInRange:", false},
    {"NSIndexSet", "intersectsIndexesInRange:", false}, {"NSIndexSet", "isEqualToIndexSet:", false},
    {"NSIndexSet", "getIndexes:maxCount:inIndexRange:", false}, {"NSMutableIndexSet", "addIndex:", false},
    {"NSMutableIndexSet", "addIndexesInRange:", false}, {"NSMutableIndexSet", "removeIndex:", false},
    {"NSMutableIndexSet", "removeAllIndexes", false}, {"NSArray", "getObjects:range:", false}, {"NSArray", "copy", false},
    {"NSMutableArray", "initWithCapacity:", false}, {"NSMutableArray", "arrayWithCapacity:", true},
    {"NSMutableArray", "addObject:", false}, {"NSMutableArray", "insertObject:atIndex:", false},
    {"NSMutableArray", "removeObjectAtIndex:", false}, {"NSMutableArray", "removeAllObjects", false},
    {"NSDictionary", "dictionaryWithObjects:forKeys:", true}, {"NSDictionary", "initWithDictionary:", false},
    {"NSDictionary", "initWithContentsOfFile:", false}, {"NSDictionary", "dictionary", true},
    {"NSDictionary", "dictionaryWithDictionary:", true}, {"NSDictionary", "dictionaryWithObject:forKey:", true},
    {"NSDictionary", "allKeys", false}, {"NSDictionary", "allValues", false}, {"NSDictionary", "count", false},
    {"NSDictionary", "objectForKey:", false}, {"NSDictionary", "isEqualToDictionary:", false},
    {"NSDictionary", "writeToFile:atomically:", false},
    {"NSMutableDictionary", "dictionaryWithCapacity:", true}, {"NSMutableDictionary", "setObject:forKey:", false},
    {"NSMutableDictionary", "removeObjectForKey:", false}, {"NSMutableDictionary", "removeAllObjects", false},
    {"NSData", "initWithBytes:length:", false}, {"NSData", "initWithData:", false},
    {"NSData", "initWithContentsOfFile:", false}, {"NSData", "data", true}, {"NSData", "dataWithData:", true},
    {"NSData", "dataWithContentsOfFile:", true}, {"NSData", "dataWithBytes:length:", true}, {"NSData", "length", false},
    {"NSData", "getBytes:length:", false}, {"NSData", "getBytes:range:", false}, {"NSData", "isEqualToData:", false},
    {"NSData", "rangeOfData:options:range:", false}, {"NSData", "subdataWithRange:", false},
    {"NSData", "writeToFile:atomically:", false},
    {"NSDate", "initWithTimeIntervalSince1970:", false}, {"NSDate", "dateWithTimeIntervalSince1970:", true},
    {"NSDate", "timeIntervalSince1970", false},
    {"NSRunLoop", "getCFRunLoop", false}, {"NSCalendar", "minimumRangeOfUnit:", false},
    {"NSDateComponents", "isLeapMonth", false}, {"NSError", "helpAnchor", false},
    {"NSTimeZone", "setAbbreviationDictionary:", true}, {"NSTimeZone", "timeZoneDataVersion", true},
    // Dates, time zones, locales, calendars, date components, date formatters and errors.
    {"NSDate", "initWithTimeIntervalSinceNow:", false}, {"NSDate", "initWithTimeInterval:sinceDate:", false},
    {"NSDate", "date", true}, {"NSDate", "dateWithTimeIntervalSinceNow:", true},
    {"NSDate", "dateWithTimeIntervalSinceReferenceDate:", true}, {"NSDate", "dateWithTimeInterval:sinceDate:", true},
    {"NSDate", "distantFuture", true}, {"NSDate", "distantPast", true}, {"NSDate", "dateByAddingTimeInterval:", false},
    {"NSDate", "compare:", false}, {"NSDate", "descriptionWithLocale:", false},
    {"NSDate", "descriptionWithCalendarFormat:timeZone:locale:", false}, {"NSDate", "earlierDate:", false},
    {"NSDate", "laterDate:", false}, {"NSDate", "isEqualToDate:", false}, {"NSDate", "timeIntervalSinceNow", false},
    {"NSDate", "timeIntervalSinceDate:", false}, {"NSDate", "timeIntervalSinceReferenceDate", false},
    {"NSTimeZone", "initWithName:", false}, {"NSTimeZone", "systemTimeZone", true}, {"NSTimeZone", "localTimeZone", true},
    {"NSTimeZone", "defaultTimeZone", true}, {"NSTimeZone", "setDefaultTimeZone:", true},
    {"NSTimeZone", "timeZoneWithName:", true}, {"NSTimeZone", "timeZoneWithAbbreviation:", true},
    {"NSTimeZone", "resetSystemTimeZone", true}, {"NSTimeZone", "knownTimeZoneNames", true},
    {"NSTimeZone", "abbreviationDictionary", true}, {"NSTimeZone", "name", false}, {"NSTimeZone", "abbreviation", false},
    {"NSTimeZone", "secondsFromGMT", false}, {"NSTimeZone", "isDaylightSavingTime", false},
    {"NSTimeZone", "daylightSavingTimeOffset", false}, {"NSTimeZone", "abbreviationForDate:", false},
    {"NSTimeZone", "isDaylightSavingTimeForDate:", false}, {"NSTimeZone", "daylightSavingTimeOffsetForDate:", false},
    {"NSTimeZone", "secondsFromGMTForDate:", false}, {"NSTimeZone", "nextDaylightSavingTimeTransition", false},
    {"NSTimeZone", "nextDaylightSavingTimeTransitionAfterDate:", false}, {"NSTimeZone", "localizedName:locale:", false},
    {"NSTimeZone", "isEqualToTimeZone:", false},
    {"NSLocale", "initWithLocaleIdentifier:", false}, {"NSLocale", "currentLocale", true},
    {"NSLocale", "autoupdatingCurrentLocale", true}, {"NSLocale", "systemLocale", true},
    {"NSLocale", "localeIdentifier", false}, {"NSLocale", "objectForKey:", false},
    {"NSLocale", "displayNameForKey:value:", false}, {"NSLocale", "canonicalLocaleIdentifierFromString:", true},
    {"NSLocale", "componentsFromLocaleIdentifier:", true}, {"NSLocale", "localeIdentifierFromComponents:", true},
    {"NSLocale", "characterDirectionForLanguage:", true}, {"NSLocale", "lineDirectionForLanguage:", true},
    {"NSLocale", "localeIdentifierFromWindowsLocaleCode:", true},
    {"NSLocale", "windowsLocaleCodeFromLocaleIdentifier:", true}, {"NSLocale", "availableLocaleIdentifiers", true},
    {"NSLocale", "commonISOCurrencyCodes", true}, {"NSLocale", "ISOCountryCodes", true},
    {"NSLocale", "ISOCurrencyCodes", true}, {"NSLocale", "ISOLanguageCodes", true},
    {"NSLocale", "preferredLanguages", true},
};

// Looks up the method behind each row without sending the listed message, so rows such as
// "setDefaultTimeZone:" or "writeToFile:atomically:" change no process state and write no file.
// What a pass proves is that an implementation exists, not that it behaves as the wrapper expects.
// The search starts at the named public class, so a method that just a private concrete subclass
// implements, or one answered through forwarding, would fail its row. With class clusters such as
// NSString that is stricter than asking a live object.
TEST(Selectors, EverySentMessageIsAnswered) {
  // Declared first and therefore destroyed last, so that objects autoreleased during the
  // registration or the lookups still have a pool to go to.
  objc::AutoreleasePool pool;
  // Has to come before the loop: the rows are checked against the runtime as it stands once the
  // registration has run.
  Cocoa::RegisterFoundationWrappers();
  // A missing method is reported and the loop goes on, so one run can list several missing
  // selectors. A missing class stops it.
  for (const Sent& s : sent) {
    // Finds the class by name at run time, so an absent class shows up as a null result that the
    // next line can report.
    Class target = objc::lookUpClass(s.className);
    // Stops the test instead of going on, because a null class leaves nothing to search and the
    // failure would then be blamed on the selector. The rows after this one stay unchecked until
    // the class is there.
    ASSERT_NE(target, nullptr) << s.className;
    // A class is itself an object, and its class is the metaclass, where class methods are stored
    // as ordinary instance methods. Switching the target lets the one lookup below serve both
    // kinds: for "+[NSNull null]" it searches the metaclass of NSNull. Without this step, the rows
    // marked true would be searched among instance methods.
    if (s.classMethod) target = object_getClass(objc::asId(target));
    // The search covers the target and its superclasses and gives null when none of them has the
    // method. The failure text is put together in Objective-C notation, for example "-[NSDate
    // timeIntervalSince1970]", so it can be matched to its row directly.
    EXPECT_NE(class_getInstanceMethod(target, objc::selector(s.selector)), nullptr)
        << (s.classMethod ? "+[" : "-[") << s.className << " " << s.selector << "]";
  }
}

}  // namespace
