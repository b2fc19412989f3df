/*
 * Checks that shims::install leaves the GNUstep classes answering a list of methods, and that
 * these give the expected results. The first test only looks the methods up in the runtime. The
 * second calls them in turn on the run loop, strings, the calendar, date components, errors and
 * the time zone. Both install first and hold an autorelease pool for the temporary objects they
 * receive.
 */
#include "platform/shims/Shims.h"

#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/Message.h"
#include "platform/objc/Strings.h"

#include <gtest/gtest.h>

#include <cctype>

namespace {

// Has the layout of NSRange, two 8-byte integers, so that it can be returned by value from
// minimumRangeOfUnit:.
struct Range {
  unsigned long location;
  unsigned long length;
};

// Comes from a convenience constructor, so the caller does not own it and needs a pool in place.
// Neither key nor value may be null.
id newDictionary(const char* key, id value) {
  return objc::send<id, "dictionaryWithObject:forKey:">(objc::cls<"NSDictionary">(), value, objc::string(key));
}

TEST(Shims, EveryMissingMethodIsAnsweredAfterInstalling) {
  objc::AutoreleasePool pool;
  shims::install();
  // The second call shows that installing again does no harm to the methods already there.
  shims::install();
  struct Case {
    const char* className;
    const char* selector;
    bool classMethod;
  };
  const Case cases[] = {
      {"NSRunLoop", "getCFRunLoop", false},          {"NSString", "localizedStandardCompare:", false},
      {"NSCalendar", "minimumRangeOfUnit:", false},   {"NSDateComponents", "isLeapMonth", false},
      {"NSError", "helpAnchor", false},               {"NSTimeZone", "setAbbreviationDictionary:", true},
      {"NSTimeZone", "timeZoneDataVersion", true},    {"NSImage", "setTemplate:", false},
      {"NSImage", "isTemplate", false},               {"NSImage", "initWithCGImage:size:", false},
      {"NSImage", "CGImageForProposedRect:context:hints:", false},
  };
  for (const Case& c : cases) {
    Class target = objc::lookUpClass(c.className);
    // Class methods are found in the metaclass.
    if (c.classMethod) target = object_getClass(objc::asId(target));
    EXPECT_NE(class_getInstanceMethod(target, objc::selector(c.selector)), nullptr) << c.className << " " << c.selector;
  }
}

TEST(Shims, MethodsBehaveAsDocumented) {
  objc::AutoreleasePool pool;
  shims::install();

  id loop = objc::send<id, "currentRunLoop">(objc::cls<"NSRunLoop">());
  id cfLoop = objc::send<id, "getCFRunLoop">(loop);
  EXPECT_EQ(cfLoop, loop);

  struct Order {
    const char* left;
    const char* right;
    long expected;
  };
  // Runs of digits compare as numbers, so File9 comes before file10. Case counts only when nothing
  // else differs: "Äb" follows "äa" because b follows a, while "abc" follows "ABC" on case alone.
  // Equal numbers are split by their zeros, "x007" before "x7".
  const Order orders[] = {{"File9", "file10", -1}, {"file10", "File9", 1}, {"abc", "ABD", -1}, {"a2", "A10", -1}, {"x007", "x7", -1}, {"x7", "x7", 0}, {"abc", "ABC", 1}, {"ab", "abc", -1}, {"Äb", "äa", 1}, {"b", "a", 1}};
  for (const Order& o : orders) {
    const long order = objc::send<long, "localizedStandardCompare:">(objc::string(o.left), objc::string(o.right));
    EXPECT_EQ(order, o.expected) << o.left << " against " << o.right;
  }

  id calendar = objc::send<id, "currentCalendar">(objc::cls<"NSCalendar">());
  // Days count from 1, and the shortest month has 28 of them, hence a minimum of 28 and not 31.
  const Range day = objc::send<Range, "minimumRangeOfUnit:">(calendar, 16UL);
  EXPECT_EQ(day.location, 1U);
  EXPECT_EQ(day.length, 28U);
  const Range month = objc::send<Range, "minimumRangeOfUnit:">(calendar, 8UL);
  EXPECT_EQ(month.length, 12U);
  // An unknown unit is answered with NSNotFound as the location, the largest signed 64-bit value.
  const Range unknown = objc::send<Range, "minimumRangeOfUnit:">(calendar, 3UL);
  EXPECT_EQ(unknown.location, 0x7fffffffffffffffUL);

  id components = objc::send<id, "new">(objc::cls<"NSDateComponents">());
  // Both values are tried, so an answer that never changes cannot pass.
  for (BOOL leap : {BOOL{YES}, BOOL{NO}}) {
    objc::send<void, "setLeapMonth:">(components, leap);
    const BOOL answered = objc::send<BOOL, "isLeapMonth">(components);
    EXPECT_EQ(answered, leap);
  }
  objc::send<void, "release">(components);

  // The anchor is read from the user info under NSHelpAnchor; without user info the answer is
  // null.
  id error = objc::send<id, "errorWithDomain:code:userInfo:">(objc::cls<"NSError">(), objc::string("d"), 1L,
                                                               newDictionary("NSHelpAnchor", objc::string("anchor")));
  const std::string anchor = objc::text(objc::send<id, "helpAnchor">(error));
  EXPECT_EQ(anchor, "anchor");
  id plain = objc::send<id, "errorWithDomain:code:userInfo:">(objc::cls<"NSError">(), objc::string("d"), 1L, nullptr);
  id none = objc::send<id, "helpAnchor">(plain);
  EXPECT_EQ(none, nullptr);

  Class timeZone = objc::cls<"NSTimeZone">();
  // Asked for before anything is set, to show that the getter also works without a replacement.
  id platformAbbreviations = objc::send<id, "abbreviationDictionary">(timeZone);
  EXPECT_NE(platformAbbreviations, nullptr);
  id mine = newDictionary("XST", objc::string("Europe/Berlin"));
  objc::send<void, "setAbbreviationDictionary:">(timeZone, mine);
  id answered = objc::send<id, "abbreviationDictionary">(timeZone);
  // Compares contents, so the getter is free to answer another object than the one set.
  const BOOL same = objc::send<BOOL, "isEqualToDictionary:">(answered, mine);
  EXPECT_TRUE(same);

  const std::string version = objc::text(objc::send<id, "timeZoneDataVersion">(timeZone));
  // Four digits of the year, then the release letter: "2025b".
  ASSERT_EQ(version.size(), 5U) << version;
  // The size was asserted above, which keeps the indexes in range. The cast is needed because
  // isdigit and islower are undefined for negative values.
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(version[i]))) << version;
  EXPECT_TRUE(std::islower(static_cast<unsigned char>(version[4]))) << version;
}

}  // namespace
