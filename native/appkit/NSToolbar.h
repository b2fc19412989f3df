// A window toolbar of the platform's kind. A toolbar made with an identifier owns its native toolbar
// and a delegate object of a class made at run time; the delegate answers the platform from the
// identifier lists and the items registered here, and relays the items' actions to the handler.
// A wrapper made around an existing toolbar (as a window answers it) has none of that.
//
// GNUstep builds a toolbar's items when its delegate is set, so SetToolbar sets the delegate again
// once the lists are filled, and then applies the selection made before.
#pragma once

#include "native/appkit/NSToolbarItem.h"
#include "native/appkit/ToolbarWrapperMap.h"
#include "native/core/NSObject.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Window;

namespace Cocoa {
class NSArray;
class NSDictionary;
class NSNotification;
}  // namespace Cocoa

namespace CocoaToolbar {

// The standard item identifiers, read from the platform's constants on every call.
std::string NSToolbarCustomizeToolbarItemIdentifier();
std::string NSToolbarFlexibleSpaceItemIdentifier();
std::string NSToolbarPrintItemIdentifier();
std::string NSToolbarSeparatorItemIdentifier();
std::string NSToolbarShowColorsItemIdentifier();
std::string NSToolbarShowFontsItemIdentifier();
std::string NSToolbarSpaceItemIdentifier();

class NSToolbar : public Cocoa::NSObject {
 public:
  enum class NSToolbarDisplayMode : std::int64_t { Default = 0, IconAndLabel = 1, IconOnly = 2, LabelOnly = 3 };
  enum class NSToolbarSizeMode : std::int64_t { Default = 0, Regular = 1, Small = 2 };

  using Cocoa::NSObject::NSObject;
  // The handler is kept in every case; an empty identifier makes an inert wrapper (no native toolbar).
  // Raises durirezuException when the delegate class cannot be made (then later toolbars go without).
  NSToolbar(const std::string& identifier, ActionDelegate handler);
  ~NSToolbar() override;

  // Gives an item without handler one that leads to this toolbar's handler, and registers it under its
  // identifier (case-insensitively, replacing an equal one). NilObjectException for nullptr,
  // IllegalCastException for an object that is no toolbar item.
  void AddItem(const std::shared_ptr<NSToolbarItemInterface>& item);
  // The lists answer NilObjectException until first assigned.
  std::vector<std::string> AllowedItems() const;
  void AllowedItems(const std::vector<std::string>& value);
  std::vector<std::string> DefaultItems() const;
  void DefaultItems(const std::vector<std::string>& value);
  std::vector<std::string> SelectableItems() const;
  void SelectableItems(const std::vector<std::string>& value);
  // The registered item for a registered identifier, a new plain wrapper otherwise.
  std::vector<std::shared_ptr<NSToolbarItem>> Items() const;
  std::vector<std::shared_ptr<NSToolbarItem>> VisibleItems() const;
  // Whether some items are in the overflow menu; False while nothing is shown.
  bool IsOverflowed() const;
  std::string Identifier() const;
  // Indexes run 0 .. count (insert) and 0 .. count - 1 (remove); outside, OutOfBoundsException.
  void InsertItemWithItemIdentifierAtIndex(const std::string& identifier, std::int64_t index);
  void RemoveItemAtIndex(std::int64_t index);
  void runCustomizationPalette();
  bool CustomizationPaletteIsRunning() const;
  void ValidateVisibleItems();
  // Always a wrapper, around nil without configuration.
  std::shared_ptr<Cocoa::NSDictionary> ConfigurationDictionary() const;
  // NilObjectException for nullptr.
  void SetConfigurationFromDictionary(const std::shared_ptr<Cocoa::NSDictionary>& dict);

  bool AllowsUserCustomization() const;
  void AllowsUserCustomization(bool value);
  bool AutosavesConfiguration() const;
  void AutosavesConfiguration(bool value);
  NSToolbarDisplayMode DisplayMode() const;
  void DisplayMode(NSToolbarDisplayMode value);
  std::string SelectedItemIdentifier() const;
  void SelectedItemIdentifier(const std::string& value);
  bool ShowsBaselineSeparator() const;
  void ShowsBaselineSeparator(bool value);
  NSToolbarSizeMode SizeMode() const;
  void SizeMode(NSToolbarSizeMode value);
  bool Visible() const;
  void Visible(bool value);

  // The delegate object; nil for an inert or foreign wrapper.
  ::id DelegateObject() const { return delegate_id; }

 private:
  struct CaseInsensitiveLess {
    bool operator()(const std::string& a, const std::string& b) const;
  };
  using ItemMap = std::map<std::string, std::shared_ptr<NSToolbarItem>, CaseInsensitiveLess>;
  using CocoaDelegateMap = ToolbarWrapperMap<NSToolbar>;

  friend void SetToolbar(const std::shared_ptr<::Window>& w, const std::shared_ptr<NSToolbar>& toolbar);

  ItemMap& ToolbarItems() const;
  std::shared_ptr<NSToolbarItem> registered(const std::string& identifier) const;
  std::vector<std::shared_ptr<NSToolbarItem>> wrapItems(::id nativeItems) const;
  // Sends the window its toolbar; a working toolbar is built from its lists first.
  void attachTo(::id window);
  void clearTargetsAtDelegate();

  // The delegate object and its class (NSToolbarDelegate.cpp).
  void SetDelegate();
  static Class DelegateClassID();
  static Class MakeDelegateClass(const std::string& className, const std::string& superclassName);
  static ::id DispatchToolbarItemWillBeInserted(::id delegate, SEL, ::id toolbar, ::id identifier,
                                                unsigned char willBeInserted);
  static ::id DispatchToolbarAllowedItemIdentifiers(::id delegate, SEL, ::id toolbar);
  static ::id DispatchToolbarDefaultItemIdentifiers(::id delegate, SEL, ::id toolbar);
  static void DispatchToolbarDidRemoveItem(::id delegate, SEL, ::id notification);
  static ::id DispatchToolbarSelectableItemIdentifiers(::id delegate, SEL, ::id toolbar);
  static void DispatchToolbarWillAddItem(::id delegate, SEL, ::id notification);
  static void DispatchPrintDocument(::id delegate, SEL, ::id sender);
  static void DispatchShowFont(::id delegate, SEL, ::id sender);
  static void DispatchShowColor(::id delegate, SEL, ::id sender);
  static unsigned char DispatchValidateItem(::id delegate, SEL, ::id item);

  // The answers to the delegate's messages (NSToolbarCallbacks.cpp).
  ::id HandleToolbarItemRequested(const std::string& identifier, bool willBeInserted) const;
  ::id HandleAllowedItemIdentifiers() const;
  ::id HandleDefaultItemIdentifiers() const;
  ::id HandleSelectableItemIdentifiers() const;
  void HandleAddingItem(const std::shared_ptr<Cocoa::NSNotification>& notification, ::id delegate);
  void HandleItemRemoved(const std::shared_ptr<Cocoa::NSNotification>& notification);
  bool HandleValidateItem(const std::shared_ptr<NSToolbarItem>& item) const;
  void HandlePrintDocument() const;
  void HandleShowColorPanel() const;
  void HandleShowFontPanel() const;
  void HandleItemActions(const std::string& identifier, const std::shared_ptr<Cocoa::NSMenuItem>& menuItem) const;
  // The native item of an add or remove report entered under its identifier unless a live entry is
  // there; the item's wrapper answers.
  std::shared_ptr<NSToolbarItem> recordReported(const std::shared_ptr<Cocoa::NSNotification>& notification);

  ActionDelegate ActionHandler;
  ::id delegate_id = nullptr;
  std::shared_ptr<Cocoa::NSArray> mAllowedItems;
  std::shared_ptr<Cocoa::NSArray> mDefaultItems;
  std::shared_ptr<Cocoa::NSArray> mSelectableItems;
  mutable std::unique_ptr<ItemMap> mToolbarItems;
  // The selection last asked for, applied again once the toolbar is built.
  std::string selected_;
};

// Sends "setToolbar:" to the window with the toolbar (nil for an inert one), after building a working
// toolbar from its lists. NilObjectException for a nullptr window or toolbar.
void SetToolbar(const std::shared_ptr<::Window>& w, const std::shared_ptr<NSToolbar>& toolbar);

}  // namespace CocoaToolbar
