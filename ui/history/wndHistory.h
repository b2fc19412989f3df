// The history window, the feed reader: on the left the feeds that have a history file, on the right
// the caught items of the chosen feed filtered by the search field, the item count in the bottom bar,
// and under the item list a web view of the chosen item's page on request. Its toolbar holds the
// refresh, magnet, file and web-link buttons, the show-browser button and the search field.
//
// Links that come from feeds are opened only for http, https and magnet addresses; the web view
// loads only http and https pages, and only while it is shown.
#pragma once

#include "app/LocalizableText.h"
#include "ui/controls/WindowPro.h"

#include <memory>
#include <optional>
#include <string>

class Canvas;
class DatePro;
class CanvasToolbar;
class Dictionary;
class Graphics;
class HTMLViewerPro;
class Label;
class MenuItem;
class PushButton;
class SuperListbox;
namespace Cocoa {
class NSImage;
class NSSearchField;
}  // namespace Cocoa

// The window's members for the items of its menu bar: (member, class), in menu order.
#define GULLRAKE_HISTORY_MENU_MEMBERS(X)                                                                           \
  X(FileMenu, MenuItemFileMenu) X(FileClose, CocoaMenuItemClose) X(CocoaFilePageSetup, CocoaMenuItemPageSetup)   \
  X(CocoaFilePrint, CocoaMenuItemPrint) X(FileQuit, QuitMenuItem)                                                  \
  X(EditMenu, MenuItemEditMenu) X(EditUndo, CocoaMenuItemUndo) X(EditRedo, CocoaMenuItemRedo)                      \
  X(EditCut, CocoaMenuItemCut) X(EditCopy, CocoaMenuItemCopy) X(EditPaste, CocoaMenuItemPaste)                     \
  X(EditPasteAndMatchStyle, CocoaMenuItemPasteAndMatchStyle) X(EditClear, CocoaMenuItemDelete)                     \
  X(EditComplete, CocoaMenuItemComplete) X(EditSelectAll, CocoaMenuItemSelectAll)                                  \
  X(EditInsert, CocoaMenuItemInsert) X(InsertLineBreak, CocoaMenuItemInsertLineBreak)                              \
  X(InsertParagraphBreak, CocoaMenuItemInsertParagraphBreak) X(InsertPageBreak, CocoaMenuItemInsertPageBreak)      \
  X(EditEditLink, CocoaMenuItemEditLink) X(EditFind, CocoaMenuItemFindParent) X(FindFind, CocoaMenuItemFind)       \
  X(FindFindNext, CocoaMenuItemFindNext) X(FindFindPrevious, CocoaMenuItemFindPrevious)                            \
  X(UntitledItem2, CocoaMenuItemUseSelectionForFind) X(UntitledItem3, CocoaMenuItemJumpToSelection)                \
  X(UntitledItem4, CocoaMenuItemSelectLine) X(EditSpellingandGrammar, CocoaMenuItemEditSpelling)                   \
  X(SpellingandGrammarShowSpellingandGrammar, CocoaMenuItemShowSpelling)                                           \
  X(SpellingandGrammarCheckDocumentNow, CocoaMenuItemCheckDocumentNow)                                             \
  X(SpellingandGrammarCheckSpellingWhileTyping, CocoaMenuItemCheckSpellingWhileTyping)                             \
  X(SpellingandGrammarCheckGrammarWithSpelling, CocoaMenuItemCheckGrammarWithSpelling)                             \
  X(SpellingandGrammarCorrectSpellingAutomatically, CocoaMenuItemCorrectSpelling)                                  \
  X(EditSubstitutions, CocoaMenuItemEditSubstitutions) X(SubstitutionsShowSubstitutions, CocoaMenuItemShowSubstitutions) \
  X(SubstitutionsSmartCopyPaste, CocoaMenuItemSmartCopyPaste) X(SubstitutionsSmartQuotes, CocoaMenuItemSmartQuotes) \
  X(SubstitutionsSmartDashes, CocoaMenuItemSmartDashes) X(SubstitutionsSmartLinks, CocoaMenuItemSmartLinks)        \
  X(SubstitutionsDataDetectors, CocoaMenuItemDataDetectors)                                                        \
  X(SubstitutionsTextReplacement, CocoaMenuItemTextReplacement)                                                    \
  X(EditTransformations, CocoaMenuItemEditTransformations)                                                         \
  X(TransformationsMakeUpperCase, CocoaMenuItemMakeUppercase)                                                      \
  X(TransformationsMakeLowerCase, CocoaMenuItemMakeLowercase) X(TransformationsCapitalize, CocoaMenuItemCapitalize) \
  X(EditSpeech, CocoaMenuItemEditSpeech) X(SpeechStartSpeaking, CocoaMenuItemStartSpeaking)                        \
  X(SpeechStopSpeaking, CocoaMenuItemStopSpeaking)                                                                 \
  X(ViewMenu, MenuItemViewMenu) X(ViewToggleToolbar, CocoaMenuItemShowToolbar)                                     \
  X(ViewCustomizeToolbar, CocoaMenuItemCustomizeToolbar) X(ViewToggleFullscreen, CocoaMenuItemToggleFullscreen)    \
  X(WindowMenu, MenuItemWindowMenu) X(WindowMinimize, MenuItemMinimize) X(AppWindowMenuTitleZoom, MenuItemZoom)    \
  X(AppWindowMenuTitleBringAllToFront, MenuItemBringAllToFront)                                                    \
  X(HelpMenu, MenuItemHelpMenu) X(ApplicationAbout, MenuItemAbout) X(ApplicationPreferences, MenuItemPreferences)  \
  X(ApplicationCheckForUpdates, MenuItemCheckForUpdates) X(HelpSendFeedback, HelpMenuItemSendFeedback)             \
  X(UntitledSeparator, MenuItem) X(HelpDebug, HelpMenuItemDebug) X(MenuSeparator, MenuItem)

#define GULLRAKE_DECLARE_MENU_CLASS(member, type) class type;
GULLRAKE_HISTORY_MENU_MEMBERS(GULLRAKE_DECLARE_MENU_CLASS)
#undef GULLRAKE_DECLARE_MENU_CLASS
class MenuItemDonate;
class HelpMenuItemVisitWebsite;

class wndHistory : public WindowPro {
 public:
  static constexpr LocalizableText kMagnet{"wndHistory.kMagnet", "Magnet"};
  static constexpr LocalizableText kTorrent{"wndHistory.kTorrent", "Torrent"};
  static constexpr LocalizableText kWebLink{"wndHistory.kWebLink", "Web Link"};
  static constexpr LocalizableText kShowBrowser{"wndHistory.kShowBrowser", "Show Browser"};

  wndHistory();
  // The open history window, or a new one.
  static std::shared_ptr<wndHistory> Implicit();

  std::shared_ptr<CanvasToolbar> cvsToolbar;
  std::shared_ptr<PushButton> btnMagnet;
  std::shared_ptr<PushButton> btnFile;
  std::shared_ptr<PushButton> btnWebLink;
  std::shared_ptr<Cocoa::NSSearchField> srchField;
  std::shared_ptr<PushButton> btnShowBrowser;
  std::shared_ptr<PushButton> btnRefreshFeeds;
  std::shared_ptr<SuperListbox> lstFeeds;
  std::shared_ptr<SuperListbox> lstFeedItems;
  std::shared_ptr<HTMLViewerPro> WebBrowserView;
  // The bottom bar that holds the count (the platform draws no window content border).
  std::shared_ptr<Canvas> cvsBottomBar;
  std::shared_ptr<Label> lblFeedItemCount;

  // The items of the menu bar by name, as their classes: nullptr when the bar has no such item;
  // NilObjectException for a window without a menu bar, IllegalCastException for an item of
  // another class.
#define GULLRAKE_DECLARE_MENU_MEMBER(member, type) std::shared_ptr<type> member() const;
  GULLRAKE_HISTORY_MENU_MEMBERS(GULLRAKE_DECLARE_MENU_MEMBER)
#undef GULLRAKE_DECLARE_MENU_MEMBER
  // The item of that name whose Index is `index`.
  std::shared_ptr<MenuItemDonate> ApplicationDonate(std::int64_t index) const;
  std::shared_ptr<HelpMenuItemVisitWebsite> HelpVisitWebsite(std::int64_t index) const;

  // Handlers of the window's and the controls' events.
  void Event_Settings() override;
  bool Event_ConstructToolbar(const std::shared_ptr<CocoaToolbar::NSToolbar>& toolbar) override;
  void Event_ToolbarActions(const std::string& identifier, const std::shared_ptr<Cocoa::NSMenuItem>& item) override;
  void btnMagnet_Open();
  void btnMagnet_Action();
  void btnFile_Open();
  void btnFile_Action();
  void btnWebLink_Open();
  void btnWebLink_Action();
  void srchField_Action();
  void btnShowBrowser_Open();
  void btnShowBrowser_Action();
  void btnRefreshFeeds_Open();
  void btnRefreshFeeds_Action();
  void lstFeeds_Change();
  void lstFeeds_Open();
  bool lstFeeds_ConstructContextualMenu(MenuItem& base, int x, int y);
  bool lstFeeds_ContextualMenuAction(MenuItem& item);
  void lstFeedItems_Change();
  void lstFeedItems_Open();
  bool lstFeedItems_ConstructContextualMenu(MenuItem& base, int x, int y);
  bool lstFeedItems_ContextualMenuAction(MenuItem& item);
  bool lstFeedItems_CellTextPaint(Graphics& g, int row, int column, int x, int y);
  bool lstFeedItems_KeyDown(const std::string& key);
  void lstFeedItems_KeyUp(const std::string& key);

 protected:
  // The platform's services, replaced in tests. A feed check (GurkCore.CheckNow), which runs the event
  // loop while its connection test waits.
  virtual void checkNow();
  // Opens a link of a feed with the user's application for it; http, https and magnet links only.
  // Whether it was handed on.
  virtual bool openLink(const std::string& url);
  // The date as an item row shows it, in local time: the short time for a date after noon of the
  // day before (later ones included), else the day, short month and year.
  static std::string dateText(DatePro date);

 private:
  static constexpr LocalizableText kOpenMagnet{"wndHistory.kOpenMagnet", "Open Magnet Link"};
  static constexpr LocalizableText kOpenFile{"wndHistory.kOpenFile", "Download File"};
  static constexpr LocalizableText kOpenWeb{"wndHistory.kOpenWeb", "Open Web Link"};
  static constexpr LocalizableText kCopyMagnet{"wndHistory.kCopyMagnet", "Copy Magnet Link"};
  static constexpr LocalizableText kCopyFile{"wndHistory.kCopyFile", "Copy File Link"};
  static constexpr LocalizableText kCopyWeb{"wndHistory.kCopyWeb", "Copy Web Link"};

  void Layout();
  void CreateControls();
  void _CreateControls0();
  void HookUpEvents();

  // Loads the feed's history file (the file named by the key, ignoring case) and lists its items.
  void ReadFeed(const std::string& feedKey);
  // Lists the entries of CurrentHistory whose title holds the search text; an entry that is not a
  // dictionary is left out, a publication date that cannot be read counts as none.
  void BuildList();
  // Shows or hides the web view under a shortened item list.
  void SwitchView();

  // The selected item's cell of that column; "" without a selection.
  std::string selectedCell(int column) const;
  // Opens the selected item's link of that column, when it has one.
  void openSelected(int column);
  // The web view shows the page of an http or https address, and an empty page for anything else.
  void showPage(const std::string& url);
  // Width, bezel, image (made a template and sized) of a toolbar button; a missing image leaves
  // the button without one.
  static void giveLook(const std::shared_ptr<PushButton>& button, const std::shared_ptr<Cocoa::NSImage>& image);

  template <class T>
  std::shared_ptr<T> menuItem(const char* name, std::optional<std::int64_t> index = std::nullopt) const;

  std::shared_ptr<Dictionary> CurrentHistory;
  // ReadFeed's rebuild logs the entries it leaves out; the search's rebuilds do not repeat it.
  bool logSkippedEntries_ = false;
  // While the refresh's check runs the event loop.
  bool refreshing_ = false;
};
