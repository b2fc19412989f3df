// Helpers that put items into a native toolbar: a control of the window, or a button with an image.
#pragma once

#include <memory>
#include <string>

class Control;

namespace Cocoa {
class NSImage;
}

namespace CocoaToolbar {
class NSToolbar;
}

namespace ToolbarExtensions {

// Hosts `control` as the item named after it, sized to the control. An empty palette label becomes the
// label, then an empty tool tip the palette label. NilObjectException for a nullptr toolbar or control.
void AddControl(const std::shared_ptr<CocoaToolbar::NSToolbar>& toolbar, const std::shared_ptr<Control>& control,
                const std::string& label, const std::string& paletteLabel, const std::string& toolTip);
// Adds a button item that takes the toolbar's handler. An empty palette label becomes the label; a blank
// tool tip is not set. NilObjectException for a nullptr toolbar or image.
void AddButton(const std::shared_ptr<CocoaToolbar::NSToolbar>& toolbar, const std::string& identifier,
               const std::shared_ptr<Cocoa::NSImage>& image, const std::string& label, const std::string& paletteLabel,
               const std::string& toolTip, bool isTemplate);

}  // namespace ToolbarExtensions
