/*
 * Holds the content of the menu bar as constant tables, one per top-level menu, and hands them out
 * as spans. A row stores functions, not objects: one makes the item and one reads its caption, and
 * both run only when MainMenubar builds the bar. Rows are handled from top to bottom, so their
 * order is the order on screen and a menu's own row must stand above those that name it as parent.
 * Item names are also the keys by which windows find their menu members, so they are part of the
 * contract.
 */
#include "ui/menus/MenubarRow.h"

#include "native/menuitems/CocoaMenuItemShowToolbar.h"
#include "native/menuitems/CocoaMenuItemToggleFullscreen.h"
#include "native/menuitems/EditMenuItems.h"
#include "native/menuitems/MenuItemWindowMenu.h"
#include "native/menuitems/StandardMenuItems.h"
#include "platform/framework/gui/ApplicationMenuItem.h"
#include "platform/framework/gui/QuitMenuItem.h"
#include "ui/menus/MenuItemTexts.h"

namespace {

// The kinds of separator: a plain item, and the application-menu item the Help menu uses.
struct SeparatorItem : MenuItem {
  // The default constructor is what lets make<T>() create a separator like any other item.
  SeparatorItem() : MenuItem("-") {}
};
// Kept apart from SeparatorItem because its base class differs; the text is the same.
struct ApplicationSeparator : ApplicationMenuItem {
  ApplicationSeparator() : ApplicationMenuItem("-") {}
};

// Each instance is a plain function that fits the row's make pointer. Every call creates a new
// item, so rows that name the same class never share one.
template <class T>
std::shared_ptr<MenuItem> make() {
  return std::make_shared<T>();
}

// The class's caption in the current language.
template <class T>
std::string caption() {
  // Works for any class with a member called LocalizedText that can be called with a text. Being
  // called at build time, it gives the language in force then; an item already built keeps the
  // text it was given.
  return T::LocalizedText("");
}

// This class spells the member LocalIzedText, so caption<T> does not compile for it and it needs a
// function of its own.
std::string closeCaption() { return CocoaMenuItemClose::LocalIzedText(""); }
// A fixed text, the same in every language.
std::string quitCaption() { return "Quit"; }
// The class names its caption LocalizedTextShow, so caption<T> cannot be used; the item starts
// with its "show" text.
std::string showToolbarCaption() { return CocoaMenuItemShowToolbar::LocalizedTextShow(""); }
// The same case as the toolbar item: the starting text is the one for entering full screen.
std::string fullscreenCaption() { return CocoaMenuItemToggleFullscreen::LocalizedTextEnterFullscreen(""); }

// The first row has the parent "" and so lands on the bar itself; the others name it as their
// parent. For the shortcut, "" and nullptr differ: "" is still passed to KeyboardShortcut, while
// nullptr skips that call. The separators share the name MenuSeparator and are told apart by
// index, 0 and 1 here; a new one needs a number not used in the other tables, or a search by name
// and index stops at whichever comes first.
const MenubarRow fileRows[] = {
    {"", "FileMenu", make<MenuItemFileMenu>, caption<MenuItemFileMenu>, "", true, -1, true},
    {"FileMenu", "FileClose", make<CocoaMenuItemClose>, closeCaption, "Cmd+W", false, -1, true},
    {"FileMenu", "MenuSeparator", make<SeparatorItem>, nullptr, nullptr, true, 0, true},
    {"FileMenu", "CocoaFilePageSetup", make<CocoaMenuItemPageSetup>, caption<CocoaMenuItemPageSetup>, "Cmd+Shift+P", false, -1, true},
    {"FileMenu", "CocoaFilePrint", make<CocoaMenuItemPrint>, caption<CocoaMenuItemPrint>, "Cmd+P", true, -1, true},
    {"FileMenu", "MenuSeparator", make<SeparatorItem>, nullptr, nullptr, true, 1, true},
    {"FileMenu", "FileQuit", make<QuitMenuItem>, quitCaption, "Cmd+Q", true, -1, true},
};

// Six items here are menus themselves, such as EditInsert and EditFind. Each is a row under
// EditMenu with no shortcut, followed by rows whose parent is the path to it: "EditMenu/EditFind"
// puts FindFind inside EditFind. Moving a submenu's row below its children makes the build throw,
// since the path is looked up as each row is added. The separators go on from the File menu with 2
// to 6, counting through the submenus as well. Names such as UntitledItem2 are lookup keys, not
// captions, so they never appear on screen.
const MenubarRow editRows[] = {
    {"", "EditMenu", make<MenuItemEditMenu>, caption<MenuItemEditMenu>, "", true, -1, true},
    {"EditMenu", "EditUndo", make<CocoaMenuItemUndo>, caption<CocoaMenuItemUndo>, "Cmd+Z", false, -1, true},
    {"EditMenu", "EditRedo", make<CocoaMenuItemRedo>, caption<CocoaMenuItemRedo>, "Cmd+Shift+Z", false, -1, true},
    {"EditMenu", "MenuSeparator", make<SeparatorItem>, nullptr, nullptr, true, 2, true},
    {"EditMenu", "EditCut", make<CocoaMenuItemCut>, caption<CocoaMenuItemCut>, "Cmd+X", false, -1, true},
    {"EditMenu", "EditCopy", make<CocoaMenuItemCopy>, caption<CocoaMenuItemCopy>, "Cmd+C", false, -1, true},
    {"EditMenu", "EditPaste", make<CocoaMenuItemPaste>, caption<CocoaMenuItemPaste>, "Cmd+V", false, -1, true},
    {"EditMenu", "EditPasteAndMatchStyle", make<CocoaMenuItemPasteAndMatchStyle>, caption<CocoaMenuItemPasteAndMatchStyle>, "Cmd+Shift+Option+V", false, -1, true},
    {"EditMenu", "EditClear", make<CocoaMenuItemDelete>, caption<CocoaMenuItemDelete>, "", true, -1, true},
    {"EditMenu", "EditComplete", make<CocoaMenuItemComplete>, caption<CocoaMenuItemComplete>, "Option+ESC", false, -1, true},
    {"EditMenu", "EditSelectAll", make<CocoaMenuItemSelectAll>, caption<CocoaMenuItemSelectAll>, "Cmd+A", true, -1, true},
    {"EditMenu", "MenuSeparator", make<SeparatorItem>, nullptr, nullptr, true, 3, true},
    {"EditMenu", "EditInsert", make<CocoaMenuItemInsert>, caption<CocoaMenuItemInsert>, nullptr, false, -1, true},
    {"EditMenu/EditInsert", "InsertLineBreak", make<CocoaMenuItemInsertLineBreak>, caption<CocoaMenuItemInsertLineBreak>, "", false, -1, true},
    {"EditMenu/EditInsert", "InsertParagraphBreak", make<CocoaMenuItemInsertParagraphBreak>, caption<CocoaMenuItemInsertParagraphBreak>, "", true, -1, true},
    {"EditMenu/EditInsert", "InsertPageBreak", make<CocoaMenuItemInsertPageBreak>, caption<CocoaMenuItemInsertPageBreak>, "", true, -1, true},
    {"EditMenu", "EditEditLink", make<CocoaMenuItemEditLink>, caption<CocoaMenuItemEditLink>, "Cmd+K", false, -1, true},
    {"EditMenu", "MenuSeparator", make<SeparatorItem>, nullptr, nullptr, true, 4, true},
    {"EditMenu", "EditFind", make<CocoaMenuItemFindParent>, caption<CocoaMenuItemFindParent>, nullptr, false, -1, true},
    {"EditMenu/EditFind", "FindFind", make<CocoaMenuItemFind>, caption<CocoaMenuItemFind>, "Cmd+F", false, -1, true},
    {"EditMenu/EditFind", "FindFindNext", make<CocoaMenuItemFindNext>, caption<CocoaMenuItemFindNext>, "Cmd+G", false, -1, true},
    {"EditMenu/EditFind", "FindFindPrevious", make<CocoaMenuItemFindPrevious>, caption<CocoaMenuItemFindPrevious>, "Cmd+Shift+G", false, -1, true},
    {"EditMenu/EditFind", "UntitledItem2", make<CocoaMenuItemUseSelectionForFind>, caption<CocoaMenuItemUseSelectionForFind>, "Cmd+E", false, -1, true},
    {"EditMenu/EditFind", "UntitledItem3", make<CocoaMenuItemJumpToSelection>, caption<CocoaMenuItemJumpToSelection>, "Cmd+J", false, -1, true},
    {"EditMenu/EditFind", "UntitledItem4", make<CocoaMenuItemSelectLine>, caption<CocoaMenuItemSelectLine>, "Cmd+L", false, -1, true},
    {"EditMenu", "EditSpellingandGrammar", make<CocoaMenuItemEditSpelling>, caption<CocoaMenuItemEditSpelling>, nullptr, false, -1, true},
    {"EditMenu/EditSpellingandGrammar", "SpellingandGrammarShowSpellingandGrammar", make<CocoaMenuItemShowSpelling>, caption<CocoaMenuItemShowSpelling>, "Cmd+:", false, -1, true},
    {"EditMenu/EditSpellingandGrammar", "SpellingandGrammarCheckDocumentNow", make<CocoaMenuItemCheckDocumentNow>, caption<CocoaMenuItemCheckDocumentNow>, "Cmd+;", false, -1, true},
    {"EditMenu/EditSpellingandGrammar", "MenuSeparator", make<SeparatorItem>, nullptr, nullptr, true, 5, true},
    {"EditMenu/EditSpellingandGrammar", "SpellingandGrammarCheckSpellingWhileTyping", make<CocoaMenuItemCheckSpellingWhileTyping>, caption<CocoaMenuItemCheckSpellingWhileTyping>, "", true, -1, true},
    {"EditMenu/EditSpellingandGrammar", "SpellingandGrammarCheckGrammarWithSpelling", make<CocoaMenuItemCheckGrammarWithSpelling>, caption<CocoaMenuItemCheckGrammarWithSpelling>, "", false, -1, true},
    {"EditMenu/EditSpellingandGrammar", "SpellingandGrammarCorrectSpellingAutomatically", make<CocoaMenuItemCorrectSpelling>, caption<CocoaMenuItemCorrectSpelling>, "", true, -1, true},
    {"EditMenu", "EditSubstitutions", make<CocoaMenuItemEditSubstitutions>, caption<CocoaMenuItemEditSubstitutions>, nullptr, false, -1, true},
    {"EditMenu/EditSubstitutions", "SubstitutionsShowSubstitutions", make<CocoaMenuItemShowSubstitutions>, caption<CocoaMenuItemShowSubstitutions>, "", false, -1, true},
    {"EditMenu/EditSubstitutions", "MenuSeparator", make<SeparatorItem>, nullptr, nullptr, true, 6, true},
    {"EditMenu/EditSubstitutions", "SubstitutionsSmartCopyPaste", make<CocoaMenuItemSmartCopyPaste>, caption<CocoaMenuItemSmartCopyPaste>, "", false, -1, true},
    {"EditMenu/EditSubstitutions", "SubstitutionsSmartQuotes", make<CocoaMenuItemSmartQuotes>, caption<CocoaMenuItemSmartQuotes>, "", false, -1, true},
    {"EditMenu/EditSubstitutions", "SubstitutionsSmartDashes", make<CocoaMenuItemSmartDashes>, caption<CocoaMenuItemSmartDashes>, "", false, -1, true},
    {"EditMenu/EditSubstitutions", "SubstitutionsSmartLinks", make<CocoaMenuItemSmartLinks>, caption<CocoaMenuItemSmartLinks>, "", false, -1, true},
    {"EditMenu/EditSubstitutions", "SubstitutionsDataDetectors", make<CocoaMenuItemDataDetectors>, caption<CocoaMenuItemDataDetectors>, "", false, -1, true},
    {"EditMenu/EditSubstitutions", "SubstitutionsTextReplacement", make<CocoaMenuItemTextReplacement>, caption<CocoaMenuItemTextReplacement>, "", false, -1, true},
    {"EditMenu", "EditTransformations", make<CocoaMenuItemEditTransformations>, caption<CocoaMenuItemEditTransformations>, nullptr, false, -1, true},
    {"EditMenu/EditTransformations", "TransformationsMakeUpperCase", make<CocoaMenuItemMakeUppercase>, caption<CocoaMenuItemMakeUppercase>, "", false, -1, true},
    {"EditMenu/EditTransformations", "TransformationsMakeLowerCase", make<CocoaMenuItemMakeLowercase>, caption<CocoaMenuItemMakeLowercase>, "", true, -1, true},
    {"EditMenu/EditTransformations", "TransformationsCapitalize", make<CocoaMenuItemCapitalize>, caption<CocoaMenuItemCapitalize>, "", true, -1, true},
    {"EditMenu", "EditSpeech", make<CocoaMenuItemEditSpeech>, caption<CocoaMenuItemEditSpeech>, nullptr, false, -1, true},
    {"EditMenu/EditSpeech", "SpeechStartSpeaking", make<CocoaMenuItemStartSpeaking>, caption<CocoaMenuItemStartSpeaking>, "", false, -1, true},
    {"EditMenu/EditSpeech", "SpeechStopSpeaking", make<CocoaMenuItemStopSpeaking>, caption<CocoaMenuItemStopSpeaking>, "", false, -1, true},
};

// The toolbar and full-screen rows use their own caption functions, as their classes have no
// single LocalizedText to read. The separator's index is 16: the numbers need not be consecutive,
// only distinct for a search by name and index.
const MenubarRow viewRows[] = {
    {"", "ViewMenu", make<MenuItemViewMenu>, caption<MenuItemViewMenu>, "", true, -1, true},
    {"ViewMenu", "ViewToggleToolbar", make<CocoaMenuItemShowToolbar>, showToolbarCaption, "", false, -1, true},
    {"ViewMenu", "ViewCustomizeToolbar", make<CocoaMenuItemCustomizeToolbar>, caption<CocoaMenuItemCustomizeToolbar>, "", false, -1, true},
    {"ViewMenu", "MenuSeparator", make<SeparatorItem>, nullptr, nullptr, true, 16, true},
    {"ViewMenu", "ViewToggleFullscreen", make<CocoaMenuItemToggleFullscreen>, fullscreenCaption, "Cmd+Control+F", true, -1, true},
};

// Two rows carry names starting with AppWindowMenuTitle instead of Window; a search has to use
// them exactly as written. The last row is a separator, so whatever is appended to this menu later
// stands below a line.
const MenubarRow windowRows[] = {
    {"", "WindowMenu", make<MenuItemWindowMenu>, caption<MenuItemWindowMenu>, "", true, -1, true},
    {"WindowMenu", "WindowMinimize", make<MenuItemMinimize>, caption<MenuItemMinimize>, "Cmd+M", false, -1, true},
    {"WindowMenu", "AppWindowMenuTitleZoom", make<MenuItemZoom>, caption<MenuItemZoom>, "", false, -1, true},
    {"WindowMenu", "MenuSeparator", make<SeparatorItem>, nullptr, nullptr, true, 19, true},
    {"WindowMenu", "AppWindowMenuTitleBringAllToFront", make<MenuItemBringAllToFront>, caption<MenuItemBringAllToFront>, "", false, -1, true},
    {"WindowMenu", "MenuSeparator", make<SeparatorItem>, nullptr, nullptr, true, 20, true},
};

// ApplicationDonate and HelpVisitWebsite have the index 0 because wndHistory looks them up by name
// and index; with -1 a search for 0 would find nothing. The two MenuSeparator rows both have -1,
// so a search by name and index reaches only the first of them. HelpDebug is the one row in all
// the tables that starts invisible; the function HelpDebug() finds it by its name and class, so
// both must stay as they are for it to be reached.
const MenubarRow helpRows[] = {
    {"", "HelpMenu", make<MenuItemHelpMenu>, caption<MenuItemHelpMenu>, "", true, -1, true},
    {"HelpMenu", "ApplicationAbout", make<MenuItemAbout>, caption<MenuItemAbout>, "", true, -1, true},
    {"HelpMenu", "MenuSeparator", make<ApplicationSeparator>, nullptr, nullptr, true, -1, true},
    {"HelpMenu", "ApplicationPreferences", make<MenuItemPreferences>, caption<MenuItemPreferences>, "", true, -1, true},
    {"HelpMenu", "MenuSeparator", make<ApplicationSeparator>, nullptr, nullptr, true, -1, true},
    {"HelpMenu", "ApplicationCheckForUpdates", make<MenuItemCheckForUpdates>, caption<MenuItemCheckForUpdates>, "", true, -1, true},
    {"HelpMenu", "ApplicationDonate", make<MenuItemDonate>, caption<MenuItemDonate>, "", true, 0, true},
    {"HelpMenu", "HelpSendFeedback", make<HelpMenuItemSendFeedback>, caption<HelpMenuItemSendFeedback>, "", true, -1, true},
    {"HelpMenu", "HelpVisitWebsite", make<HelpMenuItemVisitWebsite>, caption<HelpMenuItemVisitWebsite>, "", true, 0, true},
    {"HelpMenu", "UntitledSeparator", make<SeparatorItem>, nullptr, nullptr, true, -1, true},
    {"HelpMenu", "HelpDebug", make<HelpMenuItemDebug>, caption<HelpMenuItemDebug>, "", true, -1, false},
};

}  // namespace

// The span refers to the static table without copying it, so it stays valid as long as the program
// runs. Its length comes from the array, so adding a row needs no count to be changed.
std::span<const MenubarRow> FileMenuRows() { return fileRows; }
std::span<const MenubarRow> EditMenuRows() { return editRows; }
std::span<const MenubarRow> ViewMenuRows() { return viewRows; }
std::span<const MenubarRow> WindowMenuRows() { return windowRows; }
std::span<const MenubarRow> HelpMenuRows() { return helpRows; }
