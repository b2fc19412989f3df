#include "platform/framework/runtime/SymbolRegistry.h"

#include "platform/framework/runtime/AsciiCase.h"
#include "platform/objc/Strings.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <string_view>
#include <utility>

namespace {

// The library name only opens the door: it is compared with this list and plays no part in the
// search, so a symbol found through "Cocoa.framework" is also found through "com.apple.Carbon".
constexpr std::array<std::string_view, 8> knownLibraries = {
    "Carbon.framework", "CoreFoundation.framework", "Cocoa.framework", "CoreMedia.framework", "OpenDirectory.framework",
    "com.apple.Carbon", "com.apple.CoreFoundation",  "com.apple.Cocoa"};

// Constants that GNUstep declares under one name and exports under another.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> exportedAs = {{
    {"NSImageNameAddTemplate", "NSImageNameAdd"},
    {"NSImageNameRemoveTemplate", "NSImageNameRemove"},
    {"NSImageNameRefreshTemplate", "NSImageNameRefresh"},
    {"NSImageNameFollowLinkFreestandingTemplate", "NSImageNameFollowLinkFreestanding"},
}};

// Constants that GNUstep does not export at all, with their texts.
constexpr std::array<std::pair<std::string_view, std::string_view>, 30> missingTexts = {{
    {"NSCategoryDocumentAttribute", "NSCategoryDocumentAttribute"},
    {"NSFileTypeDocumentAttribute", "NSFileTypeDocumentAttribute"},
    {"NSFileTypeDocumentOption", "NSFileTypeDocumentOption"},
    {"NSFontFeatureSettingsAttribute", "NSFontFeatureSettingsAttribute"},
    {"NSImageNameActionTemplate", "NSActionTemplate"},
    {"NSImageNameMenuMixedStateTemplate", "NSMenuMixedStateTemplate"},
    {"NSManagerDocumentAttribute", "NSManagerDocumentAttribute"},
    {"NSSpeechDictionaryLocaleIdentifier", "NSSpeechDictionaryLocaleIdentifier"},
    {"NSTextLayoutSectionOrientation", "NSTextLayoutSectionOrientation"},
    {"NSTextLayoutSectionRange", "NSTextLayoutSectionRange"},
    {"NSTextLayoutSectionsAttribute", "NSTextLayoutSectionsAttribute"},
    {"NSVerticalGlyphFormAttributeName", "NSVerticalGlyphForm"},
    {"NSWebArchiveTextDocumentType", "NSWebArchive"},
    {"NSWorkspaceActiveSpaceDidChangeNotification", "NSWorkspaceActiveSpaceDidChangeNotification"},
    {"NSWorkspaceApplicationKey", "NSWorkspaceApplicationKey"},
    {"NSWorkspaceDesktopImageAllowClippingKey", "NSWorkspaceDesktopImageAllowClippingKey"},
    {"NSWorkspaceDesktopImageFillColorKey", "NSWorkspaceDesktopImageFillColorKey"},
    {"NSWorkspaceDesktopImageScalingKey", "NSWorkspaceDesktopImageScalingKey"},
    {"NSWorkspaceDidActivateApplicationNotification", "NSWorkspaceDidActivateApplicationNotification"},
    {"NSWorkspaceDidChangeFileLabelsNotification", "NSWorkspaceDidChangeFileLabelsNotification"},
    {"NSWorkspaceDidDeactivateApplicationNotification", "NSWorkspaceDidDeactivateApplicationNotification"},
    {"NSWorkspaceDidHideApplicationNotification", "NSWorkspaceDidHideApplicationNotification"},
    {"NSWorkspaceDidRenameVolumeNotification", "NSWorkspaceDidRenameVolumeNotification"},
    {"NSWorkspaceDidUnhideApplicationNotification", "NSWorkspaceDidUnhideApplicationNotification"},
    {"NSWorkspaceScreensDidSleepNotification", "NSWorkspaceScreensDidSleepNotification"},
    {"NSWorkspaceScreensDidWakeNotification", "NSWorkspaceScreensDidWakeNotification"},
    {"NSWorkspaceVolumeLocalizedNameKey", "NSWorkspaceVolumeLocalizedNameKey"},
    {"NSWorkspaceVolumeOldLocalizedNameKey", "NSWorkspaceVolumeOldLocalizedNameKey"},
    {"NSWorkspaceVolumeOldURLKey", "NSWorkspaceVolumeOldURLKey"},
    {"NSWorkspaceVolumeURLKey", "NSWorkspaceVolumeURLKey"},
}};

// The variable of a constant GNUstep lacks: a native string made on first use, kept for the process.
void* missingConstant(std::string_view name) {
  // Callers receive the address of the mapped value, just as dlsym gives the address of a variable
  // and not its content. Entries of a std::map do not move when others are added, so addresses
  // handed out stay valid.
  static std::map<std::string, id, std::less<>> made;
  if (auto known = made.find(name); known != made.end()) return &known->second;
  // The string is retained because the map holds a bare id that must outlive the caller's
  // autorelease pool. A name outside the table adds nothing to the map.
  for (const auto& [constant, text] : missingTexts)
    if (constant == name)
      return &made.emplace(std::string(name), objc::send<id, "retain">(objc::string(text))).first->second;
  return nullptr;
}

// Built on first use, so that registering also works from the static initialisers of other source
// files.
std::map<std::string, void*, std::less<>>& standIns() {
  static std::map<std::string, void*, std::less<>> symbols;
  return symbols;
}

// The copy supplies the terminating zero that dlsym needs and a string_view does not promise.
// RTLD_DEFAULT searches what is already loaded.
void* exported(std::string_view name) { return dlsym(RTLD_DEFAULT, std::string(name).c_str()); }

// The dynamic symbol at an exported address; nullptr for one of ours.
const ElfW(Sym)* symbolAt(void* address) {
  Dl_info info{};
  // Stays null when the address lies in a loaded object but matches no symbol there; the callers
  // treat that like an address outside every object.
  void* entry = nullptr;
  if (dladdr1(address, &info, &entry, RTLD_DL_SYMENT) == 0) return nullptr;
  return static_cast<const ElfW(Sym)*>(entry);
}

// A variable copied into the executable can share its address with a mark the linker puts at the
// start of the section (__bss_start, of no type and no size), which the lookup may answer instead.
bool isPointerVariable(void* address) {
  const auto* symbol = symbolAt(address);
  if (symbol == nullptr) return false;
  if (ELF64_ST_TYPE(symbol->st_info) == STT_NOTYPE && symbol->st_size == 0) return true;
  // The size tells a pointer-sized variable from a larger object such as a structure, whose
  // address must not be read as that of a pointer.
  return ELF64_ST_TYPE(symbol->st_info) == STT_OBJECT && symbol->st_size == sizeof(void*);
}

bool isFunction(void* address) {
  const auto* symbol = symbolAt(address);
  // An indirect function, whose implementation is chosen when it is resolved, counts as a function
  // too.
  return symbol != nullptr && (ELF64_ST_TYPE(symbol->st_info) == STT_FUNC || ELF64_ST_TYPE(symbol->st_info) == STT_GNU_IFUNC);
}

}  // namespace

// Registering a name again replaces its address. Only the address is stored, so what it points to
// must stay alive until Unregister.
void SymbolRegistry::Register(const std::string& name, void* address) { standIns()[name] = address; }

void SymbolRegistry::Unregister(const std::string& name) { standIns().erase(name); }

bool SymbolRegistry::IsKnownLibrary(const std::string& library) {
  // Framework names are those of folders, and the original platform's folders ignore case.
  return std::any_of(knownLibraries.begin(), knownLibraries.end(),
                     [&](std::string_view known) { return ascii::same(known, library); });
}

void* SymbolRegistry::Find(const std::string& library, const std::string& name) {
  if (name.empty() || !IsKnownLibrary(library)) return nullptr;
  if (auto standIn = standIns().find(name); standIn != standIns().end()) return standIn->second;
  if (void* address = exported(name)) return address;
  // A renamed constant ends the search here, found or not: "NSImageNameAddTemplate" is looked up
  // as "NSImageNameAdd". None of these names occurs in missingTexts, so no fallback is passed
  // over.
  for (const auto& [declared, exportName] : exportedAs)
    if (declared == name) return exported(exportName);
  return missingConstant(name);
}

void* SymbolRegistry::Variable(const std::string& library, const std::string& name) {
  void* address = Find(library, name);
  // A constant made by missingConstant lies on the heap, where the symbol lookup finds nothing. It
  // is recognised by asking for it again: the map returns the same address. For a function's name
  // that call gives nullptr, so the function is refused.
  if (address == nullptr || standIns().contains(name) || isPointerVariable(address) ||
      address == missingConstant(name))
    return address;
  return nullptr;
}

void* SymbolRegistry::Function(const std::string& library, const std::string& name) {
  void* address = Find(library, name);
  // A constant from missingConstant has no dynamic symbol and therefore fails isFunction, so
  // asking for it as a function raises the same error as a missing name.
  if (address == nullptr || (!standIns().contains(name) && !isFunction(address))) throw NotFound(library, name);
  return address;
}

FunctionNotFoundException SymbolRegistry::NotFound(const std::string& library, const std::string& name) {
  return FunctionNotFoundException("Function " + name + " not found in library " + library);
}
