// Every public member of the toolbar and toolbar item wrappers, with each kind of bad input.
#include "tests/native/sweep/MenuImageInputs.h"
#include "tests/native/sweep/Sweep.h"

#include <gtest/gtest.h>

// Checks four toolbar wrapper classes through one table. The two functions declared here fill it
// with rows, the expect calls state which member names go with each class, and run() returns the
// totals that the test records. Order matters: run() works on what the table holds by then, so
// set-up, registration and expectations all come before it.
void addRootMembers(sweep::Table& table);
void addToolbarMembers(sweep::Table& table);

namespace {

TEST(Sweep, NativeToolbar) {
  sweep::Table table;
  table.inEachChild(sweep::startAsTheProgram);
  table.rowsPerChild(12);
  addRootMembers(table);
  addToolbarMembers(table);
  // The first ten names, Autorelease to VariantValue, are the same in all four lists; the 22 after
  // them bring this class to 32. The names are plain strings, so the compiler can't catch a slip
  // in spelling or case, such as Copy_ without its underscore.
  table.expect("NSToolbar", {"Autorelease", "ClassObjectID", "Copy_", "MutableCopy", "PerformSelectorOnMainThread", "Release", "RespondsToSelector", "Retain", "Superclass", "VariantValue", "AllowedItems", "DefaultItems", "SelectableItems", "AddItem", "ConfigurationDictionary", "CustomizationPaletteIsRunning", "Identifier", "InsertItemWithItemIdentifierAtIndex", "IsOverflowed", "Items", "RemoveItemAtIndex", "runCustomizationPalette", "SetConfigurationFromDictionary", "ValidateVisibleItems", "VisibleItems", "AllowsUserCustomization", "AutosavesConfiguration", "DisplayMode", "SelectedItemIdentifier", "ShowsBaselineSeparator", "SizeMode", "Visible"});
  table.expect("NSToolbarItem", {"Autorelease", "ClassObjectID", "Copy_", "MutableCopy", "PerformSelectorOnMainThread", "Release", "RespondsToSelector", "Retain", "Superclass", "VariantValue", "Enabled", "Image", "IsVisible", "ItemLabel", "ItemToolbar", "Validate", "ItemIdentifier", "Action", "Autovalidates", "MaxSize", "MenuFormRepresentation", "MinSize", "PaletteLabel", "Tag", "Target", "ToolTip", "View", "VisibilityPriority"});
  table.expect("NSToolbarButtonItem", {"Autorelease", "ClassObjectID", "Copy_", "MutableCopy", "PerformSelectorOnMainThread", "Release", "RespondsToSelector", "Retain", "Superclass", "VariantValue", "ActionHandler", "Enabled", "Image", "IsVisible", "ItemLabel", "ItemToolbar", "Validate"});
  // The same 17 names as for the button item, so a member added to both classes has to be added to
  // both lists.
  table.expect("NSToolbarCustomItem", {"Autorelease", "ClassObjectID", "Copy_", "MutableCopy", "PerformSelectorOnMainThread", "Release", "RespondsToSelector", "Retain", "Superclass", "VariantValue", "ActionHandler", "Enabled", "Image", "IsVisible", "ItemLabel", "ItemToolbar", "Validate"});
  const auto size = table.run();
  RecordProperty("classes", static_cast<int>(size.classes));
  RecordProperty("members", static_cast<int>(size.members));
  RecordProperty("calls", static_cast<int>(size.calls));
}

}  // namespace
