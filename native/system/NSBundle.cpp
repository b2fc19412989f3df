/*
 * Finds native bundles, loads their code and reads their information and localizations. Instance
 * members send messages to Id(), while constructors and static lookups start from the class object
 * that ClassRef provides after registering the system wrappers. A constructor always leaves a
 * wrapper, possibly of nil, whereas the LoadFrom functions answer nullptr when the platform finds
 * no bundle. Native lists become new vectors, texts through textsOf and objects through
 * WrappersOf, and both give an empty vector for nil.
 */
#include "native/system/NSBundle.h"

#include "native/text/NSAttributedString.h"
#include "native/appkit/Wrapping.h"
#include "native/core/ClassNames.h"
#include "native/core/Frameworks.h"
#include "native/core/WrapperFactory.h"
#include "native/corefoundation/CFError.h"
#include "native/foundation/NSArray.h"
#include "native/foundation/NSDictionary.h"
#include "native/foundation/NSNumber.h"
#include "native/services/NSURL.h"
#include "native/services/WrapperArrays.h"
#include "native/system/SystemWrappers.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/objc/Strings.h"

namespace Cocoa {

namespace {

::id optionalText(const std::string& text) { return text.empty() ? nullptr : objc::string(text); }

std::vector<std::string> textsOf(::id answer) {
  if (answer == nullptr) return {};
  // The temporary wrapper retains the array only for this statement; the returned strings are
  // copies and outlive it.
  return NSArray(answer, false).StringValues();
}

}  // namespace

Class NSBundle::ClassRef() {
  // Must precede the lookup: the static below keeps whatever the first lookup answers, nil
  // included.
  RegisterSystemWrappers();
  static const Class classObject = NSClassFromString("NSBundle");
  return classObject;
}

// `true` takes over the reference from allocation. If the native initialiser answers nil, the
// object becomes a wrapper of nil and nothing is raised.
NSBundle::NSBundle(const std::string& path)
    : NSObject(objc::send<::id, "initWithPath:">(Allocate(ClassRef()), objc::string(path)), true) {}

// The throw sits inside the argument, so a nullptr item raises before NativePath() is called or
// the path constructor is entered.
NSBundle::NSBundle(const std::shared_ptr<FolderItem>& item)
    : NSBundle(item == nullptr ? throw NilObjectException("NSBundle.Constructor: Folderitem is Nil") : item->NativePath()) {}

NSBundle::NSBundle(const std::shared_ptr<NSURL>& url)
    : NSObject(objc::send<::id, "initWithURL:">(Allocate(ClassRef()), idOf(url)), true) {}

std::shared_ptr<NSBundle> NSBundle::MainBundle() { return wrapOrNil<NSBundle>(objc::send<::id, "mainBundle">(ClassRef())); }
std::vector<std::shared_ptr<NSBundle>> NSBundle::AllBundles() { return WrappersOf<NSBundle>(objc::send<::id, "allBundles">(ClassRef())); }

std::vector<std::shared_ptr<NSBundle>> NSBundle::AllFrameworks() {
  return WrappersOf<NSBundle>(objc::send<::id, "allFrameworks">(ClassRef()));
}

std::shared_ptr<NSBundle> NSBundle::LoadFromClass(const std::string& className) {
  return wrapOrNil<NSBundle>(objc::send<::id, "bundleForClass:">(ClassRef(), objc::asId(NSClassFromString(className))));
}

// Unlike the constructor, answers nullptr for a nullptr item and does not raise.
std::shared_ptr<NSBundle> NSBundle::LoadFromFile(const std::shared_ptr<FolderItem>& item) {
  return item == nullptr ? nullptr : LoadFromPath(item->NativePath());
}

std::shared_ptr<NSBundle> NSBundle::LoadFromIdentifier(const std::string& identifier) {
  return wrapOrNil<NSBundle>(objc::send<::id, "bundleWithIdentifier:">(ClassRef(), objc::string(identifier)));
}

std::shared_ptr<NSBundle> NSBundle::LoadFromPath(const std::string& path) {
  return wrapOrNil<NSBundle>(objc::send<::id, "bundleWithPath:">(ClassRef(), objc::string(path)));
}

std::shared_ptr<NSBundle> NSBundle::LoadFromURL(const std::shared_ptr<NSURL>& url) {
  return wrapOrNil<NSBundle>(objc::send<::id, "bundleWithURL:">(ClassRef(), idOf(url)));
}

// Also true when the code was loaded before.
bool NSBundle::Load() { return objc::send<BOOL, "load">(Id()); }
bool NSBundle::Unload() { return objc::send<BOOL, "unload">(Id()); }
bool NSBundle::IsLoaded() const { return objc::send<BOOL, "isLoaded">(Id()); }

// `error` goes in and out. The caller's current error, if there is one, seeds `reported`, whose
// address the platform may write to; the cast works because CFError and NSError are toll-free
// bridged.
bool NSBundle::LoadAndReturnError(std::shared_ptr<CoreFoundation::CFError>& error) {
  ::id reported = error == nullptr ? nullptr : static_cast<::id>(const_cast<void*>(error->Reference()));
  const bool loaded = objc::send<BOOL, "loadAndReturnError:">(Id(), &reported);
  // Nil leaves the caller's pointer alone. If the caller passed an error and the platform wrote
  // nothing, the new wrapper holds that same old error, so judge success by the returned bool and
  // not by `error`. `false` retains the error, which the platform does not hand over.
  if (reported != nullptr) error = std::make_shared<CoreFoundation::CFError>(reported, false);
  return loaded;
}

// Works like LoadAndReturnError, including its treatment of `error`, but only checks whether the
// code could be loaded and loads nothing.
bool NSBundle::PreflightAndReturnError(std::shared_ptr<CoreFoundation::CFError>& error) {
  ::id reported = error == nullptr ? nullptr : static_cast<::id>(const_cast<void*>(error->Reference()));
  const bool loadable = objc::send<BOOL, "preflightAndReturnError:">(Id(), &reported);
  if (reported != nullptr) error = std::make_shared<CoreFoundation::CFError>(reported, false);
  return loadable;
}

// Not a passive query: the platform loads the bundle's code first if that has not happened yet.
// The same holds for PrincipalClass.
Class NSBundle::LoadClass(const std::string& className) const {
  return reinterpret_cast<Class>(objc::send<::id, "classNamed:">(Id(), objc::string(className)));
}

Class NSBundle::PrincipalClass() const {
  return reinterpret_cast<Class>(objc::send<::id, "principalClass">(Id()));
}

// Reads a platform constant and not this bundle, so it works on a wrapper of nil too. The text is
// the key for the class names in the user information of the platform's bundle-loaded
// notification.
std::string NSBundle::NSLoadedClasses() const { return StringConstant("NSLoadedClasses"); }
std::string NSBundle::BundleIdentifier() const { return objc::text(objc::send<::id, "bundleIdentifier">(Id())); }

std::shared_ptr<NSDictionary> NSBundle::InfoDictionary() const {
  return wrapOrNil<NSDictionary>(objc::send<::id, "infoDictionary">(Id()));
}

std::shared_ptr<NSDictionary> NSBundle::LocalizedInfoDictionary() const {
  return wrapOrNil<NSDictionary>(objc::send<::id, "localizedInfoDictionary">(Id()));
}

// The platform prefers the localized value of a key where there is one, so the answer can differ
// from the entry in InfoDictionary().
std::shared_ptr<NSObject> NSBundle::ObjectForInfoDictionaryKey(const std::string& key) const {
  ::id entry = objc::send<::id, "objectForInfoDictionaryKey:">(Id(), objc::string(key));
  return entry == nullptr ? nullptr : NSObjectFromNSPtr(entry, false, false);
}

std::string NSBundle::DevelopmentLocalization() const {
  return objc::text(objc::send<::id, "developmentLocalization">(Id()));
}

std::vector<std::string> NSBundle::Localizations() const { return textsOf(objc::send<::id, "localizations">(Id())); }

std::vector<std::string> NSBundle::PreferredLocalizations() const {
  return textsOf(objc::send<::id, "preferredLocalizations">(Id()));
}

std::vector<std::string> NSBundle::PreferredLocalizations(const std::vector<std::string>& localizations) {
  // The local pointer keeps the array alive during the call. {"en", "de"} is passed as an array of
  // two texts, {} as nil, which idOf yields for nullptr.
  std::shared_ptr<NSArray> offered = localizations.empty() ? nullptr : std::make_shared<NSArray>(localizations);
  return textsOf(objc::send<::id, "preferredLocalizationsFromArray:">(ClassRef(), idOf(offered)));
}

std::vector<std::string> NSBundle::PreferredLocalizations(const std::vector<std::string>& localizations,
                                                          const std::vector<std::string>& preferences) {
  std::shared_ptr<NSArray> offered = localizations.empty() ? nullptr : std::make_shared<NSArray>(localizations);
  std::shared_ptr<NSArray> preferred = preferences.empty() ? nullptr : std::make_shared<NSArray>(preferences);
  return textsOf(
      objc::send<::id, "preferredLocalizationsFromArray:forPreferences:">(ClassRef(), idOf(offered), idOf(preferred)));
}

// Nil for the table selects the platform's default, Localizable.strings, and nil for the value
// makes a missing key answer itself. LocalizedString("Quit", "", "") therefore looks up "Quit" in
// the default table and gives "Quit" when there is no entry.
std::string NSBundle::LocalizedString(const std::string& key, const std::string& value, const std::string& table) const {
  ::id tableName = optionalText(table);
  ::id fallback = optionalText(value);
  return objc::text(objc::send<::id, "localizedStringForKey:value:table:">(Id(), objc::string(key), fallback, tableName));
}

std::shared_ptr<NSAttributedString> NSBundle::ContextHelp(const std::string& key) const {
  return wrapOrNil<NSAttributedString>(objc::send<::id, "contextHelpForKey:">(Id(), objc::string(key)));
}

// The numbers are codes to compare with NSBundleExecutableArchitecture: 16777223 is 0x01000007,
// X86_64. A code outside that enum is still returned as its number.
std::vector<std::shared_ptr<NSNumber>> NSBundle::ExecutableArchitectures() const {
  return WrappersOf<NSNumber>(objc::send<::id, "executableArchitectures">(Id()));
}

}  // namespace Cocoa
