/*
 * Defines the shared pointers for the archive and disk-image types and fills them from one table
 * handed to FileTypeSet::Build. They are null until _Initialize runs; a second run would put new
 * objects in them, while code that copied a pointer earlier would keep the old object.
 */
#include "ui/preferences/FileTypeArchives.h"

#include "platform/framework/files/FileType.h"
#include "ui/preferences/FileTypeSet.h"

namespace FileTypeArchives {

std::shared_ptr<FileType> pApplicationZip;
std::shared_ptr<FileType> pApplicationXTar;
std::shared_ptr<FileType> pApplicationXStuffit;
std::shared_ptr<FileType> pApplicationXGzip;
std::shared_ptr<FileType> pApplicationRar;
std::shared_ptr<FileType> pVirtualDiskimage;
std::shared_ptr<FileType> pApplication7z;

void _Initialize() {
  // The seven rows end in nullptr, so Build skips the UTI call for them. Several extensions in one
  // row are separated by semicolons.
  FileTypeSet::Build({
      {&pApplicationZip, "application/zip", ".zip", "ZIP ", "SITx", nullptr},
      {&pApplicationXTar, "application/x-tar", ".tar", "TARF", "S691", nullptr},
      {&pApplicationXStuffit, "application/x-stuffit", ".sit;.SIT", "SITD", "????", nullptr},
      {&pApplicationXGzip, "application/x-gzip", ".gz;.tgz", "Gzip", "SITx", nullptr},
      {&pApplicationRar, "application/rar", ".rar", "RAR", "SITx", nullptr},
      {&pVirtualDiskimage, "virtual/diskimage", ".iso;.img", "????", "????", nullptr},
      {&pApplication7z, "application/7z", ".7z", "7z", "SITx", nullptr},
  });
}

}  // namespace FileTypeArchives
