/*
 * Defines the single "plist/plain" type, builds it through FileTypeSet::Build and hands it out
 * through PlistPlain.
 */
#include "ui/preferences/PlistFile.h"

#include "platform/framework/files/FileType.h"
#include "ui/preferences/FileTypeSet.h"

namespace PlistFile {

std::shared_ptr<FileType> pPlistPlain;

void _Initialize() {
  FileTypeSet::Build({
      {&pPlistPlain, "plist/plain", ".plist", "PLST", "????", nullptr},
  });
}

// Returns a copy of the pointer, so the caller shares ownership of the type.
std::shared_ptr<FileType> PlistPlain() { return pPlistPlain; }

}  // namespace PlistFile
