// A page of a PDF document: its boxes, rotation and number, and the transform that fits a box into
// a rectangle. Members of an empty page answer their nil result without calling the platform.
#pragma once

#include "native/corefoundation/CFType.h"
#include "native/graphics/CGPDFHolder.h"
#include "native/graphics/CoreGraphics.h"

#include <cstdint>
#include <memory>

namespace CoreGraphics {

class CGPDFDocument;

// The platform's box values: 0 media, 1 crop, 2 bleed, 3 trim, 4 art.
using CGPDFBox = std::int64_t;

class CGPDFPage : public CoreFoundation::CFType {
 public:
  // TypeMismatchException for a reference that is no PDF page.
  CGPDFPage(CFTypeRef reference, bool hasOwnership);

  static std::uint64_t ClassID();
  std::uint64_t Event_ClassID() const override { return ClassID(); }

  // CGRectNull for an empty page.
  CGRect BoxRect(CGPDFBox box) const;
  std::shared_ptr<CGPDFDictionary> Dictionary() const;
  std::shared_ptr<CGPDFDocument> Document() const;
  // `rotate` counts quarter turns clockwise; the identity for an empty page.
  CGAffineTransform DrawingTransform(CGPDFBox box, CGRect rect, std::int64_t rotate, bool preserveAspectRatio) const;

  std::int64_t Number() const;
  std::int64_t RotationAngleInDegrees() const;

 private:
  ::CGPDFPageRef page() const { return static_cast<::CGPDFPageRef>(const_cast<void*>(Handle())); }
};

}  // namespace CoreGraphics
