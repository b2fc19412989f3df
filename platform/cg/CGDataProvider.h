// Core Graphics data providers: a read-only copy of bytes, from data or from a file.
#pragma once

#include "platform/cf/CFData.h"
#include "platform/cf/CFURL.h"

#include <stddef.h>

CF_EXTERN_C_BEGIN

typedef struct CGOpaqueDataProvider* CGDataProviderRef;

CFTypeID CGDataProviderGetTypeID(void);
CGDataProviderRef CGDataProviderCreateWithCFData(CFDataRef data);
// File URLs only (nothing is fetched from the network); NULL for a file that cannot be read.
CGDataProviderRef CGDataProviderCreateWithURL(CFURLRef url);
CFDataRef CGDataProviderCopyData(CGDataProviderRef provider);
CGDataProviderRef CGDataProviderRetain(CGDataProviderRef provider);
void CGDataProviderRelease(CGDataProviderRef provider);

CF_EXTERN_C_END

#ifdef __cplusplus
#include <cstdint>
#include <vector>

namespace cg {

CGDataProviderRef providerOf(std::vector<std::uint8_t> bytes);
// The provider's bytes; nullptr for NULL.
const std::vector<std::uint8_t>* bytesOf(CGDataProviderRef provider);

}  // namespace cg
#endif
