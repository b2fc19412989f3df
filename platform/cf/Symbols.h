// The stand-in's functions and constants by name (not part of the C API).
#pragma once

#include <string>

namespace cf {

// The address of a function, or nullptr.
void* functionSymbol(const std::string& name);
// The address of the variable that holds a constant, or nullptr.
void* dataSymbol(const std::string& name);

}  // namespace cf
