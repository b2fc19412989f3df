// The module of the Core Graphics wrappers: the geometry structures exchanged with Core Graphics and
// their raw bytes, the packing of point and rectangle arrays, the exported constants, and the calling
// frame through which the wrappers reach their functions by name in "Carbon.framework".
#pragma once

#include "platform/cg/CGFunction.h"
#include "platform/cg/CGGeometry.h"
#include "platform/cg/CGPattern.h"
#include "platform/framework/runtime/MemoryBlock.h"
#include "platform/framework/runtime/SymbolRegistry.h"
#include "platform/objc/Message.h"

#include <memory>
#include <string>
#include <vector>

namespace CoreGraphics {

using ::CGAffineTransform;
using ::CGFunctionCallbacks;
using ::CGPatternCallbacks;
using ::CGPoint;
using ::CGRect;
using ::CGSize;

static_assert(sizeof(CGPoint) == 16 && sizeof(CGSize) == 16 && sizeof(CGRect) == 32);
static_assert(sizeof(CGAffineTransform) == 48);
static_assert(sizeof(CGFunctionCallbacks) == 24 && sizeof(CGPatternCallbacks) == 24);

template <class Structure>
concept Geometry = std::is_same_v<Structure, CGPoint> || std::is_same_v<Structure, CGSize> ||
                   std::is_same_v<Structure, CGRect> || std::is_same_v<Structure, CGAffineTransform> ||
                   std::is_same_v<Structure, CGFunctionCallbacks> || std::is_same_v<Structure, CGPatternCallbacks>;

// Reverses the bytes of every 8-byte field in place.
template <Geometry Structure>
void EndianSwap(Structure& structure);

// The structure's bytes: native with littleEndian true, every 8-byte field reversed with false.
template <Geometry Structure>
std::string StringValue(const Structure& structure, bool littleEndian);
// Copies the text's bytes into the structure (as many as it holds; missing ones are zero), read
// as StringValue writes them.
template <Geometry Structure>
void StringValue(Structure& structure, bool littleEndian, const std::string& bytes);

using ::CGPointMake;
using ::CGRectMake;
using ::CGSizeMake;
// The constants Carbon exports; where a symbol or the bundle is missing, their true values.
CGRect CGRectNull();
CGAffineTransform CGAffineTransformIdentity();

// The elements' bytes one after the other: 16 a point, 32 a rectangle.
std::shared_ptr<MemoryBlock> CArray(const std::vector<CGPoint>& points);
std::shared_ptr<MemoryBlock> CArray(const std::vector<CGRect>& rects);

// The values as a C array of doubles; nullptr for none.
std::shared_ptr<MemoryBlock> CFloatArray(const std::vector<double>& values);

// The reference a wrapper holds, as the platform's type; nullptr for Nil.
template <class R, class Wrapper>
R ReferenceOf(const std::shared_ptr<Wrapper>& wrapper) {
  return wrapper == nullptr ? nullptr : static_cast<R>(const_cast<void*>(wrapper->Handle()));
}
// Nil, or a wrapper that compares equal to Nil (its reference is null).
template <class Wrapper>
bool IsNil(const std::shared_ptr<Wrapper>& wrapper) {
  return wrapper == nullptr || wrapper->IsNULL();
}

// The function N of "Carbon.framework", looked up by name on every call (FunctionNotFoundException
// when the library lacks it). F is the platform's function of that name: it gives the type and keeps
// the function in the program for the lookup to find.
template <objc::Name N, auto F>
decltype(F) Load() {
  [[maybe_unused]] static const volatile auto linked = F;
  return reinterpret_cast<decltype(F)>(SymbolRegistry::Function("Carbon.framework", N.text));
}

}  // namespace CoreGraphics

// The Carbon function of that name, through Load.
#define CARBON(function) ::CoreGraphics::Load<#function, &::function>()
