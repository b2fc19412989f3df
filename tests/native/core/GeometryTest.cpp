/*
 * Passes rectangles, sizes and ranges by value into Foundation objects and reads them back, so
 * that a difference in field order or width from GNUstep's own structures would show as a wrong
 * number.
 */
#include "native/core/CMTime.h"
#include "native/core/NSRange.h"
#include "native/core/NSRect.h"

#include "platform/objc/Strings.h"

#include <gtest/gtest.h>

namespace {

TEST(Geometry, StructuresCrossToGNUstepByValueInItsLayout) {
  const Cocoa::NSRect rect{{1.5, 2.5}, Cocoa::NSMakeSize(16, 32)};
  ::id value = objc::send<::id, "valueWithRect:">(objc::cls<"NSValue">(), rect);
  EXPECT_EQ(objc::text(objc::send<::id, "description">(value)), "{x = 1.5; y = 2.5; width = 16; height = 32}");

  const auto back = objc::send<Cocoa::NSRect, "rectValue">(value);
  EXPECT_EQ(back.origin.y, 2.5);
  EXPECT_EQ(back.size.width, 16);

  const auto size = objc::send<Cocoa::NSSize, "sizeValue">(
      objc::send<::id, "valueWithSize:">(objc::cls<"NSValue">(), Cocoa::NSMakeSize(3, 4)));
  EXPECT_EQ(size.width, 3);
  EXPECT_EQ(size.height, 4);

  ::id text = objc::string("hello world");
  EXPECT_EQ(objc::text(objc::send<::id, "substringWithRange:">(text, Cocoa::NSMakeRange(6, 5))), "world");
  const auto found = objc::send<Cocoa::NSRange, "rangeOfString:">(text, objc::string("lo w"));
  // Counted from zero, "lo w" starts at the second l of "hello world", index 3, and covers 4
  // characters with the space.
  EXPECT_EQ(found.location, 3);
  EXPECT_EQ(found.length, 4);
}

}  // namespace
