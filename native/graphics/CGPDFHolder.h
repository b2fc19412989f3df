// A PDF array or dictionary of a document: an opaque pointer, valid while the document lives. It
// takes no retain and is read by nothing but the platform.
#pragma once

#include "platform/cg/CGPDFDocument.h"

namespace CoreGraphics {

template <class Pointer>
class CGPDFHolder {
 public:
  explicit CGPDFHolder(Pointer pointer) : pointer_(pointer) {}

  Pointer Operator_Convert() const { return pointer_; }

 private:
  Pointer pointer_;
};

using CGPDFArray = CGPDFHolder<::CGPDFArrayRef>;
using CGPDFDictionary = CGPDFHolder<::CGPDFDictionaryRef>;

}  // namespace CoreGraphics
