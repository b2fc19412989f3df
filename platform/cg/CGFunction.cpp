/*
 * Keeps a caller's callback with its info pointer and its own copies of the domain and range.
 * CGFunctionCreate checks the arguments once, so evaluate can call the callback without testing it
 * again.
 */
#include "platform/cg/CGFunction.h"

#include "platform/cf/TypeIds.h"
#include "platform/cg/Objects.h"

#include <algorithm>

namespace {

// Must not be copied: each destructor hands info to releaseInfo, so a copy would release it twice.
struct Function {
  void* info;
  std::vector<CGFloat> domain, range;
  size_t rangeDimension;
  CGFunctionCallbacks callbacks;

  ~Function() {
    if (callbacks.releaseInfo != nullptr) callbacks.releaseInfo(info);
  }
};

}  // namespace

namespace cg {

std::vector<CGFloat> evaluate(CGFunctionRef function, double t) {
  const Function* state = stateOf<Function, cf::functionClassName>(function);
  if (state == nullptr) return {};
  std::vector<CGFloat> in(std::max<size_t>(1, state->domain.size() / 2), 0);
  // With a domain of [2, 6], t = 0.25 gives 2 + 0.25 * 4 = 3. Without a domain t goes in
  // unchanged; further inputs stay 0.
  in[0] = state->domain.size() >= 2 ? state->domain[0] + t * (state->domain[1] - state->domain[0]) : t;
  std::vector<CGFloat> out(state->rangeDimension, 0);
  state->callbacks.evaluate(state->info, in.data(), out.data());
  // Output i is limited by the pair at 2i and 2i + 1: with [0, 1], 1.2 becomes 1.
  for (size_t i = 0; i < out.size() && 2 * i + 1 < state->range.size(); ++i)
    out[i] = std::clamp(out[i], state->range[2 * i], state->range[2 * i + 1]);
  return out;
}

}  // namespace cg

extern "C" {

CFTypeID CGFunctionGetTypeID(void) { return cf::kFunctionTypeId; }

CGFunctionRef CGFunctionCreate(void* info, size_t domainDimension, const CGFloat* domain, size_t rangeDimension,
                               const CGFloat* range, const CGFunctionCallbacks* callbacks) {
  // A refused call does not run releaseInfo, so info stays with the caller.
  if (callbacks == nullptr || callbacks->evaluate == nullptr || (domain == nullptr && domainDimension > 0) ||
      (range == nullptr && rangeDimension > 0) || rangeDimension == 0 || domainDimension > 64 || rangeDimension > 64)
    return nullptr;
  auto* state = new Function{info,
                             std::vector<CGFloat>(domain, domain + 2 * domainDimension),
                             std::vector<CGFloat>(range, range + 2 * rangeDimension),
                             rangeDimension,
                             *callbacks};
  return cg::make<CGFunctionRef, cf::functionClassName>(state);
}

CGFunctionRef CGFunctionRetain(CGFunctionRef function) { return cg::retainedFor(function); }

void CGFunctionRelease(CGFunctionRef function) {
  if (function != nullptr) CFRelease(function);
}

}  // extern "C"
