#include "platform/cg/FontFaces.h"

namespace cg {

FT_Face openFace(const std::string& path, int index) {
  // One library for the process, kept to its end.
  static FT_Library library = [] {
    FT_Library made = nullptr;
    return FT_Init_FreeType(&made) == 0 ? made : nullptr;
  }();
  FT_Face face = nullptr;
  if (library == nullptr || FT_New_Face(library, path.c_str(), index, &face) != 0) return nullptr;
  return face;
}

}  // namespace cg
