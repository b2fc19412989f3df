/*
 * Sends messages to real Foundation objects and checks what comes back through the typed send:
 * doubles, structs, objects and strings. It also fixes the quiet cases, where a null receiver
 * gives a zero value of the return type and an unknown class name gives null.
 */
#include "platform/objc/Message.h"
#include "platform/objc/Strings.h"

#include <gtest/gtest.h>

namespace {

struct Size {
  double width, height;
};
struct Rect {
  double x, y;
  Size size;
};

id number(double value) { return objc::send<id, "numberWithDouble:">(objc::cls<"NSNumber">(), value); }

TEST(Message, AnswersDoublesAndStructsFromRealObjects) {
  EXPECT_DOUBLE_EQ((objc::send<double, "doubleValue">(number(2.75))), 2.75);

  // Four different values, so that a swapped or shifted field would show.
  id value = objc::send<id, "valueWithRect:">(objc::cls<"NSValue">(), Rect{1.5, 2.5, {30, 40}});
  Rect back = objc::send<Rect, "rectValue">(value);
  EXPECT_DOUBLE_EQ(back.x, 1.5);
  EXPECT_DOUBLE_EQ(back.y, 2.5);
  EXPECT_DOUBLE_EQ(back.size.width, 30);
  EXPECT_DOUBLE_EQ(back.size.height, 40);
}

TEST(Message, NilReceiverAndMissingSelectorAnswerZero) {
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // argument.
  EXPECT_EQ((objc::send<double, "doubleValue">(static_cast<id>(nullptr))), 0.0);
  Rect r = objc::send<Rect, "rectValue">(static_cast<id>(nullptr));
  EXPECT_EQ(r.x, 0.0);
  EXPECT_EQ(r.size.height, 0.0);
  EXPECT_EQ((objc::send<id, "description">(static_cast<id>(nullptr))), nullptr);
  EXPECT_EQ(objc::selector(""), nullptr);
  EXPECT_EQ(objc::send<double>(number(3), objc::selector("")), 0.0);
}

TEST(Message, SelectorsAndClassesResolveByName) {
  EXPECT_EQ(objc::sel<"count">(), objc::selector("count"));
  EXPECT_NE(objc::cls<"NSArray">(), nullptr);
  EXPECT_EQ(objc::lookUpClass("NoSuchClassAnywhere"), nullptr);
  EXPECT_TRUE(objc::responds(number(1), objc::sel<"doubleValue">()));
  EXPECT_FALSE(objc::responds(number(1), objc::sel<"noSuchMethodHere">()));
}

TEST(Message, StringsRoundTripUtf8) {
  const std::string text = "Grüße, 世界";
  id native = objc::string(text);
  // The length counts UTF-16 units: nine here, though the same text takes 15 bytes in UTF-8.
  EXPECT_EQ((objc::send<unsigned long, "length">(native)), 9u);
  EXPECT_EQ(objc::text(native), text);
  EXPECT_EQ(objc::text(nullptr), "");
  // An object that is not a string gives its description as text.
  EXPECT_EQ(objc::text(number(2)), "2");
}

}  // namespace
