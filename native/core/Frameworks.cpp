#include "native/core/Frameworks.h"

#include "native/core/MacOSError.h"
#include "platform/framework/SymbolRegistry.h"
#include "platform/objc/Strings.h"

#include <cctype>

namespace Cocoa {

namespace {

constexpr int libraryNotFound = 100002;

bool containsIgnoringCase(std::string text, const std::string& part) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text.find(part) != std::string::npos;
}

}  // namespace

std::string StringConstant(const std::string& symbolName) {
  auto* constant = static_cast<::id*>(SymbolRegistry::Variable("com.apple.Cocoa", symbolName));
  return constant == nullptr ? std::string() : objc::text(*constant);
}

void RequireFramework(const std::string& name) {
  const std::string folder = containsIgnoringCase(name, ".framework") ? name : name + ".framework";
  if (SymbolRegistry::IsKnownLibrary(folder)) return;
  throw MacOSError(libraryNotFound, "Library not found: " + folder);
}

}  // namespace Cocoa
