// Where a bundle and its standard parts lie, as paths, URLs and folder items.
#include "native/system/NSBundle.h"

#include "native/appkit/Wrapping.h"
#include "native/services/NSURL.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/objc/Strings.h"

namespace Cocoa {

namespace {

// The selector is a template argument, so the accessors below differ only in that literal. The
// reply type is fixed to an object reference, which limits this helper to selectors that take no
// arguments and answer a string object.
template <objc::Name S>
std::string pathAnswer(::id bundle) {
  return objc::text(objc::send<::id, S>(bundle));
}

// A nil answer comes back as nullptr and not as a wrapper of nil, so callers can test the pointer
// itself.
template <objc::Name S>
std::shared_ptr<NSURL> urlAnswer(::id bundle) {
  return wrapOrNil<NSURL>(objc::send<::id, S>(bundle));
}

}  // namespace

// idOf yields nil both for a null pointer and for a wrapper that holds nil, so one test covers
// both before url is dereferenced. An exception from Item() reaches the caller.
std::shared_ptr<FolderItem> NSBundle::getDirectory(const std::shared_ptr<NSURL>& url) {
  if (idOf(url) == nullptr) return nullptr;
  return url->Item();
}

// Works on the raw reference and, unlike getDirectory, turns a std::exception from building the
// wrapper or from Item() into nullptr.
std::shared_ptr<FolderItem> NSBundle::bundleDirectory(::id url) {
  if (url == nullptr) return nullptr;
  try {
    // false marks a reference this code does not own, since bundleURL and resourceURL answer
    // without handing over a retain.
    return NSURL(url, false).Item();
  } catch (const std::exception&) {
    return nullptr;
  }
}

std::shared_ptr<FolderItem> NSBundle::_BundleDirectory() const { return bundleDirectory(objc::send<::id, "bundleURL">(Id())); }
std::shared_ptr<FolderItem> NSBundle::_ResourcesDirectory() const {
  return bundleDirectory(objc::send<::id, "resourceURL">(Id()));
}

std::string NSBundle::BundlePath() const { return pathAnswer<"bundlePath">(Id()); }
std::string NSBundle::ExecutablePath() const { return pathAnswer<"executablePath">(Id()); }
std::string NSBundle::ResourcePath() const { return pathAnswer<"resourcePath">(Id()); }
std::string NSBundle::BuiltInPlugInsPath() const { return pathAnswer<"builtInPlugInsPath">(Id()); }
std::string NSBundle::PrivateFrameworksPath() const { return pathAnswer<"privateFrameworksPath">(Id()); }
std::string NSBundle::SharedFrameworksPath() const { return pathAnswer<"sharedFrameworksPath">(Id()); }
std::string NSBundle::SharedSupportPath() const { return pathAnswer<"sharedSupportPath">(Id()); }

std::shared_ptr<NSURL> NSBundle::BundleURL() const { return urlAnswer<"bundleURL">(Id()); }
// GNUstep's executableURL raises for a bundle without code, whose executable path is nil.
std::shared_ptr<NSURL> NSBundle::ExecutableURL() const {
  // The path has to be asked before the URL selector is sent, as testing the URL's answer would
  // come too late. ExecutableFile relies on this to get nullptr for such a bundle.
  if (objc::send<::id, "executablePath">(Id()) == nullptr) return nullptr;
  return urlAnswer<"executableURL">(Id());
}
std::shared_ptr<NSURL> NSBundle::ResourceURL() const { return urlAnswer<"resourceURL">(Id()); }
std::shared_ptr<NSURL> NSBundle::BuiltInPlugInsURL() const { return urlAnswer<"builtInPlugInsURL">(Id()); }
std::shared_ptr<NSURL> NSBundle::PrivateFrameworksURL() const { return urlAnswer<"privateFrameworksURL">(Id()); }
std::shared_ptr<NSURL> NSBundle::SharedFrameworksURL() const { return urlAnswer<"sharedFrameworksURL">(Id()); }
std::shared_ptr<NSURL> NSBundle::SharedSupportURL() const { return urlAnswer<"sharedSupportURL">(Id()); }
std::shared_ptr<NSURL> NSBundle::AppStoreReceiptURL() const { return urlAnswer<"appStoreReceiptURL">(Id()); }

// The getters from here on take the wrapped URL and convert it in getDirectory, so a location the
// platform answers with nil ends as nullptr.
std::shared_ptr<FolderItem> NSBundle::BundleDirectory() const { return getDirectory(BundleURL()); }
std::shared_ptr<FolderItem> NSBundle::ExecutableFile() const { return getDirectory(ExecutableURL()); }
std::shared_ptr<FolderItem> NSBundle::ResourcesDirectory() const { return getDirectory(ResourceURL()); }
std::shared_ptr<FolderItem> NSBundle::BuiltInPlugInsDirectory() const { return getDirectory(BuiltInPlugInsURL()); }
std::shared_ptr<FolderItem> NSBundle::PrivateFrameworksDirectory() const { return getDirectory(PrivateFrameworksURL()); }
std::shared_ptr<FolderItem> NSBundle::SharedFrameworksDirectory() const { return getDirectory(SharedFrameworksURL()); }
std::shared_ptr<FolderItem> NSBundle::SharedSupportDirectory() const { return getDirectory(SharedSupportURL()); }
// The receipt URL names a file, so the item stands for the receipt itself and not for a folder
// around it.
std::shared_ptr<FolderItem> NSBundle::AppStoreReceiptDirectory() const { return getDirectory(AppStoreReceiptURL()); }

}  // namespace Cocoa
