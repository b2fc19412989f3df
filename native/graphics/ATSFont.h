// The font server: installed fonts found by name or PostScript name, their file, metrics and names.
// An ATSFont is a plain font server reference (0: no font); it owns nothing.
#pragma once

#include "platform/cg/ATSFont.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace ATSForFonts {

// The record's 116 bytes, no gap between fields.
struct ATSFontMetrics : ::ATSFontMetrics {
  // The raw bytes: native (little-endian) order, or every field byte-swapped by itself.
  std::string StringValue(bool littleEndian) const;
};
static_assert(sizeof(ATSFontMetrics) == 116);

class ATSFont {
 public:
  ATSFont() = default;
  virtual ~ATSFont() = default;

  // nullptr when no installed font has exactly that name.
  static std::shared_ptr<ATSFont> FindFromName(const std::string& name);
  static std::shared_ptr<ATSFont> FindFromPostScriptName(const std::string& name);

  // The file holding the font; nothing when the server cannot tell.
  virtual std::optional<std::filesystem::path> File() const;
  // In fractions of the em; nothing for no font, or one without the metrics' tables.
  virtual std::optional<ATSFontMetrics> HorizontalMetrics() const;
  virtual std::optional<ATSFontMetrics> VerticalMetrics() const;
  virtual std::uint32_t Operator_Convert() const { return ATSFontRef; }

  // "" for no font.
  std::string Name() const;
  std::string PostScriptName() const;

 private:
  explicit ATSFont(::ATSFontRef reference) : ATSFontRef(reference) {}
  static std::shared_ptr<ATSFont> Found(::ATSFontRef reference);

  ::ATSFontRef ATSFontRef = 0;
};

}  // namespace ATSForFonts
