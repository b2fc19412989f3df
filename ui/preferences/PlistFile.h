// The property-list file type that feed lists are exported as. Each property holds its registered type once _Initialize has run.
#pragma once

#include <memory>

class FileType;

namespace PlistFile {

extern std::shared_ptr<FileType> pPlistPlain;

// Builds and registers the types in order.
void _Initialize();
// The plain property-list type; nullptr before _Initialize.
std::shared_ptr<FileType> PlistPlain();

}  // namespace PlistFile
