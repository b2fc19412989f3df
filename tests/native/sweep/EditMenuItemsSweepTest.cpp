// Every public member of the edit-menu item classes, with each kind of bad input.
#include "tests/native/sweep/MenuImageInputs.h"
#include "tests/native/sweep/Sweep.h"

#include <gtest/gtest.h>

// Builds one sweep table for the edit-menu item classes and runs it as a single test. Root rows
// and item rows are registered first, then the expected member names are listed class by class,
// and the run closes the test. The lists are written out by hand while the item rows come from a
// macro list, so the two have to be kept in step. The totals from the run are stored with the test
// result.
void addRootMembers(sweep::Table& table);
void addEditItemMembers(sweep::Table& table);

namespace {

TEST(Sweep, EditMenuItems) {
  sweep::Table table;
  // Both child settings are made before the first row goes in. The start routine is passed as a
  // function and is not called at this point.
  table.inEachChild(sweep::startAsTheProgram);
  table.rowsPerChild(12);
  addRootMembers(table);
  // These rows come from expanding GULLRAKE_EDIT_MENU_ITEMS with GULLRAKE_SWEEP_ITEM, so a class
  // joins the sweep through that list. Its line of expected names still has to be added below.
  addEditItemMembers(table);
  // The one class here with a single name. It has no action, enabling or selector entry, unlike
  // the items that follow.
  table.expect("MenuItemEditMenu", {"LocalizedText"});
  // These four names are the usual set for an item class: two event handlers, the selector and the
  // text. A class that departs from the set needs its own list, as CocoaMenuItemFindAbstract does.
  table.expect("CocoaMenuItemUndo", {"Event_Action", "Event_EnableMenu", "ActionSelector", "LocalizedText"});
  table.expect("CocoaMenuItemRedo", {"Event_Action", "Event_EnableMenu", "ActionSelector", "LocalizedText"});
  table.expect("CocoaMenuItemCut", {"Event_Action", "Event_EnableMenu", "ActionSelector", "LocalizedText"});
  table.expect("CocoaMenuItemCopy", {"Event_Action", "Event_EnableMenu", "ActionSelector", "LocalizedText"});
  table.expect("CocoaMenuItemPaste", {"Event_Action", "Event_EnableMenu", "ActionSelector", "LocalizedText"});
  table.expect("CocoaMenuItemPasteAndMatchStyle", {"Event_Action", "Event_EnableMenu", "ActionSelector", "LocalizedText"});
  table.expect("CocoaMenuItemDelete", {"Event_Action", "Event_EnableMenu", "ActionSelector", "LocalizedText"});
  table.expect("CocoaMenuItemComplete", {"Event_Action", "Event_EnableMenu", "ActionSelector", "LocalizedText"});
  table.expect("CocoaMenuItemSelectAll", {"Event_Action", "Event_EnableMenu", "ActionSelector", "LocalizedText"});
  // This name is also the start of the three Insert...Break names below, but each of them is a
  // class of its own with its own line.
  table.expect("CocoaMenuItemInsert", {"Event_Action", "Event_EnableMenu", "ActionSelector", "LocalizedText"});
  table.expect("CocoaMenuItemInsertLineBreak", {"Event_Action", "Event_EnableMenu", "ActionSelector", "LocalizedText"});
  table.expect("CocoaMenuItemInsertParagraphBreak", {"Event_Action", "Event_EnableMenu", "ActionSelector", "LocalizedText"});
  table.expect("CocoaMenuItemInsertPageBreak", {"Event_Action", "Event_EnableMenu", "ActionSelector", "LocalizedText"});
  table.expect("CocoaMenuItemEditLink", {"Event_Action", "Event_EnableMenu", "ActionSelector", "LocalizedText"});
  table.expect("CocoaMenuItemFindParent", {"Event_Action", "Event_EnableMenu", "ActionSelector", "LocalizedText"});
  // Three names instead of four: LocalizedText is not listed for this class. Copying the usual set
  // from a neighbouring line would change what is expected of it.
  table.expect("CocoaMenuItemFindAbstract", {"Event_Action", "Event_EnableMenu", "ActionSelector"});
  // From here to the end of the list the four-name set holds without exception.
  table.expect("CocoaMenuItemFind", {"Event_Action", "Event_EnableMenu", "ActionSelector", "LocalizedText"});
  table.expect("CocoaMenuItemFindNext", {"Event_Action", "Event_EnableMenu", "ActionSelector", "LocalizedText"});
  table.expect("CocoaMenuItemFindPrevious", {"Event_Action", "Event_EnableMenu", "ActionSelector", "LocalizedText"});
  table.expect("CocoaMenuItemUseSelectionForFind", {"Event_Action", "Event_EnableMenu", "ActionSelector", "LocalizedText"});
  table.expect("CocoaMenuItemJumpToSelection", {"Event_Action", "Event_EnableMenu", "ActionSelector", "LocalizedText"});
  table.expect("CocoaMenuItemSelectLine", {"Event_Action", "Event_EnableMenu", "ActionSelector", "LocalizedText"});
  table.expect("CocoaMenuItemEditSpelling", {"Event_Action", "Event_EnableMenu", "ActionSelector", "LocalizedText"});
  table.expect("CocoaMenuItemShowSpelling", {"Event_Action", "Event_EnableMenu", "ActionSelector", "LocalizedText"});
  table.expect("CocoaMenuItemCheckDocumentNow", {"Event_Action", "Event_EnableMenu", "ActionSelector", "LocalizedText"});
  table.expect("CocoaMenuItemCheckSpellingWhileTyping", {"Event_Action", "Event_EnableMenu", "ActionSelector", "LocalizedText"});
  table.expect("CocoaMenuItemCheckGrammarWithSpelling", {"Event_Action", "Event_EnableMenu", "ActionSelector", "LocalizedText"});
  table.expect("CocoaMenuItemCorrectSpelling", {"Event_Action", "Event_EnableMenu", "ActionSelector", "LocalizedText"});
  // Class names are plain strings, so a misspelt one still compiles. Compare them with the macro
  // list when an item is renamed.
  table.expect("CocoaMenuItemEditSubstitutions", {"Event_Action", "Event_EnableMenu", "ActionSelector", "LocalizedText"});
  table.expect("CocoaMenuItemShowSubstitutions", {"Event_Action", "Event_EnableMenu", "ActionSelector", "LocalizedText"});
  table.expect("CocoaMenuItemSmartCopyPaste", {"Event_Action", "Event_EnableMenu", "ActionSelector", "LocalizedText"});
  table.expect("CocoaMenuItemSmartQuotes", {"Event_Action", "Event_EnableMenu", "ActionSelector", "LocalizedText"});
  table.expect("CocoaMenuItemSmartDashes", {"Event_Action", "Event_EnableMenu", "ActionSelector", "LocalizedText"});
  table.expect("CocoaMenuItemSmartLinks", {"Event_Action", "Event_EnableMenu", "ActionSelector", "LocalizedText"});
  table.expect("CocoaMenuItemDataDetectors", {"Event_Action", "Event_EnableMenu", "ActionSelector", "LocalizedText"});
  table.expect("CocoaMenuItemTextReplacement", {"Event_Action", "Event_EnableMenu", "ActionSelector", "LocalizedText"});
  table.expect("CocoaMenuItemEditTransformations", {"Event_Action", "Event_EnableMenu", "ActionSelector", "LocalizedText"});
  table.expect("CocoaMenuItemMakeUppercase", {"Event_Action", "Event_EnableMenu", "ActionSelector", "LocalizedText"});
  table.expect("CocoaMenuItemMakeLowercase", {"Event_Action", "Event_EnableMenu", "ActionSelector", "LocalizedText"});
  table.expect("CocoaMenuItemCapitalize", {"Event_Action", "Event_EnableMenu", "ActionSelector", "LocalizedText"});
  table.expect("CocoaMenuItemEditSpeech", {"Event_Action", "Event_EnableMenu", "ActionSelector", "LocalizedText"});
  table.expect("CocoaMenuItemStartSpeaking", {"Event_Action", "Event_EnableMenu", "ActionSelector", "LocalizedText"});
  // With this line the lists cover 44 classes: 42 with four names, one with three and one with a
  // single name, 172 names in total.
  table.expect("CocoaMenuItemStopSpeaking", {"Event_Action", "Event_EnableMenu", "ActionSelector", "LocalizedText"});
  // Has to follow the registrations and the lists, since the totals are taken from the finished
  // table.
  const auto size = table.run();
  // The three totals become attributes of this test in the GoogleTest XML report. A class that
  // falls out of the sweep can be noticed there even when the test passes.
  RecordProperty("classes", static_cast<int>(size.classes));
  RecordProperty("members", static_cast<int>(size.members));
  RecordProperty("calls", static_cast<int>(size.calls));
}

}  // namespace
