// Core Graphics functions: a caller's callback from a domain to a range, with its info block.
#pragma once

#include "platform/cg/CGGeometry.h"

CF_EXTERN_C_BEGIN

typedef struct CGOpaqueFunction* CGFunctionRef;

typedef void (*CGFunctionEvaluateCallback)(void* info, const CGFloat* in, CGFloat* out);
typedef void (*CGFunctionReleaseInfoCallback)(void* info);

typedef struct {
  unsigned int version;
  CGFunctionEvaluateCallback evaluate;
  CGFunctionReleaseInfoCallback releaseInfo;
} CGFunctionCallbacks;

CFTypeID CGFunctionGetTypeID(void);
// Copies the domain (2 x domainDimension values), the range (2 x rangeDimension, may be NULL) and the
// callbacks; releaseInfo runs when the function goes. NULL without callbacks or an evaluate callback.
CGFunctionRef CGFunctionCreate(void* info, size_t domainDimension, const CGFloat* domain, size_t rangeDimension,
                               const CGFloat* range, const CGFunctionCallbacks* callbacks);
CGFunctionRef CGFunctionRetain(CGFunctionRef function);
void CGFunctionRelease(CGFunctionRef function);

CF_EXTERN_C_END

#ifdef __cplusplus
#include <vector>

namespace cg {

// The function's outputs (rangeDimension values, clamped to the range) for an input in [0, 1]
// mapped onto the first dimension of the domain; empty for NULL.
std::vector<CGFloat> evaluate(CGFunctionRef function, double t);

}  // namespace cg
#endif
