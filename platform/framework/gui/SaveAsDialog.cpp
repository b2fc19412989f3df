/*
 * Runs the shared file dialog in save mode, starting from the suggested name, with NSSavePanel as
 * the native panel.
 */
#include "platform/framework/gui/SaveAsDialog.h"

#include "platform/framework/gui/AppKitTypes.h"

std::filesystem::path SaveAsDialog::ShowModal() { return show(PortalFileChooser::Mode::SaveFile, SuggestedFileName); }

id SaveAsDialog::newPanel() const { return objc::send<id, "init">(appkit::alloc<"NSSavePanel">()); }
