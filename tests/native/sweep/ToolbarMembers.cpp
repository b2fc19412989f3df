// Written by tests/native/sweep/generate-members addToolbarMembers CocoaToolbar: every public member of the classes.
#include "tests/native/sweep/Sweep.h"

// Deprecated members are swept too.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

#include "tests/native/sweep/MenuImageInputs.h"
#include "native/appkit/NSToolbar.h"
#include "native/appkit/NSToolbarItem.h"
#include "native/appkit/NSToolbarButtonItem.h"
#include "native/appkit/NSToolbarCustomItem.h"

// Registers the toolbar, its items and the action handler interface with the sweep table, so that
// their members can be run later with supplied samples. The classes fit together through shared
// types: a toolbar accepts items as NSToolbarItemInterface, and the button and custom items name
// both that interface and NSToolbarItem as bases. Handlers enter as std::function values, either
// at construction or through ActionHandler. Only the CocoaToolbar namespace is opened here, which
// is why types such as NSMenuItem and NSImage keep their Cocoa prefix.
void addToolbarMembers(sweep::Table& table) {
  using namespace CocoaToolbar;
  {
    auto& c = table.of<CocoaToolbar::NSToolbar>("NSToolbar", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { CocoaToolbar::NSToolbar made{a0, a1}; });
    // The handler's first parameter, std::basic_string<char>, is the same type as std::string. The
    // handler is taken by value, so the lambda owns its own copy while the toolbar is built. An
    // empty std::function is a legal argument and throws std::bad_function_call only if something
    // invokes it. The toolbar is destroyed when the lambda returns.
    c.constructor("Constructor", [](const std::string & a0, std::function<void (const std::basic_string<char> &, const std::shared_ptr<Cocoa::NSMenuItem> &)> a1) { CocoaToolbar::NSToolbar made{a0, a1}; });
    // The item is passed through the interface, not as NSToolbarItem. A plain NSToolbarItem is
    // listed below without that interface, so a sample for this argument has to be a type that has
    // it, such as a button or custom item.
    c.method("AddItem", [](CocoaToolbar::NSToolbar& self, const std::shared_ptr<NSToolbarItemInterface> & a0) { (void)self.AddItem(a0); });
    c.method("AllowedItems", [](const CocoaToolbar::NSToolbar& self) { (void)self.AllowedItems(); });
    // The three identifier lists have identical parameter types, so only the member name keeps
    // allowed, default and selectable items apart. An empty vector is a valid argument and differs
    // from not calling the writer at all.
    c.method("AllowedItems", [](CocoaToolbar::NSToolbar& self, const std::vector<std::string> & a0) { (void)self.AllowedItems(a0); });
    c.method("DefaultItems", [](const CocoaToolbar::NSToolbar& self) { (void)self.DefaultItems(); });
    c.method("DefaultItems", [](CocoaToolbar::NSToolbar& self, const std::vector<std::string> & a0) { (void)self.DefaultItems(a0); });
    c.method("SelectableItems", [](const CocoaToolbar::NSToolbar& self) { (void)self.SelectableItems(); });
    c.method("SelectableItems", [](CocoaToolbar::NSToolbar& self, const std::vector<std::string> & a0) { (void)self.SelectableItems(a0); });
    c.method("Items", [](const CocoaToolbar::NSToolbar& self) { (void)self.Items(); });
    c.method("VisibleItems", [](const CocoaToolbar::NSToolbar& self) { (void)self.VisibleItems(); });
    c.method("IsOverflowed", [](const CocoaToolbar::NSToolbar& self) { (void)self.IsOverflowed(); });
    c.method("Identifier", [](const CocoaToolbar::NSToolbar& self) { (void)self.Identifier(); });
    // Insertion names an identifier, while removal below names only a position. For a toolbar with
    // three items, AppKit accepts insertion at 0 to 3 and removal at 0 to 2; an empty toolbar has
    // nothing valid to remove.
    c.method("InsertItemWithItemIdentifierAtIndex", [](CocoaToolbar::NSToolbar& self, const std::string & a0, long a1) { (void)self.InsertItemWithItemIdentifierAtIndex(a0, a1); });
    c.method("RemoveItemAtIndex", [](CocoaToolbar::NSToolbar& self, long a0) { (void)self.RemoveItemAtIndex(a0); });
    // The label starts with a small letter because the member does, and C++ names are
    // case-sensitive. AppKit shows the palette on screen and leaves it open, so running this can
    // affect what CustomizationPaletteIsRunning reports afterwards.
    c.method("runCustomizationPalette", [](CocoaToolbar::NSToolbar& self) { (void)self.runCustomizationPalette(); });
    c.method("CustomizationPaletteIsRunning", [](const CocoaToolbar::NSToolbar& self) { (void)self.CustomizationPaletteIsRunning(); });
    c.method("ValidateVisibleItems", [](CocoaToolbar::NSToolbar& self) { (void)self.ValidateVisibleItems(); });
    c.method("ConfigurationDictionary", [](const CocoaToolbar::NSToolbar& self) { (void)self.ConfigurationDictionary(); });
    // Reader and writer have different names here, unlike the overload pairs around them. The
    // dictionary given by ConfigurationDictionary has the type this call takes, so the two can be
    // used to save and restore a configuration.
    c.method("SetConfigurationFromDictionary", [](CocoaToolbar::NSToolbar& self, const std::shared_ptr<Cocoa::NSDictionary> & a0) { (void)self.SetConfigurationFromDictionary(a0); });
    c.method("AllowsUserCustomization", [](const CocoaToolbar::NSToolbar& self) { (void)self.AllowsUserCustomization(); });
    c.method("AllowsUserCustomization", [](CocoaToolbar::NSToolbar& self, bool a0) { (void)self.AllowsUserCustomization(a0); });
    c.method("AutosavesConfiguration", [](const CocoaToolbar::NSToolbar& self) { (void)self.AutosavesConfiguration(); });
    c.method("AutosavesConfiguration", [](CocoaToolbar::NSToolbar& self, bool a0) { (void)self.AutosavesConfiguration(a0); });
    c.method("DisplayMode", [](const CocoaToolbar::NSToolbar& self) { (void)self.DisplayMode(); });
    // The argument uses a type nested in NSToolbar, so the sweep needs a sample of exactly that
    // type; a plain integer does not convert to an enumeration without a cast. SizeMode has its
    // own nested type for the same role, which stops the two from being mixed up.
    c.method("DisplayMode", [](CocoaToolbar::NSToolbar& self, CocoaToolbar::NSToolbar::NSToolbarDisplayMode a0) { (void)self.DisplayMode(a0); });
    c.method("SelectedItemIdentifier", [](const CocoaToolbar::NSToolbar& self) { (void)self.SelectedItemIdentifier(); });
    c.method("SelectedItemIdentifier", [](CocoaToolbar::NSToolbar& self, const std::string & a0) { (void)self.SelectedItemIdentifier(a0); });
    c.method("ShowsBaselineSeparator", [](const CocoaToolbar::NSToolbar& self) { (void)self.ShowsBaselineSeparator(); });
    c.method("ShowsBaselineSeparator", [](CocoaToolbar::NSToolbar& self, bool a0) { (void)self.ShowsBaselineSeparator(a0); });
    c.method("SizeMode", [](const CocoaToolbar::NSToolbar& self) { (void)self.SizeMode(); });
    c.method("SizeMode", [](CocoaToolbar::NSToolbar& self, CocoaToolbar::NSToolbar::NSToolbarSizeMode a0) { (void)self.SizeMode(a0); });
    c.method("Visible", [](const CocoaToolbar::NSToolbar& self) { (void)self.Visible(); });
    c.method("Visible", [](CocoaToolbar::NSToolbar& self, bool a0) { (void)self.Visible(a0); });
    c.method("DelegateObject", [](const CocoaToolbar::NSToolbar& self) { (void)self.DelegateObject(); });
  }
  {
    // The base list is empty, so this class stands at the top of its own hierarchy and not under
    // NSObject. No constructor is added, so a receiver has to be an object of a derived class,
    // bound here as a reference to the interface.
    auto& c = table.of<CocoaToolbar::NSToolbarItemInterface>("NSToolbarItemInterface", {});
    c.method("ActionHandler", [](const CocoaToolbar::NSToolbarItemInterface& self) { (void)self.ActionHandler(); });
    // The handler is taken by value, so a caller's function object is copied or moved into the
    // lambda and later changes to the original do not reach it.
    c.method("ActionHandler", [](CocoaToolbar::NSToolbarItemInterface& self, std::function<void (const std::basic_string<char> &, const std::shared_ptr<Cocoa::NSMenuItem> &)> a0) { (void)self.ActionHandler(a0); });
  }
  {
    auto& c = table.of<CocoaToolbar::NSToolbarItem>("NSToolbarItem", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { CocoaToolbar::NSToolbarItem made{a0, a1}; });
    // The identifier is given at construction, and the ItemIdentifier entry below only reads it.
    // No writer is listed, so an item needing another identifier has to be created anew.
    c.constructor("Constructor", [](const std::string & a0) { CocoaToolbar::NSToolbarItem made{a0}; });
    c.method("Enabled", [](const CocoaToolbar::NSToolbarItem& self) { (void)self.Enabled(); });
    c.method("Enabled", [](CocoaToolbar::NSToolbarItem& self, bool a0) { (void)self.Enabled(a0); });
    c.method("Image", [](const CocoaToolbar::NSToolbarItem& self) { (void)self.Image(); });
    c.method("Image", [](CocoaToolbar::NSToolbarItem& self, const std::shared_ptr<Cocoa::NSImage> & a0) { (void)self.Image(a0); });
    c.method("IsVisible", [](const CocoaToolbar::NSToolbarItem& self) { (void)self.IsVisible(); });
    c.method("ItemLabel", [](const CocoaToolbar::NSToolbarItem& self) { (void)self.ItemLabel(); });
    c.method("ItemLabel", [](CocoaToolbar::NSToolbarItem& self, const std::string & a0) { (void)self.ItemLabel(a0); });
    c.method("ItemToolbar", [](const CocoaToolbar::NSToolbarItem& self) { (void)self.ItemToolbar(); });
    // Validate needs a mutable receiver, unlike the const readers around it, so a const item
    // cannot be used for this entry.
    c.method("Validate", [](CocoaToolbar::NSToolbarItem& self) { (void)self.Validate(); });
    c.method("Action", [](const CocoaToolbar::NSToolbarItem& self) { (void)self.Action(); });
    // The selector is passed as a pointer to the runtime's opaque selector type, not as text. It
    // works together with Target: in AppKit an item with a nil target sends its action along the
    // responder chain, so a null target is a meaningful value and not just an edge case.
    c.method("Action", [](CocoaToolbar::NSToolbarItem& self, const struct objc_selector * a0) { (void)self.Action(a0); });
    c.method("Autovalidates", [](const CocoaToolbar::NSToolbarItem& self) { (void)self.Autovalidates(); });
    c.method("Autovalidates", [](CocoaToolbar::NSToolbarItem& self, bool a0) { (void)self.Autovalidates(a0); });
    c.method("ItemIdentifier", [](const CocoaToolbar::NSToolbarItem& self) { (void)self.ItemIdentifier(); });
    c.method("MaxSize", [](const CocoaToolbar::NSToolbarItem& self) { (void)self.MaxSize(); });
    c.method("MaxSize", [](CocoaToolbar::NSToolbarItem& self, Cocoa::NSSize a0) { (void)self.MaxSize(a0); });
    c.method("MenuFormRepresentation", [](const CocoaToolbar::NSToolbarItem& self) { (void)self.MenuFormRepresentation(); });
    // The menu form, the target and the view are raw object pointers of one type, so the compiler
    // cannot tell a menu item from a view. The sample must be the right kind of native object for
    // the member it is given to.
    c.method("MenuFormRepresentation", [](CocoaToolbar::NSToolbarItem& self, struct objc_object * a0) { (void)self.MenuFormRepresentation(a0); });
    c.method("MinSize", [](const CocoaToolbar::NSToolbarItem& self) { (void)self.MinSize(); });
    c.method("MinSize", [](CocoaToolbar::NSToolbarItem& self, Cocoa::NSSize a0) { (void)self.MinSize(a0); });
    c.method("PaletteLabel", [](const CocoaToolbar::NSToolbarItem& self) { (void)self.PaletteLabel(); });
    c.method("PaletteLabel", [](CocoaToolbar::NSToolbarItem& self, const std::string & a0) { (void)self.PaletteLabel(a0); });
    c.method("Tag", [](const CocoaToolbar::NSToolbarItem& self) { (void)self.Tag(); });
    c.method("Tag", [](CocoaToolbar::NSToolbarItem& self, long a0) { (void)self.Tag(a0); });
    c.method("Target", [](const CocoaToolbar::NSToolbarItem& self) { (void)self.Target(); });
    c.method("Target", [](CocoaToolbar::NSToolbarItem& self, struct objc_object * a0) { (void)self.Target(a0); });
    c.method("ToolTip", [](const CocoaToolbar::NSToolbarItem& self) { (void)self.ToolTip(); });
    c.method("ToolTip", [](CocoaToolbar::NSToolbarItem& self, const std::string & a0) { (void)self.ToolTip(a0); });
    c.method("View", [](const CocoaToolbar::NSToolbarItem& self) { (void)self.View(); });
    c.method("View", [](CocoaToolbar::NSToolbarItem& self, struct objc_object * a0) { (void)self.View(a0); });
    c.method("VisibilityPriority", [](const CocoaToolbar::NSToolbarItem& self) { (void)self.VisibilityPriority(); });
    // The priority is a type nested in NSToolbarItem, not the plain long that Tag takes, so a tag
    // value cannot be passed here by mistake without a cast.
    c.method("VisibilityPriority", [](CocoaToolbar::NSToolbarItem& self, CocoaToolbar::NSToolbarItem::NSToolbarItemVisibilityPriority a0) { (void)self.VisibilityPriority(a0); });
  }
  {
    // Both bases are listed because the class joins two lines: item settings from NSToolbarItem
    // and the handler from NSToolbarItemInterface. The item's settings are not repeated in this
    // block.
    auto& c = table.of<CocoaToolbar::NSToolbarButtonItem>("NSToolbarButtonItem", {"NSToolbarItem", "NSToolbarItemInterface"});
    c.constructor("Constructor", [](const std::string & a0, std::function<void (const std::basic_string<char> &, const std::shared_ptr<Cocoa::NSMenuItem> &)> a1) { CocoaToolbar::NSToolbarButtonItem made{a0, a1}; });
    c.method("ActionHandler", [](const CocoaToolbar::NSToolbarButtonItem& self) { (void)self.ActionHandler(); });
    // The same pair is also listed for the interface. Calling it on the concrete class checks that
    // the name resolves there without ambiguity, while the interface entry reaches the object
    // through a base reference.
    c.method("ActionHandler", [](CocoaToolbar::NSToolbarButtonItem& self, std::function<void (const std::basic_string<char> &, const std::shared_ptr<Cocoa::NSMenuItem> &)> a0) { (void)self.ActionHandler(a0); });
    c.method("TargetObject", [](const CocoaToolbar::NSToolbarButtonItem& self) { (void)self.TargetObject(); });
  }
  {
    auto& c = table.of<CocoaToolbar::NSToolbarCustomItem>("NSToolbarCustomItem", {"NSToolbarItem", "NSToolbarItemInterface"});
    // The leading :: selects Control from the global namespace, whatever the opened namespace
    // contains. The space after < keeps the tokens apart, because <: is an alternative spelling of
    // [ and older language rules would read it that way.
    c.constructor("Constructor", [](const std::shared_ptr< ::Control> & a0) { CocoaToolbar::NSToolbarCustomItem made{a0}; });
    c.method("ActionHandler", [](const CocoaToolbar::NSToolbarCustomItem& self) { (void)self.ActionHandler(); });
    c.method("ActionHandler", [](CocoaToolbar::NSToolbarCustomItem& self, std::function<void (const std::basic_string<char> &, const std::shared_ptr<Cocoa::NSMenuItem> &)> a0) { (void)self.ActionHandler(a0); });
    // Enabled is listed again although NSToolbarItem has the same pair. With self typed as the
    // custom item, lookup starts in that class, so its own version is the one called if it
    // declares one.
    c.method("Enabled", [](const CocoaToolbar::NSToolbarCustomItem& self) { (void)self.Enabled(); });
    c.method("Enabled", [](CocoaToolbar::NSToolbarCustomItem& self, bool a0) { (void)self.Enabled(a0); });
    c.method("OverflowMenuItem", [](const CocoaToolbar::NSToolbarCustomItem& self) { (void)self.OverflowMenuItem(); });
  }
}
