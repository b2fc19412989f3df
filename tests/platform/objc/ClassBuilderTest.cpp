/*
 * Registers Objective-C classes at run time from plain C++ functions and lets GNUstep itself call
 * them, so a wrong type encoding or argument layout shows up as a wrong result. One test goes
 * through an object's description, one through a struct passed by value, and one checks the names
 * that the builder refuses.
 */
#include "platform/objc/ClassBuilder.h"
#include "platform/objc/Strings.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

struct Size {
  double width, height;
};
struct Rect {
  double x, y;
  Size size;
};

id greeterDescription(id, SEL) { return objc::string("greeter"); }

TEST(ClassBuilder, SubclassOfNSObjectIsCalledByGNUstep) {
  // A class is registered once per process.
  static const Class greeter = objc::ClassBuilder("GRTestGreeter", "NSObject")
                                   .method("description", objc::implementation(greeterDescription), "@@:")
                                   .registerClass();
  id object = objc::send<id, "new">(greeter);
  id list = objc::send<id, "arrayWithObjects:count:">(objc::cls<"NSArray">(), &object, 1UL);
  EXPECT_EQ(objc::text(objc::send<id, "componentsJoinedByString:">(list, objc::string(","))), "greeter");
  objc::send<void, "release">(object);
}

// The implementation is a plain function without captures, so it hands the size it received to the
// test through this global.
Size resizedFrom{};

void resizeSubviews(id, SEL, Size old) { resizedFrom = old; }

TEST(ClassBuilder, SubclassOfNSViewReceivesStructArguments) {
  static const Class view = objc::ClassBuilder("GRTestView", "NSView")
                                .method("resizeSubviewsWithOldSize:", objc::implementation(resizeSubviews), "v@:{_NSSize=dd}")
                                .registerClass();
  id object = objc::send<id, "initWithFrame:">(objc::send<id, "alloc">(view), Rect{0, 0, {10, 20}});
  // GNUstep passes on the size before the change, hence 10 by 20 below and not 50 by 60.
  objc::send<void, "setFrameSize:">(object, Size{50, 60});
  EXPECT_DOUBLE_EQ(resizedFrom.width, 10);
  EXPECT_DOUBLE_EQ(resizedFrom.height, 20);
  objc::send<void, "release">(object);
}

TEST(ClassBuilder, RefusesUnknownSuperclassAndTakenName) {
  // The constructor itself throws, before any call to registerClass.
  EXPECT_THROW(objc::ClassBuilder("GRTestOrphan", "NoSuchSuperclass"), std::invalid_argument);
  EXPECT_THROW(objc::ClassBuilder("NSArray", "NSObject"), std::invalid_argument);
}

}  // namespace
