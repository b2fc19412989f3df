#include "platform/objc/MethodReplacement.h"

#include "platform/objc/ClassBuilder.h"
#include "platform/objc/Message.h"

#include <gtest/gtest.h>

#include <string>

namespace {

long original(id, SEL) { return 1; }
long replacement(id, SEL) { return 2; }
long neighbour(id, SEL) { return 0; }

// A base class with the method `answer` and a subclass with methods of its own whose selectors were
// registered around it, as a framework's subclass has many: the runtime keeps the subclass's table
// of methods apart from the base's where its own methods are.
struct Classes {
  Class base, subclass;
};

Classes made(const std::string& name, bool classMethods) {
  const std::string answer = name + "Answer";
  std::vector<std::string> neighbours;
  for (int i = 0; i < 64; ++i) neighbours.push_back(name + "Before" + std::to_string(i));
  neighbours.push_back(answer);
  for (int i = 0; i < 64; ++i) neighbours.push_back(name + "After" + std::to_string(i));
  for (const auto& selector : neighbours) objc::selector(selector);
  Class base = objc::ClassBuilder(name + "Base", "NSObject").registerClass();
  Class subclass = objc::ClassBuilder(name + "Subclass", name + "Base").registerClass();
  auto owner = [classMethods](Class c) { return classMethods ? object_getClass(objc::asId(c)) : c; };
  class_addMethod(owner(base), objc::selector(answer), objc::implementation(original), "q@:");
  for (const auto& selector : neighbours)
    if (selector != answer) class_addMethod(owner(subclass), objc::selector(selector), objc::implementation(neighbour), "q@:");
  return {base, subclass};
}

// A replaced method answers in every subclass, also one that answered it before the replacement,
// and the implementation given back restores it.
TEST(MethodReplacement, ReachesSubclassesThatAnsweredBeforeAndRestores) {
  for (const bool classMethods : {false, true}) {
    SCOPED_TRACE(classMethods ? "class method" : "instance method");
    const std::string name = classMethods ? "GRReplacedClassMethod" : "GRReplacedInstanceMethod";
    static const Classes instances = made("GRReplacedInstanceMethod", false), classes = made("GRReplacedClassMethod", true);
    const Classes& c = classMethods ? classes : instances;
    id base = classMethods ? objc::asId(c.base) : objc::send<id, "new">(c.base);
    id subclass = classMethods ? objc::asId(c.subclass) : objc::send<id, "new">(c.subclass);
    const SEL answer = objc::selector(name + "Answer");
    const auto replace = [&](IMP implementation) {
      return classMethods ? objc::replaceClassMethod(c.base, (name + "Answer").c_str(), implementation)
                          : objc::replaceMethod(c.base, (name + "Answer").c_str(), implementation);
    };
    ASSERT_EQ(objc::send<long>(subclass, answer), 1);
    const IMP kept = replace(objc::implementation(replacement));
    EXPECT_EQ(objc::send<long>(base, answer), 2);
    EXPECT_EQ(objc::send<long>(subclass, answer), 2);
    EXPECT_EQ(replace(kept), objc::implementation(replacement));
    EXPECT_EQ(objc::send<long>(base, answer), 1);
    EXPECT_EQ(objc::send<long>(subclass, answer), 1);
    if (!classMethods) {
      objc::send<void, "release">(base);
      objc::send<void, "release">(subclass);
    }
  }
}

// Putting a method over the class's own reaches a subclass that answered it before, for instance and
// class methods; putting it on a subclass overrides the inherited one there alone.
TEST(MethodReplacement, PutMethodReachesSubclassesThatAnsweredBeforeOrOverridesInOne) {
  for (const bool classMethods : {false, true}) {
    SCOPED_TRACE(classMethods ? "class method" : "instance method");
    // Fresh classes each time: the puts change the classes for good.
    static int fresh = 0;
    const std::string name = (classMethods ? "GRPutClassMethod" : "GRPutInstanceMethod") + std::to_string(fresh++);
    const Classes c = made(name, classMethods);
    const auto owner = [classMethods](Class of) { return classMethods ? object_getClass(objc::asId(of)) : of; };
    const auto receiver = [classMethods](Class of) { return classMethods ? objc::asId(of) : objc::send<id, "new">(of); };
    id base = receiver(c.base), subclass = receiver(c.subclass);
    const std::string answerName = name + "Answer";
    const SEL answer = objc::selector(answerName);
    ASSERT_EQ(objc::send<long>(subclass, answer), 1);

    EXPECT_EQ(objc::putMethod(owner(c.base), answerName.c_str(), objc::implementation(replacement), "q@:"),
              objc::implementation(original));
    EXPECT_EQ(objc::send<long>(base, answer), 2);
    EXPECT_EQ(objc::send<long>(subclass, answer), 2);

    EXPECT_EQ(objc::putMethod(owner(c.subclass), answerName.c_str(), objc::implementation(neighbour), "q@:"),
              objc::implementation(replacement));
    EXPECT_EQ(objc::send<long>(base, answer), 2);
    EXPECT_EQ(objc::send<long>(subclass, answer), 0);
    if (!classMethods) {
      objc::send<void, "release">(base);
      objc::send<void, "release">(subclass);
    }
  }
}

TEST(MethodReplacement, AnUnknownClassOrMethodReplacesNothing) {
  EXPECT_EQ(objc::replaceMethod(nullptr, "description", objc::implementation(replacement)), nullptr);
  EXPECT_EQ(objc::replaceMethod(objc::cls<"NSObject">(), "noSuchMethodAnywhere", objc::implementation(replacement)),
            nullptr);
  EXPECT_EQ(objc::replaceClassMethod(objc::cls<"NSObject">(), "noSuchClassMethodAnywhere",
                                     objc::implementation(replacement)),
            nullptr);
  EXPECT_EQ(objc::putMethod(nullptr, "description", objc::implementation(replacement), "@@:"), nullptr);
}

}  // namespace
