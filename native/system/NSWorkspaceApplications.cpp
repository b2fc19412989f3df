// The workspace's application members: finding, opening and launching applications.
#include "native/appkit/NSWorkspace.h"

#include "native/appkit/NSView.h"
#include "native/appkit/Wrapping.h"
#include "native/corefoundation/CFURL.h"
#include "native/foundation/NSDictionary.h"
#include "native/foundation/NSError.h"
#include "native/graphics/NSImage.h"
#include "native/services/NSURL.h"
#include "native/system/NSRunningApplication.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/objc/Strings.h"

namespace Cocoa {

namespace {

std::shared_ptr<FolderItem> itemAt(::id path) {
  // An empty path answers nullptr before GetFolderItem is reached, so ApplicationFile and
  // BundleFile report an application without a path as nullptr.
  const std::string text = objc::text(path);
  return text.empty() ? nullptr : GetFolderItem(text);
}

::id pathOf(const std::shared_ptr<FolderItem>& item) { return objc::string(item->NativePath()); }

}  // namespace

std::shared_ptr<FolderItem> NSWorkspace::ApplicationFile(const std::string& name) {
  return itemAt(objc::send<::id, "fullPathForApplication:">(sharedId(), objc::string(name)));
}

std::shared_ptr<FolderItem> NSWorkspace::BundleFile(const std::string& bundleIdentifier) {
  return itemAt(objc::send<::id, "absolutePathForAppBundleWithIdentifier:">(sharedId(), objc::string(bundleIdentifier)));
}

// Sends the same message as URLForApplicationWithBundleIdentifier but answers nullptr when no
// application is found; the other answers a wrapper around nil, so a null test works only on this
// one.
std::shared_ptr<NSURL> NSWorkspace::ApplicationURL(const std::string& bundleIdentifier) {
  return wrapOrNil<NSURL>(objc::send<::id, "URLForApplicationWithBundleIdentifier:">(sharedId(), objc::string(bundleIdentifier)));
}

std::shared_ptr<NSURL> NSWorkspace::URLForApplicationWithBundleIdentifier(const std::string& bundleIdentifier) {
  return wrapAlways<NSURL>(
      objc::send<::id, "URLForApplicationWithBundleIdentifier:">(sharedId(), objc::string(bundleIdentifier)));
}

std::shared_ptr<NSURL> NSWorkspace::ApplicationURLForFileURL(const std::shared_ptr<NSURL>& url) {
  return wrapOrNil<NSURL>(objc::send<::id, "URLForApplicationToOpenURL:">(sharedId(), idOf(url)));
}

// CFURL and NSURL are toll-free bridged, so the raw reference can be sent as the NSURL argument
// and the NSURL answered can be wrapped as a CFURL. The const_cast is there only because an
// Objective-C object pointer is not const.
std::shared_ptr<CoreFoundation::CFURL> NSWorkspace::URLForAppToOpenURL(const std::shared_ptr<CoreFoundation::CFURL>& url) {
  auto shared = SharedWorkspace();
  // Tested before the argument, so without a workspace the answer is nullptr even for a null URL;
  // the exception is thrown only when there is a workspace to ask.
  if (shared == nullptr || shared->Id() == nullptr) return nullptr;
  if (url == nullptr) throw NilObjectException("NSWorkspace.URLForAppToOpenURL: the URL is Nil");
  ::id answer = objc::send<::id, "URLForApplicationToOpenURL:">(shared->Id(), static_cast<::id>(const_cast<void*>(url->Reference())));
  // A URL that no application can open gives nullptr, not a wrapper around nil.
  return answer == nullptr ? nullptr : std::make_shared<CoreFoundation::CFURL>(answer, false);
}

std::shared_ptr<NSRunningApplication> NSWorkspace::FrontmostApplication() {
  return wrapOrNil<NSRunningApplication>(objc::send<::id, "frontmostApplication">(sharedId()));
}

std::vector<std::shared_ptr<NSRunningApplication>> NSWorkspace::RunningApplications() {
  std::vector<std::shared_ptr<NSRunningApplication>> applications;
  ::id list = objc::send<::id, "runningApplications">(sharedId());
  // The count is asked again at each step, so the index stays below the current count: with three
  // entries it runs through 0, 1 and 2. A nil list counts 0 and leaves the result empty.
  for (unsigned long index = 0; index < objc::send<unsigned long, "count">(list); ++index) {
    ::id each = objc::send<::id, "objectAtIndex:">(list, index);
    if (each != nullptr) applications.push_back(std::make_shared<NSRunningApplication>(each, false));
  }
  return applications;
}

void NSWorkspace::HideOtherApplications() { objc::send<void, "hideOtherApplications">(sharedId()); }

bool NSWorkspace::LaunchApplication(const std::string& name) {
  return objc::send<BOOL, "launchApplication:">(sharedId(), objc::string(name));
}

bool NSWorkspace::LaunchApplication(const std::string& name, bool showIcon, bool autolaunch) {
  // The flags are cast to BOOL so that the argument types match the platform method; on some
  // architectures BOOL is a signed char and not a bool.
  return objc::send<BOOL, "launchApplication:showIcon:autolaunch:">(sharedId(), objc::string(name), static_cast<BOOL>(showIcon),
                                                                     static_cast<BOOL>(autolaunch));
}

std::shared_ptr<NSRunningApplication> NSWorkspace::LaunchApplication(const std::shared_ptr<NSURL>& url, std::uint32_t options,
                                                                     const std::shared_ptr<NSDictionary>& configuration,
                                                                     std::shared_ptr<NSError>& error) {
  ::id reported = nullptr;
  ::id launched = objc::send<::id, "launchApplicationAtURL:options:configuration:error:">(
      sharedId(), idOf(url), static_cast<unsigned long>(options), idOf(configuration), &reported);
  // The caller's error is assigned only when the platform reports one; otherwise it keeps whatever
  // it held before the call. Judge success by the returned application, or pass in an empty
  // pointer.
  if (reported != nullptr) error = std::make_shared<NSError>(reported, false);
  // A failed launch answers nil, which becomes nullptr here.
  return wrapOrNil<NSRunningApplication>(launched);
}

bool NSWorkspace::OpenFile(const std::shared_ptr<FolderItem>& item) {
  // The null test has to stand first, since pathOf dereferences the item; for a null item nothing
  // is sent and the answer is false.
  return item != nullptr && objc::send<BOOL, "openFile:">(sharedId(), pathOf(item));
}

// Passes the application name on as given; the overload with the deactivate flag is the one that
// turns an empty name into nil.
bool NSWorkspace::OpenFile(const std::shared_ptr<FolderItem>& item, const std::string& application) {
  return item != nullptr &&
         objc::send<BOOL, "openFile:withApplication:">(sharedId(), pathOf(item), objc::string(application));
}

// An empty application name is sent as nil, which makes the platform open the file with its
// default application. The null item returns early because pathOf needs an item.
bool NSWorkspace::OpenFile(const std::shared_ptr<FolderItem>& item, const std::string& application, bool deactivate) {
  if (item == nullptr) return false;
  ::id name = application.empty() ? nullptr : objc::string(application);
  return objc::send<BOOL, "openFile:withApplication:andDeactivate:">(sharedId(), pathOf(item), name,
                                                                      static_cast<BOOL>(deactivate));
}

// The image, point and view describe where the opening animation starts, with the point in the
// view's coordinates. Image and view go through idOf, not through a direct dereference as the item
// does, so only the item is tested here.
bool NSWorkspace::OpenFile(const std::shared_ptr<FolderItem>& item, const std::shared_ptr<NSImage>& image, NSPoint point,
                           const std::shared_ptr<NSView>& view) {
  if (item == nullptr) return false;
  return objc::send<BOOL, "openFile:fromImage:at:inView:">(sharedId(), pathOf(item), idOf(image), point, idOf(view));
}

bool NSWorkspace::OpenURL(const std::shared_ptr<NSURL>& url) {
  return objc::send<BOOL, "openURL:">(sharedId(), idOf(url));
}

// The results appear in the system's own search window; the caller learns only whether the request
// succeeded, not what was found.
bool NSWorkspace::ShowSearchResults(const std::string& query) {
  return objc::send<BOOL, "showSearchResultsForQueryString:">(sharedId(), objc::string(query));
}

}  // namespace Cocoa
