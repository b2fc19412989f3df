/*
 * Supplies what opening a file adds to FileDialog: the mode and extensions for the portal chooser,
 * and the NSOpenPanel set up to match, for one existing file and no folder.
 */
#include "platform/framework/gui/OpenDialog.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/files/FileType.h"
#include "platform/objc/Strings.h"

std::filesystem::path OpenDialog::ShowModal() { return show(PortalFileChooser::Mode::OpenFile, "", extensions()); }

std::vector<std::string> OpenDialog::extensions() const {
  // An empty list stands for no restriction, so an unset Filter never reaches the file type
  // lookup.
  return Filter.empty() ? std::vector<std::string>() : FileType::RegisteredExtensions(Filter);
}

id OpenDialog::newPanel() const { return objc::send<id, "init">(appkit::alloc<"NSOpenPanel">()); }

void OpenDialog::configure(id panel) const {
  objc::send<void, "setCanChooseDirectories:">(panel, appkit::no);
  objc::send<void, "setCanChooseFiles:">(panel, appkit::yes);
  objc::send<void, "setAllowsMultipleSelection:">(panel, appkit::no);
  if (!Filter.empty()) {
    id extensions = objc::send<id, "array">(objc::cls<"NSMutableArray">());
    // The local array hides the method of the same name, hence `this->`.
    for (const std::string& extension : this->extensions()) objc::send<void, "addObject:">(extensions, objc::string(extension));
    objc::send<void, "setAllowedFileTypes:">(panel, extensions);
  }
}
