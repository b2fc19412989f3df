/*
 * Splits item names into base and extension, and hands icon and reveal requests to NSWorkspace.
 * Both name functions use the same extension rule, so they agree on where a name divides.
 */
#include "native/core/MacOSFolderItemExtension.h"

#include "native/appkit/NSWorkspace.h"
#include "native/graphics/NSImage.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/gui/Picture.h"
#include "platform/framework/runtime/TextFunctions.h"

#include <vector>

namespace MacOSFolderItemExtension {

namespace {

std::string nameOf(const std::shared_ptr<FolderItem>& item) {
  if (item == nullptr) throw NilObjectException("The folder item is Nil");
  return item->Name();
}

std::string extensionOf(const std::string& name) {
  const std::vector<std::string> fields = Split(name, ".");
  // "notes" gives one field and ".profile" two with a leading dot, so neither has an extension;
  // ".a.txt" gives three and yields "txt".
  if (fields.size() < 2 || (fields.size() == 2 && name.starts_with("."))) return "";
  const std::string& last = fields.back();
  // In "Mr. Smith" the last field is " Smith", whose blank marks it as part of the name.
  return InStrB(last, " ") > 0 ? "" : last;
}

}  // namespace

std::string Extension(const std::shared_ptr<FolderItem>& item) { return extensionOf(nameOf(item)); }

std::string NameNoExtension(const std::shared_ptr<FolderItem>& item) {
  const std::string name = nameOf(item);
  const std::string extension = extensionOf(name);
  // The extra 1 removes the dot: "photo.tar.gz" keeps 12 - 2 - 1 = 9 characters, "photo.tar". A
  // name ending in a dot is returned whole.
  return extension.empty() ? name : Left(name, Len(name) - Len(extension) - 1);
}

std::shared_ptr<Picture> Icon(const std::shared_ptr<FolderItem>& item, int size) {
  auto image = Cocoa::NSWorkspace::IconForFile(item);
  if (image == nullptr || image->Id() == nullptr) return nullptr;
  image->Size(Cocoa::NSMakeSize(size, size));
  return image->MakePicture();
}

void RevealInFinder(const std::shared_ptr<FolderItem>& item) { Cocoa::NSWorkspace::SelectFile(item); }

}  // namespace MacOSFolderItemExtension
