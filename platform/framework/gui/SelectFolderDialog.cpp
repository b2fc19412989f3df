/*
 * Asks for a folder and turns down one that the document portal merely lends, explaining why in a
 * message.
 */
#include "platform/framework/gui/SelectFolderDialog.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/gui/MessageDialog.h"

std::filesystem::path SelectFolderDialog::ShowModal() {
  std::filesystem::path chosen = show(PortalFileChooser::Mode::OpenFolder, "");
  if (!PortalFileChooser::IsLentByDocumentPortal(chosen)) return chosen;
  MsgBox("The folder \"" + chosen.filename().string() + "\" cannot be used.\n\n" +
         "The desktop lends it only for a while, through its document portal (" + chosen.parent_path().string() +
         "), so it would go away. Choose a folder of the file system itself, such as one in your home folder.");
  // Callers get the same empty path as for a cancelled dialog, so they need no separate case for a
  // refusal.
  return {};
}

id SelectFolderDialog::newPanel() const { return objc::send<id, "init">(appkit::alloc<"NSOpenPanel">()); }

void SelectFolderDialog::configure(id panel) const {
  // An open panel starts out choosing files and not folders, so both switches have to be set.
  objc::send<void, "setCanChooseDirectories:">(panel, appkit::yes);
  objc::send<void, "setCanChooseFiles:">(panel, appkit::no);
  objc::send<void, "setAllowsMultipleSelection:">(panel, appkit::no);
}
