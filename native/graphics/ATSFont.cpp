/*
 * Looks up installed fonts through Carbon's ATS functions and reads their file, metrics and names.
 * The helpers take the Carbon function as a parameter, so name and PostScript name, and horizontal
 * and vertical metrics, share one body each. A search ends in Found, which turns reference 0 into
 * nullptr and any other into an ATSFont holding just that number. A failure status from the server
 * becomes an empty optional or an empty string, not an exception.
 */
#include "native/graphics/ATSFont.h"

#include "native/core/FileManager.h"
#include "native/core/FSRef.h"
#include "native/corefoundation/CFString.h"
#include "native/graphics/CoreGraphics.h"

#include <cstring>

namespace ATSForFonts {

namespace {

using Find = decltype(&::ATSFontFindFromName);
using GetName = decltype(&::ATSFontGetName);
using GetMetrics = decltype(&::ATSFontGetHorizontalMetrics);

std::optional<ATSFontMetrics> metrics(GetMetrics get, ::ATSFontRef reference) {
  ATSFontMetrics record{};
  // An OSStatus of 0 means success; on any other the record is dropped, as its fields may not have
  // been filled.
  if (get(reference, 0, &record) != 0) return std::nullopt;
  return record;
}

::ATSFontRef find(Find function, const std::string& name) {
  // Kept in a local because the search gets only the handle, which has to stay valid until the
  // call returns.
  const CoreFoundation::CFString text(name);
  return function(static_cast<CFStringRef>(text.Handle()), 0);
}

std::string name(GetName get, ::ATSFontRef reference) {
  CFStringRef text = nullptr;
  if (get(reference, 0, &text) != 0 || text == nullptr) return "";
  // The caller has to release the name it was given, so true passes ownership to the temporary
  // wrapper, which lasts until the text has been copied out.
  return CoreFoundation::CFString(text, true).StringValue();
}

// Whether the font server has each file function, asked once a process.
struct FileFunctions {
  bool reference = SymbolRegistry::Find("Carbon.framework", "ATSFontGetFileReference") != nullptr;
  bool fileSpec = SymbolRegistry::Find("Carbon.framework", "ATSFontGetFileSpecification") != nullptr;
};

}  // namespace

std::string ATSFontMetrics::StringValue(bool littleEndian) const {
  std::string bytes(reinterpret_cast<const char*>(this), sizeof(ATSFontMetrics));
  if (littleEndian) return bytes;
  // Only copies are swapped, so the record itself stays in native order. A version of 1 comes out
  // as the bytes 00 00 00 01.
  std::uint32_t version = __builtin_bswap32(this->version);
  std::memcpy(bytes.data(), &version, sizeof version);
  // After the 4-byte version come (116 - 4) / 8 = 14 fields of 8 bytes, at offsets 4, 12 and on to
  // 108, so the last swap ends exactly at byte 116. A field of another width would break this
  // stride.
  for (std::size_t offset = 4; offset < bytes.size(); offset += 8) {
    std::uint64_t field;
    // The offsets are not multiples of 8, so memcpy replaces a direct 64-bit access, which could
    // be misaligned.
    std::memcpy(&field, bytes.data() + offset, 8);
    field = __builtin_bswap64(field);
    std::memcpy(bytes.data() + offset, &field, 8);
  }
  return bytes;
}

std::shared_ptr<ATSFont> ATSFont::Found(::ATSFontRef reference) {
  // The constructor is private, which std::make_shared could not reach, so the object is made with
  // new.
  return reference == 0 ? nullptr : std::shared_ptr<ATSFont>(new ATSFont(reference));
}

std::shared_ptr<ATSFont> ATSFont::FindFromName(const std::string& name) {
  return Found(find(CARBON(ATSFontFindFromName), name));
}

std::shared_ptr<ATSFont> ATSFont::FindFromPostScriptName(const std::string& name) {
  return Found(find(CARBON(ATSFontFindFromPostScriptName), name));
}

std::optional<std::filesystem::path> ATSFont::File() const {
  // Static, so the two symbol lookups run on the first call and their result then serves all
  // fonts.
  static const FileFunctions available;
  // The file specification is a fallback, used only where ATSFontGetFileReference is absent; when
  // both exist, the FSRef route below is taken.
  if (!available.reference && available.fileSpec) {
    using GetFileSpec = ::OSStatus (*)(::ATSFontRef, FileManager::FSSpec*);
    auto get = reinterpret_cast<GetFileSpec>(
        SymbolRegistry::Function("Carbon.framework", "ATSFontGetFileSpecification"));
    FileManager::FSSpec fileSpec{};
    if (get(ATSFontRef, &fileSpec) != 0) return std::nullopt;
    return FileManager::GetFolderItemFromFSSpec(fileSpec);
  }
  // Neither function exists at this point, so there is no way left to ask for the file.
  if (!available.reference) return std::nullopt;
  ::FSRef record{};
  if (CARBON(ATSFontGetFileReference)(ATSFontRef, &record) != 0) return std::nullopt;
  return FileManager::GetFolderItemFromFSRef(std::make_shared<FileManager::FSRef>(std::span<const std::uint8_t>(record.hidden)));
}

std::optional<ATSFontMetrics> ATSFont::HorizontalMetrics() const {
  return metrics(CARBON(ATSFontGetHorizontalMetrics), ATSFontRef);
}

std::optional<ATSFontMetrics> ATSFont::VerticalMetrics() const {
  return metrics(CARBON(ATSFontGetVerticalMetrics), ATSFontRef);
}

std::string ATSFont::Name() const { return ATSFontRef == 0 ? "" : name(CARBON(ATSFontGetName), ATSFontRef); }

// Reference 0 is answered here without asking the server, as in Name.
std::string ATSFont::PostScriptName() const {
  return ATSFontRef == 0 ? "" : name(CARBON(ATSFontGetPostScriptName), ATSFontRef);
}

}  // namespace ATSForFonts
