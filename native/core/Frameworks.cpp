/*
 * Finds framework bundles on disk, loads them and keeps them in one process-wide list, which
 * RequireFramework and StringConstant consult later. A framework's own constants can therefore be
 * found through that list only after LoadFramework has succeeded for it. The list has no lock, so
 * loading must not overlap with reading it on another thread.
 */
#include "native/core/Frameworks.h"

#include "native/core/MacOSError.h"
#include "native/corefoundation/CFArray.h"
#include "native/corefoundation/CFArrayExtension.h"
#include "native/corefoundation/CFBundle.h"
#include "native/corefoundation/CFString.h"
#include "native/corefoundation/CFURL.h"
#include "platform/framework/runtime/AsciiCase.h"
#include "platform/framework/runtime/SymbolRegistry.h"
#include "platform/objc/Message.h"
#include "platform/objc/Strings.h"

namespace Cocoa {

namespace {

constexpr int libraryNotFound = 100002;
constexpr unsigned long libraryDirectory = 5;
constexpr unsigned long allDomains = 65535;
const std::string suffix = ".framework";

bool endsWithSuffix(const std::string& name) {
  // The size test comes first because the subtraction is unsigned and would wrap for short names.
  // For "Kit.Framework", 13 - 10 = 3, and the tail from there matches once lowered.
  return name.size() >= suffix.size() && ascii::lowered(name.substr(name.size() - suffix.size())) == suffix;
}

// The one list behind all functions here, created on first use. Its shared pointers keep every
// loaded bundle alive, and a later load may invalidate iterators into it.
std::vector<std::shared_ptr<CoreFoundation::CFBundle>>& loaded() {
  static std::vector<std::shared_ptr<CoreFoundation::CFBundle>> bundles;
  return bundles;
}

// The "Frameworks" folders of the library folders of every domain, in the platform's order.
std::vector<std::shared_ptr<CoreFoundation::CFURL>> systemFrameworkFolders() {
  using SearchPaths = id (*)(unsigned long, unsigned long, BOOL);
  auto searchPaths = reinterpret_cast<SearchPaths>(
      SymbolRegistry::Function("Cocoa.framework", "NSSearchPathForDirectoriesInDomains"));
  const CoreFoundation::CFArray paths(searchPaths(libraryDirectory, allDomains, 1), false);
  std::vector<std::shared_ptr<CoreFoundation::CFURL>> folders;
  for (std::int64_t i = 0; i < paths.Count(); ++i) {
    const CoreFoundation::CFString path(CoreFoundation::CFArrayExtension::CFStringRefValue(&paths, i), true);
    folders.push_back(CoreFoundation::CFURL::CreateFromPOSIXPath(path.StringValue(), true)
                          ->AppendComponent("Frameworks", true));
  }
  return folders;
}

std::shared_ptr<CoreFoundation::CFURL> findFramework(const std::string& folderName, bool searchSystem) {
  auto frameworks = CoreFoundation::CFBundle::Application()->FrameworksDirectory();
  if (frameworks == nullptr) throw NilObjectException("LoadFramework: the application has no frameworks folder.");
  // The application's own folder goes first, so a bundled framework wins over a system one of the
  // same name.
  std::vector<std::shared_ptr<CoreFoundation::CFURL>> folders{frameworks};
  if (searchSystem)
    for (auto& folder : systemFrameworkFolders()) folders.push_back(folder);
  for (const auto& folder : folders) {
    auto candidate = folder->AppendComponent(folderName, false);
    auto item = candidate->Item();
    // The first existing item ends the search; if it then fails to load, later folders are not
    // tried.
    if (item != nullptr && item->Exists()) return candidate;
  }
  return nullptr;
}

std::string textOf(CFStringRef constant) { return CoreFoundation::CFString(constant, true).StringValue(); }

}  // namespace

const std::vector<std::shared_ptr<CoreFoundation::CFBundle>>& LoadedFrameworks() { return loaded(); }

std::shared_ptr<CoreFoundation::CFBundle> LoadFramework(const std::string& name, bool searchSystem) {
  // The temporary pointer from findFramework lives until the end of this statement, so the URL
  // stays valid during the call; a failed search passes null.
  auto bundle = CoreFoundation::CFBundle::NewCFBundleFromURL(
      findFramework(endsWithSuffix(name) ? name : name + suffix, searchSystem).get());
  if (bundle == nullptr || !bundle->Load()) return nullptr;
  loaded().push_back(bundle);
  return bundle;
}

void RequireFramework(const std::string& name) {
  const std::string folder = ascii::lowered(name).find(suffix) != std::string::npos ? name : name + suffix;
  // Known libraries need no disk search, and the check of loaded bundles below avoids a second
  // load and a duplicate list entry.
  if (SymbolRegistry::IsKnownLibrary(folder)) return;
  for (const auto& bundle : loaded())
    if (ascii::same(bundle->FolderItemValue().filename().string(), folder)) return;
  if (LoadFramework(name, true) != nullptr) return;
  // Reached only when LoadFramework answers nullptr; exceptions it raises pass through with their
  // own code.
  throw MacOSError(libraryNotFound, "Library not found: " + folder);
}

std::string StringConstant(const std::string& symbolName) {
  // The lookup yields the address of the exported variable, so both the address and the value it
  // holds are tested for null.
  auto* constant = static_cast<::id*>(SymbolRegistry::Variable("com.apple.Cocoa", symbolName));
  if (constant != nullptr && *constant != nullptr) {
    const std::string text = objc::text(*constant);
    // An empty text counts as not found and the search goes on, so the first non-empty one in load
    // order wins.
    if (!text.empty()) return text;
  }
  for (const auto& bundle : loaded())
    if (std::string text = textOf(bundle->StringPointerRetained(symbolName)); !text.empty()) return text;
  return "";
}

}  // namespace Cocoa
