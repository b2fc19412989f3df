/*
 * Reads a PDF page's geometry, number and rotation through the platform, with a fixed answer for
 * an empty wrapper. Dictionary returns a bare pointer and Document an unowned wrapper, as both
 * come from Get calls.
 */
#include "native/graphics/CGPDFPage.h"

#include "native/graphics/CGPDFDocument.h"

namespace CoreGraphics {

CGPDFPage::CGPDFPage(CFTypeRef reference, bool hasOwnership) : CFType(reference, hasOwnership, ClassID()) {}

std::uint64_t CGPDFPage::ClassID() {
  static const std::uint64_t id = CGPDFPageGetTypeID();
  return id;
}

CGRect CGPDFPage::BoxRect(CGPDFBox box) const {
  return IsNULL() ? CGRectNull() : CARBON(CGPDFPageGetBoxRect)(page(), static_cast<::CGPDFBox>(box));
}

std::shared_ptr<CGPDFDictionary> CGPDFPage::Dictionary() const {
  return IsNULL() ? nullptr : std::make_shared<CGPDFDictionary>(CARBON(CGPDFPageGetDictionary)(page()));
}

std::shared_ptr<CGPDFDocument> CGPDFPage::Document() const {
  return IsNULL() ? nullptr : std::make_shared<CGPDFDocument>(CARBON(CGPDFPageGetDocument)(page()), false);
}

CGAffineTransform CGPDFPage::DrawingTransform(CGPDFBox box, CGRect rect, std::int64_t rotate,
                                              bool preserveAspectRatio) const {
  if (IsNULL()) return CGAffineTransformIdentity();
  auto transform = CARBON(CGPDFPageGetDrawingTransform);
  // The platform expects degrees in multiples of 90: a rotate of 1 passes 90, and -1 passes -90.
  // The product is formed in 64 bits and then narrowed to int.
  return transform(page(), static_cast<::CGPDFBox>(box), rect, static_cast<int>(rotate * 90), preserveAspectRatio);
}

std::int64_t CGPDFPage::Number() const {
  // Pages count from 1, which leaves 0 free to mark an empty page.
  return IsNULL() ? 0 : static_cast<std::int64_t>(CARBON(CGPDFPageGetPageNumber)(page()));
}

// 0 stands for an unrotated page as well as for an empty one.
std::int64_t CGPDFPage::RotationAngleInDegrees() const {
  return IsNULL() ? 0 : CARBON(CGPDFPageGetRotationAngle)(page());
}

}  // namespace CoreGraphics
