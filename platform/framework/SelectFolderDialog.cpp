/*
 * Runs an NSOpenPanel through the inherited dialog, once the application object exists; configure
 * limits the choice to a single folder and no files.
 */
#include "platform/framework/SelectFolderDialog.h"

#include "platform/framework/AppKitTypes.h"

std::filesystem::path SelectFolderDialog::ShowModal() {
  appkit::application();
  return run(objc::send<id, "openPanel">(objc::cls<"NSOpenPanel">()), "");
}

void SelectFolderDialog::configure(id panel) const {
  objc::send<void, "setCanChooseDirectories:">(panel, appkit::yes);
  objc::send<void, "setCanChooseFiles:">(panel, appkit::no);
  objc::send<void, "setAllowsMultipleSelection:">(panel, appkit::no);
}
