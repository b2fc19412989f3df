// The window's design, its pages and its toolbar.
#include "ui/preferences/wndPreferences.h"

#include "app/AppSettings.h"
#include "app/Keywords.h"
#include "app/QelSmartPreferences.h"
#include "common/ToolbarExtensions.h"
#include "native/appkit/NSToolbar.h"
#include "native/core/WindowExtensions.h"
#include "native/graphics/NSImage.h"
#include "platform/framework/gui/CheckBox.h"
#include "platform/framework/gui/Label.h"
#include "platform/framework/gui/PagePanel.h"
#include "platform/framework/gui/Separator.h"
#include "platform/framework/runtime/TextFunctions.h"
#include "platform/framework/loop/Timer.h"
#include "platform/framework/gui/UpDownArrows.h"
#include "ui/controls/AddRemoveButton.h"
#include "ui/controls/CanvasToolbar.h"
#include "ui/controls/ImplicitWindow.h"
#include "ui/controls/LabelFor.h"
#include "ui/controls/PreferenceCheckbox.h"
#include "ui/controls/PreferenceTextField.h"
#include "ui/controls/SuperListbox.h"
#include "ui/controls/ccBrowsePath.h"
#include "ui/menus/MenuItemTexts.h"

namespace {

// These two strings are the toolbar identifiers, the names pageNamed compares and the values saved
// under kLastSelection. A renamed one would no longer match a selection saved earlier, and
// pageNamed would give -1 for it.
constexpr const char* kGeneralPage = "PrefsGeneral";
constexpr const char* kAdvancedPage = "PrefsAdvanced";
constexpr const char* kLastSelection = "LastPrefSelection";
// The numbers of AppKit's segment styles, passed on as plain integers.
constexpr int kSegmentStyleAutomatic = 0, kSegmentStyleSmallSquare = 6;

// Two segments of 24 points, sized to fit; push buttons in the small square style.
template <class C>
std::shared_ptr<C> buttonPair(std::shared_ptr<C> control, const char* first, const char* second) {
  control->AddSegment(first, 24);
  control->AddSegment(second, 24);
  // Comes after both segments are added so that the two are measured; the final width can
  // therefore differ from the one given to SetBounds.
  control->SizeToFit();
  control->SelectionType(SegmentedControl::SelectNone);
  control->MacControlStyle(kSegmentStyleSmallSquare);
  return control;
}

// Locks the control to the left and top edges, so a change of window height leaves it in place.
// Controls that need other locks change them after this call.
template <class C>
std::shared_ptr<C> placed(std::shared_ptr<C> control, int left, int top, int width, int height) {
  control->SetBounds(left, top, width, height);
  control->LockLeft(true);
  control->LockTop(true);
  return control;
}

// The design argument is the state the box starts with, set before it gets its key. Keep it equal
// to the default used where the key is read: "TUCheckForUpdatesAtStartUp" is false here and in
// Event_Open.
std::shared_ptr<PreferenceCheckbox> bound(const std::string& caption, const std::string& key, bool design, int left,
                                          int top, int width) {
  auto box = placed(std::make_shared<PreferenceCheckbox>(caption), left, top, width, 20);
  box->State(design ? CheckBox::Checked : CheckBox::Unchecked);
  box->DefaultsName = key;
  return box;
}

// Both number fields start with the text "30", whatever key they are given.
std::shared_ptr<PreferenceTextField> numberField(const std::string& key, int left, int top) {
  auto field = placed(std::make_shared<PreferenceTextField>("30"), left, top, 32, 22);
  field->DefaultsName = key;
  // Three digits at most (edtInterval_TextChange keeps them), and no further limit.
  field->LimitText = 0;
  field->AutomaticallyCheckSpelling(false);
  return field;
}

std::shared_ptr<Label> label(const std::string& text, int left, int top, int width) {
  auto made = placed(std::make_shared<Label>(text), left, top, width, 20);
  return made;
}

// The page a toolbar identifier names, or -1.
int pageNamed(const std::string& identifier) {
  // The results double as page numbers of ppPrefs and as indexes into sepArray, so the three must
  // keep the same order.
  if (StrComp(identifier, kGeneralPage) == 0) return 0;
  if (StrComp(identifier, kAdvancedPage) == 0) return 1;
  return -1;
}

}  // namespace

// The order matters: HookUpEvents dereferences the controls that CreateControls makes.
wndPreferences::wndPreferences() {
  Layout();
  CreateControls();
  HookUpEvents();
}

std::shared_ptr<wndPreferences> wndPreferences::Implicit() { return ImplicitWindow<wndPreferences>(); }

void wndPreferences::Layout() {
  Title(MenuItemPreferences::LocalizedText());
  Width(600);
  // Just the starting height; PanelFlipper replaces it with 485 for the General page or 124 for
  // the Advanced page.
  Height(550);
  MinWidth(64);
  // Has to stay below 124, the height of the shorter page, or that page could not shrink the
  // window to its size.
  MinHeight(64);
  MaxWidth(32000);
  MaxHeight(32000);
  CloseButton(true);
  Placement = PlacementParentScreen;
  // The user cannot drag the edges; PanelFlipper still changes the height from code.
  Resizeable(false);
}

void wndPreferences::CreateControls() {
  ppPrefs = std::make_shared<PagePanel>(2);
  for (int page = 0; page < 2; ++page) {
    // An invisible marker whose top is the height of its page: 485 for page 0 and 124 for page 1.
    // To make room for a new row, move the marker as well, since PanelFlipper reads the height
    // from it.
    sepArray[page] = placed(std::make_shared<Separator>(), 268, page == 0 ? 485 : 124, 64, 4);
    sepArray[page]->Visible(false);
  }
  lstFeeds = placed(std::make_shared<SuperListbox>(), 20, 20, 560, 150);
  lstFeeds->LockRight(true);
  lstFeeds->ColumnCount(3);
  lstFeeds->ColumnWidths("150, 150, *");
  lstFeeds->HasHeading = true;
  // The three headings come from one localized text, separated by tabs. A translation with fewer
  // parts leaves the last columns without a heading set here, and parts beyond the third are
  // ignored.
  std::vector<std::string> headings = Split(kRSSFeeds(), "\t");
  for (int column = 0; column < 3 && column < static_cast<int>(headings.size()); ++column)
    lstFeeds->Heading(column, headings[static_cast<std::size_t>(column)]);
  lstFeeds->SelectionType = Listbox::SelectionMultiple;
  lstFeeds->DefaultRowHeight(24);
  lstFeeds->RequiresSelection = false;
  lstFeeds->HeadingIndex(-1);
  lstFeeds->Hierarchical = false;
  lstFeeds->AlternatingRowColors = true;
  // The pair is placed first and sized afterwards, so its left and top stay while the width
  // follows the captions.
  btnAddRemove = buttonPair(placed(std::make_shared<AddRemoveButton>(), 20, 182, 48, 24), "+", "-");
  lblArrayFor[0] = placed(std::make_shared<LabelFor>(kDownloadsFolder()), 20, 218, 150, 20);
  ccBrowseDownloadsPath = placed(std::make_shared<ccBrowsePath::ccBrowsePath>(), 182, 218, 300, 22);
  chkAutomaticUpdates = bound(kCheckboxAutomaticUpdates(), "TUCheckForUpdatesAtStartUp", false, 201, 84, 379);
  chkAutomaticUpdates->LockRight(true);
  // The row runs from left to right: the field from 182 to 214, the arrows from 218 to 231 and the
  // unit at 243. The recent-items row below uses the same columns.
  edtInterval = numberField("CheckInterval", 182, 410);
  lblArrayFor[1] = placed(std::make_shared<LabelFor>("Check every"), 20, 411, 150, 20);
  lblArray[0] = label(Keywords::TimesAndDates::time_Minutes(), 243, 411, 100);
  udInterval = placed(std::make_shared<UpDownArrows>(), 218, 410, 13, 23);
  chkOrganizeByFeed = bound("Organize in folders by feed tag", "OrganizeByFeedTag", false, 182, 250, 300);
  chkPreferMagnets = bound(kPreferMagnets(), "PreferMagnets", false, 182, 282, 300);
  // Starts checked, so notifications appear as on until the user's own choice says otherwise.
  chkShowNotifications = bound(kShowNotifications(), "ShowNotifications", true, 201, 20, 379);
  segExpImp = buttonPair(placed(std::make_shared<SegmentedControl>(), 529, 182, 48, 24), "Import", "Export");
  // Unlike its neighbours it follows the right edge, which keeps it lined up with the right side
  // of the feed list.
  segExpImp->LockLeft(false);
  segExpImp->LockRight(true);
  // A plain check box without a preference key: its state is handled by chManageLoginItem_Open and
  // chManageLoginItem_Action instead of a stored setting.
  chManageLoginItem = placed(std::make_shared<CheckBox>(kAddLoginItem()), 201, 52, 379, 20);
  chkAutoOpen = bound("Open torrent & magnet files automatically", "AutoOpen", false, 182, 314, 379);
  // The engine prefixes nothing unless told to: the box shows the same default.
  chkPrefixLinkType = bound(kPrefixLinkType(), "PrefixLinkType", true, 182, 346, 379);
  chkPrefixFeedTag = bound(kPrefixFeedTag(), "PrefixFeedTag", false, 182, 378, 379);
  lblArrayFor[2] = placed(std::make_shared<LabelFor>("Show"), 20, 445, 150, 20);
  edtRecentCount = numberField("RecentCount", 182, 444);
  udRecentItems = placed(std::make_shared<UpDownArrows>(), 218, 444, 13, 23);
  lblArray[1] = label(kRecentItems(), 243, 445, 337);
  // This canvas and the segmented control below lie above the top edge and are hidden. The pages
  // are switched by the native toolbar from Event_ConstructToolbar, while segNavigation keeps a
  // working action of its own.
  cvsToolbar = placed(std::make_shared<CanvasToolbar>(), 0, -100, 600, 48);
  cvsToolbar->Visible(false);
  segNavigation = placed(std::make_shared<SegmentedControl>(), 200, -88, 200, 24);
  segNavigation->AddSegment(Keywords::kGeneral(), 100);
  segNavigation->AddSegment(Keywords::kAdvanced(), 100);
  segNavigation->SizeToFit();
  segNavigation->SelectionType(SegmentedControl::SelectOne);
  segNavigation->MacControlStyle(kSegmentStyleAutomatic);
  // Segment 0 is General, which matches page 0 of the panel.
  segNavigation->SegmentSelected(0, true);
  segNavigation->Visible(false);

  // The captions end at 20 + 150 = 170 and their controls begin at 182, so right alignment keeps
  // the same gap of 12 whatever the length of the text.
  for (auto& caption : lblArrayFor) caption->TextAlign(Label::AlignRight);
  // Tab goes through each page in reading order: top to bottom, left to right.
  const std::vector<std::shared_ptr<RectControl>> readingOrder{
      lstFeeds,         btnAddRemove,      segExpImp,          lblArrayFor[0], ccBrowseDownloadsPath,
      chkOrganizeByFeed, chkPreferMagnets, chkAutoOpen,        chkPrefixLinkType, chkPrefixFeedTag,
      lblArrayFor[1],   edtInterval,       udInterval,         lblArray[0],    lblArrayFor[2],
      edtRecentCount,   udRecentItems,     lblArray[1],        chkShowNotifications, chManageLoginItem,
      chkAutomaticUpdates};
  // The place in the list becomes the tab index, from 0 for lstFeeds to 20 for
  // chkAutomaticUpdates. A new control goes in where it is read, and the later ones shift by one.
  for (std::size_t place = 0; place < readingOrder.size(); ++place)
    readingOrder[place]->TabIndex = static_cast<int>(place);

  // The panel joins the window before the controls that are appended to its pages.
  AddControl(ppPrefs);
  // Each pair gives a page and a control. This list is what puts them in the window, so a control
  // made above but left out here would never appear.
  const std::vector<std::pair<int, std::shared_ptr<RectControl>>> pages{
      {0, sepArray[0]},         {1, sepArray[1]},      {0, lstFeeds},          {0, btnAddRemove},
      {0, lblArrayFor[0]},      {0, ccBrowseDownloadsPath}, {1, chkAutomaticUpdates}, {0, edtInterval},
      {0, lblArrayFor[1]},      {0, lblArray[0]},      {0, udInterval},        {0, chkOrganizeByFeed},
      {0, chkPreferMagnets},    {1, chkShowNotifications}, {0, segExpImp},     {1, chManageLoginItem},
      {0, chkAutoOpen},         {0, chkPrefixLinkType}, {0, chkPrefixFeedTag}, {0, lblArrayFor[2]},
      {0, edtRecentCount},      {0, udRecentItems},    {0, lblArray[1]}};
  for (const auto& [page, control] : pages) {
    AddControl(control);
    // Membership of a page makes the control show and hide with it; adding it to the window alone
    // would leave it visible on both pages.
    ppPrefs->Append(page, control);
  }
  // These two are added to the window but to no page, so turning the page does not affect them.
  AddControl(cvsToolbar);
  AddControl(segNavigation);
  // Every control is dimmed while the window is inactive.
  for (int index = 0; index < ControlCount(); ++index)
    if (auto control = std::dynamic_pointer_cast<RectControl>(Control(index))) control->AutoDeactivate(true);
}

void wndPreferences::HookUpEvents() {
  // The handlers capture a plain this. A shared pointer would make the window own itself through
  // its controls, and it would never be freed.
  ppPrefs->Open = [this] { ppPrefs_Open(); };
  lstFeeds->Open = [this] { lstFeeds_Open(); };
  lstFeeds->Change = [this] { lstFeeds_Change(); };
  lstFeeds->CellAction = [this](int row, int column) { lstFeeds_CellAction(row, column); };
  lstFeeds->DropObject = [this](DragItem& item, int action) { lstFeeds_DropObject(item, action); };
  // The key-down handler returns a value to the list and the key-up handler does not, so the two
  // lambdas differ in form.
  lstFeeds->KeyDown = [this](const std::string& key) { return lstFeeds_KeyDown(key); };
  lstFeeds->KeyUp = [this](const std::string& key) { lstFeeds_KeyUp(key); };
  btnAddRemove->ActionAdd = [this] { btnAddRemove_ActionAdd(); };
  btnAddRemove->ActionRemove = [this] { btnAddRemove_ActionRemove(); };
  ccBrowseDownloadsPath->Open = [this] { ccBrowseDownloadsPath_Open(); };
  ccBrowseDownloadsPath->FolderChanged = [this](const std::shared_ptr<FolderItem>& folder) {
    ccBrowseDownloadsPath_FolderChanged(folder);
  };
  edtInterval->TextChange = [this] { edtInterval_TextChange(); };
  udInterval->Down = [this] { udInterval_Down(); };
  udInterval->Up = [this] { udInterval_Up(); };
  edtRecentCount->TextChange = [this] { edtRecentCount_TextChange(); };
  udRecentItems->Down = [this] { udRecentItems_Down(); };
  udRecentItems->Up = [this] { udRecentItems_Up(); };
  // The minimum applies once editing ends, not while a number is being typed.
  for (const auto& field : {edtInterval, edtRecentCount}) {
    // A raw pointer for the same reason: the field owns these lambdas, and capturing its shared
    // pointer would keep it alive for ever. The pointer is good for as long as the field that
    // calls them exists.
    TextField* f = field.get();
    field->Action = [f] { applyMinimum(*f); };
    field->LostFocus = [f] { applyMinimum(*f); };
  }
  segExpImp->Open = [this] { segExpImp_Open(); };
  segExpImp->Action = [this](int segment) { segExpImp_Action(segment); };
  chManageLoginItem->Open = [this] { chManageLoginItem_Open(); };
  chManageLoginItem->Action = [this] { chManageLoginItem_Action(); };
  segNavigation->Action = [this](int segment) { segNavigation_Action(segment); };
}

void wndPreferences::Event_Settings() {
  // The names are set before the base class handler runs, so that it finds them in place.
  PrefFrameName = "wndPreferences";
  PrefToolbarName = "PreferencesToolbar";
  WindowPro::Event_Settings();
}

bool wndPreferences::Event_ConstructToolbar(const std::shared_ptr<CocoaToolbar::NSToolbar>& toolbar) {
  using namespace CocoaToolbar;
  toolbar->AllowsUserCustomization(false);
  toolbar->DisplayMode(NSToolbar::NSToolbarDisplayMode::IconAndLabel);
  // The flexible spaces at both ends share the free width equally, which centres the two page
  // buttons.
  toolbar->DefaultItems(
      {NSToolbarFlexibleSpaceItemIdentifier(), kGeneralPage, kAdvancedPage, NSToolbarFlexibleSpaceItemIdentifier()});
  toolbar->AllowedItems({NSToolbarSpaceItemIdentifier(), NSToolbarFlexibleSpaceItemIdentifier(),
                         NSToolbarCustomizeToolbarItemIdentifier(), NSToolbarSeparatorItemIdentifier(), kGeneralPage,
                         kAdvancedPage});
  // Just the page buttons can stay highlighted as the current selection.
  toolbar->SelectableItems({kGeneralPage, kAdvancedPage});
  ToolbarExtensions::AddButton(toolbar, kGeneralPage, Cocoa::NSImage::PreferencesGeneral(), Keywords::kGeneral(), "",
                               "", false);
  ToolbarExtensions::AddButton(toolbar, kAdvancedPage, Cocoa::NSImage::Advanced(), Keywords::kAdvanced(), "", "",
                               false);
  // Falls back to General when nothing is saved. ppPrefs_Open reads the same key with the same
  // default, so the highlighted button and the page agree.
  toolbar->SelectedItemIdentifier(AppSettings::Prefs().Value(kLastSelection, kGeneralPage).StringValue());
  // The base class gets the toolbar after its items, buttons and selection are set.
  WindowPro::Event_ConstructToolbar(toolbar);
  return true;
}

void wndPreferences::Event_ToolbarActions(const std::string& identifier,
                                          const std::shared_ptr<Cocoa::NSMenuItem>& item) {
  // "PrefsAdvanced" gives 1, so the window slides to a height of 124; an identifier that names no
  // page gives -1 and leaves the panel alone.
  int page = pageNamed(identifier);
  if (page >= 0) PanelFlipper(page, true);
  // Read back by Event_ConstructToolbar and ppPrefs_Open, so the next window opens on the page
  // chosen last.
  AppSettings::Prefs().Value(kLastSelection) = identifier;
  WindowPro::Event_ToolbarActions(identifier, item);
}

void wndPreferences::Event_Open() {
  WindowPro::Event_Open();
  // A missing setting counts as false, the state the check box starts with, so no check runs until
  // the user asks for it.
  if (!AppSettings::Prefs().Value("TUCheckForUpdatesAtStartUp", false).BooleanValue()) return;
  // Kept in a member because a local pointer would be released when this method returns, before
  // the timer could fire.
  updateCheck_ = std::make_shared<Timer>();
  // A period of 0 puts the check off to the event loop, so the window can finish opening first.
  // The action captures nothing and thus does not depend on the window.
  updateCheck_->Period(0);
  updateCheck_->Action = [] { AppSettings::CheckForUpdates(true); };
  updateCheck_->Mode(Timer::Modes::Single);
}

void wndPreferences::Event_Close() {
  // The window can close while a field still has the focus, so the minimum is applied here too,
  // and before restartChecks, which then works with the corrected numbers.
  applyMinimum(*edtInterval);
  applyMinimum(*edtRecentCount);
  restartChecks();
  WindowPro::Event_Close();
}

void wndPreferences::PanelFlipper(int page, bool animate) {
  // Hidden while the height changes and the page is turned, so the user does not see the old page
  // cut off or the new one half shown.
  ppPrefs->Visible(false);
  // The page must be 0 or 1. For another value, at() throws after the panel has been hidden, which
  // is why the callers test the number first.
  int height = sepArray.at(static_cast<std::size_t>(page))->Top();
  // The animated path needs a shared pointer to this window, and shared_from_this throws if no
  // shared pointer owns it yet, as during the constructor.
  if (animate)
    WindowExtensions::SmoothResize(std::static_pointer_cast<Window>(shared_from_this()), Width(), height, 4);
  else
    Height(height);
  // The page is turned after the resize, so the new controls appear in a window of the right
  // height when the panel is shown again.
  ppPrefs->Value(page);
  ppPrefs->Visible(true);
}

// The window is not on the screen yet: the height is set at once, before the toolbar joins the frame.
void wndPreferences::ppPrefs_Open() {
  // A saved identifier that names no page skips the flip, and the window keeps the 550 set in
  // Layout.
  int page = pageNamed(AppSettings::Prefs().Value(kLastSelection, kGeneralPage).StringValue());
  if (page >= 0) PanelFlipper(page, Visible());
}

void wndPreferences::segNavigation_Action(int segment) {
  // Segment numbers equal page numbers, so they pass straight through; others are ignored, which
  // keeps PanelFlipper within its range. The choice is not saved under kLastSelection.
  if (segment == 0 || segment == 1) PanelFlipper(segment, true);
}
