/*
 * Checks the run loop and source wrappers in two ways: against the platform's own run loop, and
 * against recording functions registered under the platform's function names. The first tests
 * compare handles and ask the platform directly whether a source was added. The recorders append
 * each mode they receive to one shared list, so a test can tell both that a call got through and
 * which mode it carried. Registration goes by name in a static registry, so the test that installs
 * the recorders also has to unregister them at its end.
 */
#include "native/corefoundation/CFRunLoop.h"
#include "native/corefoundation/CFRunLoopSource.h"
#include "native/corefoundation/CFString.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/runtime/SymbolRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using CoreFoundation::CFRunLoop;
using CoreFoundation::CFRunLoopSource;

// Value-initialising the context leaves every callback except perform null, retain and release
// included. Passing true makes the wrapper adopt the reference that the Create function returned,
// so no CFRelease is needed here.
std::shared_ptr<CFRunLoopSource> newSource() {
  CFRunLoopSourceContext context{};
  context.perform = [](void*) {};
  return std::make_shared<CFRunLoopSource>(CFRunLoopSourceCreate(nullptr, 0, &context), true);
}

TEST(CFRunLoop, CurrentAndMainWrapTheMainThreadsRunLoop) {
  auto first = CFRunLoop::Current();
  auto second = CFRunLoop::Current();
  // Two calls give two wrapper objects, so whether they stand for the same loop is decided by the
  // handle and not by the pointer.
  EXPECT_NE(first, second);
  EXPECT_EQ(first->Handle(), second->Handle());
  EXPECT_EQ(first->Handle(), CFRunLoop::Main()->Handle());
  EXPECT_EQ(CFRunLoop::DefaultMode(), kCFRunLoopDefaultMode);
}

TEST(CFRunLoop, AddsContainsAndRemovesSourcesInTheCommonModes) {
  auto loop = CFRunLoop::Current();
  auto source = newSource();
  ASSERT_FALSE(source->IsNULL());
  EXPECT_FALSE(loop->ContainsSource(source.get()));
  loop->AddSource(source.get());
  EXPECT_TRUE(loop->ContainsSource(source.get()));
  // Asking the platform with the common modes named shows which mode AddSource used, which the
  // wrapper's own answer could not prove. Handle returns a const pointer, hence the const_cast
  // before the static_cast.
  EXPECT_TRUE(CFRunLoopContainsSource(static_cast<CFRunLoopRef>(const_cast<void*>(loop->Handle())),
                                      static_cast<CFRunLoopSourceRef>(const_cast<void*>(source->Handle())),
                                      kCFRunLoopCommonModes));
  loop->RemoveSource(source.get());
  EXPECT_FALSE(loop->ContainsSource(source.get()));
}

// Stand-ins that record what the run loop hands the platform.
std::vector<CFStringRef>& modesSeen() {
  // The list lives as long as the process, so a test has to clear it before it counts entries.
  static std::vector<CFStringRef> seen;
  return seen;
}

void recordAdd(CFRunLoopRef, CFRunLoopSourceRef, CFStringRef mode) { modesSeen().push_back(mode); }
Boolean recordContains(CFRunLoopRef, CFRunLoopSourceRef, CFStringRef mode) {
  modesSeen().push_back(mode);
  return 1;
}

TEST(CFRunLoop, EmptySourcesAndRunLoopsReachNoPlatformFunction) {
  SymbolRegistry::Register("CFRunLoopAddSource", reinterpret_cast<void*>(&recordAdd));
  SymbolRegistry::Register("CFRunLoopRemoveSource", reinterpret_cast<void*>(&recordAdd));
  SymbolRegistry::Register("CFRunLoopContainsSource", reinterpret_cast<void*>(&recordContains));
  modesSeen().clear();
  auto loop = CFRunLoop::Current();
  CFRunLoop none(nullptr, true);
  CFRunLoopSource empty(nullptr, true);
  auto source = newSource();
  // Both loops meet both kinds of missing source, four pairs in all. The real source on the loop
  // without a reference follows below.
  for (CFRunLoop* each : {loop.get(), &none}) {
    for (const CFRunLoopSource* which : std::initializer_list<const CFRunLoopSource*>{nullptr, &empty}) {
      each->AddSource(which);
      each->RemoveSource(which);
      EXPECT_FALSE(each->ContainsSource(which));
    }
  }
  none.AddSource(source.get());
  EXPECT_FALSE(none.ContainsSource(source.get()));
  EXPECT_TRUE(modesSeen().empty());
  loop->AddSource(source.get());
  EXPECT_TRUE(loop->ContainsSource(source.get()));
  loop->RemoveSource(source.get());
  // Add, contains and remove on the valid pair give exactly three entries. This also proves that
  // the recorders were reachable, so the empty list checked above means something.
  EXPECT_EQ(modesSeen(), (std::vector<CFStringRef>(3, kCFRunLoopCommonModes)));
  SymbolRegistry::Unregister("CFRunLoopAddSource");
  SymbolRegistry::Unregister("CFRunLoopRemoveSource");
  SymbolRegistry::Unregister("CFRunLoopContainsSource");
}

TEST(CFRunLoop, EachClassAcceptsOnlyItsOwnType) {
  CoreFoundation::CFString text("not a run loop");
  EXPECT_THROW(CFRunLoop(text.Handle(), false), TypeMismatchException);
  EXPECT_THROW(CFRunLoopSource(text.Handle(), false), TypeMismatchException);
  EXPECT_THROW(CFRunLoopSource(CFRunLoop::Main()->Handle(), false), TypeMismatchException);
  auto loop = CFRunLoop::Main();
  auto source = newSource();
  // Called through root pointers, Event_ClassID must still answer for the concrete kind, while a
  // root with no reference answers 0.
  const CoreFoundation::CFType* asRoot[] = {loop.get(), source.get()};
  EXPECT_EQ(asRoot[0]->Event_ClassID(), CFRunLoopGetTypeID());
  EXPECT_EQ(asRoot[1]->Event_ClassID(), CFRunLoopSourceGetTypeID());
  EXPECT_EQ(CoreFoundation::CFType(nullptr, true).Event_ClassID(), 0u);
}

}  // namespace
