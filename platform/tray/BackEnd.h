// What shows the status items: the status item tells its back end when its picture, tool tip or menu
// changes; the back end reads the item's current values and, when the user chooses a menu item,
// calls `choose`.
#pragma once

#include "platform/objc/Message.h"

namespace tray {

class BackEnd {
 public:
  virtual ~BackEnd() = default;

  virtual void added(id item) = 0;
  virtual void imageChanged(id item) = 0;
  virtual void toolTipChanged(id item) = 0;
  // Also sent when the same menu is set again: what is shown is read anew.
  virtual void menuChanged(id item) = 0;
  // Shows `menu` (not necessarily the item's own) at the item.
  virtual void popUp(id item, id menu) = 0;
  // The item leaves the bar; nothing of it is shown or chosen afterwards.
  virtual void removed(id item) = 0;
  // Whether the items show where the user reaches them now.
  virtual bool showsItems() const = 0;

  // Whether `image` is marked as a template (black and alpha, to be recoloured).
  static bool isTemplate(id image);

 protected:
  // Sends the menu item's action to its target through NSApp, on the main thread, for an enabled item
  // that heads no submenu. Answers whether the action was sent.
  static bool choose(id menuItem);
};

}  // namespace tray
