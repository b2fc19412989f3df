// The preferences window: two pages chosen from its toolbar (General: the feed list, the downloads
// folder, the options, the check interval and the recent count; Advanced: notifications, the login
// item and update checks). Every change is stored at once; closing the window restarts the check
// timer so that a new interval takes effect.
#pragma once

#include "app/LocalizableText.h"
#include "ui/controls/WindowPro.h"

#include <array>
#include <filesystem>
#include <memory>
#include <string>

class AddRemoveButton;
class CanvasToolbar;
class CheckBox;
class DragItem;
class FolderItem;
class Label;
class LabelFor;
class PagePanel;
class PreferenceCheckbox;
class PreferenceTextField;
class SegmentedControl;
class Separator;
class SuperListbox;
class TextField;
class Timer;
class UpDownArrows;
namespace ccBrowsePath {
class ccBrowsePath;
}

class wndPreferences : public WindowPro {
 public:
  static constexpr LocalizableText kCheckboxAutomaticUpdates{"wndPreferences.kCheckboxAutomaticUpdates",
                                                             "Automatically Check For Updates"};
  static constexpr LocalizableText kRSSFeeds{"wndPreferences.kRSSFeeds", "Feed Name\tTag\tURL"};
  static constexpr LocalizableText kDownloadsFolder{"wndPreferences.kDownloadsFolder", "Save to"};
  static constexpr LocalizableText kPreferMagnets{"wndPreferences.kPreferMagnets", "Prefer magnet links"};
  static constexpr LocalizableText kShowNotifications{"wndPreferences.kShowNotifications", "Show Notifications"};
  static constexpr LocalizableText kPrefixLinkType{"wndPreferences.kPrefixLinkType", "Prefix file name with link type"};
  static constexpr LocalizableText kPrefixFeedTag{"wndPreferences.kPrefixFeedTag", "Prefix file name with feed tag"};
  static constexpr LocalizableText kExport{"wndPreferences.kExport", "Export"};
  static constexpr LocalizableText kImport{"wndPreferences.kImport", "Import"};
  static constexpr LocalizableText kAddLoginItem{"wndPreferences.kAddLoginItem", "Start Gullrake on system startup"};
  static constexpr LocalizableText kRecentItems{"wndPreferences.kRecentItems", "Recent links"};
  static constexpr LocalizableText kHelpImportExport{"wndPreferences.kHelpImportExport", "Import / Export feeds"};

  // The smallest check interval and recent count.
  static constexpr int kMinimum = 5;

  wndPreferences();
  // The open preferences window, or a new one.
  static std::shared_ptr<wndPreferences> Implicit();

  std::shared_ptr<PagePanel> ppPrefs;
  std::array<std::shared_ptr<Separator>, 2> sepArray;
  std::shared_ptr<SuperListbox> lstFeeds;
  std::shared_ptr<AddRemoveButton> btnAddRemove;
  std::array<std::shared_ptr<LabelFor>, 3> lblArrayFor;
  std::shared_ptr<ccBrowsePath::ccBrowsePath> ccBrowseDownloadsPath;
  std::shared_ptr<PreferenceCheckbox> chkAutomaticUpdates;
  std::shared_ptr<PreferenceTextField> edtInterval;
  std::array<std::shared_ptr<Label>, 2> lblArray;
  std::shared_ptr<UpDownArrows> udInterval;
  std::shared_ptr<PreferenceCheckbox> chkOrganizeByFeed;
  std::shared_ptr<PreferenceCheckbox> chkPreferMagnets;
  std::shared_ptr<PreferenceCheckbox> chkShowNotifications;
  std::shared_ptr<SegmentedControl> segExpImp;
  std::shared_ptr<CheckBox> chManageLoginItem;
  std::shared_ptr<PreferenceCheckbox> chkAutoOpen;
  std::shared_ptr<PreferenceCheckbox> chkPrefixLinkType;
  std::shared_ptr<PreferenceCheckbox> chkPrefixFeedTag;
  std::shared_ptr<PreferenceTextField> edtRecentCount;
  std::shared_ptr<UpDownArrows> udRecentItems;
  std::shared_ptr<CanvasToolbar> cvsToolbar;
  std::shared_ptr<SegmentedControl> segNavigation;

  // Shows page 0 or 1 at its content height, the panel hidden while the height changes.
  void PanelFlipper(int page, bool animate);

  // The feed list: stores the rows as "RSSFeeds" when every address is a web address and no two rows
  // share one; otherwise tells the user what is wrong and stores nothing. Answers whether it stored.
  bool SaveList();
  // A row from the clipboard's web address, or an empty row to fill in.
  void AddListItem();
  // Removes the selected rows.
  void RemoveListItem();
  void ImportFeeds();
  void ExportFeeds();

  // Handlers of the window's and the controls' events.
  void Event_Settings() override;
  // Starts the update check of an opening when "TUCheckForUpdatesAtStartUp" is set; it runs once
  // the window is on the screen.
  void Event_Open() override;
  bool Event_ConstructToolbar(const std::shared_ptr<CocoaToolbar::NSToolbar>& toolbar) override;
  void Event_ToolbarActions(const std::string& identifier, const std::shared_ptr<Cocoa::NSMenuItem>& item) override;
  void Event_Close() override;
  void ppPrefs_Open();
  void segNavigation_Action(int segment);
  void lstFeeds_Open();
  void lstFeeds_Change();
  void lstFeeds_CellAction(int row, int column);
  void lstFeeds_DropObject(DragItem& item, int action);
  bool lstFeeds_KeyDown(const std::string& key);
  void lstFeeds_KeyUp(const std::string& key);
  void btnAddRemove_ActionAdd();
  void btnAddRemove_ActionRemove();
  void segExpImp_Open();
  void segExpImp_Action(int segment);
  void ccBrowseDownloadsPath_Open();
  void ccBrowseDownloadsPath_FolderChanged(const std::shared_ptr<FolderItem>& folder);
  void edtInterval_TextChange();
  void udInterval_Down();
  void udInterval_Up();
  void edtRecentCount_TextChange();
  void udRecentItems_Down();
  void udRecentItems_Up();
  void chManageLoginItem_Open();
  void chManageLoginItem_Action();

 protected:
  // The platform's services, replaced in tests.
  virtual void showMessage(const std::string& message);
  virtual std::string clipboardText() const;
  // Opens the folder in the file manager.
  virtual void openFolder(const std::shared_ptr<FolderItem>& folder);
  // The file chosen; empty when cancelled.
  virtual std::filesystem::path chooseExportFile();
  virtual std::filesystem::path chooseImportFile();
  // Restarts the check timer, once the check under way has ended.
  virtual void restartChecks();

 private:
  void Layout();
  void CreateControls();
  void HookUpEvents();
  // Keeps the field's text to three digits.
  static void keepDigits(TextField& field);
  // A field left below the minimum shows and stores the minimum.
  static void applyMinimum(TextField& field);
  static void step(TextField& field, int by);
  // An http or https address with a host and no blanks or control characters.
  static bool isWebAddress(const std::string& url);
  // The address of a URL cell as it is stored: without surrounding blanks.
  std::string urlAt(int row) const;
  // The message for the rows, or "" when they can be stored.
  std::string problemWithRows() const;
  void addRow(const std::string& name, const std::string& tag, const std::string& url);
  // Moves the feed's history file to its new address, or tells the user why it stays.
  void keepHistory(const std::string& from, const std::string& to);

  std::shared_ptr<Timer> updateCheck_;
};
