/*
 * Opens PDF bytes with poppler, hands out their pages, answers questions about both and draws a
 * page into a context as an image. A document's state keeps the bytes, the poppler document over
 * them and the pages made so far; a page's state points back to it without retaining it. When the
 * document goes, its destructor empties those pages, so the page functions must allow for a
 * missing poppler page. Drawing runs from the context's scale through cg::renderPage to
 * premultiplied pixels, a cairo surface and CGContextDrawImage.
 */
#include "platform/cg/CGPDFDocument.h"

#include "platform/cf/TypeIds.h"
#include "platform/cg/ContextState.h"
#include "platform/objc/Strings.h"

#include <poppler-document.h>
#include <poppler-image.h>
#include <poppler-page-renderer.h>
#include <poppler-page.h>

#include <climits>
#include <cmath>
#include <map>
#include <memory>

namespace {

struct Document;

// Both links to the document are plain pointers: the document retains its pages, and a retain back
// would make a cycle that keeps both alive.
struct Page {
  Document* document;  // nullptr once the document has gone
  CGPDFDocumentRef documentReference;
  int index;
  std::unique_ptr<poppler::page> pdf;
  char dictionary = 0;  // the address is the token
};

Page* pageOf(CGPDFPageRef page) { return cg::stateOf<Page, cf::pdfPageClassName>(page); }

// Members are destroyed in reverse order, so the poppler document goes before the bytes it reads;
// keep bytes declared ahead of pdf.
struct Document {
  std::vector<std::uint8_t> bytes;  // poppler reads them in place
  std::unique_ptr<poppler::document> pdf;
  std::map<int, CGPDFPageRef> pages;  // made on first request, each retained once by the document
  char catalog = 0, info = 0, identifiers = 0;  // the addresses are the tokens

  ~Document() {
    // A page someone else retains outlives the document without it.
    for (auto& [index, page] : pages) {
      // The poppler page goes here, while the poppler document still exists. The state is cleared
      // before CFRelease because that call may free the page.
      Page* state = pageOf(page);
      state->pdf.reset();
      state->document = nullptr;
      state->documentReference = nullptr;
      CFRelease(page);
    }
  }
};

Document* documentOf(CGPDFDocumentRef document) { return cg::stateOf<Document, cf::pdfDocumentClassName>(document); }

CGPDFDocumentRef opened(std::vector<std::uint8_t> bytes) {
  // Poppler takes the length as an int, so a larger buffer is refused rather than cut by the cast.
  if (bytes.empty() || bytes.size() > INT_MAX) return nullptr;
  auto* state = new Document{std::move(bytes), nullptr, {}};
  // The pointer must come from the state's own vector, which lives as long as the poppler
  // document; the parameter was emptied by the move.
  state->pdf.reset(poppler::document::load_from_raw_data(reinterpret_cast<const char*>(state->bytes.data()),
                                                          static_cast<int>(state->bytes.size())));
  if (state->pdf == nullptr) {
    delete state;
    return nullptr;
  }
  return cg::make<CGPDFDocumentRef, cf::pdfDocumentClassName>(state);
}

// A locked document permits nothing, whatever its permission flags say.
bool permits(CGPDFDocumentRef document, poppler::permission_enum which) {
  const Document* state = documentOf(document);
  return state != nullptr && !state->pdf->is_locked() && state->pdf->has_permission(which);
}

// Rotations as quarter turns clockwise, 0 to 3.
int quarterTurns(int degrees) { return ((degrees / 90) % 4 + 4) % 4; }

}  // namespace

namespace cg {

// Renders the whole page at `scale` pixels a point and premultiplies the result. On failure the
// pixels stay empty, which is what callers test, though the box may already be set.
PageImage renderPage(CGPDFPageRef page, double scale) {
  const Page* state = pageOf(page);
  PageImage made;
  // Written as a negation so that a NaN scale is refused along with zero and negative ones.
  if (state == nullptr || !(scale > 0)) return made;
  made.box = CGPDFPageGetBoxRect(page, kCGPDFCropBox);
  poppler::page_renderer renderer;
  renderer.set_render_hints(poppler::page_renderer::antialiasing | poppler::page_renderer::text_antialiasing);
  // White with zero alpha: where the page paints nothing, the pixels stay transparent and what
  // lies under the page shows through.
  renderer.set_paper_color(0x00FFFFFF);
  renderer.set_image_format(poppler::image::format_argb32);
  // Poppler turns the page by its rotation: turn it back, so the page stands in its own space.
  const auto undo = static_cast<poppler::rotation_enum>((4 - quarterTurns(CGPDFPageGetRotationAngle(page))) % 4);
  // A point is 1/72 inch, so 72 * scale dots an inch gives `scale` pixels a point: at scale 2, 612
  // points become 1224 pixels. The -1 values ask for the whole page. A page turned by 90 has one
  // quarter turn, so undo is 3, a turn of 270.
  const poppler::image image = renderer.render_page(state->pdf.get(), 72 * scale, 72 * scale, -1, -1, -1, -1, undo);
  if (!image.is_valid() || image.format() != poppler::image::format_argb32) return made;
  made.width = image.width();
  made.height = image.height();
  made.pixels.resize(static_cast<size_t>(made.width) * made.height);
  for (int y = 0; y < made.height; ++y) {
    // Rows are found by poppler's byte stride, which may exceed width * 4; made.pixels is packed
    // without padding.
    const auto* row = reinterpret_cast<const std::uint32_t*>(image.const_data() + y * image.bytes_per_row());
    for (int x = 0; x < made.width; ++x) {
      // Poppler's pixels are not premultiplied.
      const std::uint32_t p = row[x], a = p >> 24;
      std::uint32_t out = a << 24;
      // Multiplies each colour byte by alpha, rounding to nearest: 200 at alpha 128 gives (25600 +
      // 127) / 255 = 100. At alpha 255 the byte is unchanged.
      for (int shift : {0, 8, 16}) out |= ((p >> shift & 0xFF) * a + 127) / 255 << shift;
      made.pixels[static_cast<size_t>(y) * made.width + x] = out;
    }
  }
  return made;
}

}  // namespace cg

extern "C" {

CFTypeID CGPDFDocumentGetTypeID(void) { return cf::kPDFDocumentTypeId; }

// The bytes are copied into the document, so it doesn't depend on the provider afterwards.
CGPDFDocumentRef CGPDFDocumentCreateWithProvider(CGDataProviderRef provider) {
  const std::vector<std::uint8_t>* bytes = cg::bytesOf(provider);
  return bytes == nullptr ? nullptr : opened(*bytes);
}

CGPDFDocumentRef CGPDFDocumentCreateWithURL(CFURLRef url) {
  CGDataProviderRef provider = CGDataProviderCreateWithURL(url);
  CGPDFDocumentRef document = CGPDFDocumentCreateWithProvider(provider);
  CGDataProviderRelease(provider);
  return document;
}

// A locked document counts 0 pages, which also makes CGPDFDocumentGetPage return NULL for every
// number until it is unlocked.
size_t CGPDFDocumentGetNumberOfPages(CGPDFDocumentRef document) {
  const Document* state = documentOf(document);
  return state == nullptr || state->pdf->is_locked() ? 0 : static_cast<size_t>(std::max(0, state->pdf->pages()));
}

// Asking twice for a number gives the same reference, found in the map under the zero-based index:
// page 1 is index 0. A caller that needs the page beyond the document's life must retain it.
CGPDFPageRef CGPDFDocumentGetPage(CGPDFDocumentRef document, size_t pageNumber) {
  Document* state = documentOf(document);
  if (state == nullptr || pageNumber == 0 || pageNumber > CGPDFDocumentGetNumberOfPages(document)) return nullptr;
  const int index = static_cast<int>(pageNumber - 1);
  if (auto known = state->pages.find(index); known != state->pages.end()) return known->second;
  std::unique_ptr<poppler::page> pdf(state->pdf->create_page(index));
  if (pdf == nullptr) return nullptr;
  CGPDFPageRef page = cg::make<CGPDFPageRef, cf::pdfPageClassName>(new Page{state, document, index, std::move(pdf)});
  state->pages.emplace(index, page);
  return page;
}

// Either output may be NULL; a NULL document reports version 0.0.
void CGPDFDocumentGetVersion(CGPDFDocumentRef document, int* majorVersion, int* minorVersion) {
  const Document* state = documentOf(document);
  int major = 0, minor = 0;
  if (state != nullptr) state->pdf->get_pdf_version(&major, &minor);
  if (majorVersion != nullptr) *majorVersion = major;
  if (minorVersion != nullptr) *minorVersion = minor;
}

bool CGPDFDocumentIsEncrypted(CGPDFDocumentRef document) {
  const Document* state = documentOf(document);
  // A locked document is encrypted, though poppler tells so only once it is unlocked.
  return state != nullptr && (state->pdf->is_locked() || state->pdf->is_encrypted());
}

bool CGPDFDocumentIsUnlocked(CGPDFDocumentRef document) {
  const Document* state = documentOf(document);
  return state != nullptr && !state->pdf->is_locked();
}

bool CGPDFDocumentUnlockWithPassword(CGPDFDocumentRef document, const char* password) {
  Document* state = documentOf(document);
  if (state == nullptr || password == nullptr) return false;
  // The one password is tried as owner and as user password. When the document is already unlocked
  // it isn't checked, and the result is true.
  if (state->pdf->is_locked()) state->pdf->unlock(password, password);
  return !state->pdf->is_locked();
}

bool CGPDFDocumentAllowsCopying(CGPDFDocumentRef document) { return permits(document, poppler::perm_copy); }

bool CGPDFDocumentAllowsPrinting(CGPDFDocumentRef document) { return permits(document, poppler::perm_print); }

// The token is the address of a member, so it is stable and distinct for each document. It is
// given for a locked document too, unlike the information token.
CGPDFDictionaryRef CGPDFDocumentGetCatalog(CGPDFDocumentRef document) {
  Document* state = documentOf(document);
  return state == nullptr ? nullptr : reinterpret_cast<CGPDFDictionaryRef>(&state->catalog);
}

CGPDFDictionaryRef CGPDFDocumentGetInfo(CGPDFDocumentRef document) {
  Document* state = documentOf(document);
  if (state == nullptr || state->pdf->is_locked() || state->pdf->info_keys().empty()) return nullptr;
  return reinterpret_cast<CGPDFDictionaryRef>(&state->info);
}

CGPDFArrayRef CGPDFDocumentGetID(CGPDFDocumentRef document) {
  Document* state = documentOf(document);
  std::string permanent, update;
  // Only the success of the call matters; the two strings are dropped.
  if (state == nullptr || !state->pdf->get_pdf_id(&permanent, &update)) return nullptr;
  return reinterpret_cast<CGPDFArrayRef>(&state->identifiers);
}

CGPDFDocumentRef CGPDFDocumentRetain(CGPDFDocumentRef document) { return cg::retainedFor(document); }

void CGPDFDocumentRelease(CGPDFDocumentRef document) {
  if (document != nullptr) CFRelease(document);
}

CFTypeID CGPDFPageGetTypeID(void) { return cf::kPDFPageTypeId; }

CGRect CGPDFPageGetBoxRect(CGPDFPageRef page, CGPDFBox box) {
  const Page* state = pageOf(page);
  // The range check keeps the cast below valid: both enumerations list media, crop, bleed, trim
  // and art in that order.
  if (state == nullptr || state->pdf == nullptr || box < kCGPDFMediaBox || box > kCGPDFArtBox) return CGRectNull;
  const poppler::rectf r = state->pdf->page_rect(static_cast<poppler::page_box_enum>(box));
  return CGRectMake(r.x(), r.y(), r.width(), r.height());
}

CGPDFDictionaryRef CGPDFPageGetDictionary(CGPDFPageRef page) {
  Page* state = pageOf(page);
  return state == nullptr || state->pdf == nullptr ? nullptr : reinterpret_cast<CGPDFDictionaryRef>(&state->dictionary);
}

CGPDFDocumentRef CGPDFPageGetDocument(CGPDFPageRef page) {
  const Page* state = pageOf(page);
  return state == nullptr ? nullptr : state->documentReference;
}

// Gives 0, which is no page number, once the document has gone.
size_t CGPDFPageGetPageNumber(CGPDFPageRef page) {
  const Page* state = pageOf(page);
  return state == nullptr || state->pdf == nullptr ? 0 : static_cast<size_t>(state->index + 1);
}

int CGPDFPageGetRotationAngle(CGPDFPageRef page) {
  const Page* state = pageOf(page);
  if (state == nullptr || state->pdf == nullptr) return 0;
  switch (state->pdf->orientation()) {
    case poppler::page::landscape: return 90;
    case poppler::page::upside_down: return 180;
    case poppler::page::seascape: return 270;
    default: return 0;
  }
}

// Moves the box's centre to the origin, turns, scales, then moves to the centre of `rect`. For a
// 200 x 100 box at the origin, rotate 90 and a 100 x 100 rect, the turned size is 100 x 200, the
// scales are 1 and 0.5, and keeping the aspect ratio makes both 0.5. The identity is returned for
// a missing box, an empty one or another angle.
CGAffineTransform CGPDFPageGetDrawingTransform(CGPDFPageRef page, CGPDFBox box, CGRect rect, int rotate,
                                               bool preserveAspectRatio) {
  const CGRect from = CGPDFPageGetBoxRect(page, box);
  if (CGRectIsNull(from) || rotate % 90 != 0 || from.size.width <= 0 || from.size.height <= 0)
    return CGAffineTransformIdentity;
  // The sum may be negative or pass 360: an upright page with rotate -90 gives 3 turns, as 270
  // would.
  const int turns = quarterTurns(CGPDFPageGetRotationAngle(page) + rotate);
  const double angle = -turns * M_PI / 2;  // clockwise
  const bool sideways = turns % 2 == 1;
  const double width = sideways ? from.size.height : from.size.width;
  const double height = sideways ? from.size.width : from.size.height;
  double sx = std::min(1.0, rect.size.width / width), sy = std::min(1.0, rect.size.height / height);
  if (preserveAspectRatio) sx = sy = std::min(sx, sy);
  // At quarter turns both values are exactly -1, 0 or 1; rounding removes residues such as 6e-17
  // for the cosine of 90 degrees.
  const double cosine = std::round(std::cos(angle)), sine = std::round(std::sin(angle));
  CGAffineTransform t = {1, 0, 0, 1, -(from.origin.x + from.size.width / 2), -(from.origin.y + from.size.height / 2)};
  t = CGAffineTransformConcat(t, {cosine, sine, -sine, cosine, 0, 0});
  t = CGAffineTransformConcat(t, {sx, 0, 0, sy, 0, 0});
  return CGAffineTransformConcat(t, {1, 0, 0, 1, rect.origin.x + rect.size.width / 2, rect.origin.y + rect.size.height / 2});
}

CGPDFPageRef CGPDFPageRetain(CGPDFPageRef page) { return cg::retainedFor(page); }

void CGPDFPageRelease(CGPDFPageRef page) {
  if (page != nullptr) CFRelease(page);
}

// Rasterises the page at about the device's resolution, then lets the image drawing map it onto
// the crop box in user space.
void CGContextDrawPDFPage(CGContextRef c, CGPDFPageRef page) {
  cg::Context* context = cg::contextOf(c);
  if (context == nullptr || pageOf(page) == nullptr) return;
  const CGAffineTransform ctm = cg::userToDevice(context->cr);
  // The root of the determinant is the mean scale, whatever the rotation or flip: {2, 0, 0, -2}
  // has determinant -4 and gives 2. The limit of 8 bounds the bitmap's size; above it the image is
  // enlarged in drawing.
  const double scale = std::min(8.0, std::sqrt(std::fabs(ctm.a * ctm.d - ctm.b * ctm.c)));
  const cg::PageImage image = cg::renderPage(page, scale);
  if (image.pixels.empty()) return;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
  // Copied row by row because cairo chooses its own stride.
  for (int y = 0; y < image.height; ++y)
    std::copy_n(image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width, image.width,
                reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface)));
  // Cairo must be told of pixels written behind its back before it uses the surface again.
  cairo_surface_mark_dirty(surface);
  // The image takes over the surface reference, so the surface must not be destroyed here.
  CGImageRef pixels = cg::imageAdopting(surface);
  CGContextDrawImage(c, image.box, pixels);
  CGImageRelease(pixels);
}

}  // extern "C"
