/*
 * Reads the NSApp variable afresh at each call, so an application made later is seen.
 */
#include "native/core/ApplicationObject.h"

#include "platform/framework/runtime/SymbolRegistry.h"

namespace Cocoa {

::id applicationObject() {
  auto* application = static_cast<::id*>(SymbolRegistry::Variable("Cocoa.framework", "NSApp"));
  // Null means the variable was not found; a found one may still hold nil.
  return application == nullptr ? nullptr : *application;
}

}  // namespace Cocoa
