/*
 * Opens font files through FreeType and wraps each face in a cairo font face that can be drawn
 * with. A font keeps its file description next to the face, because making a variation copy means
 * opening the file again and setting the axes on the new face. The query functions read axes,
 * names and formats straight from the FreeType face and return null or false when there is nothing
 * to report. Axis records come from axesOf, and each function that gets one frees it before
 * returning.
 */
#include "platform/cg/CGFont.h"

#include "platform/cf/TypeIds.h"
#include "platform/cg/ATSFont.h"
#include "platform/cg/FontFaces.h"
#include "platform/cg/Objects.h"
#include "platform/objc/Strings.h"

#include <cairo-ft.h>
#include FT_MULTIPLE_MASTERS_H
#include FT_FONT_FORMATS_H

#include <string>
#include <vector>

namespace {

// cairo identifies user data by the address of its key, so the contents do not matter.
const cairo_user_data_key_t faceKey{};

void doneFace(void* face) { FT_Done_Face(static_cast<FT_Face>(face)); }

// Owns one cairo face, which in turn owns the FreeType face. FT_Done_Face is attached as user data
// and runs when the last reference to the cairo face goes, so a cairo context that still holds it
// after ~Font keeps a valid FT_Face. Copying is off because two destructors would drop the same
// reference.
struct Font {
  Font(cg::FontFile fontFile, FT_Face ftFace) : file(std::move(fontFile)), face(ftFace) {
    cairo = cairo_ft_font_face_create_for_ft_face(face, 0);
    cairo_font_face_set_user_data(cairo, &faceKey, face, doneFace);
  }
  ~Font() { cairo_font_face_destroy(cairo); }
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  cg::FontFile file;
  FT_Face face;  // lives as long as the cairo face
  cairo_font_face_t* cairo;
};

Font* fontOf(CGFontRef font) { return cg::stateOf<Font, cf::fontClassName>(font); }

CGFontRef opened(const cg::FontFile& file) {
  FT_Face face = cg::openFace(file.path, file.index);
  return face == nullptr ? nullptr : cg::make<CGFontRef, cf::fontClassName>(new Font(file, face));
}

// The face's axes; nullptr for a face without any (freed with FT_Done_MM_Var).
FT_MM_Var* axesOf(FT_Face face) {
  FT_MM_Var* axes = nullptr;
  if (!FT_HAS_MULTIPLE_MASTERS(face) || FT_Get_MM_Var(face, &axes) != 0) return nullptr;
  if (axes->num_axis == 0) {
    // The public face record has no library field, so the handle is taken from the glyph slot.
    FT_Done_MM_Var(face->glyph->library, axes);
    return nullptr;
  }
  return axes;
}

// FT_Fixed is 16.16 fixed point: 98304 / 65536.0 gives 1.5.
id number(FT_Fixed value) { return objc::send<id, "numberWithDouble:">(objc::cls<"NSNumber">(), value / 65536.0); }

// The alloc and init pair leaves the caller owning the dictionary, which must be released or
// handed on.
id newDictionary() { return objc::send<id, "init">(objc::send<id, "alloc">(objc::cls<"NSMutableDictionary">())); }

// The message takes the value before the key, the reverse of the parameters here.
void set(id dictionary, id key, id value) { objc::send<void, "setObject:forKey:">(dictionary, value, key); }

CFStringRef constant(const char* text) {
  return cf::reference<CFStringRef>(cf::retained(objc::string(text)));
}

}  // namespace

namespace cg {

cairo_font_face_t* cairoFaceOf(CGFontRef font) {
  const Font* state = fontOf(font);
  return state == nullptr ? nullptr : state->cairo;
}

}  // namespace cg

extern "C" {

const CFStringRef kCGFontVariationAxisName = cf::madeAtStartUp([] { return constant("kCGFontVariationAxisName"); });
const CFStringRef kCGFontVariationAxisMinValue = cf::madeAtStartUp([] { return constant("kCGFontVariationAxisMinValue"); });
const CFStringRef kCGFontVariationAxisMaxValue = cf::madeAtStartUp([] { return constant("kCGFontVariationAxisMaxValue"); });
const CFStringRef kCGFontVariationAxisDefaultValue =
    cf::madeAtStartUp([] { return constant("kCGFontVariationAxisDefaultValue"); });

CFTypeID CGFontGetTypeID(void) { return cf::kFontTypeId; }

CGFontRef CGFontCreateWithPlatformFont(void* platformFontReference) {
  if (platformFontReference == nullptr) return nullptr;
  const std::optional<cg::FontFile> file = cg::fontFileOf(*static_cast<const ATSFontRef*>(platformFontReference));
  return file ? opened(*file) : nullptr;
}

CGFontRef CGFontCreateCopyWithVariations(CGFontRef font, CFDictionaryRef variations) {
  const Font* state = fontOf(font);
  if (state == nullptr) return nullptr;
  FT_MM_Var* axes = axesOf(state->face);
  if (axes == nullptr) return nullptr;
  // The source font stays as it is: coordinates are set on the face of this newly opened font.
  CGFontRef copy = opened(state->file);
  if (copy != nullptr) {
    std::vector<FT_Fixed> coordinates(axes->num_axis);
    for (FT_UInt i = 0; i < axes->num_axis; ++i) {
      // The default stays when the dictionary is null, lacks this axis name or holds something
      // other than an NSNumber. The source font's current setting is not carried over.
      coordinates[i] = axes->axis[i].def;
      id value = variations == nullptr ? nullptr
                                       : objc::send<id, "objectForKey:">(cf::object(variations), objc::string(axes->axis[i].name));
      // Back to 16.16 fixed point: a value of 700 becomes 45875200.
      if (value != nullptr && cf::isKind(value, objc::cls<"NSNumber">()))
        coordinates[i] = static_cast<FT_Fixed>(objc::send<double, "doubleValue">(value) * 65536.0);
    }
    FT_Set_Var_Design_Coordinates(fontOf(copy)->face, axes->num_axis, coordinates.data());
  }
  // Runs whether or not the file could be opened again, since the record belongs to the source
  // face.
  FT_Done_MM_Var(state->face->glyph->library, axes);
  return copy;
}

CFArrayRef CGFontCopyVariationAxes(CGFontRef font) {
  const Font* state = fontOf(font);
  FT_MM_Var* axes = state == nullptr ? nullptr : axesOf(state->face);
  if (axes == nullptr) return nullptr;
  id list = objc::send<id, "init">(objc::send<id, "alloc">(objc::cls<"NSMutableArray">()));
  for (FT_UInt i = 0; i < axes->num_axis; ++i) {
    id axis = newDictionary();
    set(axis, cf::object(kCGFontVariationAxisName), objc::string(axes->axis[i].name));
    set(axis, cf::object(kCGFontVariationAxisMinValue), number(axes->axis[i].minimum));
    set(axis, cf::object(kCGFontVariationAxisMaxValue), number(axes->axis[i].maximum));
    set(axis, cf::object(kCGFontVariationAxisDefaultValue), number(axes->axis[i].def));
    objc::send<void, "addObject:">(list, axis);
    // The array retains what it is given, so the reference from newDictionary is dropped here.
    objc::send<void, "release">(axis);
  }
  FT_Done_MM_Var(state->face->glyph->library, axes);
  return cf::reference<CFArrayRef>(list);
}

CFDictionaryRef CGFontCopyVariations(CGFontRef font) {
  const Font* state = fontOf(font);
  FT_MM_Var* axes = state == nullptr ? nullptr : axesOf(state->face);
  if (axes == nullptr) return nullptr;
  std::vector<FT_Fixed> coordinates(axes->num_axis);
  // If FreeType cannot report the current coordinates, the defaults stand in, so each axis still
  // gets an entry.
  if (FT_Get_Var_Design_Coordinates(state->face, axes->num_axis, coordinates.data()) != 0)
    for (FT_UInt i = 0; i < axes->num_axis; ++i) coordinates[i] = axes->axis[i].def;
  id values = newDictionary();
  for (FT_UInt i = 0; i < axes->num_axis; ++i) set(values, objc::string(axes->axis[i].name), number(coordinates[i]));
  FT_Done_MM_Var(state->face->glyph->library, axes);
  return cf::reference<CFDictionaryRef>(values);
}

CFStringRef CGFontCopyPostScriptName(CGFontRef font) {
  const Font* state = fontOf(font);
  // FreeType gives null for a face without a PostScript name, which is passed on as null.
  const char* name = state == nullptr ? nullptr : FT_Get_Postscript_Name(state->face);
  return name == nullptr ? nullptr : cf::reference<CFStringRef>(cf::retained(objc::string(name)));
}

bool CGFontCanCreatePostScriptSubset(CGFontRef font, CGFontPostScriptFormat format) {
  const Font* state = fontOf(font);
  const char* kind = state == nullptr ? nullptr : FT_Get_Font_Format(state->face);
  if (kind == nullptr) return false;
  // A std::string makes the tests below compare characters rather than pointers. Other FreeType
  // names, such as PCF, match no format and give false.
  const std::string outlines = kind;
  if (format == kCGFontPostScriptFormatType3) return outlines == "TrueType" || outlines == "Type 1" || outlines == "CFF";
  if (format == kCGFontPostScriptFormatType42) return outlines == "TrueType";
  if (format == kCGFontPostScriptFormatType1) return outlines == "Type 1" || outlines == "CFF";
  return false;
}

CGFontRef CGFontRetain(CGFontRef font) { return cg::retainedFor(font); }

void CGFontRelease(CGFontRef font) {
  if (font != nullptr) CFRelease(font);
}

}  // extern "C"
