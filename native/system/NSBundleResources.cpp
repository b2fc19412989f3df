// Finding files inside a bundle by name, type, subdirectory and localization.
#include "native/system/NSBundle.h"

#include "native/appkit/Wrapping.h"
#include "native/foundation/NSArray.h"
#include "native/services/NSURL.h"
#include "native/services/WrapperArrays.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/objc/Strings.h"

namespace Cocoa {

namespace {

// A nil answer becomes an empty vector, so callers cannot tell it from an empty array. The array
// is only borrowed (false), while the strings returned are std::string copies that do not depend
// on it.
std::vector<std::string> pathsOf(::id answer) {
  if (answer == nullptr) return {};
  return NSArray(answer, false).StringValues();
}

::id text(const std::string& value) { return objc::string(value); }

}  // namespace

// Passes the answer on without a nil test of its own, unlike pathsOf, so nil handling rests with
// WrappersOf.
std::vector<std::shared_ptr<NSURL>> NSBundle::urlsOf(::id answer) { return WrappersOf<NSURL>(answer); }

// Keeps length and order: the item at index i belongs to the URL at index i. A URL that
// getDirectory cannot use leaves nullptr in its place, so three URLs with an empty second one give
// three entries, the middle one nullptr. Callers have to test each entry before using it.
std::vector<std::shared_ptr<FolderItem>> NSBundle::filesOf(const std::vector<std::shared_ptr<NSURL>>& urls) {
  std::vector<std::shared_ptr<FolderItem>> files;
  for (const auto& url : urls) files.push_back(getDirectory(url));
  return files;
}

// The lookups that answer a path share one pattern: convert the arguments with text(), send the
// selector, and turn the answer into a std::string. The platform does the searching.
std::string NSBundle::PathForAuxiliaryExecutable(const std::string& name) const {
  return objc::text(objc::send<::id, "pathForAuxiliaryExecutable:">(Id(), text(name)));
}

std::string NSBundle::PathForImageResource(const std::string& name) const {
  return objc::text(objc::send<::id, "pathForImageResource:">(Id(), text(name)));
}

std::string NSBundle::PathForSoundResource(const std::string& name) const {
  return objc::text(objc::send<::id, "pathForSoundResource:">(Id(), text(name)));
}

// No argument gets special treatment here when it is empty; an empty type goes through text() like
// any other, and its meaning is left to the conversion and the platform.
std::string NSBundle::PathForResource(const std::string& name, const std::string& type) const {
  return objc::text(objc::send<::id, "pathForResource:ofType:">(Id(), text(name), text(type)));
}

std::string NSBundle::PathForResource(const std::string& name, const std::string& type, const std::string& subdirectory) const {
  return objc::text(objc::send<::id, "pathForResource:ofType:inDirectory:">(Id(), text(name), text(type), text(subdirectory)));
}

// All four arguments are strings, so swapping two of them still compiles. The order follows the
// selector: for name "Menu", type "strings", subdirectory "Tables" and localization "fr", the last
// two fill inDirectory: and forLocalization:.
std::string NSBundle::PathForResource(const std::string& name, const std::string& type, const std::string& subdirectory,
                                      const std::string& localization) const {
  return objc::text(objc::send<::id, "pathForResource:ofType:inDirectory:forLocalization:">(
      Id(), text(name), text(type), text(subdirectory), text(localization)));
}

// Sends the same selector as the three-argument PathForResource, but to the class and not to a
// bundle object. There inDirectory: takes the path of a whole bundle, so bundlePath must not be a
// subdirectory name relative to some bundle.
std::string NSBundle::PathForResourceInBundle(const std::string& name, const std::string& type, const std::string& bundlePath) {
  return objc::text(
      objc::send<::id, "pathForResource:ofType:inDirectory:">(ClassRef(), text(name), text(type), text(bundlePath)));
}

// Collects the paths of every match for the type, where PathForResource answers a single one. No
// match shows as an empty vector.
std::vector<std::string> NSBundle::PathsForResources(const std::string& type, const std::string& subdirectory) const {
  return pathsOf(objc::send<::id, "pathsForResourcesOfType:inDirectory:">(Id(), text(type), text(subdirectory)));
}

std::vector<std::string> NSBundle::PathsForResources(const std::string& type, const std::string& subdirectory,
                                                     const std::string& localization) const {
  return pathsOf(objc::send<::id, "pathsForResourcesOfType:inDirectory:forLocalization:">(Id(), text(type), text(subdirectory),
                                                                                         text(localization)));
}

// The class-side counterpart of the two-argument PathsForResources: the receiver decides that the
// second argument is read as a bundle's path and not as a subdirectory inside one.
std::vector<std::string> NSBundle::PathsForResourcesInBundle(const std::string& type, const std::string& bundlePath) {
  return pathsOf(objc::send<::id, "pathsForResourcesOfType:inDirectory:">(ClassRef(), text(type), text(bundlePath)));
}

// The single-URL lookups end in wrapOrNil, so a resource that is not found gives nullptr, where
// the path versions answer with a string.
std::shared_ptr<NSURL> NSBundle::URLForAuxiliaryExecutable(const std::string& name) const {
  return wrapOrNil<NSURL>(objc::send<::id, "URLForAuxiliaryExecutable:">(Id(), text(name)));
}

std::shared_ptr<NSURL> NSBundle::URLForImageResource(const std::string& name) const {
  return wrapOrNil<NSURL>(objc::send<::id, "URLForImageResource:">(Id(), text(name)));
}

std::shared_ptr<NSURL> NSBundle::URLForResource(const std::string& name, const std::string& extension) const {
  return wrapOrNil<NSURL>(objc::send<::id, "URLForResource:withExtension:">(Id(), text(name), text(extension)));
}

// An instance method that searches the bundle behind Id(). The overload with a fourth argument is
// static and searches the bundle named by its URL instead.
std::shared_ptr<NSURL> NSBundle::URLForResource(const std::string& name, const std::string& extension,
                                                const std::string& subdirectory) const {
  return wrapOrNil<NSURL>(
      objc::send<::id, "URLForResource:withExtension:subdirectory:">(Id(), text(name), text(extension), text(subdirectory)));
}

// Needs no NSBundle object, since the message goes to the class and the URL picks the bundle. idOf
// turns a nullptr bundleURL into nil, which is sent on without a check here.
std::shared_ptr<NSURL> NSBundle::URLForResource(const std::string& name, const std::string& extension,
                                                const std::string& subdirectory, const std::shared_ptr<NSURL>& bundleURL) {
  return wrapOrNil<NSURL>(objc::send<::id, "URLForResource:withExtension:subdirectory:inBundleWithURL:">(
      ClassRef(), text(name), text(extension), text(subdirectory), idOf(bundleURL)));
}

std::vector<std::shared_ptr<NSURL>> NSBundle::URLsForResources(const std::string& extension,
                                                               const std::string& subdirectory) const {
  return urlsOf(objc::send<::id, "URLsForResourcesWithExtension:subdirectory:">(Id(), text(extension), text(subdirectory)));
}

// Told apart from the static overload below only by the type of the third argument. A bare nullptr
// there converts to both std::string and shared_ptr and makes the call ambiguous, so an absent
// bundle URL has to be passed as a typed pointer.
std::vector<std::shared_ptr<NSURL>> NSBundle::URLsForResources(const std::string& extension, const std::string& subdirectory,
                                                               const std::string& localization) const {
  return urlsOf(objc::send<::id, "URLsForResourcesWithExtension:subdirectory:localization:">(Id(), text(extension),
                                                                                           text(subdirectory), text(localization)));
}

// Static, so the search covers the bundle at bundleURL even when the call is written through an
// NSBundle object; that object plays no part.
std::vector<std::shared_ptr<NSURL>> NSBundle::URLsForResources(const std::string& extension, const std::string& subdirectory,
                                                               const std::shared_ptr<NSURL>& bundleURL) {
  ::id bundle = idOf(bundleURL);
  return urlsOf(objc::send<::id, "URLsForResourcesWithExtension:subdirectory:inBundleWithURL:">(ClassRef(), text(extension),
                                                                                              text(subdirectory), bundle));
}

// The file lookups build on the URL lookups and not on the path ones: getDirectory converts the
// URL, and a nullptr URL for a missing file passes through as nullptr.
std::shared_ptr<FolderItem> NSBundle::FileForAuxiliaryExecutable(const std::string& name) const {
  return getDirectory(URLForAuxiliaryExecutable(name));
}

std::shared_ptr<FolderItem> NSBundle::FileForImageResource(const std::string& name) const {
  return getDirectory(URLForImageResource(name));
}

// type is handed on as the URL lookup's extension, so both names mean the same thing here: "Menu"
// with "plist" looks for Menu.plist.
std::shared_ptr<FolderItem> NSBundle::FileForResource(const std::string& name, const std::string& type) const {
  return getDirectory(URLForResource(name, type));
}

std::shared_ptr<FolderItem> NSBundle::FileForResource(const std::string& name, const std::string& type,
                                                      const std::string& subdirectory) const {
  return getDirectory(URLForResource(name, type, subdirectory));
}

// filesOf keeps one entry for each URL found, so the result has the same length and order as
// URLsForResources with these arguments.
std::vector<std::shared_ptr<FolderItem>> NSBundle::FilesForResources(const std::string& type,
                                                                     const std::string& subdirectory) const {
  return filesOf(URLsForResources(type, subdirectory));
}

// The string localization selects the instance overload of URLsForResources, so the search stays
// within this bundle.
std::vector<std::shared_ptr<FolderItem>> NSBundle::FilesForResources(const std::string& type, const std::string& subdirectory,
                                                                     const std::string& localization) const {
  return filesOf(URLsForResources(type, subdirectory, localization));
}

}  // namespace Cocoa
