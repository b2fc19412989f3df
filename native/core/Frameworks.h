// Exported string constants of the system frameworks, and frameworks the program requires.
#pragma once

#include <string>

namespace Cocoa {

// The text of the exported string constant of that symbol name; "" when no framework exports it.
std::string StringConstant(const std::string& symbolName);

// Returns for a framework the platform's stand-ins provide ("CoreFoundation", "Carbon.framework",
// ...). Nothing else is ever loaded on this platform (nothing is loaded from user folders), so any
// other framework raises MacOSError 100002 "Library not found: <name>.framework".
void RequireFramework(const std::string& name);

}  // namespace Cocoa
