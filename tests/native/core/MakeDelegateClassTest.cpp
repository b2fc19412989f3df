/*
 * Makes Objective-C classes at run time and checks that GNUstep can call their methods, that they
 * adopt protocols, and what is raised when something fails. Failures come in two kinds: a bad
 * name, superclass or protocol leaves no new class behind, while a method that cannot be added
 * leaves the class registered with the methods before it. The last tests give the methods as
 * tuples instead of descriptions. Tests that make classes take their names from one shared
 * counter, because a name can be used once per process.
 */
#include "native/core/MakeDelegateClass.h"

#include "native/core/durirezuException.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/objc/Strings.h"
#include "tests/native/core/Retains.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace {

using Cocoa::MakeDelegateClass;

// Shows that NSArray really reached the added method. It is a global that outlives a test, so the
// test resets it before counting.
int equalityQuestions = 0;

// The return type has to agree with the encoding it is registered under: in "C@:@" the C is an
// unsigned char result, followed by self, the selector and one object.
unsigned char equalsEverything(::id, SEL, ::id) {
  ++equalityQuestions;
  return 1;
}
long fixedHash(::id, SEL) { return 7; }
::id firstDescription(::id, SEL) { return objc::string("first"); }
::id secondDescription(::id, SEL) { return objc::string("second"); }

// A class name never used before in the process: a made class stays for the life of the process,
// and each test (run again, too) makes its own.
std::string unused(const std::string& stem) {
  // One counter serves all stems: if the first call yields "GRTestDelegate1", the next stem gets
  // 2. Being static, it goes on counting when tests are repeated in the same process.
  static int made = 0;
  return stem + std::to_string(++made);
}

TEST(MakeDelegateClass, GNUstepCallsTheMethodsWithTheirGnuEncodings) {
  equalityQuestions = 0;
  const std::string name = unused("GRTestDelegate");
  Class made = MakeDelegateClass(name, "NSObject",
                                 {{"isEqual:", objc::implementation(equalsEverything), "C@:@"},
                                  {"hash", objc::implementation(fixedHash), "q@:"}});
  ASSERT_EQ(made, objc::lookUpClass(name.c_str()));
  ::id delegate = objc::send<::id, "new">(made);
  ::id element = objc::string("anything");
  ::id list = objc::send<::id, "arrayWithObjects:count:">(objc::cls<"NSArray">(), &element, 1UL);
  // The array holds just a string, so a yes for the delegate can come only from the delegate's own
  // isEqual:.
  EXPECT_NE((objc::send<BOOL, "containsObject:">(list, delegate)), 0);
  EXPECT_GT(equalityQuestions, 0);

  ::id signature = objc::send<::id, "methodSignatureForSelector:">(delegate, objc::sel<"isEqual:">());
  EXPECT_STREQ((objc::send<const char*, "methodReturnType">(signature)), "C");
  signature = objc::send<::id, "methodSignatureForSelector:">(delegate, objc::sel<"hash">());
  EXPECT_STREQ((objc::send<const char*, "methodReturnType">(signature)), "q");
  native_test::release(delegate);
}

TEST(MakeDelegateClass, TheClassAdoptsTheProtocolsTheRuntimeKnows) {
  Class made = MakeDelegateClass(unused("GRTestAdopting"), "NSObject", {}, {"NSCopying", "NSCoding"});
  ::id delegate = objc::send<::id, "new">(made);
  for (const char* name : {"NSCopying", "NSCoding"})
    EXPECT_NE((objc::send<BOOL, "conformsToProtocol:">(delegate, objc_getProtocol(name))), 0) << name;
  // This protocol was not asked for; a no here shows that the yes answers above are not given to
  // every protocol.
  EXPECT_EQ((objc::send<BOOL, "conformsToProtocol:">(delegate, objc_getProtocol("NSLocking"))), 0);
  native_test::release(delegate);
}

TEST(MakeDelegateClass, RaisesForEveryClassItCannotMake) {
  struct Case {
    std::string name, superclass;
    std::vector<std::string> protocols;
    std::string message;
  };
  const std::string taken = unused("GRTestTaken"), orphan = unused("GRTestOrphan"), protocols = unused("GRTestProtocols");
  MakeDelegateClass(taken, "NSObject", {});
  // The first two names are taken already, one by the line above and one by Foundation. The other
  // two names are free, so their errors come from the superclass and from the protocol.
  const Case cases[] = {
      {taken, "NSObject", {}, "Could not create new class " + taken},
      {"NSArray", "NSObject", {}, "Could not create new class NSArray"},
      {orphan, "NoSuchSuperclass", {}, "Could not create new class " + orphan},
      {protocols, "NSObject", {"NSMenuDelegate"}, "Could not add protocol NSMenuDelegate to class " + protocols},
  };
  for (const Case& c : cases) {
    try {
      MakeDelegateClass(c.name, c.superclass, {}, c.protocols);
      ADD_FAILURE() << c.name << " was made";
    } catch (const durirezuException& e) {
      EXPECT_EQ(e.Message(), c.message);
      EXPECT_EQ(e.ErrorNumber(), -1);
    }
  }
  EXPECT_EQ(objc::lookUpClass(orphan.c_str()), nullptr) << "no root class is made for an unknown superclass";
  // A protocol that cannot be added must not leave a class without it registered under the name.
  EXPECT_EQ(objc::lookUpClass(protocols.c_str()), nullptr);
}

TEST(MakeDelegateClass, AMethodItCannotAddRaisesAndKeepsTheMethodsBefore) {
  struct Case {
    std::string name;
    Cocoa::MethodDescription faulty;
  };
  // Each faulty method has its own reason to fail: a selector the class has just been given, a
  // null implementation, or an empty selector name.
  const Case cases[] = {
      {unused("GRTestTwice"), {"description", objc::implementation(secondDescription), "@@:"}},
      {unused("GRTestNoImplementation"), {"debugDescription", nullptr, "@@:"}},
      {unused("GRTestNoSelector"), {"", objc::implementation(secondDescription), "@@:"}},
  };
  for (const Case& c : cases) {
    try {
      // The good method stands before the faulty one, so the check below can tell whether earlier
      // methods survive the error.
      MakeDelegateClass(c.name, "NSObject", {{"description", objc::implementation(firstDescription), "@@:"}, c.faulty});
      ADD_FAILURE() << c.name << ": no error";
    } catch (const durirezuException& e) {
      EXPECT_EQ(e.Message(), "Could not add delegate method(s) to new class " + c.name);
    }
    Class made = objc::lookUpClass(c.name.c_str());
    ASSERT_NE(made, nullptr) << c.name;
    ::id object = objc::send<::id, "new">(made);
    // In the duplicate case the answer must still be "first": the second "description" is refused
    // and does not replace the one already there.
    EXPECT_EQ(objc::text(objc::send<::id, "description">(object)), "first") << c.name;
    native_test::release(object);
  }
}

}  // namespace

namespace {

// A Variant carries the implementation as an integer; intptr_t is wide enough to hold the pointer
// and give it back unchanged.
Variant entry(IMP implementation) { return Variant(reinterpret_cast<std::intptr_t>(implementation)); }

TEST(MakeDelegateClass, TakesItsMethodsAsTuples) {
  // The pairs nest to the right, name with (implementation with encoding), and are converted into
  // the one tuple that describes a method.
  auto description = Tuple::Operator_Convert(std::make_shared<Pair>(
      "description", std::make_shared<Pair>(entry(objc::implementation(firstDescription)), "@@:")));
  Class made = Cocoa::MakeDelegateClass(unused("GRTestFromTuples"), "NSObject", std::vector{description});
  ::id object = objc::send<::id, "new">(made);
  EXPECT_EQ(objc::text(objc::send<::id, "description">(object)), "first");
  native_test::release(object);
}

TEST(MakeDelegateClass, RefusesTupleListsItCannotReadBeforeMakingTheClass) {
  const std::string nilTuple = unused("GRTestNilTuple"), shortTuple = unused("GRTestShortTuple");
  const std::vector<std::shared_ptr<Tuple>> nilDescription{nullptr};
  EXPECT_THROW(Cocoa::MakeDelegateClass(nilTuple, "NSObject", nilDescription), NilObjectException);
  // Name and implementation are there but the encoding is not, so reading the third element runs
  // out of bounds.
  const std::vector shortDescription{std::make_shared<Tuple>(std::vector<Variant>{"description", entry(objc::implementation(firstDescription))})};
  EXPECT_THROW(Cocoa::MakeDelegateClass(shortTuple, "NSObject", shortDescription), OutOfBoundsException);
  // The lists have to be read before registration, since a class registered by then would keep the
  // name for good.
  EXPECT_EQ(objc::lookUpClass(nilTuple.c_str()), nullptr);
  EXPECT_EQ(objc::lookUpClass(shortTuple.c_str()), nullptr);
}

}  // namespace
