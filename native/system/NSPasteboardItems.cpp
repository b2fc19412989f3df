// The pasteboard's items.
#include "native/appkit/NSPasteboard.h"

#include "native/appkit/Wrapping.h"
#include "native/services/WrapperArrays.h"
#include "native/system/NSPasteboardItem.h"
#include "native/system/SystemWrappers.h"

namespace Cocoa {

// A 64-bit NSNotFound, 2^63 - 1, is narrowed by IndexOf to 4294967295, so that is the answer to
// expect for an item that is not on the pasteboard.
std::vector<std::shared_ptr<NSPasteboardItem>> NSPasteboard::Items() const {
  RegisterSystemWrappers();
  return WrappersOf<NSPasteboardItem>(objc::send<::id, "pasteboardItems">(Id()));
}

std::uint32_t NSPasteboard::IndexOf(const std::shared_ptr<NSPasteboardItem>& item) const {
  ClassRef();
  return static_cast<std::uint32_t>(objc::send<unsigned long, "indexOfPasteboardItem:">(Id(), idOf(item)));
}

}  // namespace Cocoa
