/*
 * Turns table rows into FileType objects and runs the six tables at start-up. Each table passes
 * the addresses of its own global pointers, and Build writes the new objects through them.
 */
#include "ui/preferences/FileTypeSet.h"

#include "platform/framework/files/FileType.h"
#include "ui/preferences/FileTypeArchives.h"
#include "ui/preferences/FileTypeImages.h"
#include "ui/preferences/FileTypeMisc.h"
#include "ui/preferences/FileTypeSounds.h"
#include "ui/preferences/FileTypeVideos.h"
#include "ui/preferences/PlistFile.h"

namespace FileTypeSet {

void Build(std::initializer_list<Row> rows) {
  for (const Row& row : rows) {
    // The pointer is stored before the values are set, so after an exception in a setter the
    // property already holds a partly filled type.
    auto type = std::make_shared<FileType>();
    *row.property = type;
    type->Name(row.name);
    type->Extensions(row.extensions);
    type->MacType(row.macType);
    type->MacCreator(row.macCreator);
    type->MIMEType("");
    type->Imported(true);
    type->ConformsTo("");
    if (row.uti) type->UTI(row.uti);
    // Called for its effect, as the result is dropped, and last, once the type has its values.
    type->ToString();
  }
}

}  // namespace FileTypeSet

void _InitFileTypes() {
  // The sets overlap in extensions, so this order decides which of two such types is built first:
  // .3gp is built as video before audio.
  FileTypeMisc::_Initialize();
  FileTypeVideos::_Initialize();
  FileTypeSounds::_Initialize();
  FileTypeImages::_Initialize();
  FileTypeArchives::_Initialize();
  PlistFile::_Initialize();
}
