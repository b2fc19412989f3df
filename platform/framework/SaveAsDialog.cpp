#include "platform/framework/SaveAsDialog.h"

#include "platform/framework/AppKitTypes.h"

std::filesystem::path SaveAsDialog::ShowModal() {
  appkit::application();
  return run(objc::send<id, "savePanel">(objc::cls<"NSSavePanel">()), SuggestedFileName);
}
