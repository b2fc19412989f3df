// Whether GNUstep's application object exists, asked without making it.
#pragma once

#include "platform/framework/SymbolRegistry.h"

#include <objc/runtime.h>

namespace Cocoa {

// True once the shared application has been made: the display server and the fonts come with it.
inline bool applicationExists() {
  auto* application = static_cast<::id*>(SymbolRegistry::Variable("Cocoa.framework", "NSApp"));
  return application != nullptr && *application != nullptr;
}

}  // namespace Cocoa
