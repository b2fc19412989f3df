/*
 * Creates a native attachment around a file wrapper and gives access to its contents and cell.
 */
#include "native/text/NSTextAttachment.h"

#include "native/appkit/Wrapping.h"
#include "native/system/NSFileWrapper.h"

namespace Cocoa {

NSTextAttachment::NSTextAttachment(const std::shared_ptr<NSFileWrapper>& fileWrapper)
    : NSObject(objc::send<::id, "initWithFileWrapper:">(Allocate("NSTextAttachment"),
                                                         requiredIdOf(fileWrapper, "NSTextAttachment")),
               true) {}

::id NSTextAttachment::AttachmentCell() const { return objc::send<::id, "attachmentCell">(Id()); }

// The cell goes out as the bare reference it came in as, with no wrapper in between.
void NSTextAttachment::AttachmentCell(::id cell) { objc::send<void, "setAttachmentCell:">(Id(), cell); }

std::shared_ptr<NSFileWrapper> NSTextAttachment::FileWrapper() const {
  return wrapOrNil<NSFileWrapper>(objc::send<::id, "fileWrapper">(Id()));
}

// Unlike the constructor, this accepts nullptr and sends it as nil.
void NSTextAttachment::FileWrapper(const std::shared_ptr<NSFileWrapper>& value) {
  objc::send<void, "setFileWrapper:">(Id(), idOf(value));
}

}  // namespace Cocoa
