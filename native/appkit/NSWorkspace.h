// The native workspace, as the bridge core's file extensions reach it.
#pragma once

#include "native/core/NSObject.h"

#include <memory>

class FolderItem;

namespace Cocoa {

class NSImage;

class NSWorkspace : public NSObject {
 public:
  using NSObject::NSObject;

  // Always a wrapper: around the platform's icon of the file, or around nil for nullptr.
  static std::shared_ptr<NSImage> IconForFile(const std::shared_ptr<FolderItem>& item);
};

}  // namespace Cocoa
