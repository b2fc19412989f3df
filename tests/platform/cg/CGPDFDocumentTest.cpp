/*
 * Builds PDF files in memory and checks what the CGPDFDocument and CGPDFPage functions report and
 * draw for them. The bytes come from twoPages, which lets cairo write them, or from encrypted,
 * which assembles them by hand; open then turns them into a document. Each test that gets a
 * document releases it at its end, and uses the pages it took from it before that.
 */
#include "platform/cf/CFData.h"
#include "platform/cg/CGDataProvider.h"
#include "platform/cg/CGPDFDocument.h"
#include "tests/platform/cg/BitmapTesting.h"

#include <cairo-pdf.h>
#include <openssl/evp.h>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

using cg_testing::RGBBitmap;

// Cairo hands over the file in pieces, with closure being the string whose address twoPages
// passed. The length goes along because PDF data can hold zero bytes.
cairo_status_t append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// Two pages, 200 x 100 and 50 x 80 points, the first filled red on its left half.
std::string twoPages() {
  std::string bytes;
  cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(append, &bytes, 200, 100);
  // Fixes the version in the file, which the first test reads back as 1 and 4.
  cairo_pdf_surface_restrict_to_version(surface, CAIRO_PDF_VERSION_1_4);
  cairo_t* c = cairo_create(surface);
  cairo_set_source_rgb(c, 1, 0, 0);
  // The rectangle covers the full height, so the red half is the same whichever end of the page y
  // counts from.
  cairo_rectangle(c, 0, 0, 100, 100);
  cairo_fill(c);
  cairo_show_page(c);
  // The new size holds from the page begun after cairo_show_page, so it must be set before
  // anything is drawn there; the first page keeps 200 x 100.
  cairo_pdf_surface_set_size(surface, 50, 80);
  cairo_show_page(c);
  cairo_destroy(c);
  // Letting go of the last reference finishes the file and writes what is left through append. The
  // bytes are complete only after this, and the string must still be alive here.
  cairo_surface_destroy(surface);
  return bytes;
}

// An RC4 (revision 2) encrypted page whose user password is "user" and owner password "owner",
// permitting printing but not copying.
std::string encrypted() {
  static const std::array<unsigned char, 32> padding = {
      0x28, 0xBF, 0x4E, 0x5E, 0x4E, 0x75, 0x8A, 0x41, 0x64, 0x00, 0x4E, 0x56, 0xFF, 0xFA, 0x01, 0x08,
      0x2E, 0x2E, 0x00, 0xB6, 0xD0, 0x68, 0x3E, 0x80, 0x2F, 0x0C, 0xA9, 0xFE, 0x64, 0x53, 0x69, 0x7A};
  // Brings a password to exactly 32 bytes: a longer one is cut, a shorter one filled from the
  // start of the padding. "user" gets the first 28 padding bytes. The count is passed because the
  // padding contains zero bytes.
  auto padded = [](const std::string& password) {
    std::string out = password.substr(0, 32);
    out.append(reinterpret_cast<const char*>(padding.data()), 32 - out.size());
    return out;
  };
  auto md5 = [](const std::string& data) {
    unsigned char digest[16];
    EVP_Digest(data.data(), data.size(), digest, nullptr, EVP_md5(), nullptr);
    return std::string(reinterpret_cast<const char*>(digest), 16);
  };
  // RC4 is its own inverse, so the same function would decrypt. The data comes by value and is
  // changed in that copy. The key must not be empty, as its size is the divisor below.
  auto rc4 = [](const std::string& key, std::string data) {
    unsigned char s[256];
    for (int i = 0; i < 256; ++i) s[i] = static_cast<unsigned char>(i);
    for (int i = 0, j = 0; i < 256; ++i) {
      j = (j + s[i] + static_cast<unsigned char>(key[i % key.size()])) & 0xFF;
      std::swap(s[i], s[j]);
    }
    for (std::size_t n = 0, i = 0, j = 0; n < data.size(); ++n) {
      i = (i + 1) & 0xFF;
      j = (j + s[i]) & 0xFF;
      std::swap(s[i], s[j]);
      data[n] = static_cast<char>(data[n] ^ s[(s[i] + s[j]) & 0xFF]);
    }
    return data;
  };
  // Reading each byte as unsigned keeps values from 0x80 up at two digits; a negative char would
  // be widened to eight. The buffer holds two digits and the terminating zero.
  auto hex = [](const std::string& data) {
    std::string out;
    char digits[3];
    for (unsigned char byte : data) {
      std::snprintf(digits, sizeof digits, "%02X", byte);
      out += digits;
    }
    return out;
  };
  const std::string id = "0123456789abcdef";
  // As 32 bits this is 0xFFFFFFC4: the printing bit (value 4) is set, the copying bit (value 16)
  // is clear.
  const std::int32_t permissions = -60;  // printing, no copying
  // The owner entry is the padded user password, encrypted with the first five bytes of the MD5 of
  // the padded owner password: a 40-bit key.
  const std::string owner = rc4(md5(padded("owner")).substr(0, 5), padded("user"));
  std::string seed = padded("user") + owner;
  // The permissions enter the hash low byte first, here C4 FF FF FF. The shift binds tighter than
  // the mask, so each round takes one byte.
  for (int i = 0; i < 4; ++i) seed += static_cast<char>(static_cast<std::uint32_t>(permissions) >> (8 * i) & 0xFF);
  // A reader repeats this derivation from the /O, /P and /ID it finds in the file, so the order of
  // the parts and their values must agree with what is written below, or even the right password
  // would fail.
  const std::string key = md5(seed + id).substr(0, 5);
  // In revision 2 the user entry is the padding encrypted with the file key; a password is right
  // when the key derived from it gives the same 32 bytes.
  const std::string user = rc4(key, std::string(reinterpret_cast<const char*>(padding.data()), 32));

  // Object numbers are the index plus one: 1 catalog, 2 page tree, 3 page, 4 encryption
  // dictionary. The references in these texts and in the trailer depend on that order.
  const std::string objects[] = {
      "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 100 50] >>",
      "<< /Filter /Standard /V 1 /R 2 /O <" + hex(owner) + "> /U <" + hex(user) + "> /P " +
          std::to_string(permissions) + " >>"};
  std::string pdf = "%PDF-1.4\n";
  std::string table = "xref\n0 5\n0000000000 65535 f \n";
  for (int i = 0; i < 4; ++i) {
    // A table entry must be exactly 20 bytes, so the space before the line end counts; with the
    // terminating zero it needs 21. The offset is taken before the object is appended: the first
    // is 9, the length of the header line.
    char entry[24];
    std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", pdf.size());
    table += entry;
    pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
  }
  // The table follows directly after the objects, so their total length is its offset, which
  // startxref has to name.
  const std::size_t start = pdf.size();
  return pdf + table + "trailer\n<< /Size 5 /Root 1 0 R /Encrypt 4 0 R /ID [<" + hex(id) + "> <" + hex(id) +
         ">] >>\nstartxref\n" + std::to_string(start) + "\n%%EOF\n";
}

// The caller owns the document returned, or gets null when the bytes are none. CFDataCreate copies
// the bytes, so a temporary string may be passed, and the document outlives the references to
// provider and data released here.
CGPDFDocumentRef open(const std::string& bytes) {
  CFDataRef data = CFDataCreate(nullptr, reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                static_cast<CFIndex>(bytes.size()));
  CGDataProviderRef provider = CGDataProviderCreateWithCFData(data);
  CGPDFDocumentRef document = CGPDFDocumentCreateWithProvider(provider);
  CGDataProviderRelease(provider);
  CFRelease(data);
  return document;
}

TEST(CGPDFDocument, PagesCountFromOneWithTheirOwnBoxes) {
  CGPDFDocumentRef document = open(twoPages());
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(CGPDFDocumentGetNumberOfPages(document), 2u);
  int major = 0, minor = 0;
  CGPDFDocumentGetVersion(document, &major, &minor);
  EXPECT_EQ(major, 1);
  EXPECT_EQ(minor, 4);
  EXPECT_FALSE(CGPDFDocumentIsEncrypted(document));
  EXPECT_TRUE(CGPDFDocumentIsUnlocked(document));
  EXPECT_NE(CGPDFDocumentGetCatalog(document), nullptr);

  // Page numbers run from 1 to 2 here, so 0 and 3 are the nearest ones outside.
  EXPECT_EQ(CGPDFDocumentGetPage(document, 0), nullptr);
  EXPECT_EQ(CGPDFDocumentGetPage(document, 3), nullptr);
  CGPDFPageRef second = CGPDFDocumentGetPage(document, 2);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(CGPDFPageGetPageNumber(second), 2u);
  EXPECT_EQ(CGPDFPageGetDocument(second), document);
  const CGRect media = CGPDFPageGetBoxRect(second, kCGPDFMediaBox);
  EXPECT_EQ(media.size.width, 50);
  EXPECT_EQ(media.size.height, 80);
  // No crop box was set for the page, and a crop box left out of a PDF defaults to the media box.
  const CGRect crop = CGPDFPageGetBoxRect(second, kCGPDFCropBox);
  EXPECT_EQ(crop.size.width, 50);
  EXPECT_TRUE(CGRectIsNull(CGPDFPageGetBoxRect(second, 9)));
  EXPECT_EQ(CGPDFPageGetRotationAngle(second), 0);
  CGPDFDocumentRelease(document);
}

TEST(CGPDFDocument, TheDrawingTransformTurnsTheBoxByQuarterTurns) {
  CGPDFDocumentRef document = open(twoPages());
  CGPDFPageRef first = CGPDFDocumentGetPage(document, 1);
  const CGRect target = CGRectMake(0, 0, 100, 200);
  const CGAffineTransform turned = CGPDFPageGetDrawingTransform(first, kCGPDFMediaBox, target, 90, true);
  // The 200 x 100 box turned clockwise fits the 100 x 200 rectangle exactly.
  const CGRect mapped = CGRectApplyAffineTransform(CGPDFPageGetBoxRect(first, kCGPDFMediaBox), turned);
  EXPECT_NEAR(mapped.size.width, 100, 1e-9);
  EXPECT_NEAR(mapped.size.height, 200, 1e-9);
  // The page's bottom left corner goes to the top left when turned clockwise.
  const CGPoint corner = CGPointApplyAffineTransform(CGPointMake(0, 0), turned);
  EXPECT_NEAR(corner.x, 0, 1e-9);
  EXPECT_NEAR(corner.y, 200, 1e-9);
  // Unturned, the width decides: 100 / 200 = 0.5 is smaller than 200 / 100 = 2, and keeping the
  // proportions means taking the smaller scale. A zero b means no rotation.
  const CGAffineTransform straight = CGPDFPageGetDrawingTransform(first, kCGPDFMediaBox, target, 0, true);
  EXPECT_NEAR(straight.b, 0, 1e-9);
  EXPECT_NEAR(straight.a, 0.5, 1e-9);
  CGPDFDocumentRelease(document);
}

TEST(CGPDFDocument, APageDrawsIntoABitmapContext) {
  CGPDFDocumentRef document = open(twoPages());
  RGBBitmap bitmap(200, 100);
  CGContextDrawPDFPage(bitmap.context(), CGPDFDocumentGetPage(document, 1));
  EXPECT_TRUE(cg_testing::near(bitmap.at(50, 50), 0xFFFF0000, 8));
  // The right half has nothing drawn on it, so it may come out as white paper or as the bitmap's
  // untouched zero.
  EXPECT_TRUE(cg_testing::near(bitmap.at(150, 50), 0xFFFFFFFF, 8) || bitmap.at(150, 50) == 0);
  CGPDFDocumentRelease(document);
}

TEST(CGPDFDocument, AnEncryptedDocumentOpensWithTheRightPasswordOnly) {
  CGPDFDocumentRef document = open(encrypted());
  ASSERT_NE(document, nullptr);
  EXPECT_TRUE(CGPDFDocumentIsEncrypted(document));
  EXPECT_FALSE(CGPDFDocumentIsUnlocked(document));
  // A wrong password must leave the document locked, yet still able to take the right one
  // afterwards.
  EXPECT_FALSE(CGPDFDocumentUnlockWithPassword(document, "wrong"));
  EXPECT_FALSE(CGPDFDocumentIsUnlocked(document));
  EXPECT_TRUE(CGPDFDocumentUnlockWithPassword(document, "user"));
  EXPECT_TRUE(CGPDFDocumentIsUnlocked(document));
  EXPECT_EQ(CGPDFDocumentGetNumberOfPages(document), 1u);
  EXPECT_TRUE(CGPDFDocumentAllowsPrinting(document));
  EXPECT_FALSE(CGPDFDocumentAllowsCopying(document));
  CGPDFDocumentRelease(document);
}

TEST(CGPDFDocument, BytesThatAreNoDocumentOpenNothing) {
  // A header alone, with no objects or cross-reference table, is not enough. Both calls give null,
  // so there is nothing to release.
  EXPECT_EQ(open("%PDF-1.4 but nothing after"), nullptr);
  EXPECT_EQ(open(""), nullptr);
}

}  // namespace
