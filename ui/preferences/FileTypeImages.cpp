/*
 * Defines the shared pointers for the image types and has FileTypeSet::Build fill them from one
 * table, each row carrying a UTI.
 */
#include "ui/preferences/FileTypeImages.h"

#include "platform/framework/files/FileType.h"
#include "ui/preferences/FileTypeSet.h"

namespace FileTypeImages {

std::shared_ptr<FileType> pJpeg;
std::shared_ptr<FileType> pPng;
std::shared_ptr<FileType> pImageGif;
std::shared_ptr<FileType> pImageTiff;
std::shared_ptr<FileType> pImageTbn;

void _Initialize() {
  // The .tbn row has the same Mac type and creator as the JPEG row; its name, extension and UTI
  // keep the two apart.
  FileTypeSet::Build({
      {&pJpeg, "image/jpeg", ".jfif;.jpe;.jpeg;.jpg", "JPEG", "prvw", "public.jpeg"},
      {&pPng, "image/png", ".png", "PNGf", "ogle", "public.png"},
      {&pImageGif, "image/gif", ".gif", "GIFf", "prvw", "com.compuserve.gif"},
      {&pImageTiff, "image/tiff", ".jfx;.tif;.tiff", "TIFF", "????", "public.tiff"},
      {&pImageTbn, "image/tbn", ".tbn", "JPEG", "prvw", "public.tbn"},
  });
}

}  // namespace FileTypeImages
