/*
 * Serves the bundle calls from two kinds of object. The identifiers of a few system frameworks
 * give pseudo-bundles, plain objects with no folder behind them, made once and recorded in a map;
 * other bundles are NSBundle objects. Calls that take a bundle look it up in that map before
 * sending NSBundle messages, which a pseudo-bundle does not implement. A pseudo-bundle has no URLs
 * and no info dictionary, counts as loaded, and finds symbols by name alone rather than through an
 * executable path.
 */
#include "platform/cf/CFBundle.h"

#include "platform/cf/Bridge.h"
#include "platform/cf/NewError.h"
#include "platform/cf/Symbols.h"
#include "platform/cf/TypeIds.h"
#include "platform/objc/ClassBuilder.h"
#include "platform/objc/Strings.h"

#include <array>
#include <map>
#include <string>

namespace {

constexpr std::array<const char*, 3> kSystemFrameworks{"com.apple.CoreFoundation", "com.apple.Carbon",
                                                       "com.apple.Cocoa"};
constexpr long kExecutableLoadError = 3587;

// The pseudo-bundles with their identifiers, made on first use and kept for the process.
std::map<id, id>& systemIdentifiers() {
  // Being a key of this map is what marks an object as a pseudo-bundle. Keys and identifier
  // strings each hold a retain that is not given up.
  static std::map<id, id> identifiers;
  return identifiers;
}

id systemBundle(const std::string& identifier) {
  static std::map<std::string, id> bundles;
  for (const char* known : kSystemFrameworks) {
    if (identifier != known) continue;
    // The null placeholder tells the first request from later ones: the first makes and registers
    // the object, and the later ones return that same object, so references to one framework
    // compare equal.
    auto [entry, added] = bundles.try_emplace(identifier, nullptr);
    if (added) {
      entry->second = objc::send<id, "new">(cf::systemBundleClass());
      systemIdentifiers()[entry->second] = cf::retained(objc::string(identifier));
    }
    return entry->second;
  }
  return nullptr;
}

// Null is not a key, so it does not count as a pseudo-bundle; the load and symbol functions test
// for null before they ask.
bool isSystem(CFBundleRef bundle) { return systemIdentifiers().count(cf::object(bundle)) != 0; }

// A URL of a real bundle (+1); NULL for the pseudo-bundles.
template <objc::Name N>
CFURLRef copyURL(CFBundleRef bundle) {
  if (isSystem(bundle)) return nullptr;
  return cf::reference<CFURLRef>(cf::retained(objc::send<id, N>(cf::object(bundle))));
}

bool isFolder(id path) {
  BOOL folder = 0;
  id files = objc::send<id, "defaultManager">(objc::cls<"NSFileManager">());
  // The call also succeeds for a plain file, so the folder flag has to be tested as well.
  return objc::send<BOOL, "fileExistsAtPath:isDirectory:">(files, path, &folder) != 0 && folder != 0;
}

// A symbol of a real bundle's own executable, once it is loaded.
void* executableSymbol(CFBundleRef bundle, CFStringRef name, bool data) {
  // Without an executable path there is nothing to search and the result is null. The flag only
  // tells librarySymbol whether data or a function is wanted.
  id path = objc::send<id, "executablePath">(cf::object(bundle));
  return path == nullptr ? nullptr : cf::librarySymbol(objc::text(path), objc::text(cf::object(name)), data);
}

}  // namespace

namespace cf {

Class systemBundleClass() {
  // A bare NSObject subclass with no methods of its own: it exists so that the type table can tell
  // pseudo-bundles by class. The static registers it a single time.
  static const Class made = objc::ClassBuilder("GullrakeSystemFramework", "NSObject").registerClass();
  return made;
}

}  // namespace cf

extern "C" {

CFTypeID CFBundleGetTypeID(void) { return cf::kBundleTypeId; }

CFBundleRef CFBundleGetMainBundle(void) {
  return cf::reference<CFBundleRef>(objc::send<id, "mainBundle">(objc::cls<"NSBundle">()));
}

CFBundleRef CFBundleGetBundleWithIdentifier(CFStringRef identifier) {
  if (identifier == nullptr) return nullptr;
  // Pseudo-bundles come first, so a listed framework identifier never reaches NSBundle.
  if (id system = systemBundle(objc::text(cf::object(identifier)))) return cf::reference<CFBundleRef>(system);
  return cf::reference<CFBundleRef>(
      objc::send<id, "bundleWithIdentifier:">(objc::cls<"NSBundle">(), cf::object(identifier)));
}

CFBundleRef CFBundleCreate(CFAllocatorRef, CFURLRef url) {
  id path = objc::send<id, "path">(cf::object(url));
  // A missing path or a plain file gives null here, before an NSBundle is allocated.
  if (path == nullptr || !isFolder(path)) return nullptr;
  id made = objc::send<id, "alloc">(objc::cls<"NSBundle">());
  return cf::reference<CFBundleRef>(objc::send<id, "initWithPath:">(made, path));
}

// Tries each direct entry of the folder as a bundle. A null type takes them all; otherwise the
// extension has to match exactly and without its dot: for the type "plugin", A.plugin passes and
// A.bundle does not. Plain files that pass are dropped by CFBundleCreate.
CFArrayRef CFBundleCreateBundlesFromDirectory(CFAllocatorRef, CFURLRef folder, CFStringRef bundleType) {
  id path = objc::send<id, "path">(cf::object(folder));
  id files = objc::send<id, "defaultManager">(objc::cls<"NSFileManager">());
  id names = objc::send<id, "directoryContentsAtPath:">(files, path);
  id bundles = objc::send<id, "array">(objc::cls<"NSMutableArray">());
  unsigned long count = objc::send<unsigned long, "count">(names);
  for (unsigned long i = 0; i < count; ++i) {
    id name = objc::send<id, "objectAtIndex:">(names, i);
    if (bundleType != nullptr &&
        !objc::send<BOOL, "isEqualToString:">(objc::send<id, "pathExtension">(name), cf::object(bundleType)))
      continue;
    id url = objc::send<id, "fileURLWithPath:">(objc::cls<"NSURL">(),
                                               objc::send<id, "stringByAppendingPathComponent:">(path, name));
    if (CFBundleRef bundle = CFBundleCreate(kCFAllocatorDefault, cf::reference<CFURLRef>(url))) {
      objc::send<void, "addObject:">(bundles, cf::object(bundle));
      // The array holds its own retain by now, so the +1 from CFBundleCreate has to be given up or
      // the bundle would leak.
      CFRelease(bundle);
    }
  }
  // The mutable array is autoreleased; the copy is immutable and belongs to the caller (+1).
  return cf::reference<CFArrayRef>(objc::send<id, "copy">(bundles));
}

CFStringRef CFBundleGetIdentifier(CFBundleRef bundle) {
  auto system = systemIdentifiers().find(cf::object(bundle));
  // The string stays owned by the map and is returned without a retain.
  if (system != systemIdentifiers().end()) return cf::reference<CFStringRef>(system->second);
  return cf::reference<CFStringRef>(objc::send<id, "bundleIdentifier">(cf::object(bundle)));
}

CFDictionaryRef CFBundleGetInfoDictionary(CFBundleRef bundle) {
  if (isSystem(bundle)) return nullptr;
  return cf::reference<CFDictionaryRef>(objc::send<id, "infoDictionary">(cf::object(bundle)));
}

CFTypeRef CFBundleGetValueForInfoDictionaryKey(CFBundleRef bundle, CFStringRef key) {
  if (isSystem(bundle) || key == nullptr) return nullptr;
  return objc::send<id, "objectForInfoDictionaryKey:">(cf::object(bundle), cf::object(key));
}

CFURLRef CFBundleCopyBundleURL(CFBundleRef bundle) { return copyURL<"bundleURL">(bundle); }

// GNUstep's executableURL raises for a bundle without code, whose executable path is nil.
CFURLRef CFBundleCopyExecutableURL(CFBundleRef bundle) {
  if (isSystem(bundle) || objc::send<id, "executablePath">(cf::object(bundle)) == nullptr) return nullptr;
  return copyURL<"executableURL">(bundle);
}

CFURLRef CFBundleCopyPrivateFrameworksURL(CFBundleRef bundle) { return copyURL<"privateFrameworksURL">(bundle); }

CFURLRef CFBundleCopyResourcesDirectoryURL(CFBundleRef bundle) { return copyURL<"resourceURL">(bundle); }

// GNUstep's bundles keep their support files at the top of the bundle folder.
CFURLRef CFBundleCopySupportFilesDirectoryURL(CFBundleRef bundle) { return copyURL<"bundleURL">(bundle); }

Boolean CFBundleLoadExecutableAndReturnError(CFBundleRef bundle, CFErrorRef* error) {
  if (bundle == nullptr) return false;
  // There is no executable to load, so this succeeds at once.
  if (isSystem(bundle)) return true;
  id value = cf::object(bundle);
  // An exception raised while loading becomes 0 and takes the same failure path as a load that
  // answers no.
  if (cf::attempt(BOOL{0}, [&] { return objc::send<BOOL, "load">(value); }) != 0) return true;
  // The error is written on failure only, so callers have to go by the return value.
  if (error != nullptr)
    *error = cf::newError(kExecutableLoadError, "The bundle's executable could not be loaded: " +
                                                    objc::text(objc::send<id, "bundlePath">(value)));
  return false;
}

void* CFBundleGetFunctionPointerForName(CFBundleRef bundle, CFStringRef name) {
  if (bundle == nullptr || name == nullptr) return nullptr;
  // A real bundle is searched through its own executable path, a pseudo-bundle by the symbol's
  // name alone.
  if (!isSystem(bundle)) return executableSymbol(bundle, name, false);
  return cf::functionSymbol(objc::text(cf::object(name)));
}

void* CFBundleGetDataPointerForName(CFBundleRef bundle, CFStringRef name) {
  if (bundle == nullptr || name == nullptr) return nullptr;
  if (!isSystem(bundle)) return executableSymbol(bundle, name, true);
  return cf::dataSymbol(objc::text(cf::object(name)));
}

}  // extern "C"
