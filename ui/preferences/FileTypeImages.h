// The image file types. Each property holds its registered type once _Initialize has run.
#pragma once

#include <memory>

class FileType;

namespace FileTypeImages {

extern std::shared_ptr<FileType> pJpeg;
extern std::shared_ptr<FileType> pPng;
extern std::shared_ptr<FileType> pImageGif;
extern std::shared_ptr<FileType> pImageTiff;
extern std::shared_ptr<FileType> pImageTbn;

// Builds and registers the types in order.
void _Initialize();

}  // namespace FileTypeImages
