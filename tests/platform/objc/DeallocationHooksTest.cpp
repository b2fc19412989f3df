#include "platform/objc/DeallocationHooks.h"

#include "platform/objc/CallbackGuard.h"
#include "platform/objc/ClassBuilder.h"
#include "platform/objc/Message.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::vector<std::string>& seen() {
  static std::vector<std::string> log;
  return log;
}

std::string nameOf(id object) { return object_getClassName(object); }

void first(id object) { seen().push_back("first " + nameOf(object)); }
void second(id object) { seen().push_back("second " + nameOf(object)); }
void failing(id) { throw std::runtime_error("a hook that fails"); }

// The subclass's own dealloc notes itself and goes on to the base's, as every dealloc does.
void subclassDealloc(id self, SEL s) {
  seen().push_back("subclass dealloc");
  objc::sendSuper<void>(self, s);
}

// Hooks of a class run in order for its instances and its subclasses', once each, as the class's
// dealloc begins and after a subclass's own; a failing hook stops neither the others nor the freeing,
// and its failure reaches the unhandled-exception handler.
TEST(DeallocationHooks, RunInOrderForTheClassAndItsSubclassesBeforeItsDealloc) {
  int unhandled = 0;
  auto previous = objc::setUnhandledHandler([&](std::exception_ptr) { ++unhandled; });
  Class base = objc::ClassBuilder("GullrakeHookedBase", "NSObject").registerClass();
  objc::ClassBuilder sub("GullrakeHookedSubclass", "GullrakeHookedBase");
  sub.method("dealloc", objc::implementation(subclassDealloc), "v@:");
  Class subclass = sub.registerClass();
  objc::beforeDealloc(base, first);
  objc::beforeDealloc(base, failing);
  objc::beforeDealloc(base, second);

  seen().clear();
  objc::send<void, "release">(objc::send<id, "new">(base));
  EXPECT_EQ(seen(), (std::vector<std::string>{"first GullrakeHookedBase", "second GullrakeHookedBase"}));

  seen().clear();
  objc::send<void, "release">(objc::send<id, "new">(subclass));
  EXPECT_EQ(seen(), (std::vector<std::string>{"subclass dealloc", "first GullrakeHookedSubclass",
                                              "second GullrakeHookedSubclass"}));

  objc::setUnhandledHandler(previous);
  EXPECT_EQ(unhandled, 2);

  EXPECT_THROW(objc::beforeDealloc(nullptr, first), std::invalid_argument);
  EXPECT_THROW(objc::beforeDealloc(base, nullptr), std::invalid_argument);
}

}  // namespace
