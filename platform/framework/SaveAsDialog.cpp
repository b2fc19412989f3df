/*
 * Runs the inherited dialog in save mode with SuggestedFileName, over a newly made NSSavePanel.
 */
#include "platform/framework/SaveAsDialog.h"

#include "platform/framework/AppKitTypes.h"

std::filesystem::path SaveAsDialog::ShowModal() { return show(PortalFileChooser::Mode::SaveFile, SuggestedFileName); }

id SaveAsDialog::newPanel() const { return objc::send<id, "init">(appkit::alloc<"NSSavePanel">()); }
