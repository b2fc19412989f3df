/*
 * Opens PDF documents through the wrapper and checks what the document and its pages report. The
 * bytes of a small PDF built in memory go into a CFData, then a CGDataProvider, and
 * CGPDFDocument::Create opens the document from that provider or from a file URL; pages are then
 * fetched by number. The expected boxes and rotation follow from the page dictionaries in the
 * fixture. Sources that hold no document must give a null pointer, while wrappers built around
 * null must still answer each query with a neutral value.
 */
#include "native/graphics/CGPDFDocument.h"

#include "native/corefoundation/CFData.h"
#include "native/corefoundation/CFURL.h"
#include "native/graphics/CGDataProvider.h"
#include "native/graphics/CGPDFPage.h"
#include "platform/framework/files/FolderItem.h"
#include "tests/native/graphics/PdfDocument.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>

namespace {

using namespace CoreGraphics;

// A PDF 1.7 document of three pages: the second turned a quarter, the third with a crop box.
std::string threePages() {
  // The references rely on position: the catalog is object 1, the page tree 2 and the pages 3 to
  // 5, so a new entry in between means renumbering Kids and Parent. MediaBox stands on the page
  // tree alone, and the pages inherit it.
  return graphics_test::pdfDocument({"<< /Type /Catalog /Pages 2 0 R >>",
                                     "<< /Type /Pages /Kids [3 0 R 4 0 R 5 0 R] /Count 3 /MediaBox [0 0 200 100] >>",
                                     "<< /Type /Page /Parent 2 0 R >>", "<< /Type /Page /Parent 2 0 R /Rotate 90 >>",
                                     "<< /Type /Page /Parent 2 0 R /CropBox [10 20 110 70] >>"});
}

std::shared_ptr<CGDataProvider> providerOf(const std::string& bytes) {
  return std::make_shared<CGDataProvider>(std::make_shared<CoreFoundation::CFData>(MemoryBlock(bytes)));
}

TEST(CGPDFDocument, HandsOutItsPagesByNumber) {
  auto document = CGPDFDocument::Create(providerOf(threePages()));
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(document->PageCount(), 3);
  EXPECT_EQ(document->MajorVersion(), 1);
  EXPECT_EQ(document->MinorVersion(), 7);
  EXPECT_FALSE(document->IsEncrypted());
  EXPECT_TRUE(document->IsUnlocked());
  for (std::int64_t number : {1, 2, 3}) EXPECT_EQ(document->Page(number)->Number(), number);
  // Numbers start at 1, so zero, a negative number and one past the count must give null instead
  // of throwing.
  for (std::int64_t number : {0, 4, -1}) EXPECT_EQ(document->Page(number), nullptr) << number;

  // Two requests give two wrappers around one native page, so identity has to be tested on
  // Handle(), not on the shared pointers.
  auto first = document->Page(1), again = document->Page(1);
  EXPECT_NE(first, again);
  EXPECT_EQ(first->Handle(), again->Handle());
  EXPECT_EQ(first->Document()->Handle(), document->Handle());
  // The wrapper exists although it converts to null, so a check of the shared pointer alone would
  // not tell whether there is an ID.
  ASSERT_NE(document->ID(), nullptr);
  EXPECT_EQ(document->ID()->Operator_Convert(), nullptr);
  EXPECT_NE(document->Catalog()->Operator_Convert(), nullptr);
}

TEST(CGPDFDocument, PagesTellTheirBoxesRotationAndDrawingTransform) {
  auto document = CGPDFDocument::Create(providerOf(threePages()));
  EXPECT_EQ(document->Page(1)->RotationAngleInDegrees(), 0);
  EXPECT_EQ(document->Page(2)->RotationAngleInDegrees(), 90);
  // The PDF array holds two corners, the rectangle an origin and a size: [10 20 110 70] becomes
  // origin 10, 20, width 110 - 10 = 100 and height 70 - 20 = 50.
  const CGRect crop = document->Page(3)->BoxRect(1);
  EXPECT_EQ(crop.origin.x, 10);
  EXPECT_EQ(crop.size.width, 100);
  EXPECT_EQ(crop.size.height, 50);
  EXPECT_EQ(document->Page(3)->BoxRect(0).size.width, 200);

  // One quarter turn maps the 200 x 100 media box onto a 100 x 200 rectangle.
  const CGAffineTransform turned = document->Page(1)->DrawingTransform(0, CGRectMake(0, 0, 100, 200), 1, true);
  const CGRect mapped = CGRectApplyAffineTransform(CGRectMake(0, 0, 200, 100), turned);
  EXPECT_NEAR(mapped.size.width, 100, 1e-9);
  EXPECT_NEAR(mapped.size.height, 200, 1e-9);
  // Four quarter turns end upright, so b is 0. The 200 x 100 box then has to fit a width of 100,
  // which gives the scale 100 / 200 = 0.5.
  const CGAffineTransform whole = document->Page(1)->DrawingTransform(0, CGRectMake(0, 0, 100, 200), 4, true);
  EXPECT_NEAR(whole.b, 0, 1e-9);
  EXPECT_NEAR(whole.a, 0.5, 1e-9);
}

TEST(CGPDFDocument, OpensAFileThroughItsURL) {
  const auto file = testing_support::Sandbox::current().makeFolder("pdf") / "three.pdf";
  const std::string bytes = threePages();
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before the URL is opened.
  std::ofstream(file, std::ios::binary) << bytes;
  auto url = std::make_shared<CoreFoundation::CFURL>(std::make_shared<FolderItem>(file), false);
  EXPECT_EQ(std::make_shared<CGDataProvider>(url)->CopyData()->Length(), static_cast<std::int64_t>(bytes.size()));
  auto document = CGPDFDocument::Create(url);
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(document->PageCount(), 3);

  auto missing = std::make_shared<CoreFoundation::CFURL>(std::make_shared<FolderItem>(file.parent_path() / "none.pdf"), false);
  // The provider object is still made and reports the absence itself, whereas Create answers with
  // a null pointer.
  EXPECT_TRUE(std::make_shared<CGDataProvider>(missing)->IsNULL());
  EXPECT_EQ(CGPDFDocument::Create(missing), nullptr);
  // The pointer is typed to choose the URL overload, since a bare nullptr would fit the provider
  // overload as well.
  EXPECT_EQ(CGPDFDocument::Create(std::shared_ptr<CoreFoundation::CFURL>()), nullptr);
}

TEST(CGPDFDocument, NothingToOpenAndEmptyWrappersAnswerNil) {
  EXPECT_EQ(CGPDFDocument::Create(std::shared_ptr<CGDataProvider>()), nullptr);
  EXPECT_EQ(CGPDFDocument::Create(std::make_shared<CGDataProvider>(nullptr, false)), nullptr);
  EXPECT_EQ(CGPDFDocument::Create(providerOf("no document")), nullptr);

  CGPDFDocument document(nullptr, false);
  EXPECT_EQ(document.Catalog(), nullptr);
  EXPECT_EQ(document.ID(), nullptr);
  EXPECT_EQ(document.Info(), nullptr);
  EXPECT_EQ(document.Page(1), nullptr);
  EXPECT_FALSE(document.AllowsCopying() || document.AllowsPrinting() || document.IsEncrypted() ||
               document.IsUnlocked());
  EXPECT_EQ(document.MajorVersion() + document.MinorVersion() + document.PageCount(), 0);
  // Passes if the call returns without throwing; there is no result to compare.
  document.Unlock("");

  CGPDFPage page(nullptr, false);
  // Without a page the box is the null rectangle, whose infinite origin tells it apart from a real
  // box of size zero.
  EXPECT_TRUE(std::isinf(page.BoxRect(0).origin.x));
  EXPECT_EQ(page.DrawingTransform(0, CGRectMake(0, 0, 1, 1), 1, true).a, 1);
  EXPECT_EQ(page.Dictionary(), nullptr);
  EXPECT_EQ(page.Document(), nullptr);
  EXPECT_EQ(page.Number() + page.RotationAngleInDegrees(), 0);
}

}  // namespace
