/*
 * Asks Core Foundation for the main bundle's URL, reads its path with an Objective-C message and
 * wraps that path in a FolderItem.
 */
#include "native/core/ApplicationExtensions.h"

#include "platform/cf/CFBundle.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/objc/Strings.h"

namespace ApplicationExtensions {

std::shared_ptr<FolderItem> ApplicationBundle(const std::shared_ptr<Application>&) {
  CFURLRef url = CFBundleCopyBundleURL(CFBundleGetMainBundle());
  // Core Foundation URLs are native URLs.
  ::id native = reinterpret_cast<::id>(const_cast<void*>(static_cast<const void*>(url)));
  auto folder = std::make_shared<FolderItem>(objc::text(objc::send<::id, "path">(native)));
  // A Copy function hands its caller a reference, given back here once the path has been read.
  CFRelease(url);
  return folder;
}

}  // namespace ApplicationExtensions
