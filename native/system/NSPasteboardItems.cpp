// The pasteboard's items.
#include "native/appkit/NSPasteboard.h"

#include "native/appkit/Wrapping.h"
#include "native/services/WrapperArrays.h"
#include "native/system/NSPasteboardItem.h"
#include "native/system/SystemWrappers.h"

namespace Cocoa {

std::vector<std::shared_ptr<NSPasteboardItem>> NSPasteboard::Items() const {
  RegisterSystemWrappers();
  return WrappersOf<NSPasteboardItem>(objc::send<::id, "pasteboardItems">(Id()));
}

std::int64_t NSPasteboard::IndexOf(const std::shared_ptr<NSPasteboardItem>& item) const {
  ClassRef();
  constexpr unsigned long notFound = 0x7fffffffffffffffUL;
  const unsigned long index = objc::send<unsigned long, "indexOfPasteboardItem:">(Id(), idOf(item));
  return index == notFound ? -1 : static_cast<std::int64_t>(index);
}

}  // namespace Cocoa
