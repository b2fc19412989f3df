// A native attachment of styled text: contents held as a file wrapper and the cell that draws them.
#pragma once

#include "native/core/NSObject.h"

#include <memory>

namespace Cocoa {

class NSFileWrapper;

class NSTextAttachment : public NSObject {
 public:
  using NSObject::NSObject;
  // Owned by the wrapper; NilObjectException for nullptr (a wrapper of nil is sent as nil).
  explicit NSTextAttachment(const std::shared_ptr<NSFileWrapper>& fileWrapper);

  // The cell's bare reference, neither retained nor wrapped: valid only while the attachment
  // holds it.
  ::id AttachmentCell() const;
  void AttachmentCell(::id cell);
  std::shared_ptr<NSFileWrapper> FileWrapper() const;
  void FileWrapper(const std::shared_ptr<NSFileWrapper>& value);
};

}  // namespace Cocoa
