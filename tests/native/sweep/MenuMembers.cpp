// Written by tests/native/sweep/generate-members addMenuMembers Cocoa: every public member of the classes.
#include "tests/native/sweep/Sweep.h"

// Deprecated members are swept too.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

#include "tests/native/sweep/MenuImageInputs.h"
#include "native/appkit/NSStatusBar.h"
#include "native/appkit/NSStatusItem.h"
#include "native/appkit/NSMenu.h"
#include "native/appkit/NSMenuItem.h"
#include "native/appkit/NSSearchField.h"

// Each row pairs a member's name with a lambda that captures nothing and makes one call. The
// lambda's parameter types choose the inputs, through inputs<T>() in Inputs.h, so changing a type
// here changes what the member is tried with. Results are cast to void because a row does not
// examine them, and the cast also fits members that return nothing. The using directive is needed
// by parameter types written without their namespace, such as NSMenu and NSImage.
void addMenuMembers(sweep::Table& table) {
  using namespace Cocoa;
  {
    // The reference matters: of() returns the table's own set of rows, and a plain auto would add
    // the rows below to a copy. Each class has its own block, so the name c can be used again with
    // another row type.
    auto& c = table.of<Cocoa::NSStatusBar>("NSStatusBar", {"NSObject"});
    // The object is a named local, so both its constructor and its destructor run within the row,
    // for each reference and flag it is given.
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSStatusBar made{a0, a1}; });
    // A function row is for a static member: its lambda has no self, so it needs no receiver.
    c.function("SystemStatusBar", []() { (void)Cocoa::NSStatusBar::SystemStatusBar(); });
    // The length is tried as 1, 0, NaN, infinity and minus infinity. For the handler the general
    // inputs<T>() has only a default value, an empty std::function, which throws
    // std::bad_function_call if it is invoked.
    c.method("CreateStatusItem", [](Cocoa::NSStatusBar& self, double a0, std::function<void (const std::shared_ptr<Cocoa::NSMenuItem> &)> a1) { (void)self.CreateStatusItem(a0, a1); });
    c.method("IsVertical", [](const Cocoa::NSStatusBar& self) { (void)self.IsVertical(); });
    // The sample item is created on the bar that SystemStatusBar() returns, which is also where
    // the sample receiver comes from, so the ordinary case removes an item from its own bar.
    c.method("RemoveStatusItem", [](Cocoa::NSStatusBar& self, const std::shared_ptr<NSStatusItem> & a0) { (void)self.RemoveStatusItem(a0); });
    c.method("Thickness", [](const Cocoa::NSStatusBar& self) { (void)self.Thickness(); });
  }
  {
    auto& c = table.of<Cocoa::NSStatusItem>("NSStatusItem", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSStatusItem made{a0, a1}; });
    // struct objc_object * is the type that id names, so the argument takes its inputs from
    // references() and not from the branch for plain pointers.
    c.function("Make", [](struct objc_object * a0, std::function<void (const std::shared_ptr<Cocoa::NSMenuItem> &)> a1, bool a2) { (void)Cocoa::NSStatusItem::Make(a0, a1, a2); });
    // The rectangle is taken by value from rectangles(), whose inputs include NaN, infinite and
    // negative parts.
    c.method("DrawStatusBarBackground", [](Cocoa::NSStatusItem& self, Cocoa::NSRect a0, bool a1) { (void)self.DrawStatusBarBackground(a0, a1); });
    c.method("PopUpStatusItemMenu", [](Cocoa::NSStatusItem& self, const std::shared_ptr<NSMenu> & a0) { (void)self.PopUpStatusItemMenu(a0); });
    // With a 64-bit long the inputs are 1, 0, 3, the largest, -1, the smallest, 2^32, NSNotFound
    // and 2^63. For this signed type two of them repeat earlier ones: NSNotFound is the largest
    // value, and 2^63 converts to the smallest.
    c.method("SendActionOn", [](Cocoa::NSStatusItem& self, long a0) { (void)self.SendActionOn(a0); });
    c.method("StatusBar", [](const Cocoa::NSStatusItem& self) { (void)self.StatusBar(); });
    // A property has two rows under one name. The const self with no argument selects the getter,
    // and the row with an argument selects the setter, so each overload needs its own row.
    c.method("Action", [](const Cocoa::NSStatusItem& self) { (void)self.Action(); });
    // A selector is an ordinary pointer type to inputs<T>(). While struct objc_selector is only
    // declared and not defined, sizeof on it is not valid, and the null selector is then the
    // single input.
    c.method("Action", [](Cocoa::NSStatusItem& self, const struct objc_selector * a0) { (void)self.Action(a0); });
    c.method("AlternateImage", [](const Cocoa::NSStatusItem& self) { (void)self.AlternateImage(); });
    c.method("AlternateImage", [](Cocoa::NSStatusItem& self, const std::shared_ptr<NSImage> & a0) { (void)self.AlternateImage(a0); });
    c.method("ActionHandler", [](const Cocoa::NSStatusItem& self) { (void)self.ActionHandler(); });
    c.method("ActionHandler", [](Cocoa::NSStatusItem& self, std::function<void (const std::shared_ptr<Cocoa::NSMenuItem> &)> a0) { (void)self.ActionHandler(a0); });
    c.method("AttributedTitle", [](const Cocoa::NSStatusItem& self) { (void)self.AttributedTitle(); });
    // Attributed titles are tried with the sample "abc" and with a null shared_ptr, which
    // objects<X>() puts last for every class.
    c.method("AttributedTitle", [](Cocoa::NSStatusItem& self, const std::shared_ptr<NSAttributedString> & a0) { (void)self.AttributedTitle(a0); });
    c.method("DoubleAction", [](const Cocoa::NSStatusItem& self) { (void)self.DoubleAction(); });
    c.method("DoubleAction", [](Cocoa::NSStatusItem& self, const struct objc_selector * a0) { (void)self.DoubleAction(a0); });
    c.method("Enabled", [](const Cocoa::NSStatusItem& self) { (void)self.Enabled(); });
    c.method("Enabled", [](Cocoa::NSStatusItem& self, bool a0) { (void)self.Enabled(a0); });
    c.method("HighlightMode", [](const Cocoa::NSStatusItem& self) { (void)self.HighlightMode(); });
    c.method("HighlightMode", [](Cocoa::NSStatusItem& self, bool a0) { (void)self.HighlightMode(a0); });
    // This member has a row with an argument only, as no call without one is made here.
    c.method("NeedsAttention", [](Cocoa::NSStatusItem& self, bool a0) { (void)self.NeedsAttention(a0); });
    c.method("Image", [](const Cocoa::NSStatusItem& self) { (void)self.Image(); });
    c.method("Image", [](Cocoa::NSStatusItem& self, const std::shared_ptr<NSImage> & a0) { (void)self.Image(a0); });
    c.method("Length", [](const Cocoa::NSStatusItem& self) { (void)self.Length(); });
    c.method("Length", [](Cocoa::NSStatusItem& self, double a0) { (void)self.Length(a0); });
    c.method("Menu", [](const Cocoa::NSStatusItem& self) { (void)self.Menu(); });
    c.method("Menu", [](Cocoa::NSStatusItem& self, const std::shared_ptr<NSMenu> & a0) { (void)self.Menu(a0); });
    c.method("Target", [](const Cocoa::NSStatusItem& self) { (void)self.Target(); });
    // AppKit does not retain a target, so the status item may hold a reference that nothing else
    // keeps alive. This is the kind of input for which keep() holds an object until the process
    // ends.
    c.method("Target", [](Cocoa::NSStatusItem& self, struct objc_object * a0) { (void)self.Target(a0); });
    c.method("Title", [](const Cocoa::NSStatusItem& self) { (void)self.Title(); });
    c.method("Title", [](Cocoa::NSStatusItem& self, const std::string & a0) { (void)self.Title(a0); });
    c.method("ToolTip", [](const Cocoa::NSStatusItem& self) { (void)self.ToolTip(); });
    c.method("ToolTip", [](Cocoa::NSStatusItem& self, const std::string & a0) { (void)self.ToolTip(a0); });
    c.method("View", [](const Cocoa::NSStatusItem& self) { (void)self.View(); });
    // The view arrives in a wrapper here, the sample being 10 x 10, whereas the View row of
    // NSMenuItem takes a bare reference.
    c.method("View", [](Cocoa::NSStatusItem& self, const std::shared_ptr<NSView> & a0) { (void)self.View(a0); });
    c.method("TargetObject", [](const Cocoa::NSStatusItem& self) { (void)self.TargetObject(); });
  }
  {
    // The receivers are those of objects<C>() without its last entry, the null pointer, because a
    // method needs an object to be called on. That leaves the sample menu with "a", "b" and "c",
    // any further states, and a wrapper around nil, which this class allows since it can be built
    // from a reference and a flag.
    auto& c = table.of<Cocoa::NSMenu>("NSMenu", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSMenu made{a0, a1}; });
    c.function("Make", []() { (void)Cocoa::NSMenu::Make(); });
    c.function("Make", [](const std::string & a0) { (void)Cocoa::NSMenu::Make(a0); });
    // The leading :: means the framework's MenuItem, not the Cocoa wrapper. Its sample has three
    // children, so the conversion meets an item with contents and not just a bare title.
    c.function("Make", [](const std::shared_ptr< ::MenuItem> & a0) { (void)Cocoa::NSMenu::Make(a0); });
    c.function("MenuBarVisible", []() { (void)Cocoa::NSMenu::MenuBarVisible(); });
    // Visibility of the menu bar belongs to the application and not to a receiver, so what this
    // call sets can still be in force for later calls in the same process.
    c.function("MenuBarVisible", [](bool a0) { (void)Cocoa::NSMenu::MenuBarVisible(a0); });
    // The sample item is new and belongs to no menu, as AppKit requires of an item being added;
    // one that is already in a menu raises an exception.
    c.method("Append", [](Cocoa::NSMenu& self, const std::shared_ptr<NSMenuItem> & a0) { (void)self.Append(a0); });
    c.method("Append", [](Cocoa::NSMenu& self, const std::string & a0, const std::string & a1, const std::string & a2) { (void)self.Append(a0, a1, a2); });
    c.method("CancelTracking", [](Cocoa::NSMenu& self) { (void)self.CancelTracking(); });
    c.method("CancelTrackingWithoutAnimation", [](Cocoa::NSMenu& self) { (void)self.CancelTrackingWithoutAnimation(); });
    c.method("HighlightedItem", [](const Cocoa::NSMenu& self) { (void)self.HighlightedItem(); });
    // The argument is made separately from the receiver. Its title "a" matches the first item's,
    // but it is a different object, so even the ordinary input is an item the menu does not hold.
    c.method("IndexOf", [](const Cocoa::NSMenu& self, const std::shared_ptr<NSMenuItem> & a0) { (void)self.IndexOf(a0); });
    c.method("IndexOfItemWithRepresentedObject", [](const Cocoa::NSMenu& self, struct objc_object * a0) { (void)self.IndexOfItemWithRepresentedObject(a0); });
    c.method("IndexOfItemWithSubmenu", [](const Cocoa::NSMenu& self, const std::shared_ptr<NSMenu> & a0) { (void)self.IndexOfItemWithSubmenu(a0); });
    c.method("IndexOfItemWithTag", [](const Cocoa::NSMenu& self, long a0) { (void)self.IndexOfItemWithTag(a0); });
    // The target is a bare reference, while the selector is given by name as a string, so its
    // inputs come from texts() and include more than valid selector names.
    c.method("IndexOfItemWithTarget", [](const Cocoa::NSMenu& self, struct objc_object * a0, const std::string & a1) { (void)self.IndexOfItemWithTarget(a0, a1); });
    c.method("IndexOfItemWithTitle", [](const Cocoa::NSMenu& self, const std::string & a0) { (void)self.IndexOfItemWithTitle(a0); });
    // AppKit accepts an index equal to the number of items and then appends. For the sample menu
    // the input 3 is therefore a valid position here, although the same number is out of range for
    // Item.
    c.method("Insert", [](Cocoa::NSMenu& self, const std::shared_ptr<NSMenuItem> & a0, long a1) { (void)self.Insert(a0, a1); });
    c.method("Insert", [](Cocoa::NSMenu& self, const std::string & a0, long a1, const std::string & a2, const std::string & a3) { (void)self.Insert(a0, a1, a2, a3); });
    // For the three sample items, 0 and 1 find an item, and 3 is the first index past the end. The
    // input 2^32 is useful for finding a narrowed index: cut to 32 bits it becomes 0, which would
    // wrongly find the first item.
    c.method("Item", [](const Cocoa::NSMenu& self, long a0) { (void)self.Item(a0); });
    c.method("Items", [](const Cocoa::NSMenu& self) { (void)self.Items(); });
    c.method("ItemWithTag", [](const Cocoa::NSMenu& self, long a0) { (void)self.ItemWithTag(a0); });
    c.method("ItemWithTitle", [](const Cocoa::NSMenu& self, const std::string & a0) { (void)self.ItemWithTitle(a0); });
    // The sample items have the action "copy:" and are given no target, so in AppKit a valid index
    // sends the action along the responder chain.
    c.method("PerformActionForItemAtIndex", [](Cocoa::NSMenu& self, long a0) { (void)self.PerformActionForItemAtIndex(a0); });
    // The ordinary event is a key-down of "a", created without a window.
    c.method("PerformKeyEquivalent", [](Cocoa::NSMenu& self, const std::shared_ptr<NSEvent> & a0) { (void)self.PerformKeyEquivalent(a0); });
    // The item to position is a new one and not part of the receiver, and the point can have NaN
    // or infinite coordinates. The view is a bare reference, so it takes the general references()
    // and not the sample NSView.
    c.method("PopUpMenuPositioningItem", [](Cocoa::NSMenu& self, const std::shared_ptr<NSMenuItem> & a0, Cocoa::NSPoint a1, struct objc_object * a2) { (void)self.PopUpMenuPositioningItem(a0, a1, a2); });
    c.method("Remove", [](Cocoa::NSMenu& self, long a0) { (void)self.Remove(a0); });
    // The two Remove rows differ only in the argument type, which selects the overload: a number
    // removes by index, and a wrapper removes by item. As with IndexOf, the sample item is not in
    // the menu.
    c.method("Remove", [](Cocoa::NSMenu& self, const std::shared_ptr<NSMenuItem> & a0) { (void)self.Remove(a0); });
    c.method("RemoveAll", [](Cocoa::NSMenu& self) { (void)self.RemoveAll(); });
    c.method("SetAutoEnable", [](Cocoa::NSMenu& self, bool a0) { (void)self.SetAutoEnable(a0); });
    // Menu and item are both made for the call, so the ordinary item does not belong to the
    // receiver on which the submenu is set.
    c.method("SetSubmenu", [](Cocoa::NSMenu& self, const std::shared_ptr<NSMenu> & a0, const std::shared_ptr<NSMenuItem> & a1) { (void)self.SetSubmenu(a0, a1); });
    c.method("Size", [](const Cocoa::NSMenu& self) { (void)self.Size(); });
    c.method("Supermenu", [](const Cocoa::NSMenu& self) { (void)self.Supermenu(); });
    // Each request for a sample makes another menu, so the argument is a different menu from the
    // receiver and a menu is not made its own parent by this row.
    c.method("Supermenu", [](Cocoa::NSMenu& self, const std::shared_ptr<NSMenu> & a0) { (void)self.Supermenu(a0); });
    c.method("Update", [](Cocoa::NSMenu& self) { (void)self.Update(); });
    c.method("AllowsContextMenuPlugIns", [](const Cocoa::NSMenu& self) { (void)self.AllowsContextMenuPlugIns(); });
    c.method("AllowsContextMenuPlugIns", [](Cocoa::NSMenu& self, bool a0) { (void)self.AllowsContextMenuPlugIns(a0); });
    c.method("AutoenablesItems", [](const Cocoa::NSMenu& self) { (void)self.AutoenablesItems(); });
    c.method("AutoenablesItems", [](Cocoa::NSMenu& self, bool a0) { (void)self.AutoenablesItems(a0); });
    c.method("Count", [](const Cocoa::NSMenu& self) { (void)self.Count(); });
    c.method("Font", [](const Cocoa::NSMenu& self) { (void)self.Font(); });
    c.method("Font", [](Cocoa::NSMenu& self, const std::shared_ptr<NSFont> & a0) { (void)self.Font(a0); });
    c.method("IsTornOff", [](const Cocoa::NSMenu& self) { (void)self.IsTornOff(); });
    c.method("MenuBarHeight", [](const Cocoa::NSMenu& self) { (void)self.MenuBarHeight(); });
    c.method("MenuDelegate", [](const Cocoa::NSMenu& self) { (void)self.MenuDelegate(); });
    c.method("MenuDelegate", [](Cocoa::NSMenu& self, struct objc_object * a0) { (void)self.MenuDelegate(a0); });
    c.method("MinimumWidth", [](const Cocoa::NSMenu& self) { (void)self.MinimumWidth(); });
    // The width takes the floating-point inputs, so NaN and both infinities reach the setter, but
    // no finite negative width does.
    c.method("MinimumWidth", [](Cocoa::NSMenu& self, double a0) { (void)self.MinimumWidth(a0); });
    c.method("ShowsStateColumn", [](const Cocoa::NSMenu& self) { (void)self.ShowsStateColumn(); });
    c.method("ShowsStateColumn", [](Cocoa::NSMenu& self, bool a0) { (void)self.ShowsStateColumn(a0); });
    c.method("Title", [](const Cocoa::NSMenu& self) { (void)self.Title(); });
    c.method("Title", [](Cocoa::NSMenu& self, const std::string & a0) { (void)self.Title(a0); });
  }
  {
    auto& c = table.of<Cocoa::NSMenuItem>("NSMenuItem", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSMenuItem made{a0, a1}; });
    // The two Make overloads are told apart by their arguments: three strings here, and a string
    // with a number in the next row.
    c.function("Make", [](const std::string & a0, const std::string & a1, const std::string & a2) { (void)Cocoa::NSMenuItem::Make(a0, a1, a2); });
    c.function("Make", [](const std::string & a0, long a1) { (void)Cocoa::NSMenuItem::Make(a0, a1); });
    c.function("CreateSeparatorItem", []() { (void)Cocoa::NSMenuItem::CreateSeparatorItem(); });
    // As in NSMenu::Make, the input is a framework item with children, or null.
    c.function("CreateFromMenuItem", [](const std::shared_ptr< ::MenuItem> & a0) { (void)Cocoa::NSMenuItem::CreateFromMenuItem(a0); });
    c.method("IsHiddenOrHasHiddenAncestor", [](const Cocoa::NSMenuItem& self) { (void)self.IsHiddenOrHasHiddenAncestor(); });
    // The sample item is in no menu, so ParentItem, Menu and the check for hidden ancestors are
    // tried on an item with nothing above it.
    c.method("ParentItem", [](const Cocoa::NSMenuItem& self) { (void)self.ParentItem(); });
    c.method("SetAction", [](Cocoa::NSMenuItem& self, const std::string & a0) { (void)self.SetAction(a0); });
    c.method("SetTarget", [](Cocoa::NSMenuItem& self, struct objc_object * a0) { (void)self.SetTarget(a0); });
    c.method("Action", [](const Cocoa::NSMenuItem& self) { (void)self.Action(); });
    // Unlike NSStatusItem, whose action is a selector pointer, a menu item takes its action as a
    // string, so it is tried with all of texts().
    c.method("Action", [](Cocoa::NSMenuItem& self, const std::string & a0) { (void)self.Action(a0); });
    c.method("Alternate", [](const Cocoa::NSMenuItem& self) { (void)self.Alternate(); });
    c.method("Alternate", [](Cocoa::NSMenuItem& self, bool a0) { (void)self.Alternate(a0); });
    c.method("Enabled", [](const Cocoa::NSMenuItem& self) { (void)self.Enabled(); });
    c.method("Enabled", [](Cocoa::NSMenuItem& self, bool a0) { (void)self.Enabled(a0); });
    c.method("HasSubmenu", [](const Cocoa::NSMenuItem& self) { (void)self.HasSubmenu(); });
    c.method("Hidden", [](const Cocoa::NSMenuItem& self) { (void)self.Hidden(); });
    c.method("Hidden", [](Cocoa::NSMenuItem& self, bool a0) { (void)self.Hidden(a0); });
    c.method("Highlighted", [](const Cocoa::NSMenuItem& self) { (void)self.Highlighted(); });
    c.method("Image", [](const Cocoa::NSMenuItem& self) { (void)self.Image(); });
    c.method("Image", [](Cocoa::NSMenuItem& self, const std::shared_ptr<NSImage> & a0) { (void)self.Image(a0); });
    c.method("IndentationLevel", [](const Cocoa::NSMenuItem& self) { (void)self.IndentationLevel(); });
    c.method("IndentationLevel", [](Cocoa::NSMenuItem& self, long a0) { (void)self.IndentationLevel(a0); });
    c.method("KeyEquivalent", [](const Cocoa::NSMenuItem& self) { (void)self.KeyEquivalent(); });
    c.method("KeyEquivalent", [](Cocoa::NSMenuItem& self, const std::string & a0) { (void)self.KeyEquivalent(a0); });
    c.method("KeyEquivalentModifierMask", [](const Cocoa::NSMenuItem& self) { (void)self.KeyEquivalentModifierMask(); });
    // The mask is unsigned, so the inputs -1 and the smallest value are left out. On a 64-bit long
    // the remaining seven are 1, 0, 3, the largest, 2^32, NSNotFound and 2^63, all different here,
    // unlike for the signed type.
    c.method("KeyEquivalentModifierMask", [](Cocoa::NSMenuItem& self, unsigned long a0) { (void)self.KeyEquivalentModifierMask(a0); });
    c.method("Menu", [](const Cocoa::NSMenuItem& self) { (void)self.Menu(); });
    c.method("MixedStateImage", [](const Cocoa::NSMenuItem& self) { (void)self.MixedStateImage(); });
    c.method("MixedStateImage", [](Cocoa::NSMenuItem& self, const std::shared_ptr<NSImage> & a0) { (void)self.MixedStateImage(a0); });
    c.method("OffStateImage", [](const Cocoa::NSMenuItem& self) { (void)self.OffStateImage(); });
    c.method("OffStateImage", [](Cocoa::NSMenuItem& self, const std::shared_ptr<NSImage> & a0) { (void)self.OffStateImage(a0); });
    c.method("OnStateImage", [](const Cocoa::NSMenuItem& self) { (void)self.OnStateImage(); });
    c.method("OnStateImage", [](Cocoa::NSMenuItem& self, const std::shared_ptr<NSImage> & a0) { (void)self.OnStateImage(a0); });
    c.method("RepresentedObject", [](const Cocoa::NSMenuItem& self) { (void)self.RepresentedObject(); });
    c.method("RepresentedObject", [](Cocoa::NSMenuItem& self, struct objc_object * a0) { (void)self.RepresentedObject(a0); });
    c.method("Separator", [](const Cocoa::NSMenuItem& self) { (void)self.Separator(); });
    c.method("State", [](const Cocoa::NSMenuItem& self) { (void)self.State(); });
    // An enum argument takes the numbers of its underlying type, converted to the enum. The setter
    // is therefore also given values, such as the largest number, that need not belong to an
    // enumerator.
    c.method("State", [](Cocoa::NSMenuItem& self, Cocoa::NSMenuItem::NSCellStateValue a0) { (void)self.State(a0); });
    c.method("Submenu", [](const Cocoa::NSMenuItem& self) { (void)self.Submenu(); });
    // The submenu is a new menu that no other item owns, which matters because in AppKit a menu
    // can be the submenu of only one item at a time.
    c.method("Submenu", [](Cocoa::NSMenuItem& self, const std::shared_ptr<NSMenu> & a0) { (void)self.Submenu(a0); });
    c.method("Tag", [](const Cocoa::NSMenuItem& self) { (void)self.Tag(); });
    c.method("Tag", [](Cocoa::NSMenuItem& self, long a0) { (void)self.Tag(a0); });
    c.method("Target", [](const Cocoa::NSMenuItem& self) { (void)self.Target(); });
    // Menu items do not retain their target either, so the lifetime rule for the status item's
    // Target applies here as well.
    c.method("Target", [](Cocoa::NSMenuItem& self, struct objc_object * a0) { (void)self.Target(a0); });
    c.method("Title", [](const Cocoa::NSMenuItem& self) { (void)self.Title(); });
    c.method("Title", [](Cocoa::NSMenuItem& self, const std::string & a0) { (void)self.Title(a0); });
    c.method("ToolTip", [](const Cocoa::NSMenuItem& self) { (void)self.ToolTip(); });
    c.method("ToolTip", [](Cocoa::NSMenuItem& self, const std::string & a0) { (void)self.ToolTip(a0); });
    c.method("View", [](const Cocoa::NSMenuItem& self) { (void)self.View(); });
    c.method("View", [](Cocoa::NSMenuItem& self, struct objc_object * a0) { (void)self.View(a0); });
  }
  {
    // The base named here is NSControl and not NSObject, and no block in this function adds rows
    // for it. There is also no constructor row; the receiver is a field that its sample has placed
    // in a shown window.
    auto& c = table.of<Cocoa::NSSearchField>("NSSearchField", {"NSControl"});
    c.method("typeName", [](const Cocoa::NSSearchField& self) { (void)self.typeName(); });
    c.method("FocusRing", [](const Cocoa::NSSearchField& self) { (void)self.FocusRing(); });
    c.method("FocusRing", [](Cocoa::NSSearchField& self, bool a0) { (void)self.FocusRing(a0); });
    c.method("MaxRecentSearches", [](const Cocoa::NSSearchField& self) { (void)self.MaxRecentSearches(); });
    // The limit is tried with the signed integers, so zero, negative and very large numbers of
    // searches reach the setter.
    c.method("MaxRecentSearches", [](Cocoa::NSSearchField& self, long a0) { (void)self.MaxRecentSearches(a0); });
    c.method("PlaceholderText", [](const Cocoa::NSSearchField& self) { (void)self.PlaceholderText(); });
    c.method("PlaceholderText", [](Cocoa::NSSearchField& self, const std::string & a0) { (void)self.PlaceholderText(a0); });
    c.method("SendSearchStringImmediately", [](const Cocoa::NSSearchField& self) { (void)self.SendSearchStringImmediately(); });
    c.method("SendSearchStringImmediately", [](Cocoa::NSSearchField& self, bool a0) { (void)self.SendSearchStringImmediately(a0); });
    c.method("SendWholeSearchString", [](const Cocoa::NSSearchField& self) { (void)self.SendWholeSearchString(); });
    c.method("SendWholeSearchString", [](Cocoa::NSSearchField& self, bool a0) { (void)self.SendWholeSearchString(a0); });
    c.method("ShowMenu", [](const Cocoa::NSSearchField& self) { (void)self.ShowMenu(); });
    c.method("ShowMenu", [](Cocoa::NSSearchField& self, bool a0) { (void)self.ShowMenu(a0); });
    // The event methods are called directly and not by the framework. The sample's window has been
    // shown by then, so Event_Open runs on a field that is already in place.
    c.method("Event_Open", [](Cocoa::NSSearchField& self) { (void)self.Event_Open(); });
    // This calls the handler alone; the window stays shown, so what follows in the process can
    // meet a field that was told it closed while still on screen.
    c.method("Event_Close", [](Cocoa::NSSearchField& self) { (void)self.Event_Close(); });
    c.method("Event_GotFocus", [](Cocoa::NSSearchField& self) { (void)self.Event_GotFocus(); });
    c.method("Event_NSClassName", [](const Cocoa::NSSearchField& self) { (void)self.Event_NSClassName(); });
    // Focus needs a window, which is one reason the sample field is put into one and shown before
    // it is returned.
    c.method("SetFocus", [](Cocoa::NSSearchField& self) { (void)self.SetFocus(); });
    c.method("AddMenuItem", [](Cocoa::NSSearchField& self, const std::string & a0) { (void)self.AddMenuItem(a0); });
    c.method("AddMenuSeparator", [](Cocoa::NSSearchField& self) { (void)self.AddMenuSeparator(); });
    c.method("RecentsAutosaveName", [](const Cocoa::NSSearchField& self) { (void)self.RecentsAutosaveName(); });
    c.method("RecentsAutosaveName", [](Cocoa::NSSearchField& self, const std::string & a0) { (void)self.RecentsAutosaveName(a0); });
    c.method("RecentSearches", [](const Cocoa::NSSearchField& self) { (void)self.RecentSearches(); });
    // The lists are built from texts(): one with the first text, an empty one, and one for each
    // other text placed after the first. Four texts would therefore give five lists, with lengths
    // of 1, 0, 2, 2 and 2.
    c.method("RecentSearches", [](Cocoa::NSSearchField& self, const std::vector<std::string> & a0) { (void)self.RecentSearches(a0); });
    // The sample field is new for the call and no text is set on it, so the search runs on a field
    // as it was constructed.
    c.method("Search", [](Cocoa::NSSearchField& self) { (void)self.Search(); });
    c.method("SelectAll", [](Cocoa::NSSearchField& self) { (void)self.SelectAll(); });
    c.method("ShowRecentSearches", [](const Cocoa::NSSearchField& self) { (void)self.ShowRecentSearches(); });
    c.method("ShowRecentSearches", [](Cocoa::NSSearchField& self, bool a0) { (void)self.ShowRecentSearches(a0); });
  }
}
