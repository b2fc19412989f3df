/*
 * Builds a native toolbar from identifier lists and registered items, and attaches it to a window.
 * The constructor creates the native object and its delegate; after that, AddItem fills a map of
 * items and the list setters store arrays, from which the delegate answers the platform.
 * SetToolbar comes last, since it makes the platform ask the delegate again before the window
 * receives the toolbar. In the other direction, item actions return through the handler that
 * AddItem installs, and native items are matched to registered wrappers by identifier.
 */
#include "native/appkit/NSToolbar.h"

#include "native/appkit/Wrapping.h"
#include "native/core/Frameworks.h"
#include "native/foundation/NSArray.h"
#include "native/foundation/NSDictionary.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/runtime/TextFunctions.h"
#include "platform/framework/mends/ToolbarsOffBeforeDealloc.h"
#include "platform/framework/gui/Window.h"
#include "platform/objc/Strings.h"

namespace CocoaToolbar {

std::string NSToolbarCustomizeToolbarItemIdentifier() {
  return Cocoa::StringConstant("NSToolbarCustomizeToolbarItemIdentifier");
}
std::string NSToolbarFlexibleSpaceItemIdentifier() {
  return Cocoa::StringConstant("NSToolbarFlexibleSpaceItemIdentifier");
}
std::string NSToolbarPrintItemIdentifier() { return Cocoa::StringConstant("NSToolbarPrintItemIdentifier"); }
std::string NSToolbarSeparatorItemIdentifier() { return Cocoa::StringConstant("NSToolbarSeparatorItemIdentifier"); }
std::string NSToolbarShowColorsItemIdentifier() { return Cocoa::StringConstant("NSToolbarShowColorsItemIdentifier"); }
std::string NSToolbarShowFontsItemIdentifier() { return Cocoa::StringConstant("NSToolbarShowFontsItemIdentifier"); }
std::string NSToolbarSpaceItemIdentifier() { return Cocoa::StringConstant("NSToolbarSpaceItemIdentifier"); }

namespace {

// A list that was never assigned raises, while an assigned but empty one gives an empty vector.
// The result is a copy, so changing it does not alter the toolbar's list.
std::vector<std::string> texts(const std::shared_ptr<Cocoa::NSArray>& list) {
  if (list == nullptr) throw NilObjectException("NSToolbar: the identifier list was never assigned");
  std::vector<std::string> answer;
  const auto count = static_cast<std::int64_t>(list->Count());
  for (std::int64_t index = 0; index < count; ++index) answer.push_back(objc::text(list->Value(index)));
  return answer;
}

std::int64_t nativeCount(::id array) { return objc::send<std::int64_t, "count">(array); }

}  // namespace

// Identifiers that differ only in case are neither less nor greater, so they share one map entry.
// Adding "Save" after "save" replaces the item, while the key keeps its first spelling.
bool NSToolbar::CaseInsensitiveLess::operator()(const std::string& a, const std::string& b) const {
  return StrComp(a, b) < 0;
}

NSToolbar::NSToolbar(const std::string& identifier, ActionDelegate handler)
    : NSObject(identifier.empty() ? nullptr
                                  : objc::send<::id, "initWithIdentifier:">(Allocate("NSToolbar"),
                                                                            objc::string(identifier)),
               true),
      ActionHandler(std::move(handler)) {
  // No shared_ptr owns the toolbar during construction, so shared_from_this cannot be used within
  // this call. An empty identifier leaves Id() nil and the wrapper without a delegate.
  if (Id() != nullptr) SetDelegate();
}

// The map is created on first use. It is mutable so that const lookups such as registered can do
// this too.
NSToolbar::ItemMap& NSToolbar::ToolbarItems() const {
  if (mToolbarItems == nullptr) mToolbarItems = std::make_unique<ItemMap>();
  return *mToolbarItems;
}

std::shared_ptr<NSToolbarItem> NSToolbar::registered(const std::string& identifier) const {
  auto entry = ToolbarItems().find(identifier);
  return entry == ToolbarItems().end() ? nullptr : entry->second;
}

void NSToolbar::AddItem(const std::shared_ptr<NSToolbarItemInterface>& item) {
  if (item != nullptr && !item->ActionHandler()) {
    // The toolbar owns the item through its map, so a strong capture would form a cycle and
    // neither would be freed. With the weak pointer, an action that comes after the toolbar is
    // gone does nothing. The toolbar itself must be held by a shared_ptr here.
    std::weak_ptr<NSToolbar> self = std::static_pointer_cast<NSToolbar>(shared_from_this());
    item->ActionHandler([self](const std::string& identifier, const std::shared_ptr<Cocoa::NSMenuItem>& menuItem) {
      if (auto toolbar = self.lock()) toolbar->HandleItemActions(identifier, menuItem);
    });
  }
  if (item == nullptr) throw NilObjectException("NSToolbar.AddItem: the item is Nil");
  auto toolbarItem = std::dynamic_pointer_cast<NSToolbarItem>(item);
  if (toolbarItem == nullptr) throw IllegalCastException("NSToolbar.AddItem: the item is no NSToolbarItem");
  // The identifier is read at this moment and serves as the key from then on.
  ToolbarItems()[toolbarItem->ItemIdentifier()] = toolbarItem;
}

std::vector<std::string> NSToolbar::AllowedItems() const { return texts(mAllowedItems); }
// This only replaces the stored array and sends nothing to the native toolbar. The same goes for
// the other two list setters, so fill the lists before SetToolbar.
void NSToolbar::AllowedItems(const std::vector<std::string>& value) {
  mAllowedItems = std::make_shared<Cocoa::NSArray>(value);
}
std::vector<std::string> NSToolbar::DefaultItems() const { return texts(mDefaultItems); }
void NSToolbar::DefaultItems(const std::vector<std::string>& value) {
  mDefaultItems = std::make_shared<Cocoa::NSArray>(value);
}
std::vector<std::string> NSToolbar::SelectableItems() const { return texts(mSelectableItems); }
void NSToolbar::SelectableItems(const std::vector<std::string>& value) {
  mSelectableItems = std::make_shared<Cocoa::NSArray>(value);
}

std::vector<std::shared_ptr<NSToolbarItem>> NSToolbar::wrapItems(::id nativeItems) const {
  Cocoa::NSArray items(nativeItems, false);
  std::vector<std::shared_ptr<NSToolbarItem>> answer;
  const auto count = static_cast<std::int64_t>(items.Count());
  for (std::int64_t index = 0; index < count; ++index) {
    // This wrapper takes no ownership and serves first to read the identifier. A live registered
    // item is preferred because it is the object the program added, with its handler. Since the
    // match is by identifier, two native items with the same registered identifier yield the same
    // wrapper twice.
    auto plain = std::make_shared<NSToolbarItem>(items.Value(index), false);
    auto found = registered(plain->ItemIdentifier());
    answer.push_back(isLive(found.get()) ? found : plain);
  }
  return answer;
}

std::vector<std::shared_ptr<NSToolbarItem>> NSToolbar::Items() const {
  return wrapItems(objc::send<::id, "items">(Id()));
}

std::vector<std::shared_ptr<NSToolbarItem>> NSToolbar::VisibleItems() const {
  return wrapItems(objc::send<::id, "visibleItems">(Id()));
}

bool NSToolbar::IsOverflowed() const {
  // GNUstep answers no visible items while the toolbar is hidden or its window not shown.
  if (objc::send<::id, "visibleItems">(Id()) == nullptr) return false;
  // Six items with four of them visible compare as 6 != 4, which means overflow; equal counts mean
  // that everything fits.
  return Items().size() != VisibleItems().size();
}

std::string NSToolbar::Identifier() const { return objc::text(objc::send<::id, "identifier">(Id())); }

void NSToolbar::InsertItemWithItemIdentifierAtIndex(const std::string& identifier, std::int64_t index) {
  const std::int64_t count = nativeCount(objc::send<::id, "items">(Id()));
  // An index equal to the count is allowed and appends: with three items, 0 to 3 are valid.
  if (index < 0 || index > count)
    throw OutOfBoundsException("NSToolbar: index " + std::to_string(index) + " is outside 0 .. " +
                               std::to_string(count));
  objc::send<void, "insertItemWithItemIdentifier:atIndex:">(Id(), objc::string(identifier), index);
}

void NSToolbar::RemoveItemAtIndex(std::int64_t index) {
  const std::int64_t count = nativeCount(objc::send<::id, "items">(Id()));
  // Here the count itself is already outside: with three items, 0 to 2 are valid. An empty toolbar
  // refuses every index, and its message then reads "0 .. -1".
  if (index < 0 || index >= count)
    throw OutOfBoundsException("NSToolbar: index " + std::to_string(index) + " is outside 0 .. " +
                               std::to_string(count - 1));
  objc::send<void, "removeItemAtIndex:">(Id(), index);
}

void NSToolbar::runCustomizationPalette() { objc::send<void, "runCustomizationPalette:">(Id(), Id()); }
bool NSToolbar::CustomizationPaletteIsRunning() const {
  return objc::send<BOOL, "customizationPaletteIsRunning">(Id()) != 0;
}
void NSToolbar::ValidateVisibleItems() { objc::send<void, "validateVisibleItems">(Id()); }

std::shared_ptr<Cocoa::NSDictionary> NSToolbar::ConfigurationDictionary() const {
  return Cocoa::wrapAlways<Cocoa::NSDictionary>(objc::send<::id, "configurationDictionary">(Id()));
}

void NSToolbar::SetConfigurationFromDictionary(const std::shared_ptr<Cocoa::NSDictionary>& dict) {
  objc::send<void, "setConfigurationFromDictionary:">(Id(), Cocoa::requiredIdOf(dict, "SetConfigurationFromDictionary"));
}

bool NSToolbar::AllowsUserCustomization() const { return objc::send<BOOL, "allowsUserCustomization">(Id()) != 0; }
void NSToolbar::AllowsUserCustomization(bool value) {
  objc::send<void, "setAllowsUserCustomization:">(Id(), static_cast<BOOL>(value));
}
bool NSToolbar::AutosavesConfiguration() const { return objc::send<BOOL, "autosavesConfiguration">(Id()) != 0; }
void NSToolbar::AutosavesConfiguration(bool value) {
  objc::send<void, "setAutosavesConfiguration:">(Id(), static_cast<BOOL>(value));
}
NSToolbar::NSToolbarDisplayMode NSToolbar::DisplayMode() const {
  return static_cast<NSToolbarDisplayMode>(objc::send<objc::NativeEnum, "displayMode">(Id()));
}
void NSToolbar::DisplayMode(NSToolbarDisplayMode value) {
  objc::send<void, "setDisplayMode:">(Id(), static_cast<objc::NativeEnum>(value));
}
std::string NSToolbar::SelectedItemIdentifier() const {
  return objc::text(objc::send<::id, "selectedItemIdentifier">(Id()));
}
void NSToolbar::SelectedItemIdentifier(const std::string& value) {
  // The choice is remembered because the item may not exist yet when it is selected; attachTo
  // sends it again. The getter asks the platform and does not read this copy.
  selected_ = value;
  objc::send<void, "setSelectedItemIdentifier:">(Id(), objc::string(value));
}
bool NSToolbar::ShowsBaselineSeparator() const { return objc::send<BOOL, "showsBaselineSeparator">(Id()) != 0; }
void NSToolbar::ShowsBaselineSeparator(bool value) {
  objc::send<void, "setShowsBaselineSeparator:">(Id(), static_cast<BOOL>(value));
}
NSToolbar::NSToolbarSizeMode NSToolbar::SizeMode() const {
  return static_cast<NSToolbarSizeMode>(objc::send<objc::NativeEnum, "sizeMode">(Id()));
}
void NSToolbar::SizeMode(NSToolbarSizeMode value) {
  objc::send<void, "setSizeMode:">(Id(), static_cast<objc::NativeEnum>(value));
}
bool NSToolbar::Visible() const { return objc::send<BOOL, "isVisible">(Id()) != 0; }
void NSToolbar::Visible(bool value) { objc::send<void, "setVisible:">(Id(), static_cast<BOOL>(value)); }

void NSToolbar::attachTo(::id window) {
  // The constructor set the delegate while the lists were still unassigned. Taking it off and
  // setting it again lets GNUstep build the items from what has been filled in since.
  if (delegate_id != nullptr) {
    objc::send<void, "setDelegate:">(Id(), static_cast<::id>(nullptr));
    objc::send<void, "setDelegate:">(Id(), delegate_id);
    // The selection must follow the delegate, because the item it names has to be built first.
    if (!selected_.empty()) objc::send<void, "setSelectedItemIdentifier:">(Id(), objc::string(selected_));
  }
  ToolbarsOffBeforeDealloc::Take();
  // An inert toolbar sends nil here, which removes the toolbar the window had.
  objc::send<void, "setToolbar:">(window, Id());
}

// The window is checked and its handle fetched before the toolbar is looked at, so when both are
// nullptr the error names the window.
void SetToolbar(const std::shared_ptr<::Window>& w, const std::shared_ptr<NSToolbar>& toolbar) {
  if (w == nullptr) throw NilObjectException("SetToolbar: the window is Nil");
  ::id window = w->Handle();
  if (toolbar == nullptr) throw NilObjectException("SetToolbar: the toolbar is Nil");
  toolbar->attachTo(window);
}

}  // namespace CocoaToolbar
