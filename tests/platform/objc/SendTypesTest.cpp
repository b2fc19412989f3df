/*
 * Checks how Objective-C type encodings become kinds and byte sizes, and how a C++ call signature
 * is compared with the one a method declares. The first tests feed encodings straight to
 * declaredShape and sizeOfType. The next ones go through faultOf, which finds a real method and
 * yields the text of the disagreement. The checker test installs a process-wide reporter that
 * appends to the shared vector reported, so it clears that vector before it counts and puts the
 * earlier reporter back before it asserts.
 */
#include "platform/objc/SendTypes.h"

#include "platform/objc/ClassBuilder.h"
#include "platform/objc/Message.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Four doubles, 32 bytes, the same layout as {_NSRect={_NSPoint=dd}{_NSSize=dd}}. It serves as the
// matching result of rectValue and as the wrong argument where a 16-byte range is declared.
struct Rect {
  double x, y, width, height;
};

using objc::TypeKind;

TEST(SendTypes, EncodingsDeclareKindAndSize) {
  // A qualifier in front changes neither kind nor size: "r*" is still a pointer of 8 bytes and
  // "Vv" is still void, of size 0.
  const struct {
    const char* encoding;
    TypeKind kind;
    std::size_t size;
  } cases[] = {
      {"Q", TypeKind::Integer, 8},      {"C", TypeKind::Integer, 1},  {"i", TypeKind::Integer, 4},
      {"d", TypeKind::Floating, 8},     {"f", TypeKind::Floating, 4}, {"@", TypeKind::Object, 8},
      {"#", TypeKind::Object, 8},       {"r*", TypeKind::Pointer, 8}, {"^v", TypeKind::Pointer, 8},
      {":", TypeKind::Pointer, 8},      {"Vv", TypeKind::Void, 0},
      {"{_NSRect={_NSPoint=dd}{_NSSize=dd}}", TypeKind::Structure, 32},
  };
  for (const auto& c : cases) {
    const objc::TypeShape shape = objc::declaredShape(c.encoding);
    EXPECT_EQ(shape.kind, c.kind) << c.encoding;
    EXPECT_EQ(shape.size, c.size) << c.encoding;
  }
}

// GNU libobjc ends the process when it sizes text that is no whole type: such text has no size.
TEST(SendTypes, OnlyWholeTypesHaveASize) {
  // Sizes include padding: {named="x"d"y"i} holds 8 + 4 bytes and is rounded up to 16, the
  // alignment of its double. A union takes its largest member, so (u=ic) is 4. A leading j doubles
  // the number after it, so {z=jdi} is 16 + 4, rounded up to 24.
  const std::pair<const char*, std::size_t> sized[] = {
      {"i", 4}, {"c", 1}, {"d", 8}, {"Q", 8}, {"@", 8}, {"@?", 8}, {"@\"NSString\"", 8}, {"^v", 8}, {"^?", 8},
      {"^{_NSPoint=dd}", 8}, {"[4d]", 32}, {"{_NSPoint=dd}", 16}, {"{_NSRect={_NSPoint=dd}{_NSSize=dd}}", 32},
      {"{_NSRange=QQ}", 16}, {"(u=ic)", 4}, {"{named=\"x\"d\"y\"i}", 16}, {"ri", 4}, {"r*", 8},
      {"jd", 16}, {"jf", 8}, {"ji", 8}, {"jc", 2}, {"{z=jdi}", 24},
  };
  for (const auto& [encoding, size] : sized) EXPECT_EQ(objc::sizeOfType(encoding), size) << encoding;
  // Refused are unclosed brackets and quotes, arrays without a count or element, bit-fields, a
  // lone qualifier, and anything left over after one type, as in "ii". After j only a plain number
  // will do, and one bad member spoils the type around it, as in {a=jB}.
  for (const char* bad : {"", "{bogus", "{bogus=", "{a=i", "{a=i}}", "[", "[4", "[4i", "[i]", "^", "x", "ii", "b3",
                          "@\"NSString", "(u=i", "{a=\"x}", "r", "?", "j", "j@", "jv", "jB", "j*", "j{a=i}", "jjd",
                          "{a=jB}", "[2j@]", "(u=j#)"})
    EXPECT_EQ(objc::sizeOfType(bad), std::nullopt) << '"' << bad << '"';
}

// Answers the checker's text, or nullopt when the signature agrees with the declared method.
std::optional<std::string> faultOf(const char* className, const char* selectorName, bool classMethod,
                                   const objc::Signature& signature) {
  Class target = objc::lookUpClass(className);
  // Class methods are the instance methods of the metaclass, which is what object_getClass gives
  // for a class. One lookup then serves both kinds.
  if (classMethod) target = object_getClass(objc::asId(target));
  const SEL s = objc::selector(selectorName);
  return objc::signatureFault(target, s, class_getInstanceMethod(target, s), signature);
}

TEST(SendTypes, SignaturesAgreeWithWhatGNUstepDeclares) {
  EXPECT_EQ(faultOf("NSNumber", "numberWithDouble:", true, objc::signatureOf<id, double>()), std::nullopt);
  EXPECT_EQ(faultOf("NSValue", "rectValue", false, objc::signatureOf<Rect>()), std::nullopt);
  EXPECT_EQ(faultOf("NSArray", "objectAtIndex:", false, objc::signatureOf<id, unsigned long>()), std::nullopt);
  EXPECT_EQ(faultOf("NSString", "stringWithUTF8String:", true, objc::signatureOf<id, const char*>()), std::nullopt);
  // The declared range is two 8-byte integers, 16 bytes in all, so a structure of 32 bytes cannot
  // pass.
  EXPECT_TRUE(faultOf("NSArray", "getObjects:range:", false, objc::signatureOf<void, void*, Rect>()).has_value());
}

TEST(SendTypes, EachDisagreementNamesTheMethodAndBothTypes) {
  // The expected strings are fragments looked for anywhere in the text, so other wording may
  // change freely. Arguments are counted after the receiver and selector: the index of
  // objectAtIndex: is argument 1.
  const struct {
    const char* className;
    const char* selectorName;
    bool classMethod;
    objc::Signature signature;
    std::vector<std::string> expected;
  } cases[] = {
      {"NSProcessInfo", "systemUptime", false, objc::signatureOf<double>(),
       {"-[NSProcessInfo systemUptime]", "the result", "floating point of 8 bytes", "integer of 8 bytes"}},
      {"NSArray", "objectAtIndex:", false, objc::signatureOf<id, int>(),
       {"argument 1", "integer of 4 bytes", "integer of 8 bytes"}},
      {"NSValue", "rectValue", false, objc::signatureOf<id>(), {"the result", "object", "structure of 32 bytes"}},
      {"NSNumber", "numberWithDouble:", true, objc::signatureOf<id, id>(),
       {"+[NSNumber numberWithDouble:]", "argument 1", "object of 8 bytes", "floating point"}},
      {"NSArray", "count", false, objc::signatureOf<unsigned long, id>(), {"argument count sent 1, declared 0"}},
  };
  for (const auto& c : cases) {
    const std::optional<std::string> fault = faultOf(c.className, c.selectorName, c.classMethod, c.signature);
    // Has to stop the test here, since the next loop dereferences the fault.
    ASSERT_TRUE(fault.has_value()) << c.selectorName;
    for (const std::string& part : c.expected) EXPECT_NE(fault->find(part), std::string::npos) << *fault;
  }
}

std::vector<std::string> reported;
void record(const std::string& fault) { reported.push_back(fault); }

double twoAndAHalf(id, SEL) { return 2.5; }

// The checker remembers what it has checked for the life of the process: each run of a test that
// counts its reports sends to a class of its own.
Class freshReceiverClass() {
  static int made = 0;
  // The "d@:" encoding must match twoAndAHalf: a double result, then receiver and selector. The
  // sends in the test are measured against it.
  return objc::ClassBuilder("GRTestSendReceiver" + std::to_string(++made), "NSObject")
      .method("doubleValue", objc::implementation(twoAndAHalf), "d@:")
      .registerClass();
}

TEST(SendTypes, TheCheckerReportsEachWrongSendOnce) {
  // Kept so that the checker can be handed back in the state this test found it.
  const objc::SendFaultReporter previous = objc::sendFaultReporter;
  objc::checkSentTypes(record);
  reported.clear();
  id number = objc::send<id, "new">(freshReceiverClass());
  // Asking for long long is wrong although it has the same 8 bytes as double, because the kind
  // differs. The wrong send happens three times and may be reported once; the right one between
  // must stay silent.
  for (int i = 0; i < 3; ++i) {
    objc::send<double, "doubleValue">(number);
    objc::send<long long, "doubleValue">(number);
  }
  // Only checks and sends nothing, so a selector that the receiver lacks can be tried.
  objc::checkSend(number, objc::selector("noSuchMethodAnywhere"), objc::signatureOf<void>());
  // Put back ahead of the assertions, because a failing ASSERT leaves the function at once and
  // would keep record installed.
  objc::checkSentTypes(previous);
  objc::send<void, "release">(number);

  ASSERT_EQ(reported.size(), 2u);
  EXPECT_NE(reported[0].find("doubleValue]: the result is sent as integer of 8 bytes"), std::string::npos) << reported[0];
  EXPECT_NE(reported[1].find("noSuchMethodAnywhere]: not answered"), std::string::npos) << reported[1];
}

TEST(SendTypes, TheDeclaredResultOfAReceiver) {
  id info = objc::send<id, "processInfo">(objc::cls<"NSProcessInfo">());
  EXPECT_EQ(objc::declaredResult(info, objc::selector("systemUptime")).kind, TypeKind::Integer);
  EXPECT_EQ(objc::declaredResult(info, objc::selector("processName")).kind, TypeKind::Object);
  // An unknown selector and a null receiver both give Void instead of failing.
  EXPECT_EQ(objc::declaredResult(info, objc::selector("noSuchMethodAnywhere")).kind, TypeKind::Void);
  EXPECT_EQ(objc::declaredResult(nullptr, objc::selector("processName")).kind, TypeKind::Void);
}

}  // namespace
