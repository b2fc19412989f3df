/*
 * Holds the expected Edit menu as a table and runs each row through the same check: class family,
 * title, translation, native action, tag, check mark and the result of a choice. row() derives
 * from the C++ type what need not be written by hand, and column() turns the table into the method
 * lists of one fake responder that answers all its actions and queries. The items share one Stage
 * and pile up in its Edit menu, so titles must stay distinct and the record of sent actions is
 * cleared for each row. A new menu item class needs a row and a new total.
 */
#include "native/menuitems/EditMenuItems.h"

#include "platform/framework/files/ApplicationBundle.h"
#include "tests/native/menuitems/FakeResponder.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using menu_testing::Sent;

// The family a class belongs to, tested by isKind through dynamic_cast. It also steers the
// expectations: only Toggle items end up checked, and Supermenu items are aimed at their own
// submenu and send nothing.
enum class Kind { Head, Plain, Toggle, Supermenu, Find };

// row() fills this by position, so its return statement must list the values in the order of these
// fields. The strings are literals and are never null; "" stands for none.
struct Row {
  const char* className;
  Kind kind;
  const char* title;
  const char* action;  // the native item's action after an update; "" for none
  const char* query;
  std::int64_t tag;
  bool sends;  // whether a choice reaches the responder
  std::shared_ptr<MenuItem> (*make)();
  std::string (*localized)(const std::string&);  // null for an item without a text of its own
};

// Builds the row for class T. The class name is passed as text because it is also the key of the
// translation, such as CocoaMenuItemCut.LocalizedText.
template <class T>
Row row(const char* className, Kind kind, const char* title, const char* action, const char* query = "",
        std::int64_t tag = 0) {
  std::string (*localized)(const std::string&) = nullptr;
  // A class without a static LocalizedText taking a string compiles too and leaves the pointer
  // null; the test requires that to coincide with an empty title, as for
  // CocoaMenuItemFindAbstract.
  if constexpr (requires { T::LocalizedText(std::string()); }) localized = &T::LocalizedText;
  // Cut has an action and is Plain, so it sends. Select Line has an empty action and Insert is a
  // Supermenu, so neither does.
  bool sends = *action != '\0' && kind != Kind::Supermenu;
  // Captures nothing, which is what lets it convert to the plain function pointer in Row.
  const auto make = []() -> std::shared_ptr<MenuItem> { return std::make_shared<T>(); };
  return {className, kind, title, action, query, tag, sends, make, localized};
}

// The Edit menu as the program's menus expect it.
const std::vector<Row>& rows() {
  // Built once, on the first call; later calls return the same table, so references to its rows
  // stay valid.
  static const std::vector<Row> table = {
      row<MenuItemEditMenu>("MenuItemEditMenu", Kind::Head, "Edit", ""),
      row<CocoaMenuItemUndo>("CocoaMenuItemUndo", Kind::Plain, "Undo", "undo:"),
      row<CocoaMenuItemRedo>("CocoaMenuItemRedo", Kind::Plain, "Redo", "redo:"),
      row<CocoaMenuItemCut>("CocoaMenuItemCut", Kind::Plain, "Cut", "cut:"),
      row<CocoaMenuItemCopy>("CocoaMenuItemCopy", Kind::Plain, "Copy", "copy:"),
      row<CocoaMenuItemPaste>("CocoaMenuItemPaste", Kind::Plain, "Paste", "paste:"),
      row<CocoaMenuItemPasteAndMatchStyle>("CocoaMenuItemPasteAndMatchStyle", Kind::Plain, "Paste and Match Style",
                                           "pasteAsPlainText:"),
      row<CocoaMenuItemDelete>("CocoaMenuItemDelete", Kind::Plain, "Delete", "delete:"),
      row<CocoaMenuItemComplete>("CocoaMenuItemComplete", Kind::Plain, "Complete", "complete:"),
      row<CocoaMenuItemSelectAll>("CocoaMenuItemSelectAll", Kind::Plain, "Select All", "selectAll:"),
      row<CocoaMenuItemInsert>("CocoaMenuItemInsert", Kind::Supermenu, "Insert", "submenuAction:"),
      row<CocoaMenuItemInsertLineBreak>("CocoaMenuItemInsertLineBreak", Kind::Plain, "Line Break", "insertLineBreak:"),
      row<CocoaMenuItemInsertParagraphBreak>("CocoaMenuItemInsertParagraphBreak", Kind::Plain,
                                             "Insert Paragraph Break", "insertNewline:"),
      row<CocoaMenuItemInsertPageBreak>("CocoaMenuItemInsertPageBreak", Kind::Plain, "Page Break",
                                        "insertContainerBreak:"),
      row<CocoaMenuItemEditLink>("CocoaMenuItemEditLink", Kind::Plain, "Link\xE2\x80\xA6", "orderFrontLinkPanel:"),
      row<CocoaMenuItemFindParent>("CocoaMenuItemFindParent", Kind::Supermenu, "Find", "submenuAction:"),
      row<CocoaMenuItemFindAbstract>("CocoaMenuItemFindAbstract", Kind::Find, "", "performFindPanelAction:"),
      row<CocoaMenuItemFind>("CocoaMenuItemFind", Kind::Find, "Find\xE2\x80\xA6", "performFindPanelAction:", "", 1),
      row<CocoaMenuItemFindNext>("CocoaMenuItemFindNext", Kind::Find, "Find Next", "performFindPanelAction:", "", 2),
      row<CocoaMenuItemFindPrevious>("CocoaMenuItemFindPrevious", Kind::Find, "Find Previous",
                                     "performFindPanelAction:", "", 3),
      row<CocoaMenuItemUseSelectionForFind>("CocoaMenuItemUseSelectionForFind", Kind::Find, "Use Selection for Find",
                                            "performFindPanelAction:", "", 7),
      row<CocoaMenuItemJumpToSelection>("CocoaMenuItemJumpToSelection", Kind::Plain, "Jump to Selection",
                                        "centerSelectionInVisibleArea:"),
      row<CocoaMenuItemSelectLine>("CocoaMenuItemSelectLine", Kind::Plain, "Select Line\xE2\x80\xA6", ""),
      row<CocoaMenuItemEditSpelling>("CocoaMenuItemEditSpelling", Kind::Supermenu, "Spelling and Grammar",
                                     "submenuAction:"),
      row<CocoaMenuItemShowSpelling>("CocoaMenuItemShowSpelling", Kind::Plain, "Show Spelling and Grammar",
                                     "showGuessPanel:"),
      row<CocoaMenuItemCheckDocumentNow>("CocoaMenuItemCheckDocumentNow", Kind::Plain, "Check Document Now",
                                         "checkSpelling:"),
      row<CocoaMenuItemCheckSpellingWhileTyping>("CocoaMenuItemCheckSpellingWhileTyping", Kind::Toggle,
                                                 "Check Spelling While Typing", "toggleContinuousSpellChecking:",
                                                 "isContinuousSpellCheckingEnabled"),
      row<CocoaMenuItemCheckGrammarWithSpelling>("CocoaMenuItemCheckGrammarWithSpelling", Kind::Toggle,
                                                 "Check Grammar With Spelling", "toggleGrammarChecking:",
                                                 "isGrammarCheckingEnabled"),
      row<CocoaMenuItemCorrectSpelling>("CocoaMenuItemCorrectSpelling", Kind::Toggle, "Correct Spelling Automatically",
                                        "toggleAutomaticSpellingCorrection:", "isAutomaticSpellingCorrectionEnabled"),
      row<CocoaMenuItemEditSubstitutions>("CocoaMenuItemEditSubstitutions", Kind::Supermenu, "Substitutions",
                                          "submenuAction:"),
      row<CocoaMenuItemShowSubstitutions>("CocoaMenuItemShowSubstitutions", Kind::Plain, "Show Substitutions",
                                          "orderFrontSubstitutionsPanel:"),
      row<CocoaMenuItemSmartCopyPaste>("CocoaMenuItemSmartCopyPaste", Kind::Toggle, "Smart Copy/Paste",
                                       "toggleSmartInsertDelete:", "smartInsertDeleteEnabled"),
      row<CocoaMenuItemSmartQuotes>("CocoaMenuItemSmartQuotes", Kind::Toggle, "Smart Quotes",
                                    "toggleAutomaticQuoteSubstitution:", "isAutomaticQuoteSubstitutionEnabled"),
      row<CocoaMenuItemSmartDashes>("CocoaMenuItemSmartDashes", Kind::Toggle, "Smart Dashes",
                                    "toggleAutomaticDashSubstitution:", "isAutomaticDashSubstitutionEnabled"),
      row<CocoaMenuItemSmartLinks>("CocoaMenuItemSmartLinks", Kind::Toggle, "Smart Links",
                                   "toggleAutomaticLinkDetection:", "isAutomaticLinkDetectionEnabled"),
      row<CocoaMenuItemDataDetectors>("CocoaMenuItemDataDetectors", Kind::Toggle, "Data Detectors",
                                      "toggleAutomaticDataDetection:", "isAutomaticDataDetectionEnabled"),
      row<CocoaMenuItemTextReplacement>("CocoaMenuItemTextReplacement", Kind::Toggle, "Text Replacement",
                                        "toggleAutomaticTextReplacement:", "isAutomaticTextReplacementEnabled"),
      row<CocoaMenuItemEditTransformations>("CocoaMenuItemEditTransformations", Kind::Supermenu, "Transformations",
                                            "submenuAction:"),
      row<CocoaMenuItemMakeUppercase>("CocoaMenuItemMakeUppercase", Kind::Plain, "Make Upper Case", "uppercaseWord:"),
      row<CocoaMenuItemMakeLowercase>("CocoaMenuItemMakeLowercase", Kind::Plain, "Make Lower Case", "lowercaseWord:"),
      row<CocoaMenuItemCapitalize>("CocoaMenuItemCapitalize", Kind::Plain, "Capitalize", "capitalizeWord:"),
      row<CocoaMenuItemEditSpeech>("CocoaMenuItemEditSpeech", Kind::Supermenu, "Speech", "submenuAction:"),
      row<CocoaMenuItemStartSpeaking>("CocoaMenuItemStartSpeaking", Kind::Plain, "Start Speaking", "startSpeaking:"),
      row<CocoaMenuItemStopSpeaking>("CocoaMenuItemStopSpeaking", Kind::Plain, "Stop Speaking", "stopSpeaking:"),
  };
  return table;
}

// Head means not a CocoaMenuItem at all. Plain means a CocoaMenuItem from none of the three
// special families, so a class that moves into one of them fails its Plain row.
bool isKind(MenuItem* item, Kind kind) {
  switch (kind) {
    case Kind::Head: return dynamic_cast<CocoaMenuItem*>(item) == nullptr;
    case Kind::Plain:
      return dynamic_cast<CocoaMenuItem*>(item) != nullptr && dynamic_cast<CocoaMenuItemToggle*>(item) == nullptr &&
             dynamic_cast<CocoaMenuItemSupermenu*>(item) == nullptr &&
             dynamic_cast<CocoaMenuItemFindAbstract*>(item) == nullptr;
    case Kind::Toggle: return dynamic_cast<CocoaMenuItemToggle*>(item) != nullptr;
    case Kind::Supermenu: return dynamic_cast<CocoaMenuItemSupermenu*>(item) != nullptr;
    case Kind::Find: return dynamic_cast<CocoaMenuItemFindAbstract*>(item) != nullptr;
  }
  return false;
}

// Collects one text field over all rows, chosen by member pointer. Empty strings and repeats such
// as performFindPanelAction: are kept; makeResponder skips the empty ones.
std::vector<std::string> column(const char* Row::*field) {
  std::vector<std::string> values;
  for (const auto& r : rows()) values.push_back(r.*field);
  return values;
}

TEST(EditMenuItems, EveryClassHasItsTitleKeyBaseActionTagAndQuery) {
  // Catches a row added or dropped by accident; change the number together with the table.
  ASSERT_EQ(rows().size(), 44u);
  auto bundle = testing_support::Sandbox::current().makeFolder("Titles.app");
  // Points the lookup of translations at a bundle made in the sandbox, whose qq folder holds one
  // generated text for each class. The row for Cut becomes "CocoaMenuItemCut.LocalizedText" = "key
  // CocoaMenuItemCut"; in the file.
  System::SetBundleFolder(bundle);
  std::filesystem::create_directories(bundle / "Resources/qq.lproj");
  std::ofstream strings(bundle / "Resources/qq.lproj/Localizable.strings");
  for (const auto& r : rows()) strings << '"' << r.className << ".LocalizedText\" = \"key " << r.className << "\";\n";
  // Closed before the first lookup, so that the buffered text is in the file when it is read.
  strings.close();

  menu_testing::Stage stage;
  // Has no validator and no undoManager. An item is therefore enabled because its action is
  // answered, and Redo, which needs an undo manager, stays disabled.
  id responder = menu_testing::makeResponder(column(&Row::action), column(&Row::query), {.queries = true});
  stage.delegate(responder);
  for (const auto& r : rows()) {
    SCOPED_TRACE(r.className);
    auto item = r.make();
    EXPECT_TRUE(isKind(item.get(), r.kind));
    ASSERT_EQ(static_cast<bool>(r.localized), *r.title != '\0');
    std::string title = r.title;
    if (r.localized) {
      // An empty language gives the built-in English title, while "qq" below must come from the
      // file; a wrong key in the class would not yield the generated text.
      EXPECT_EQ(r.localized(""), r.title);
      EXPECT_EQ(r.localized("qq"), std::string("key ") + r.className);
    } else {
      // The class without a text of its own still needs a title, because nativeItem below finds
      // the item by it.
      title = "Untitled";
    }
    item->Text(title);
    // Without a child there would be no submenu for the head to be aimed at, and the target check
    // below relies on one.
    if (r.kind == Kind::Supermenu) item->Append(std::make_shared<MenuItem>("Child"));
    stage.edit().Append(item);
    menu_testing::answers().sent.clear();

    item->RunEnableMenu();
    id native = stage.nativeItem(title);
    // The items of earlier rows are still in the menu and the search returns the first match, so
    // this also fails when two rows share a title.
    EXPECT_EQ(native, item->Handle());
    if (r.kind != Kind::Head) {
      EXPECT_EQ(menu_testing::actionOf(native), r.action);
    }
    EXPECT_EQ((objc::send<long, "tag">(native)), r.tag);
    bool redo = std::string(r.className) == "CocoaMenuItemRedo";
    // The head is an ordinary framework item and stays enabled. Select Line has no action and is
    // disabled, as is Redo.
    EXPECT_EQ(item->Enabled(), r.kind == Kind::Head || (*r.action != '\0' && !redo));
    // The Stage resets the query answer to true and the responder implements the queries, so a
    // toggle that asked for a wrong name would stay unchecked and fail here.
    EXPECT_EQ(item->Checked(), r.kind == Kind::Toggle);
    if (r.kind == Kind::Supermenu) {
      EXPECT_EQ((objc::send<id, "target">(native)), item->SubmenuHandle());
    }

    bool handled = item->Event_Action();
    // Redo is disabled at this point and is still expected to send, as Event_Action is called
    // directly and does not depend on the enabled state.
    EXPECT_EQ(handled, r.sends);
    std::vector<Sent> expected;
    // For Find this expects performFindPanelAction: with tag 1; for rows that send nothing the
    // list stays empty.
    if (r.sends) expected.push_back({r.action, r.tag});
    EXPECT_EQ(menu_testing::answers().sent, expected);
  }
  // Drops the sandbox bundle again, so that later lookups do not read its generated texts.
  System::SetBundleFolder({});
}

}  // namespace
