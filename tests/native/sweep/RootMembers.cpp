// Written by tests/native/sweep/generate-members addRootMembers Cocoa: every public member of the classes.
#include "tests/native/sweep/Sweep.h"

// Deprecated members are swept too.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

#include "native/core/NSObject.h"

// Registers the members of NSObject in the sweep's table: its constructor, its static functions,
// then its methods. Each row pairs a member's name with a lambda that makes one call, and the
// lambda's parameter types say what the member takes. Results are discarded because the sweep
// judges only how a call ends, not what it returns. The calls themselves are made later, when the
// table is run.
void addRootMembers(sweep::Table& table) {
  using namespace Cocoa;
  {
    auto& c = table.of<Cocoa::NSObject>("NSObject", {"Object", "objHasVariantValue"});
    c.constructor("Constructor", [](struct objc_object * a0, bool a1) { Cocoa::NSObject made{a0, a1}; });
    c.function("Allocate", [](struct objc_class * a0) { (void)Cocoa::NSObject::Allocate(a0); });
    // The two Allocate rows stand next to each other on purpose: Table::run counts a member again
    // whenever the name differs from the row before, so overloads that were split up would be
    // counted twice.
    c.function("Allocate", [](const std::string & a0) { (void)Cocoa::NSObject::Allocate(a0); });
    c.function("Initialize", [](struct objc_object * a0) { (void)Cocoa::NSObject::Initialize(a0); });
    c.method("Id", [](const Cocoa::NSObject& self) { (void)self.Id(); });
    c.method("Operator_Convert", [](const Cocoa::NSObject& self) { (void)self.Operator_Convert(); });
    c.method("Retain", [](Cocoa::NSObject& self) { (void)self.Retain(); });
    c.method("Release", [](Cocoa::NSObject& self) { (void)self.Release(); });
    c.method("Autorelease", [](Cocoa::NSObject& self) { (void)self.Autorelease(); });
    c.method("ClassObjectID", [](const Cocoa::NSObject& self) { (void)self.ClassObjectID(); });
    c.method("Superclass", [](const Cocoa::NSObject& self) { (void)self.Superclass(); });
    c.method("Copy_", [](const Cocoa::NSObject& self) { (void)self.Copy_(); });
    c.method("MutableCopy", [](const Cocoa::NSObject& self) { (void)self.MutableCopy(); });
    c.method("RespondsToSelector", [](const Cocoa::NSObject& self, const std::string & a0) { (void)self.RespondsToSelector(a0); });
    // The unqualified NSObject resolves through the using-directive at the top of the function.
    // The shared_ptr can be empty, so a null object is a possible argument.
    c.method("PerformSelectorOnMainThread", [](const Cocoa::NSObject& self, const std::string & a0, const std::shared_ptr<NSObject> & a1, bool a2) { (void)self.PerformSelectorOnMainThread(a0, a1, a2); });
    c.method("Description", [](const Cocoa::NSObject& self) { (void)self.Description(); });
    c.method("Operator_Compare", [](const Cocoa::NSObject& self, const Cocoa::NSObject * a0) { (void)self.Operator_Compare(a0); });
    c.method("VariantValue", [](const Cocoa::NSObject& self) { (void)self.VariantValue(); });
  }
}
