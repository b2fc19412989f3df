// Functions and data symbols of the system frameworks, resolved by name at run time.
// The known libraries ("Carbon.framework", "CoreFoundation.framework", "Cocoa.framework",
// "CoreMedia.framework" and the bundles "com.apple.Carbon", "com.apple.CoreFoundation",
// "com.apple.Cocoa") share one namespace, searched in this order: the stand-in symbols registered
// here, the symbols the loaded libraries export, the constants those libraries export under another
// name, then texts of our own for constants they lack. Nothing is ever loaded.
#pragma once

#include "platform/framework/runtime/Exceptions.h"

#include <string>

class SymbolRegistry {
 public:
  // Enters a stand-in symbol; it hides an exported symbol of the same name.
  static void Register(const std::string& name, void* address);
  static void Unregister(const std::string& name);

  static bool IsKnownLibrary(const std::string& library);
  // The address of `name` in `library`; nullptr when the library is unknown or lacks the symbol.
  static void* Find(const std::string& library, const std::string& name);
  // As Find, but a missing function (or a name that is no function) raises
  // FunctionNotFoundException naming it and the library.
  static void* Function(const std::string& library, const std::string& name);
  // The address of a pointer-sized variable (such as an exported string constant) of that name;
  // nullptr when the library lacks one, also when the name is that of a function.
  static void* Variable(const std::string& library, const std::string& name);
  // The error for a function that `library` lacks.
  static FunctionNotFoundException NotFound(const std::string& library, const std::string& name);
};
