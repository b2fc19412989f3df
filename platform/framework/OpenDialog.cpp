#include "platform/framework/OpenDialog.h"

#include "platform/framework/AppKitTypes.h"

std::filesystem::path OpenDialog::ShowModal() {
  appkit::application();
  id panel = objc::send<id, "openPanel">(objc::cls<"NSOpenPanel">());
  objc::send<void, "setCanChooseDirectories:">(panel, appkit::no);
  objc::send<void, "setCanChooseFiles:">(panel, appkit::yes);
  objc::send<void, "setAllowsMultipleSelection:">(panel, appkit::no);
  return run(panel, "");
}
