// The search field's template menu: the recent-searches group, the program's own items and the list
// of recent searches.
#include "native/appkit/NSSearchField.h"

#include "native/appkit/NSMenu.h"
#include "native/corefoundation/CFArrayExtension.h"
#include "native/foundation/NSArray.h"
#include "platform/framework/files/LocalizedText.h"
#include "platform/objc/Strings.h"

#include <algorithm>
#include <utility>

namespace Cocoa {

namespace {

// The platform's tags of the recent-searches group: its title, the searches, Clear, and the text
// shown when there are none.
constexpr std::int64_t recentsTitleTag = 1000, recentsTag = 1001, clearRecentsTag = 1002, noRecentsTag = 1003;

// Relies on the four tags being consecutive: 1000 to 1003 match, while an ordinary item's tag 0
// does not.
bool isRecentsTag(std::int64_t tag) { return tag >= recentsTitleTag && tag <= noRecentsTag; }

std::int64_t tagOf(::id item) { return objc::send<std::int64_t, "tag">(item); }

// Item references owned here until the template holds them.
struct OwnedItems {
  // Holds one reference per item, which the destructor gives back. A menu retains what is added to
  // it, so the items in the template outlive this list.
  std::vector<::id> items;
  explicit OwnedItems(std::vector<::id> made) : items(std::move(made)) {}
  // A copy would release the same references a second time.
  OwnedItems(const OwnedItems&) = delete;
  OwnedItems& operator=(const OwnedItems&) = delete;
  ~OwnedItems() {
    for (::id item : items) objc::send<void, "release">(item);
  }
  // Takes over the caller's references, so the items passed in must not be released elsewhere.
  void append(const std::vector<::id>& more) { items.insert(items.end(), more.begin(), more.end()); }
};

::id newItem(const std::string& title, SEL action) {
  // The caller owns the result, as it does that of newSeparator, so OwnedItems can release both
  // alike.
  return objc::send<::id, "initWithTitle:action:keyEquivalent:">(
      objc::send<::id, "alloc">(objc::cls<"NSMenuItem">()), objc::string(title), action, objc::string(""));
}

::id newSeparator() { return objc::send<::id, "retain">(objc::send<::id, "separatorItem">(objc::cls<"NSMenuItem">())); }

// The native field when it answers `selector`, else its cell (GNUstep keeps the template and the
// recent searches on the cell); nil without a native control.
::id answering(::id field, SEL selector) {
  // A nil field is passed through, and the message then sent to nil does nothing or answers nil.
  // Each accessor tests its own selector, since a getter and its setter need not be found on the
  // same object.
  if (field == nullptr || objc::responds(field, selector)) return field;
  return objc::send<::id, "cell">(field);
}

}  // namespace

std::string NSSearchField::ClearSearchesLocalizedText(const std::string& language) {
  return System::GetLocalizedString("NSSearchField.ClearSearchesLocalizedText", "Clear", language);
}
std::string NSSearchField::NoRecentSearchesLocalizedText(const std::string& language) {
  return System::GetLocalizedString("NSSearchField.NoRecentSearchesLocalizedText", "No Recent Searches", language);
}
std::string NSSearchField::RecentSearchesLocalizedText(const std::string& language) {
  return System::GetLocalizedString("NSSearchField.RecentSearchesLocalizedText", "Recent Searches", language);
}

// The caller owns the items returned and must release them, as ShowRecentSearches does through
// OwnedItems.
std::vector<::id> NSSearchField::MakeRecentSearchesMenuItems() {
  auto tagged = [](::id item, std::int64_t tag) {
    objc::send<void, "setTag:">(item, tag);
    return item;
  };
  // The order here is the order in the menu. The item tagged 1001 only marks where the platform
  // lists the searches, so its title is a placeholder. The last separator bears the tag of Clear,
  // so isRecentsTag counts it with the group.
  return {tagged(newItem(RecentSearchesLocalizedText(""), nullptr), recentsTitleTag),
          tagged(newItem("Item", nullptr), recentsTag),
          tagged(newItem(NoRecentSearchesLocalizedText(""), nullptr), noRecentsTag),
          newSeparator(),
          tagged(newItem(ClearSearchesLocalizedText(""), nullptr), clearRecentsTag),
          tagged(newSeparator(), clearRecentsTag)};
}

::id NSSearchField::searchMenuTemplate() const {
  return objc::send<::id, "searchMenuTemplate">(answering(id(), objc::sel<"searchMenuTemplate">()));
}

void NSSearchField::setSearchMenuTemplate(::id menu) {
  objc::send<void, "setSearchMenuTemplate:">(answering(id(), objc::sel<"setSearchMenuTemplate:">()), menu);
}

// Copies are needed because a menu item can belong to only one menu, and the originals still sit
// in the current template. A copy keeps its title, tag, action and target. Without a template the
// item array is nil, its count is 0 and the result is empty.
template <class Keep>
std::vector<::id> NSSearchField::templateCopies(Keep&& keep) const {
  std::vector<::id> copies;
  ::id items = objc::send<::id, "itemArray">(searchMenuTemplate());
  const auto count = objc::send<std::uint64_t, "count">(items);
  for (std::uint64_t i = 0; i < count; ++i) {
    ::id item = objc::send<::id, "objectAtIndex:">(items, i);
    if (keep(item)) copies.push_back(objc::send<::id, "copy">(item));
  }
  return copies;
}

// Builds a new menu and replaces the whole template instead of editing the installed one. The
// references in the list remain the caller's to release.
void NSSearchField::SetMenu(const std::vector<::id>& items) {
  auto menu = NSMenu::Make();
  for (::id item : items) objc::send<void, "addItem:">(menu->Id(), item);
  setSearchMenuTemplate(menu->Id());
}

void NSSearchField::AddMenuItem(const std::string& title) {
  // With no template yet there is nothing to copy, and the new item becomes the only one in a new
  // menu.
  OwnedItems owned{templateCopies([](::id) { return true; })};
  ::id made = newItem(title, objc::sel<"menuAction:">());
  owned.items.push_back(made);
  // The delegate's menuAction: is what raises MenuAction. The item holds no reference to it, which
  // is why removeDelegate clears such targets.
  objc::send<void, "setTarget:">(made, GetDelegate());
  SetMenu(owned.items);
}

void NSSearchField::AddMenuSeparator() {
  OwnedItems owned{templateCopies([](::id) { return true; })};
  owned.items.push_back(newSeparator());
  SetMenu(owned.items);
}

// One item with a tag from 1000 to 1003 is enough; without a template the count is 0 and the
// answer is False.
bool NSSearchField::ShowRecentSearches() const {
  ::id items = objc::send<::id, "itemArray">(searchMenuTemplate());
  const auto count = objc::send<std::uint64_t, "count">(items);
  for (std::uint64_t i = 0; i < count; ++i)
    if (isRecentsTag(tagOf(objc::send<::id, "objectAtIndex:">(items, i)))) return true;
  return false;
}

void NSSearchField::ShowRecentSearches(bool value) {
  // A True call puts the new items first and then the copies without a group tag, so tagged items
  // are not doubled when the group is already there. For a template of two own items with tag 0,
  // the new menu has 6 + 2 = 8 entries.
  OwnedItems owned{value ? MakeRecentSearchesMenuItems() : std::vector<::id>{}};
  owned.append(templateCopies([](::id item) { return !isRecentsTag(tagOf(item)); }));
  SetMenu(owned.items);
}

bool NSSearchField::ShowMenu() const { return searchMenuTemplate() != nullptr; }

void NSSearchField::ShowMenu(bool value) {
  if (id() == nullptr) return;
  // Drops the template together with the program's own items; a later True starts with an empty
  // menu.
  if (!value) return setSearchMenuTemplate(nullptr);
  // An existing template is left alone, so repeating True loses no items.
  if (searchMenuTemplate() == nullptr) SetMenu({});
}

std::vector<std::string> NSSearchField::RecentSearches() const {
  ::id searches = objc::send<::id, "recentSearches">(answering(id(), objc::sel<"recentSearches">()));
  // Covers both a field that is not open and a nil answer, before the array wrapper is made.
  if (searches == nullptr) return {};
  // The native array is read through its Core Foundation counterpart, which works because the two
  // types are bridged.
  CoreFoundation::CFArray array(static_cast<CFTypeRef>(searches), false);
  return CoreFoundation::CFArrayExtension::StringValues(&array);
}

void NSSearchField::RecentSearches(const std::vector<std::string>& values) {
  NSArray searches(values);
  objc::send<void, "setRecentSearches:">(answering(id(), objc::sel<"setRecentSearches:">()), searches.Id());
}

std::string NSSearchField::RecentsAutosaveName() const {
  return objc::text(objc::send<::id, "recentsAutosaveName">(answering(id(), objc::sel<"recentsAutosaveName">())));
}

void NSSearchField::RecentsAutosaveName(const std::string& name) {
  objc::send<void, "setRecentsAutosaveName:">(answering(id(), objc::sel<"setRecentsAutosaveName:">()),
                                              objc::string(name));
}

}  // namespace Cocoa
