/*
 * Builds a platform function in two steps: a lambda packs the domain and range and creates the
 * reference, then a private constructor hands the reference to the base and the blocks to the
 * members. The blocks so stay paired with the reference until the destructor lets it go.
 */
#include "native/graphics/CGFunction.h"

#include "platform/framework/runtime/Exceptions.h"

namespace CoreGraphics {

namespace {

const CGFloat* valuesOf(const std::shared_ptr<MemoryBlock>& block, const char* which) {
  if (block == nullptr) throw NilObjectException(std::string("CGFunction: the ") + which + " is empty.");
  return reinterpret_cast<const CGFloat*>(block->Data());
}

}  // namespace

// Carries the blocks along with the reference, because the base needs its reference before the
// members can be initialised.
struct CGFunction::Made {
  std::shared_ptr<MemoryBlock> info, domain, range;
  CFTypeRef reference;
};

CGFunction::CGFunction(CFTypeRef reference, bool hasOwnership) : CFType(reference, hasOwnership, ClassID()) {}

CGFunction::CGFunction(const std::shared_ptr<MemoryBlock>& info, const std::vector<double>& domain,
                       const std::vector<double>& range, const CGFunctionCallbacks& callbacks)
    : CGFunction([&] {
        Made made{info, CFloatArray(domain), CFloatArray(range), nullptr};
        auto create = CARBON(CGFunctionCreate);
        const CGFloat* domainValues = valuesOf(made.domain, "domain");
        const CGFloat* rangeValues = valuesOf(made.range, "range");
        // Each dimension takes a (min, max) pair: 2 domain values and 8 range values give 1 input
        // and 4 outputs.
        made.reference = create(info == nullptr ? nullptr : info->Data(), domain.size() / 2, domainValues,
                                range.size() / 2, rangeValues, &callbacks);
        return made;
      }()) {}

CGFunction::CGFunction(Made made)
    : CFType(made.reference, true, ClassID()), Data(made.info), domainArray(made.domain), rangeArray(made.range) {}

// Members are destroyed before the CFType base, so the release has to happen here.
CGFunction::~CGFunction() { Release(); }

std::uint64_t CGFunction::ClassID() {
  static const std::uint64_t id = CGFunctionGetTypeID();
  return id;
}

}  // namespace CoreGraphics
