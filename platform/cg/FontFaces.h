// FreeType faces of font files (not part of the C API).
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

namespace cg {

// A new face the caller frees with FT_Done_Face; nullptr when the file holds no such face.
FT_Face openFace(const std::string& path, int index);

}  // namespace cg
