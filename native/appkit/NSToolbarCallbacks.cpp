// What the toolbar answers its delegate's messages, and the item map kept current for the items the
// platform adds by itself.
#include "native/appkit/NSToolbar.h"

#include "native/appkit/NSApplication.h"
#include "native/foundation/NSArray.h"
#include "native/foundation/NSDictionary.h"
#include "native/services/NSNotification.h"
#include "platform/framework/runtime/TextFunctions.h"
#include "platform/objc/Strings.h"

namespace CocoaToolbar {

namespace {

// The standard items whose actions the delegate answers.
bool targetsDelegate(const std::string& identifier) {
  return StrComp(identifier, NSToolbarPrintItemIdentifier()) == 0 ||
         StrComp(identifier, NSToolbarShowColorsItemIdentifier()) == 0 ||
         StrComp(identifier, NSToolbarShowFontsItemIdentifier()) == 0;
}

::id listOrNil(const std::shared_ptr<Cocoa::NSArray>& list) { return isLive(list.get()) ? list->Id() : nullptr; }

}  // namespace

::id NSToolbar::HandleToolbarItemRequested(const std::string& identifier, bool) const {
  auto found = registered(identifier);
  return isLive(found.get()) ? found->Id() : nullptr;
}

::id NSToolbar::HandleAllowedItemIdentifiers() const { return listOrNil(mAllowedItems); }
::id NSToolbar::HandleDefaultItemIdentifiers() const { return listOrNil(mDefaultItems); }

::id NSToolbar::HandleSelectableItemIdentifiers() const {
  // GNUstep logs a warning for every item it adds when this answer is nil.
  ::id list = listOrNil(mSelectableItems);
  return list != nullptr ? list : objc::send<::id, "array">(objc::cls<"NSArray">());
}

std::shared_ptr<NSToolbarItem> NSToolbar::recordReported(const std::shared_ptr<Cocoa::NSNotification>& notification) {
  auto userInfo = notification->UserInfo();
  if (!isLive(userInfo.get())) return nullptr;
  ::id native = userInfo->Value(objc::string("item"));
  if (native == nullptr) return nullptr;
  auto reported = std::make_shared<NSToolbarItem>(native, false);
  const std::string identifier = reported->ItemIdentifier();
  if (!isLive(registered(identifier).get())) ToolbarItems()[identifier] = reported;
  return reported;
}

void NSToolbar::HandleAddingItem(const std::shared_ptr<Cocoa::NSNotification>& notification, ::id delegate) {
  auto reported = recordReported(notification);
  // GNUstep makes new standard items on every build: each one needs the delegate as its target.
  if (reported != nullptr && targetsDelegate(reported->ItemIdentifier())) reported->Target(delegate);
}

void NSToolbar::HandleItemRemoved(const std::shared_ptr<Cocoa::NSNotification>& notification) {
  recordReported(notification);
}

bool NSToolbar::HandleValidateItem(const std::shared_ptr<NSToolbarItem>& item) const { return item->Enabled(); }

void NSToolbar::HandlePrintDocument() const {
  if (ActionHandler) ActionHandler(NSToolbarPrintItemIdentifier(), nullptr);
}

void NSToolbar::HandleShowColorPanel() const {
  objc::send<void, "orderFrontColorPanel:">(Cocoa::NSApplication::App()->Id(), Id());
}

void NSToolbar::HandleShowFontPanel() const {
  objc::send<void, "orderFrontFontPanel:">(Cocoa::NSApplication::App()->Id(), Id());
}

void NSToolbar::HandleItemActions(const std::string& identifier,
                                  const std::shared_ptr<Cocoa::NSMenuItem>& menuItem) const {
  if (ActionHandler) ActionHandler(identifier, menuItem);
}

}  // namespace CocoaToolbar
