// Written by tests/native/sweep/generate-members addResponderMembers Cocoa: every public member of the classes.
#include "tests/native/sweep/Sweep.h"

// Deprecated members are swept too.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

#include "native/appkit/NSResponder.h"

void addResponderMembers(sweep::Table& table) {
  using namespace Cocoa;
  {
    auto& c = table.of<Cocoa::NSResponder>("NSResponder", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSResponder made{a0, a1}; });
  }
}
