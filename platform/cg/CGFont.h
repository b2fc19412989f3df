// Core Graphics fonts: a FreeType face of an installed font, drawn through cairo.
#pragma once

#include "platform/cf/CFArray.h"
#include "platform/cf/CFDictionary.h"
#include "platform/cg/CGGeometry.h"

typedef struct _cairo_font_face cairo_font_face_t;

CF_EXTERN_C_BEGIN

typedef struct CGOpaqueFont* CGFontRef;

typedef int CGFontPostScriptFormat;
enum { kCGFontPostScriptFormatType1 = 1, kCGFontPostScriptFormatType3 = 3, kCGFontPostScriptFormatType42 = 42 };

// The keys of a variation axis' dictionary.
extern const CFStringRef kCGFontVariationAxisName;
extern const CFStringRef kCGFontVariationAxisMinValue;
extern const CFStringRef kCGFontVariationAxisMaxValue;
extern const CFStringRef kCGFontVariationAxisDefaultValue;

CFTypeID CGFontGetTypeID(void);
// `platformFontReference` points at a font server reference (ATSFontRef); NULL for an unknown one.
CGFontRef CGFontCreateWithPlatformFont(void* platformFontReference);
// A copy with the axes named in `variations` (name to number) set; NULL for a font without axes.
CGFontRef CGFontCreateCopyWithVariations(CGFontRef font, CFDictionaryRef variations);
// NULL for a font without variation axes.
CFArrayRef CGFontCopyVariationAxes(CGFontRef font);
CFDictionaryRef CGFontCopyVariations(CGFontRef font);
CFStringRef CGFontCopyPostScriptName(CGFontRef font);
// TrueType outlines make Type 42 and Type 3 subsets, Type 1 and CFF outlines Type 1 and Type 3.
bool CGFontCanCreatePostScriptSubset(CGFontRef font, CGFontPostScriptFormat format);
CGFontRef CGFontRetain(CGFontRef font);
void CGFontRelease(CGFontRef font);

CF_EXTERN_C_END

#ifdef __cplusplus
namespace cg {

// The font's cairo face, owned by the font; nullptr for NULL.
cairo_font_face_t* cairoFaceOf(CGFontRef font);

}  // namespace cg
#endif
