// Exported string constants of the system frameworks, and frameworks the program requires.
#pragma once

#include <string>

namespace Cocoa {

// The text of the exported string constant of that symbol name; "" when no framework exports it.
std::string StringConstant(const std::string& symbolName);

// Frameworks are never loaded on this platform (nothing is loaded from user folders), so every
// framework the program requires beyond the linked ones raises MacOSError 100002
// "Library not found: <name>.framework".
void RequireFramework(const std::string& name);

}  // namespace Cocoa
