#include "platform/framework/SaveAsDialog.h"

#include "platform/framework/AppKitTypes.h"

std::filesystem::path SaveAsDialog::ShowModal() { return show(PortalFileChooser::Mode::SaveFile, SuggestedFileName); }

id SaveAsDialog::panel() const { return objc::send<id, "savePanel">(objc::cls<"NSSavePanel">()); }
