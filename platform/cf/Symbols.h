// The stand-in's functions and constants by name (not part of the C API).
#pragma once

#include <string>

namespace cf {

// The address of a function, or nullptr.
void* functionSymbol(const std::string& name);
// The address of the variable that holds a constant, or nullptr.
void* dataSymbol(const std::string& name);
// The address of a function (or, with `data`, a variable) that the loaded library of that path
// defines itself; nullptr when it is not loaded or defines none of that name and kind.
void* librarySymbol(const std::string& library, const std::string& name, bool data);

}  // namespace cf
