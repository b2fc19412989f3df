// A PDF document: its pages, version, encryption and permissions. Members of an empty document
// answer their nil result without calling the platform.
#pragma once

#include "native/corefoundation/CFType.h"
#include "native/graphics/CGPDFHolder.h"

#include <cstdint>
#include <memory>
#include <string>

namespace CoreFoundation {
class CFURL;
}

namespace CoreGraphics {

class CGDataProvider;
class CGPDFPage;

class CGPDFDocument : public CoreFoundation::CFType {
 public:
  // TypeMismatchException for a reference that is no PDF document.
  CGPDFDocument(CFTypeRef reference, bool hasOwnership);

  static std::uint64_t ClassID();
  std::uint64_t Event_ClassID() const override { return ClassID(); }

  // nullptr for Nil, an empty wrapper, or bytes that are no PDF document.
  static std::shared_ptr<CGPDFDocument> Create(const std::shared_ptr<CoreFoundation::CFURL>& url);
  static std::shared_ptr<CGPDFDocument> Create(const std::shared_ptr<CGDataProvider>& provider);

  std::shared_ptr<CGPDFDictionary> Catalog() const;
  std::shared_ptr<CGPDFArray> ID() const;
  std::shared_ptr<CGPDFDictionary> Info() const;
  // Pages count from 1; nullptr for another number.
  std::shared_ptr<CGPDFPage> Page(std::int64_t index) const;
  // The user or the owner password; IsUnlocked tells the outcome.
  void Unlock(const std::string& password);

  bool AllowsCopying() const;
  bool AllowsPrinting() const;
  bool IsEncrypted() const;
  bool IsUnlocked() const;
  std::int64_t MajorVersion() const;
  std::int64_t MinorVersion() const;
  std::int64_t PageCount() const;

 private:
  ::CGPDFDocumentRef document() const { return static_cast<::CGPDFDocumentRef>(const_cast<void*>(Handle())); }
};

}  // namespace CoreGraphics
