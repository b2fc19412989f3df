// The status item, its menu and the Recent submenu.
#include "app/App.h"

#include "app/AppSettings.h"
#include "app/AppTexts.h"
#include "app/BundlePictures.h"
#include "app/Keywords.h"
#include "common/DatePro.h"
#include "engine/GurkCoreInternal.h"
#include "engine/GurkTimer.h"
#include "native/appkit/NSApplication.h"
#include "native/appkit/NSMenu.h"
#include "native/appkit/NSMenuItem.h"
#include "native/appkit/NSStatusBar.h"
#include "native/appkit/NSStatusItem.h"
#include "native/menuitems/StandardMenuItems.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/framework/files/Opener.h"
#include "platform/framework/loop/Timer.h"
#include "platform/framework/runtime/Utf8.h"
#include "ui/feedback/wndFeedback.h"
#include "ui/history/wndHistory.h"
#include "ui/menus/MenuItemTexts.h"
#include "ui/menus/OpenWebPage.h"
#include "ui/menus/wndAbout.h"
#include "ui/preferences/wndPreferences.h"

#include <functional>
#include <utility>
#include <vector>

namespace {

// Marks the lines of the Recent menu, so that StatusItemHandler knows them by tag and not by a
// title that comes from a feed.
constexpr std::int64_t kRecentTag = 15;
const std::string kLastUpdate = "Last Update: ";

void bringToFront() { Cocoa::NSApplication::App()->Activate(true); }

// Runs `action` on the next pass of the event loop. A menu's action runs inside the menu's tracking,
// and the tray takes no click until its menu has come down: an action that runs the event loop
// while it waits (the check for updates, the connection test of a check) would leave the tray deaf
// meanwhile.
void onceTheMenuIsDown(std::function<void()> action) {
  static Timer* const timer = new Timer();  // kept to the end of the process, past the event loop
  // One timer serves every caller. It is stopped before its action changes, and an action still
  // waiting is replaced by the new one, not queued behind it.
  timer->Mode(Timer::Modes::Off);
  timer->Period(0);
  timer->Action = std::move(action);
  timer->Mode(Timer::Modes::Single);
}

// The item gets a title and nothing to run: StatusItemHandler works out what to do from the title
// or the tag.
std::shared_ptr<Cocoa::NSMenuItem> plainItem(const std::string& title) {
  auto item = Cocoa::NSMenuItem::Make("", "", "");
  item->Title(title);
  return item;
}

// A feed's text on one line and of a width a menu can show: a long one keeps its start and end
// around an ellipsis.
std::string shortened(const std::string& text) {
  // Counted in code points, so no character is cut inside its UTF-8 bytes. A text of 100 keeps its
  // first 60 - 19 - 1 = 40 and its last 19, which with the ellipsis makes 60 again; a text of
  // exactly 60 stays whole.
  constexpr std::size_t kMost = 60, kEnd = 19;
  std::u32string points = utf8::Decode(GurkCore::ShownText(text));
  if (points.size() > kMost)
    points = points.substr(0, kMost - kEnd - 1) + U'\u2026' + points.substr(points.size() - kEnd);
  return utf8::Encode(points);
}

// A recent record's time-or-date text: its time when it falls on the present local day, else its
// date; "" without a date.
std::string whenText(const Dictionary& record, const DatePro& now) {
  auto stored = record.Lookup("date", Variant()).DateValue();
  if (!stored) return "";
  DatePro date(*stored);
  // The local offset is set before the day is read, since the comparison below is about the user's
  // day, not that of the offset the date was stored with.
  date.GMTOffset(DatePro::LocalGMTOffset());
  bool today = date.Year() == now.Year() && date.Month() == now.Month() && date.Day() == now.Day();
  return today ? date.ShortTime() : date.ShortDate();
}

}  // namespace

void App::CreateStatusItem() {
  auto bar = Cocoa::NSStatusBar::SystemStatusBar();
  if (!bar) throw NilObjectException("App.CreateStatusItem: there is no status bar");
  GurkStatus = bar->CreateStatusItem(-1, [this](const std::shared_ptr<Cocoa::NSMenuItem>& item) {
    StatusItemHandler(item);
  });
  if (!GurkStatus) throw NilObjectException("App.CreateStatusItem: the status item cannot be made");
  // Sets the image. The tool tip it also sets is replaced just below by the shorter one with the
  // version alone, which stays until the next icon update.
  UpdateStatusIcon(false);
  GurkStatus->HighlightMode(true);
  GurkStatus->ToolTip("Gullrake " + AppSettings::PrettyVersion());
  // UpdateLastChecked may have made the item already; it is then kept with the time it shows.
  if (!MenuLastChecked) MenuLastChecked = plainItem(kLastUpdate + "- ");
  // The title supposes a running timer: Event_Open starts it after this menu is built.
  // SetTimerStatus corrects the title from then on.
  MenuTimerStatus = plainItem(AppTexts::kPause());

  auto menu = Cocoa::NSMenu::Make();
  auto separator = [] { return Cocoa::NSMenuItem::CreateSeparatorItem(); };
  for (const auto& item :
       {plainItem(AppTexts::kCheckNow()), separator(), MenuLastChecked, MenuTimerStatus, separator(),
        plainItem(AppTexts::kRecentItems()), plainItem(AppTexts::kMarkAsRead()), separator(),
        plainItem(AppTexts::kFeedReader()), plainItem(AppTexts::kFeedFolder()), separator(),
        plainItem(MenuItemHelpMenu::LocalizedText("")), plainItem(MenuItemPreferences::LocalizedText()),
        plainItem("Quit")})
    menu->Append(item);
  // Submenus are attached by looking up the title just appended, so the titles within this menu
  // have to differ from each other.
  menu->ItemWithTitle(MenuItemHelpMenu::LocalizedText(""))->Submenu(HelpMenu());
  // Must come before RecentMenu, which reads nothing itself and builds from the fields filled
  // here.
  ReadRecentItems();
  RecentShown = RecentMenu();
  menu->ItemWithTitle(AppTexts::kRecentItems())->Submenu(RecentShown);
  GurkStatus->Menu(menu);
  MenuLastChecked->Enabled(false);
}

// The titles have to equal the captions in StatusItemHandler's table, which holds the actions for
// these items too; a title without a match there does nothing.
std::shared_ptr<Cocoa::NSMenu> App::HelpMenu() {
  auto menu = Cocoa::NSMenu::Make();
  menu->Title(MenuItemHelpMenu::LocalizedText(""));
  for (const auto& item :
       {plainItem(MenuItemCheckForUpdates::LocalizedText()), Cocoa::NSMenuItem::CreateSeparatorItem(),
        plainItem(HelpMenuItemSendFeedback::LocalizedText()), plainItem(HelpMenuItemVisitWebsite::LocalizedText()),
        plainItem(MenuItemDonate::LocalizedText()), Cocoa::NSMenuItem::CreateSeparatorItem(),
        plainItem(MenuItemAbout::LocalizedText())})
    menu->Append(item);
  return menu;
}

void App::StatusItemHandler(const std::shared_ptr<Cocoa::NSMenuItem>& item) {
  if (!item) return;
  // A recent line carries its link in the tool tip. The tag is checked before the titles, so a
  // feed's wording cannot set off a menu command; a line without a link falls through to the title
  // search.
  if (item->Tag() == kRecentTag && !item->ToolTip().empty()) {
    ShowFeedURL(item->ToolTip());
    return;
  }
  using Action = std::function<void()>;
  // The captions come from the same texts that named the items, so they match in whichever
  // language is shown. Resume and Pause share one call because SetTimerStatus decides from the
  // timer's state, not from the title clicked.
  const std::vector<std::pair<std::string, Action>> actions = {
      {AppTexts::kCheckNow(), [] { onceTheMenuIsDown([] { GurkCore::CheckNow(); }); }},
      {AppTexts::kResume(), [this] { SetTimerStatus(); }},
      {AppTexts::kPause(), [this] { SetTimerStatus(); }},
      {AppTexts::kFeedReader(), [] { wndHistory::Implicit()->Show(), bringToFront(); }},
      {AppTexts::kFeedFolder(), [] {
         if (auto folder = GurkCore::DownloadsFolder()) LaunchWithDefaultApplication(folder->NativePath());
       }},
      {AppTexts::kMarkAsRead(), [this] {
         // The flag is cleared along with the engine's mark: UpdateRecentMenu reads it and would
         // otherwise ask for attention again.
         HasNewItems = false, GurkCore::MarkNew(false);
         if (GurkStatus) GurkStatus->NeedsAttention(false);
       }},
      {MenuItemPreferences::LocalizedText(), [] { wndPreferences::Implicit()->Show(), bringToFront(); }},
      {"Quit", [this] { Quit(); }},
      {MenuItemCheckForUpdates::LocalizedText(),
       [] { onceTheMenuIsDown([] { AppSettings::CheckForUpdates(true), bringToFront(); }); }},
      {HelpMenuItemSendFeedback::LocalizedText(), [] { wndFeedback::Implicit()->Show(), bringToFront(); }},
      {HelpMenuItemVisitWebsite::LocalizedText(), [] { OpenWebPage(AppSettings::InfoValue("WebsiteURL")); }},
      {MenuItemDonate::LocalizedText(), [] { OpenWebPage(AppSettings::InfoValue("DonationURL")); }},
      {MenuItemAbout::LocalizedText(), [] { wndAbout::Implicit()->Show(), bringToFront(); }},
  };
  std::string title = item->Title();
  // The first equal caption wins and ends the search, so one click runs at most one action even if
  // two captions read the same.
  for (const auto& [caption, action] : actions) {
    if (title == caption) {
      action();
      return;
    }
  }
}

void App::UpdateLastChecked() {
  // Can run before the status item exists; CreateStatusItem then puts this very item in the menu.
  if (!MenuLastChecked) MenuLastChecked = plainItem("");
  MenuLastChecked->Enabled(false);
  MenuLastChecked->Title(kLastUpdate + DatePro().ShortTime());
  MenuLastChecked->Enabled(false);
}

void App::UpdateStatusIcon(bool newItems) {
  std::string tip = "Gullrake " + AppSettings::PrettyVersion() + "\n";
  // The item is still nil when CreateStatusItem first calls this, hence the fixed text.
  tip += MenuLastChecked ? MenuLastChecked->Title() : "Last Update: -";
  tip += "\n" + (newItems ? AppTexts::kNewItemsAvailable() : AppTexts::kNoNewItemsAvailable());
  if (!GurkStatus) return;
  GurkStatus->ToolTip(tip);
  GurkStatus->Image(GurkCore::StatusImage(newItems ? BundlePictures::rakefeed() : BundlePictures::rakebutton()));
}

// Works as a switch: a running timer is paused, and one that is off or missing is started. With
// the timer off, the call starts it, and the title goes from "Resume" to "Pause" if it then runs.
void App::SetTimerStatus() {
  auto timer = GurkCore::TheTimer();
  if (timer && timer->Mode() != Timer::Modes::Off)
    GurkCore::PauzeTimer();
  else
    GurkCore::StartTimer();
  // The title follows the timer's state after the call, also when a resumed check went offline.
  timer = GurkCore::TheTimer();
  bool running = timer && timer->Mode() != Timer::Modes::Off;
  if (MenuTimerStatus) MenuTimerStatus->Title(running ? AppTexts::kPause() : AppTexts::kResume());
}

void App::ShowTrouble(const std::string& text) {
  auto menu = GurkStatus ? GurkStatus->Menu() : nullptr;
  if (!menu) return;
  // The former line goes before a new one comes, so there is at most one; an empty text only
  // removes it.
  if (MenuTrouble) menu->Remove(MenuTrouble);
  MenuTrouble.reset();
  if (!text.empty()) {
    MenuTrouble = plainItem(text);
    // Placed by the position of the "Last Update" line: that is index 2 in the menu as built, so
    // the trouble goes to 3 and pushes Pause/Resume down.
    menu->Insert(MenuTrouble, menu->IndexOf(MenuLastChecked) + 1);
    MenuTrouble->Enabled(false);
  }
  GurkStatus->Menu(menu);
}

std::string App::TimerStatusTitle() const { return MenuTimerStatus ? MenuTimerStatus->Title() : ""; }

void App::ReadRecentItems() {
  // Taken once, so that all lines are judged against the same day.
  DatePro now;
  // If gathering raises, this empty dictionary remains instead of the items of an earlier read,
  // and the menu shows its placeholder.
  RecentFeeditems = std::make_shared<Dictionary>();
  try {
    RecentFeeditems = GurkCore::GatherArticlesChronologically();
  } catch (const RuntimeException& error) {
    // Reported, and the menu still comes: start-up goes on without the history.
    AppSettings::HandleError(error, "App.RecentMenu");
  }
  RecentLines.clear();
  if (!RecentFeeditems) return;
  for (const auto& key : RecentFeeditems->Keys()) {
    auto record = RecentFeeditems->Lookup(key, Variant()).As<Dictionary>();
    if (!record) continue;
    // Gives, for example, "10:15 [News] :: Some title"; a record without a date starts at the
    // space before the bracket.
    std::string title = whenText(*record, now) + " [" + shortened(record->Lookup("feedname", "").StringValue()) +
                        "]" + " :: " + shortened(record->Lookup("title", "").StringValue());
    RecentLines.emplace_back(title, record->Lookup("link", "").StringValue());
  }
}

std::shared_ptr<Cocoa::NSMenu> App::RecentMenu() {
  auto menu = Cocoa::NSMenu::Make();
  menu->Title(AppTexts::kRecentItems());
  if (!RecentFeeditems || RecentFeeditems->Count() == 0) {
    // The placeholder has no tag, so it is not taken for a recent item.
    menu->Append(plainItem(Keywords::kNotAvailable()));
    return menu;
  }
  for (const auto& [title, link] : RecentLines) {
    auto item = plainItem(title);
    item->Tag(kRecentTag);
    // StatusItemHandler opens what it finds here, so the tool tip has to stay the bare link.
    item->ToolTip(link);
    menu->Append(item);
  }
  return menu;
}

void App::UpdateRecentMenu() {
  if (!GurkStatus) return;
  // At the end of a check: the item asks for attention while it brought new items.
  GurkStatus->NeedsAttention(HasNewItems);
  auto menu = GurkStatus->Menu();
  if (!menu) return;
  auto head = menu->ItemWithTitle(AppTexts::kRecentItems());
  if (!head) return;
  const bool wasEmpty = !RecentFeeditems || RecentFeeditems->Count() == 0;
  // Copied, with `wasEmpty`, before ReadRecentItems overwrites the fields they are compared with.
  const auto shown = RecentLines;
  ReadRecentItems();
  // The menu stays when it would show the same lines.
  auto current = head->Submenu();
  // The lines alone do not decide: they are empty both when there are no items, which shows the
  // placeholder, and when no item is a usable record, which shows an empty menu. The ids make sure
  // that the attached submenu is the one put there last. Past midnight the same items get a date
  // for a time, so the lines differ and the menu is rebuilt.
  if (current && RecentShown && current->Id() == RecentShown->Id() && shown == RecentLines &&
      wasEmpty == (!RecentFeeditems || RecentFeeditems->Count() == 0))
    return;
  RecentShown = RecentMenu();
  head->Submenu(RecentShown);
  GurkStatus->Menu(menu);
}
