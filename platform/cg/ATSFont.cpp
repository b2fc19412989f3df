/*
 * Finds installed fonts by name through fontconfig and gives each a number in a table that lasts
 * as long as the process. The lookups end in find, which adds a font to the table or reuses its
 * entry; the other calls turn the number back into an entry through entryOf. Metrics are not kept:
 * each request opens the font file with FreeType, reads its tables and closes it again.
 */
#include "platform/cg/ATSFont.h"

#include "platform/carbon/FileReferenceTable.h"
#include "platform/cf/Bridge.h"
#include "platform/cg/FontFaces.h"
#include "platform/framework/runtime/AsciiCase.h"
#include "platform/objc/Strings.h"

#include <fontconfig/fontconfig.h>

#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Answered for an unknown reference, a null out-parameter, a font file that does not open and an
// empty name.
constexpr OSStatus noFont = -985;
// Answered when the font opens but has no header table for the direction asked for.
constexpr OSStatus noTable = -984;

struct Entry {
  cg::FontFile file;
  std::string name;
  std::string postScriptName;
};

// Entries are only ever appended, so a reference once handed out keeps its meaning.
std::vector<Entry>& table() {
  static std::vector<Entry> entries;
  return entries;
}

// References count from 1: reference 1 is table()[0], and with three entries 4 gives null. The
// pointer holds only until find next appends, since the vector may then move its entries.
const Entry* entryOf(ATSFontRef font) {
  return font == 0 || font > table().size() ? nullptr : &table()[font - 1];
}

// Takes the first value only, or "" when there is none. The characters belong to the pattern, so
// they are copied into the string before the pattern goes.
std::string text(FcPattern* pattern, const char* object) {
  FcChar8* value = nullptr;
  return FcPatternGetString(pattern, object, 0, &value) == FcResultMatch ? reinterpret_cast<const char*>(value) : "";
}

// Whether one of the pattern's values of `object` is `name`, letter case aside (fontconfig's own
// matching also ignores blanks).
bool named(FcPattern* pattern, const char* object, const std::string& name) {
  // A font can carry several names, for example one per language, so values are tried until
  // fontconfig has no more.
  FcChar8* value = nullptr;
  for (int n = 0; FcPatternGetString(pattern, object, n, &value) == FcResultMatch; ++n)
    if (ascii::same(reinterpret_cast<const char*>(value), name)) return true;
  return false;
}

// The reference of the installed font whose `object` is `name` exactly; among several, the first
// by file name, so the answer does not depend on the order fontconfig lists them in.
ATSFontRef find(CFStringRef name, const char* object) {
  if (name == nullptr) return 0;
  const std::string wanted = objc::text(cf::object(name));
  if (wanted.empty()) return 0;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, object, reinterpret_cast<const FcChar8*>(wanted.c_str()));
  // The listed fonts carry only the properties named here, so each one read below must be in this
  // list; the null ends it.
  FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_INDEX, FC_FAMILY, FC_FULLNAME, FC_POSTSCRIPT_NAME, nullptr);
  FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  std::vector<Entry> found;
  for (int i = 0; fonts != nullptr && i < fonts->nfont; ++i) {
    if (!named(fonts->fonts[i], object, wanted)) continue;
    int index = 0;
    FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &index);
    found.push_back({{text(fonts->fonts[i], FC_FILE), index}, text(fonts->fonts[i], FC_FULLNAME),
                     text(fonts->fonts[i], FC_POSTSCRIPT_NAME)});
  }
  // The set owns its patterns and their strings; found holds copies, so the set can go now.
  if (fonts != nullptr) FcFontSetDestroy(fonts);
  if (found.empty()) return 0;
  // The index settles ties between faces of one collection file.
  const Entry& first = *std::min_element(found.begin(), found.end(), [](const Entry& a, const Entry& b) {
    return a.file.path != b.file.path ? a.file.path < b.file.path : a.file.index < b.file.index;
  });
  // A font already in the table keeps its number, so finding it by full name and by PostScript
  // name gives the same reference.
  for (size_t i = 0; i < table().size(); ++i)
    if (table()[i].file.path == first.file.path && table()[i].file.index == first.file.index)
      return static_cast<ATSFontRef>(i + 1);
  table().push_back(first);
  return static_cast<ATSFontRef>(table().size());
}

// Turns font units into parts of the em: 1536 units in an em of 2048 give 0.75. A face without an
// em size gives 0 instead of a division by zero.
double fraction(double units, const FT_Face face) { return face->units_per_EM == 0 ? 0 : units / face->units_per_EM; }

// The height of a glyph's outline above the baseline, in font units; 0 without that glyph.
double glyphTop(FT_Face face, FT_ULong character) {
  // Index 0 means the face lacks the character; without this test the missing-glyph box would be
  // measured. FT_LOAD_NO_SCALE keeps the metrics in font units, so no size has to be set first.
  if (FT_Get_Char_Index(face, character) == 0 || FT_Load_Char(face, character, FT_LOAD_NO_SCALE) != 0) return 0;
  return static_cast<double>(face->glyph->metrics.horiBearingY);
}

// Fills the record from the face's tables; false when it lacks them.
bool fill(FT_Face face, bool vertical, ATSFontMetrics& metrics) {
  const auto* post = static_cast<const TT_Postscript*>(FT_Get_Sfnt_Table(face, FT_SFNT_POST));
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  // Filled apart from the caller's record, which stays untouched on failure. Fields that are not
  // set below, such as version and the two stem sizes, stay 0.
  ATSFontMetrics made{};
  // Both directions share these fields. For vertical text maxAdvanceWidth holds the largest
  // advance height, and the left and right bearings hold the top and bottom ones.
  auto lines = [&](double ascender, double descender, double gap, double maxAdvance, double minFirst, double minLast) {
    made.ascent = fraction(ascender, face);
    made.descent = fraction(descender, face);
    made.leading = fraction(gap, face);
    made.maxAdvanceWidth = fraction(maxAdvance, face);
    made.minLeftSideBearing = fraction(minFirst, face);
    made.minRightSideBearing = fraction(minLast, face);
  };
  if (vertical) {
    const auto* vhea = static_cast<const TT_VertHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_VHEA));
    if (vhea == nullptr) return false;
    lines(vhea->Ascender, vhea->Descender, vhea->Line_Gap, vhea->advance_Height_Max, vhea->min_Top_Side_Bearing,
          vhea->min_Bottom_Side_Bearing);
  } else {
    const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
    if (hhea == nullptr) return false;
    lines(hhea->Ascender, hhea->Descender, hhea->Line_Gap, hhea->advance_Width_Max, hhea->min_Left_Side_Bearing,
          hhea->min_Right_Side_Bearing);
  }
  // Version 0xFFFF is FreeType's mark for an absent table. The two heights exist only from version
  // 2 on.
  if (os2 != nullptr && os2->version != 0xFFFF) {
    made.avgAdvanceWidth = fraction(os2->xAvgCharWidth, face);
    if (os2->version >= 2) {
      made.capHeight = fraction(os2->sCapHeight, face);
      made.xHeight = fraction(os2->sxHeight, face);
    }
  }
  // Older tables lack the two heights: measure the glyphs that define them.
  if (made.capHeight == 0) made.capHeight = fraction(glyphTop(face, 'H'), face);
  // If the face has no such glyph either, the height stays 0.
  if (made.xHeight == 0) made.xHeight = fraction(glyphTop(face, 'x'), face);
  if (post != nullptr) {
    // The angle is a 16.16 fixed-point number: -786432 / 65536 is -12 degrees.
    made.italicAngle = post->italicAngle / 65536.0;
    made.underlinePosition = fraction(post->underlinePosition, face);
    made.underlineThickness = fraction(post->underlineThickness, face);
  }
  metrics = made;
  return true;
}

OSStatus metricsOf(ATSFontRef font, bool vertical, ATSFontMetrics* metrics) {
  const Entry* entry = entryOf(font);
  if (entry == nullptr || metrics == nullptr) return noFont;
  FT_Face face = cg::openFace(entry->file.path, entry->file.index);
  if (face == nullptr) return noFont;
  // The tables belong to the face, so everything is read before the face is closed, which happens
  // whether or not fill succeeds.
  const bool filled = fill(face, vertical, *metrics);
  FT_Done_Face(face);
  return filled ? 0 : noTable;
}

// The member pointer picks which of the entry's two names to return. A font that has no such name
// is answered like an unknown font, and the out-parameter is not written.
OSStatus nameOf(ATSFontRef font, CFStringRef* name, std::string Entry::*which) {
  const Entry* entry = entryOf(font);
  if (entry == nullptr || name == nullptr || (entry->*which).empty()) return noFont;
  *name = cf::reference<CFStringRef>(cf::retained(objc::string(entry->*which)));
  return 0;
}

}  // namespace

namespace cg {

// Returns a copy, which stays valid when the table grows.
std::optional<FontFile> fontFileOf(ATSFontRef font) {
  const Entry* entry = entryOf(font);
  if (entry == nullptr) return std::nullopt;
  return entry->file;
}

}  // namespace cg

extern "C" {

// The full name goes first because it picks out one face. A family name can match several, and
// find then takes the one whose file path sorts first.
ATSFontRef ATSFontFindFromName(CFStringRef name, ATSOptionFlags) {
  if (ATSFontRef found = find(name, FC_FULLNAME)) return found;
  return find(name, FC_FAMILY);
}

ATSFontRef ATSFontFindFromPostScriptName(CFStringRef name, ATSOptionFlags) { return find(name, FC_POSTSCRIPT_NAME); }

OSStatus ATSFontGetFileReference(ATSFontRef font, FSRef* file) {
  const Entry* entry = entryOf(font);
  if (entry == nullptr || file == nullptr) return noFont;
  // The whole token is copied, so it must fit the 80 bytes of hidden.
  const Carbon::FSRefBytes token = Carbon::FileReferenceTable::Token(entry->file.path);
  std::memcpy(file->hidden, token.data(), token.size());
  return 0;
}

OSStatus ATSFontGetHorizontalMetrics(ATSFontRef font, ATSOptionFlags, ATSFontMetrics* metrics) {
  return metricsOf(font, false, metrics);
}

OSStatus ATSFontGetVerticalMetrics(ATSFontRef font, ATSOptionFlags, ATSFontMetrics* metrics) {
  return metricsOf(font, true, metrics);
}

OSStatus ATSFontGetName(ATSFontRef font, ATSOptionFlags, CFStringRef* name) { return nameOf(font, name, &Entry::name); }

OSStatus ATSFontGetPostScriptName(ATSFontRef font, ATSOptionFlags, CFStringRef* name) {
  return nameOf(font, name, &Entry::postScriptName);
}

}  // extern "C"
