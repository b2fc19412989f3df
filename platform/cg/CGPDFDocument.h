// Core Graphics PDF documents, read with poppler.
#pragma once

#include "platform/cf/CFURL.h"
#include "platform/cg/CGDataProvider.h"
#include "platform/cg/CGGeometry.h"

CF_EXTERN_C_BEGIN

typedef struct CGOpaquePDFDocument* CGPDFDocumentRef;
typedef struct CGOpaquePDFPage* CGPDFPageRef;
// Opaque tokens that stand for a document's objects while the document lives; nothing reads them.
typedef struct CGOpaquePDFDictionary* CGPDFDictionaryRef;
typedef struct CGOpaquePDFArray* CGPDFArrayRef;

CFTypeID CGPDFDocumentGetTypeID(void);
// NULL for bytes that are no PDF document. An encrypted document that needs a password opens locked.
CGPDFDocumentRef CGPDFDocumentCreateWithProvider(CGDataProviderRef provider);
// File URLs only.
CGPDFDocumentRef CGPDFDocumentCreateWithURL(CFURLRef url);
size_t CGPDFDocumentGetNumberOfPages(CGPDFDocumentRef document);
// Pages count from 1; NULL for another number. The page belongs to the document (not +1).
CGPDFPageRef CGPDFDocumentGetPage(CGPDFDocumentRef document, size_t pageNumber);
void CGPDFDocumentGetVersion(CGPDFDocumentRef document, int* majorVersion, int* minorVersion);
bool CGPDFDocumentIsEncrypted(CGPDFDocumentRef document);
bool CGPDFDocumentIsUnlocked(CGPDFDocumentRef document);
// The user or the owner password; true when the document is unlocked after.
bool CGPDFDocumentUnlockWithPassword(CGPDFDocumentRef document, const char* password);
bool CGPDFDocumentAllowsCopying(CGPDFDocumentRef document);
bool CGPDFDocumentAllowsPrinting(CGPDFDocumentRef document);
CGPDFDictionaryRef CGPDFDocumentGetCatalog(CGPDFDocumentRef document);
// NULL for a document without an information dictionary or an identifier array.
CGPDFDictionaryRef CGPDFDocumentGetInfo(CGPDFDocumentRef document);
CGPDFArrayRef CGPDFDocumentGetID(CGPDFDocumentRef document);
CGPDFDocumentRef CGPDFDocumentRetain(CGPDFDocumentRef document);
void CGPDFDocumentRelease(CGPDFDocumentRef document);

typedef int CGPDFBox;
enum { kCGPDFMediaBox, kCGPDFCropBox, kCGPDFBleedBox, kCGPDFTrimBox, kCGPDFArtBox };

CFTypeID CGPDFPageGetTypeID(void);
// In the page's own space; CGRectNull for an unknown box.
CGRect CGPDFPageGetBoxRect(CGPDFPageRef page, CGPDFBox box);
CGPDFDictionaryRef CGPDFPageGetDictionary(CGPDFPageRef page);
CGPDFDocumentRef CGPDFPageGetDocument(CGPDFPageRef page);
size_t CGPDFPageGetPageNumber(CGPDFPageRef page);
// 0, 90, 180 or 270: the page turned clockwise.
int CGPDFPageGetRotationAngle(CGPDFPageRef page);
// Maps the box, turned by its rotation plus `rotate` degrees (a multiple of 90, clockwise), into
// the middle of `rect`, scaled down to fit (never up), keeping its aspect ratio if asked.
CGAffineTransform CGPDFPageGetDrawingTransform(CGPDFPageRef page, CGPDFBox box, CGRect rect, int rotate,
                                               bool preserveAspectRatio);
CGPDFPageRef CGPDFPageRetain(CGPDFPageRef page);
void CGPDFPageRelease(CGPDFPageRef page);

CF_EXTERN_C_END

#ifdef __cplusplus
#include <cstdint>
#include <vector>

namespace cg {

// The page's crop box as premultiplied ARGB32 pixels at `scale` pixels a point (row 0 at the top);
// a null surface for NULL.
struct PageImage {
  std::vector<std::uint32_t> pixels;
  int width = 0, height = 0;
  CGRect box{};
};
PageImage renderPage(CGPDFPageRef page, double scale);

}  // namespace cg
#endif
