// The font server: installed fonts found by their exact full name or PostScript name through
// fontconfig, read with FreeType. A font reference is a number into a table of the process; 0 is no font.
#pragma once

#include "platform/cf/CFBase.h"

#include <stdint.h>

CF_EXTERN_C_BEGIN

typedef uint32_t ATSFontRef;
typedef uint32_t ATSOptionFlags;
typedef int32_t OSStatus;

// The file reference record: an opaque token of the file reference table.
typedef struct FSRef {
  uint8_t hidden[80];
} FSRef;

// Metrics in fractions of the em (italicAngle in degrees), packed as the record's 116 bytes.
#pragma pack(push, 2)
typedef struct {
  uint32_t version;
  double ascent;
  double descent;
  double leading;
  double avgAdvanceWidth;
  double maxAdvanceWidth;
  double minLeftSideBearing;
  double minRightSideBearing;
  double stemWidth;
  double stemHeight;
  double capHeight;
  double xHeight;
  double italicAngle;
  double underlinePosition;
  double underlineThickness;
} __attribute__((packed)) ATSFontMetrics;
#pragma pack(pop)

// 0 when no installed font has exactly that name (letter case aside).
ATSFontRef ATSFontFindFromName(CFStringRef name, ATSOptionFlags options);
ATSFontRef ATSFontFindFromPostScriptName(CFStringRef name, ATSOptionFlags options);
// Each answers 0 on success and a negative status for an unknown font or a missing table (the
// record and the out-parameters are then left as they were).
OSStatus ATSFontGetFileReference(ATSFontRef font, FSRef* file);
OSStatus ATSFontGetHorizontalMetrics(ATSFontRef font, ATSOptionFlags options, ATSFontMetrics* metrics);
OSStatus ATSFontGetVerticalMetrics(ATSFontRef font, ATSOptionFlags options, ATSFontMetrics* metrics);
// The name (+1) in `name`.
OSStatus ATSFontGetName(ATSFontRef font, ATSOptionFlags options, CFStringRef* name);
OSStatus ATSFontGetPostScriptName(ATSFontRef font, ATSOptionFlags options, CFStringRef* name);

#ifdef __cplusplus
static_assert(sizeof(ATSFontMetrics) == 116, "the record has no padding");
#endif

CF_EXTERN_C_END

#ifdef __cplusplus
#include <optional>
#include <string>

namespace cg {

struct FontFile {
  std::string path;
  int index;
};

// The file and face of a font reference; nothing for 0 or a number never handed out.
std::optional<FontFile> fontFileOf(ATSFontRef font);

}  // namespace cg
#endif
