/*
 * Sets up an NSOpenPanel for choosing a single file, limited to the extensions registered for
 * Filter if one is given, and leaves running the panel to FileDialog.
 */
#include "platform/framework/OpenDialog.h"

#include "platform/framework/AppKitTypes.h"
#include "platform/framework/FileType.h"
#include "platform/objc/Strings.h"

std::filesystem::path OpenDialog::ShowModal() {
  // Called for its effect alone: the application object has to exist before a panel is made.
  appkit::application();
  return run(objc::send<id, "openPanel">(objc::cls<"NSOpenPanel">()), "");
}

void OpenDialog::configure(id panel) const {
  objc::send<void, "setCanChooseDirectories:">(panel, appkit::no);
  objc::send<void, "setCanChooseFiles:">(panel, appkit::yes);
  objc::send<void, "setAllowsMultipleSelection:">(panel, appkit::no);
  if (!Filter.empty()) {
    id extensions = objc::send<id, "array">(objc::cls<"NSMutableArray">());
    for (const std::string& extension : FileType::RegisteredExtensions(Filter))
      objc::send<void, "addObject:">(extensions, objc::string(extension));
    objc::send<void, "setAllowedFileTypes:">(panel, extensions);
  }
}
