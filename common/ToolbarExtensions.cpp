/*
 * Builds native toolbar items and appends them to the toolbar given. Both functions check the
 * toolbar first, fill in missing texts, set the item up and add it last, so a call that throws
 * before that leaves the toolbar as it was. No state is kept between calls.
 */
#include "common/ToolbarExtensions.h"

#include "native/appkit/NSToolbar.h"
#include "native/appkit/NSToolbarButtonItem.h"
#include "native/appkit/NSToolbarCustomItem.h"
#include "native/core/ControlExtension.h"
#include "native/graphics/NSImage.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/runtime/TextFunctions.h"

namespace ToolbarExtensions {

namespace {

void requireToolbar(const std::shared_ptr<CocoaToolbar::NSToolbar>& toolbar) {
  if (toolbar == nullptr) throw NilObjectException("ToolbarExtensions: the toolbar is Nil");
}

}  // namespace

void AddControl(const std::shared_ptr<CocoaToolbar::NSToolbar>& toolbar, const std::shared_ptr<Control>& control,
                const std::string& label, const std::string& paletteLabel, const std::string& toolTip) {
  requireToolbar(toolbar);
  // The fallbacks chain: with the label "Find" and both other texts empty, the palette label
  // becomes "Find" and then so does the tool tip.
  const std::string palette = paletteLabel.empty() ? label : paletteLabel;
  const std::string tip = toolTip.empty() ? palette : toolTip;
  const Cocoa::NSRect bounds = ControlExtension::Bounds(control);
  // The inner cast drops the fraction, so a width of 120.6 gives 120.
  const auto w = static_cast<double>(static_cast<std::int64_t>(bounds.size.width));
  const auto h = static_cast<double>(static_cast<std::int64_t>(bounds.size.height));
  auto item = std::make_shared<CocoaToolbar::NSToolbarCustomItem>(control);
  item->ItemLabel(label);
  item->PaletteLabel(palette);
  item->ToolTip(tip);
  item->MaxSize({w, h});
  item->MinSize({w, h + 8});
  toolbar->AddItem(item);
}

void AddButton(const std::shared_ptr<CocoaToolbar::NSToolbar>& toolbar, const std::string& identifier,
               const std::shared_ptr<Cocoa::NSImage>& image, const std::string& label, const std::string& paletteLabel,
               const std::string& toolTip, bool isTemplate) {
  requireToolbar(toolbar);
  if (image == nullptr) throw NilObjectException("ToolbarExtensions.AddButton: the image is Nil");
  auto item = std::make_shared<CocoaToolbar::NSToolbarButtonItem>(identifier, nullptr);
  item->Image(image);
  // GNUstep's images have no template flag.
  auto shown = item->Image();
  if (shown->RespondsToSelector("setTemplate:")) shown->Template(isTemplate);
  item->ItemLabel(label);
  item->PaletteLabel(paletteLabel.empty() ? label : paletteLabel);
  // Trim only decides here: a tip of spaces is skipped, while " Open " is set with its spaces.
  // Unlike in AddControl, the palette label does not stand in.
  if (!Trim(toolTip).empty()) item->ToolTip(toolTip);
  toolbar->AddItem(item);
}

}  // namespace ToolbarExtensions
