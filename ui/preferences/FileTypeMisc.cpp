/*
 * Defines the pointers for types that fit no media group and fills them through
 * FileTypeSet::Build, with a UTI for subtitles and property lists only.
 */
#include "ui/preferences/FileTypeMisc.h"

#include "platform/framework/files/FileType.h"
#include "ui/preferences/FileTypeSet.h"

namespace FileTypeMisc {

std::shared_ptr<FileType> pSpecialFolder;
std::shared_ptr<FileType> pTextSubtitle;
std::shared_ptr<FileType> pXmlNfo;
std::shared_ptr<FileType> pAny;
std::shared_ptr<FileType> pApplicationPlist;

void _Initialize() {
  // The .plist extension is registered again later by PlistFile, under the name "plist/plain" and
  // with the Mac type "PLST".
  FileTypeSet::Build({
      {&pSpecialFolder, "special/folder", "", "fold", "MACS", nullptr},
      {&pTextSubtitle, "text/subtitle", ".srt;.sub;.ass;.ssa;.smi;.sami;.smil;.idx;.mpl", "TEXT", "????", "public.subtitle"},
      {&pXmlNfo, "xml/nfo", ".nfo;.xml", "TEXT", "????", nullptr},
      {&pAny, "special/any", "", "????", "????", nullptr},
      {&pApplicationPlist, "application/plist", ".plist", "TEXT", "text", "public.text"},
  });
}

}  // namespace FileTypeMisc
