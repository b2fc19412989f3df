// Every public member of the menu, menu item, status bar, status item and search field wrappers,
// with each kind of bad input.
#include "tests/native/sweep/MenuImageInputs.h"
#include "tests/native/sweep/Sweep.h"

#include <gtest/gtest.h>

// Fills one table with wrapper members, compares five AppKit classes in it with name lists written
// out here, then runs it and reports the totals. The two functions declared here add their rows to
// the table by reference, so they must be called before the run. Child setup and the row count per
// child are also set first. The expected names are plain strings, separate from the calls that the
// rows make.
void addRootMembers(sweep::Table& table);
void addMenuMembers(sweep::Table& table);

namespace {

// There is no gtest assertion in this body, so a failure has to come from within the table's
// calls.
TEST(Sweep, MenusStatusBarAndSearchField) {
  sweep::Table table;
  // The function itself is handed over, not called here; the table decides when it runs.
  table.inEachChild(sweep::startAsTheProgram);
  table.rowsPerChild(12);
  addRootMembers(table);
  addMenuMembers(table);
  // The first ten names recur in the next three lists, so a rename among them means four edits.
  table.expect("NSStatusBar", {"Autorelease", "ClassObjectID", "Copy_", "MutableCopy", "PerformSelectorOnMainThread", "Release", "RespondsToSelector", "Retain", "Superclass", "VariantValue", "CreateStatusItem", "IsVertical", "RemoveStatusItem", "Thickness", "SystemStatusBar"});
  table.expect("NSStatusItem", {"Autorelease", "ClassObjectID", "Copy_", "MutableCopy", "PerformSelectorOnMainThread", "Release", "RespondsToSelector", "Retain", "Superclass", "VariantValue", "DrawStatusBarBackground", "PopUpStatusItemMenu", "SendActionOn", "StatusBar", "ActionHandler", "Action", "AlternateImage", "AttributedTitle", "DoubleAction", "Enabled", "HighlightMode", "Image", "Length", "Menu", "Target", "Title", "ToolTip", "View"});
  table.expect("NSMenu", {"Autorelease", "ClassObjectID", "Copy_", "MutableCopy", "PerformSelectorOnMainThread", "Release", "RespondsToSelector", "Retain", "Superclass", "VariantValue", "AllowsContextMenuPlugIns", "AutoenablesItems", "Count", "Font", "IsTornOff", "MenuBarHeight", "MenuDelegate", "MinimumWidth", "ShowsStateColumn", "Supermenu", "Title", "MenuBarVisible", "Append", "CancelTracking", "CancelTrackingWithoutAnimation", "HighlightedItem", "IndexOf", "IndexOfItemWithRepresentedObject", "IndexOfItemWithSubmenu", "IndexOfItemWithTag", "IndexOfItemWithTarget", "IndexOfItemWithTitle", "Insert", "Item", "Items", "ItemWithTag", "ItemWithTitle", "PerformActionForItemAtIndex", "PerformKeyEquivalent", "PopUpMenuPositioningItem", "Remove", "RemoveAll", "SetAutoEnable", "SetSubmenu", "Size", "Update"});
  table.expect("NSMenuItem", {"Autorelease", "ClassObjectID", "Copy_", "MutableCopy", "PerformSelectorOnMainThread", "Release", "RespondsToSelector", "Retain", "Superclass", "VariantValue", "Action", "Alternate", "Enabled", "HasSubmenu", "Hidden", "Highlighted", "Image", "IndentationLevel", "KeyEquivalent", "KeyEquivalentModifierMask", "Menu", "MixedStateImage", "OffStateImage", "OnStateImage", "RepresentedObject", "Separator", "State", "Submenu", "Tag", "Target", "Title", "ToolTip", "View", "IsHiddenOrHasHiddenAncestor", "ParentItem", "SetAction", "SetTarget", "CreateFromMenuItem", "CreateSeparatorItem"});
  // Unlike the four lists above, this one starts with the class's own members and leaves out the
  // shared ten.
  table.expect("NSSearchField", {"FocusRing", "MaxRecentSearches", "PlaceholderText", "SendSearchStringImmediately", "SendWholeSearchString", "ShowMenu", "SetFocus", "Event_NSClassName", "Event_Open", "Event_GotFocus", "AddMenuItem", "AddMenuSeparator", "RecentsAutosaveName", "RecentSearches", "Search", "SelectAll", "ShowRecentSearches"});
  const auto size = table.run();
  // RecordProperty takes an int or a string, hence the casts. The values go into the test report
  // and don't affect pass or fail.
  RecordProperty("classes", static_cast<int>(size.classes));
  RecordProperty("members", static_cast<int>(size.members));
  RecordProperty("calls", static_cast<int>(size.calls));
}

}  // namespace
