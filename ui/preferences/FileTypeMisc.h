// The miscellaneous file types: folders, subtitles, information files, any file and property lists. Each property holds its registered type once _Initialize has run.
#pragma once

#include <memory>

class FileType;

namespace FileTypeMisc {

extern std::shared_ptr<FileType> pSpecialFolder;
extern std::shared_ptr<FileType> pTextSubtitle;
extern std::shared_ptr<FileType> pXmlNfo;
extern std::shared_ptr<FileType> pAny;
extern std::shared_ptr<FileType> pApplicationPlist;

// Builds and registers the types in order.
void _Initialize();

}  // namespace FileTypeMisc
