// Frameworks loaded by name, frameworks the program requires, and the exported string constants of
// the system frameworks and of those loaded.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace CoreFoundation {
class CFBundle;
}

namespace Cocoa {

// Every framework bundle loaded through LoadFramework, in the order of loading, once per load.
const std::vector<std::shared_ptr<CoreFoundation::CFBundle>>& LoadedFrameworks();

// Finds "<name>.framework" (the suffix added unless the name ends with it, in any case) in the
// application bundle's frameworks folder and, with `searchSystem`, then in the "Frameworks" folder
// of each library folder of every domain, the user's own among them: a caller that must not run
// code from a folder its user can write passes false. Loads the first found and records it in
// LoadedFrameworks; nullptr when none is found or it does not load. A load error the platform
// reports raises its MacOSError; NilObjectException when the application has no frameworks folder.
std::shared_ptr<CoreFoundation::CFBundle> LoadFramework(const std::string& name, bool searchSystem);

// Returns for a framework the platform's stand-ins provide ("CoreFoundation", "Carbon.framework",
// ...) or one already loaded (the folder's name compared ignoring case), else loads it with
// LoadFramework searching every domain. A framework that cannot be had raises MacOSError 100002
// "Library not found: <name>.framework".
void RequireFramework(const std::string& name);

// The text of the exported string constant of that symbol name, from the system frameworks and
// then from each loaded framework; "" when none exports it.
std::string StringConstant(const std::string& symbolName);

}  // namespace Cocoa
