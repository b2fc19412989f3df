/*
 * Opens PDF documents from a URL or a data provider and answers questions about them. Both Create
 * overloads end in adopted, which turns a failed open into nullptr, but a wrapper built by the
 * constructor can be empty, so the members test IsNULL first. Catalog, ID and Info hand out bare
 * pointers into the document, and a caller must keep the document alive while using them.
 */
#include "native/graphics/CGPDFDocument.h"

#include "native/corefoundation/CFURL.h"
#include "native/graphics/CGDataProvider.h"
#include "native/graphics/CGPDFPage.h"
#include "native/graphics/CoreGraphics.h"

namespace CoreGraphics {

namespace {

std::shared_ptr<CGPDFDocument> adopted(::CGPDFDocumentRef document) {
  return document == nullptr ? nullptr : std::make_shared<CGPDFDocument>(document, true);
}

}  // namespace

CGPDFDocument::CGPDFDocument(CFTypeRef reference, bool hasOwnership) : CFType(reference, hasOwnership, ClassID()) {}

// The type ID stays the same for the whole process, so it is fetched once and kept.
std::uint64_t CGPDFDocument::ClassID() {
  static const std::uint64_t id = CGPDFDocumentGetTypeID();
  return id;
}

std::shared_ptr<CGPDFDocument> CGPDFDocument::Create(const std::shared_ptr<CoreFoundation::CFURL>& url) {
  if (IsNil(url)) return nullptr;
  return adopted(CARBON(CGPDFDocumentCreateWithURL)(ReferenceOf<CFURLRef>(url)));
}

std::shared_ptr<CGPDFDocument> CGPDFDocument::Create(const std::shared_ptr<CGDataProvider>& provider) {
  if (IsNil(provider)) return nullptr;
  return adopted(CARBON(CGPDFDocumentCreateWithProvider)(ReferenceOf<::CGDataProviderRef>(provider)));
}

// nullptr means an empty document; the platform's own pointer is not tested, so a null one would
// arrive inside a holder.
std::shared_ptr<CGPDFDictionary> CGPDFDocument::Catalog() const {
  return IsNULL() ? nullptr : std::make_shared<CGPDFDictionary>(CARBON(CGPDFDocumentGetCatalog)(document()));
}

std::shared_ptr<CGPDFArray> CGPDFDocument::ID() const {
  return IsNULL() ? nullptr : std::make_shared<CGPDFArray>(CARBON(CGPDFDocumentGetID)(document()));
}

std::shared_ptr<CGPDFDictionary> CGPDFDocument::Info() const {
  return IsNULL() ? nullptr : std::make_shared<CGPDFDictionary>(CARBON(CGPDFDocumentGetInfo)(document()));
}

std::shared_ptr<CGPDFPage> CGPDFDocument::Page(std::int64_t index) const {
  if (IsNULL()) return nullptr;
  // The index is not range-checked here: -1 turns into a huge unsigned number, and for it, as for
  // 0, the platform has no page. The empty wrapper that results becomes nullptr below.
  auto page = std::make_shared<CGPDFPage>(CARBON(CGPDFDocumentGetPage)(document(), static_cast<std::size_t>(index)), false);
  return page->IsNULL() ? nullptr : page;
}

void CGPDFDocument::Unlock(const std::string& password) {
  // The platform's success flag is dropped. Through c_str the password ends at its first NUL
  // character.
  if (!IsNULL()) CARBON(CGPDFDocumentUnlockWithPassword)(document(), password.c_str());
}

bool CGPDFDocument::AllowsCopying() const { return !IsNULL() && CARBON(CGPDFDocumentAllowsCopying)(document()); }

bool CGPDFDocument::AllowsPrinting() const { return !IsNULL() && CARBON(CGPDFDocumentAllowsPrinting)(document()); }

bool CGPDFDocument::IsEncrypted() const { return !IsNULL() && CARBON(CGPDFDocumentIsEncrypted)(document()); }

// False can mean a locked document or an empty wrapper.
bool CGPDFDocument::IsUnlocked() const { return !IsNULL() && CARBON(CGPDFDocumentIsUnlocked)(document()); }

std::int64_t CGPDFDocument::MajorVersion() const {
  if (IsNULL()) return 0;
  int major = 0, minor = 0;
  // The platform fills both numbers in one call; PDF 1.7 gives 1 here and 7 in MinorVersion.
  CARBON(CGPDFDocumentGetVersion)(document(), &major, &minor);
  return major;
}

std::int64_t CGPDFDocument::MinorVersion() const {
  if (IsNULL()) return 0;
  int major = 0, minor = 0;
  CARBON(CGPDFDocumentGetVersion)(document(), &major, &minor);
  return minor;
}

std::int64_t CGPDFDocument::PageCount() const {
  return IsNULL() ? 0 : static_cast<std::int64_t>(CARBON(CGPDFDocumentGetNumberOfPages)(document()));
}

}  // namespace CoreGraphics
