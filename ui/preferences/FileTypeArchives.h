// The archive and disk-image file types. Each property holds its registered type once _Initialize has run.
#pragma once

#include <memory>

class FileType;

namespace FileTypeArchives {

extern std::shared_ptr<FileType> pApplicationZip;
extern std::shared_ptr<FileType> pApplicationXTar;
extern std::shared_ptr<FileType> pApplicationXStuffit;
extern std::shared_ptr<FileType> pApplicationXGzip;
extern std::shared_ptr<FileType> pApplicationRar;
extern std::shared_ptr<FileType> pVirtualDiskimage;
extern std::shared_ptr<FileType> pApplication7z;

// Builds and registers the types in order.
void _Initialize();

}  // namespace FileTypeArchives
