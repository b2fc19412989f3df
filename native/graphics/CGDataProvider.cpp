/*
 * Makes data providers from in-memory data or a URL and copies their bytes back out as a data
 * object.
 */
#include "native/graphics/CGDataProvider.h"

#include "native/corefoundation/CFData.h"
#include "native/corefoundation/CFURL.h"
#include "native/graphics/CoreGraphics.h"
#include "platform/cg/CGDataProvider.h"

namespace CoreGraphics {

CGDataProvider::CGDataProvider(CFTypeRef reference, bool hasOwnership)
    : CFType(reference, hasOwnership, ClassID()) {}

// The Nil test sits in the initializer because CFType needs its reference at construction; true
// claims the new reference that the Create call returns.
CGDataProvider::CGDataProvider(const std::shared_ptr<CoreFoundation::CFData>& data)
    : CFType(data == nullptr ? nullptr : CARBON(CGDataProviderCreateWithCFData)(ReferenceOf<CFDataRef>(data)), true,
             ClassID()) {}

CGDataProvider::CGDataProvider(const std::shared_ptr<CoreFoundation::CFURL>& url)
    : CFType(url == nullptr ? nullptr : CARBON(CGDataProviderCreateWithURL)(ReferenceOf<CFURLRef>(url)), true,
             ClassID()) {}

std::uint64_t CGDataProvider::ClassID() {
  static const std::uint64_t id = CGDataProviderGetTypeID();
  return id;
}

std::shared_ptr<CoreFoundation::CFData> CGDataProvider::CopyData() const {
  auto copy = CARBON(CGDataProviderCopyData);
  // A Copy function returns a reference that the caller owns, hence true.
  return std::make_shared<CoreFoundation::CFData>(
      copy(static_cast<::CGDataProviderRef>(const_cast<void*>(Handle()))), true);
}

}  // namespace CoreGraphics
