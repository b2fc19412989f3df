// The toolbar's delegate object: its class, made once at run time, and the dispatch of its messages
// to the wrapper that owns the receiving object.
#include "native/appkit/NSToolbar.h"

#include "native/appkit/ToolbarWrapperMap.h"
#include "native/appkit/Wrapping.h"
#include "native/core/MakeDelegateClass.h"
#include "native/services/NSNotification.h"
#include "platform/objc/Strings.h"
#include "platform/framework/mends/RetiredToolbars.h"

namespace CocoaToolbar {

Class NSToolbar::DelegateClassID() {
  // The attempt is recorded before it is made, apart from its result. If making the class throws,
  // the first caller gets the exception and later callers get nil; a static initialised by the
  // call itself would try again after a throw.
  static bool tried = false;
  static Class made = nullptr;
  if (!tried) {
    tried = true;
    made = MakeDelegateClass("durirezuNSToolbarDelegate", "NSObject");
  }
  return made;
}

Class NSToolbar::MakeDelegateClass(const std::string& className, const std::string& superclassName) {
  // Each type string lists the result, the receiver, the selector and then the arguments: "@@:@@C"
  // returns an object and takes two objects and an unsigned char. It must change together with the
  // signature of its function. The last four entries are not delegate messages of a toolbar: they
  // arrive because HandleAddingItem makes this object the target of the print, font and color
  // items.
  return Cocoa::MakeDelegateClass(
      className, superclassName,
      {{"toolbar:itemForItemIdentifier:willBeInsertedIntoToolbar:",
        objc::implementation(DispatchToolbarItemWillBeInserted), "@@:@@C"},
       {"toolbarAllowedItemIdentifiers:", objc::implementation(DispatchToolbarAllowedItemIdentifiers), "@@:@"},
       {"toolbarDefaultItemIdentifiers:", objc::implementation(DispatchToolbarDefaultItemIdentifiers), "@@:@"},
       {"toolbarDidRemoveItem:", objc::implementation(DispatchToolbarDidRemoveItem), "v@:@"},
       {"toolbarSelectableItemIdentifiers:", objc::implementation(DispatchToolbarSelectableItemIdentifiers), "@@:@"},
       {"toolbarWillAddItem:", objc::implementation(DispatchToolbarWillAddItem), "v@:@"},
       {"printDocument:", objc::implementation(DispatchPrintDocument), "v@:@"},
       {"orderFrontFontPanel:", objc::implementation(DispatchShowFont), "v@:@"},
       {"orderFrontColorPanel:", objc::implementation(DispatchShowColor), "v@:@"},
       {"validateToolbarItem:", objc::implementation(DispatchValidateItem), "C@:@"}});
}

void NSToolbar::SetDelegate() {
  appkit::installRetiredToolbars();
  delegate_id = Initialize(Allocate(DelegateClassID()));
  if (delegate_id == nullptr) return;
  // Added before setDelegate: is sent, so that a question the toolbar asks while it takes its
  // delegate already finds this wrapper. The wrapper holds the reference to the delegate until its
  // destructor releases it.
  CocoaDelegateMap::Add(delegate_id, this);
  objc::send<void, "setDelegate:">(Id(), delegate_id);
}

void NSToolbar::clearTargetsAtDelegate() {
  auto clear = [this](::id item) {
    // An item with another target keeps it.
    if (objc::send<::id, "target">(item) == delegate_id) objc::send<void, "setTarget:">(item, static_cast<::id>(nullptr));
  };
  ::id items = objc::send<::id, "items">(Id());
  const auto count = objc::send<std::int64_t, "count">(items);
  for (std::int64_t index = 0; index < count; ++index) clear(objc::send<::id, "objectAtIndex:">(items, index));
  // The map can hold items that are not in the toolbar at present, which the loop above does not
  // reach. An item met in both is left alone the second time, as its target no longer matches.
  if (mToolbarItems != nullptr)
    for (const auto& [identifier, item] : *mToolbarItems)
      if (item != nullptr) clear(item->Id());
}

NSToolbar::~NSToolbar() {
  if (delegate_id == nullptr) return;
  // The window may keep the native toolbar and its items: nothing of theirs may lead to the delegate.
  clearTargetsAtDelegate();
  // GNUstep keeps the native toolbar and would keep it in step with later toolbars of its identifier;
  // retired, it leaves them alone and no longer knows the delegate, which can go.
  appkit::retireToolbar(Id());
  // Removed before the release: a new object could get the freed address and would then be taken
  // for this delegate.
  CocoaDelegateMap::Remove(delegate_id);
  objc::send<void, "release">(delegate_id);
  delegate_id = nullptr;
}

::id NSToolbar::DispatchToolbarItemWillBeInserted(::id delegate, SEL, ::id, ::id identifier,
                                                  unsigned char willBeInserted) {
  return CocoaDelegateMap::Dispatch<::id>(delegate, nullptr, [&](NSToolbar& owner) {
    return owner.HandleToolbarItemRequested(objc::text(identifier), willBeInserted != 0);
  });
}

::id NSToolbar::DispatchToolbarAllowedItemIdentifiers(::id delegate, SEL, ::id) {
  return CocoaDelegateMap::Dispatch<::id>(delegate, nullptr, [](NSToolbar& owner) { return owner.HandleAllowedItemIdentifiers(); });
}

::id NSToolbar::DispatchToolbarDefaultItemIdentifiers(::id delegate, SEL, ::id) {
  return CocoaDelegateMap::Dispatch<::id>(delegate, nullptr, [](NSToolbar& owner) { return owner.HandleDefaultItemIdentifiers(); });
}

::id NSToolbar::DispatchToolbarSelectableItemIdentifiers(::id delegate, SEL, ::id) {
  // With no live list the owner answers an empty array here, where the two messages above get nil.
  return CocoaDelegateMap::Dispatch<::id>(delegate, nullptr, [](NSToolbar& owner) { return owner.HandleSelectableItemIdentifiers(); });
}

void NSToolbar::DispatchToolbarDidRemoveItem(::id delegate, SEL, ::id notification) {
  CocoaDelegateMap::Dispatch<bool>(delegate, false, [&](NSToolbar& owner) {
    // A removal erases nothing from the item map: the owner records the item if its identifier has
    // no live wrapper yet.
    owner.HandleItemRemoved(Cocoa::wrapAlways<Cocoa::NSNotification>(notification));
    return true;
  });
}

void NSToolbar::DispatchToolbarWillAddItem(::id delegate, SEL, ::id notification) {
  CocoaDelegateMap::Dispatch<bool>(delegate, false, [&](NSToolbar& owner) {
    // The delegate goes along because the owner sets it as the target of the standard items. The
    // owner uses the notification without a null check, so it needs a wrapper in every case.
    owner.HandleAddingItem(Cocoa::wrapAlways<Cocoa::NSNotification>(notification), delegate);
    return true;
  });
}

void NSToolbar::DispatchPrintDocument(::id delegate, SEL, ::id) {
  CocoaDelegateMap::Dispatch<bool>(delegate, false, [](NSToolbar& owner) {
    // Printing goes to the toolbar's ActionHandler, while the two panel messages below go on to
    // the application with the native toolbar as sender.
    owner.HandlePrintDocument();
    return true;
  });
}

void NSToolbar::DispatchShowFont(::id delegate, SEL, ::id) {
  CocoaDelegateMap::Dispatch<bool>(delegate, false, [](NSToolbar& owner) {
    owner.HandleShowFontPanel();
    return true;
  });
}

void NSToolbar::DispatchShowColor(::id delegate, SEL, ::id) {
  CocoaDelegateMap::Dispatch<bool>(delegate, false, [](NSToolbar& owner) {
    owner.HandleShowColorPanel();
    return true;
  });
}

unsigned char NSToolbar::DispatchValidateItem(::id delegate, SEL, ::id item) {
  return CocoaDelegateMap::Dispatch<unsigned char>(delegate, 0, [&](NSToolbar& owner) -> unsigned char {
    // The lookup goes by identifier and not by address, since the platform may send a newly made
    // item for a standard identifier. The temporary wrapper does not own the item. An identifier
    // without a live wrapper answers 0, which disables the item.
    auto stored = owner.registered(NSToolbarItem(item, false).ItemIdentifier());
    return isLive(stored.get()) && owner.HandleValidateItem(stored) ? 1 : 0;
  });
}

}  // namespace CocoaToolbar
