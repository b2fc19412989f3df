// Every public member of the standard menu-item classes, with each kind of bad input.
#include "tests/native/sweep/MenuImageInputs.h"
#include "tests/native/sweep/Sweep.h"

#include <gtest/gtest.h>

// Fills a table with the members of NSObject and of the standard menu items, states which members
// must be in it, and runs the calls in child processes. The two add functions are defined in other
// source files and declared here by hand, so their signatures must be kept in step.
void addRootMembers(sweep::Table& table);
void addStandardItemMembers(sweep::Table& table);

namespace {

TEST(Sweep, StandardMenuItems) {
  sweep::Table table;
  // The function is handed over, not called here: it runs in each child before that child's first
  // call.
  table.inEachChild(sweep::startAsTheProgram);
  // Rows are counted, not calls: 30 rows with calls would run as batches of 12, 12 and 6.
  table.rowsPerChild(12);
  addRootMembers(table);
  addStandardItemMembers(table);
  // Expectations are checked at the start of run(), before a child is started. A missing member
  // fails the test without stopping the sweep.
  table.expect("CocoaMenuItem", {"Event_Action", "Event_EnableMenu", "ActionSelector"});
  table.expect("CocoaMenuItemToggle", {"Event_Action", "Event_EnableMenu", "ActionSelector"});
  table.expect("CocoaMenuItemSupermenu", {"Event_Action", "Event_EnableMenu", "ActionSelector"});
  table.expect("MenuItemFileMenu", {"LocalizedText"});
  table.expect("CocoaMenuItemClose", {"Event_Action", "Event_EnableMenu", "ActionSelector", "LocalIzedText"});
  table.expect("CocoaMenuItemPrint", {"Event_Action", "Event_EnableMenu", "ActionSelector", "LocalizedText"});
  table.expect("CocoaMenuItemPageSetup", {"Event_Action", "Event_EnableMenu", "ActionSelector", "LocalizedText"});
  table.expect("MenuItemHelpMenu", {"LocalizedText"});
  table.expect("MenuItemViewMenu", {"LocalizedText"});
  table.expect("CocoaMenuItemShowToolbar", {"Event_Action", "Event_EnableMenu", "ActionSelector", "LocalizedTextShow", "LocalizedTextHide"});
  table.expect("CocoaMenuItemCustomizeToolbar", {"Event_Action", "Event_EnableMenu", "ActionSelector", "LocalizedText"});
  table.expect("CocoaMenuItemToggleFullscreen", {"Event_Action", "Event_EnableMenu", "ActionSelector", "LocalizedTextEnterFullscreen", "LocalizedTextExitFullscreen"});
  table.expect("MenuItemWindowMenu", {"LocalizedText"});
  table.expect("MenuItemMinimize", {"Event_Action", "Event_EnableMenu", "ActionSelector", "LocalizedText"});
  table.expect("MenuItemZoom", {"Event_Action", "Event_EnableMenu", "ActionSelector", "LocalizedText"});
  table.expect("MenuItemBringAllToFront", {"Event_Action", "Event_EnableMenu", "ActionSelector", "LocalizedText"});
  const auto size = table.run();
  // RecordProperty takes an int or a string, hence the casts. The numbers end up in the test
  // report.
  RecordProperty("classes", static_cast<int>(size.classes));
  RecordProperty("members", static_cast<int>(size.members));
  RecordProperty("calls", static_cast<int>(size.calls));
}

}  // namespace
