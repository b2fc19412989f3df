#include "native/appkit/NSWorkspace.h"

#include "native/appkit/Wrapping.h"
#include "native/graphics/NSImage.h"
#include "platform/framework/FolderItem.h"
#include "platform/objc/Strings.h"

namespace Cocoa {

std::shared_ptr<NSImage> NSWorkspace::IconForFile(const std::shared_ptr<FolderItem>& item) {
  if (item == nullptr) return wrapAlways<NSImage>(nullptr);
  ::id workspace = objc::send<::id, "sharedWorkspace">(objc::cls<"NSWorkspace">());
  return wrapAlways<NSImage>(objc::send<::id, "iconForFile:">(workspace, objc::string(item->NativePath())));
}

}  // namespace Cocoa
