/*
 * Opens and closes the hosted native search field and forwards settings to it. Opening drops an
 * earlier delegate, lets the base class create the control with the Open handler held back,
 * installs a new delegate, configures the cell, and then raises Open. Closing runs the base class
 * first and removes the delegate afterwards. The focus ring and text selection belong to the field
 * itself, the other settings here to its cell.
 */
#include "native/appkit/NSSearchField.h"

#include "native/appkit/NSApplication.h"
#include "native/appkit/Wrapping.h"
#include "platform/objc/Strings.h"

#include <utility>

namespace Cocoa {

namespace {

constexpr objc::NativeEnum defaultFocusRing = 0, noFocusRing = 1;

}  // namespace

// Runs while the base part of the object still exists, since removeDelegate needs the native field
// to detach from.
NSSearchField::~NSSearchField() { removeDelegate(); }

void NSSearchField::Event_Open() {
  // The native class is this class's whatever the owner set, and Open waits for the delegate.
  NSClassName = [this] { return Event_NSClassName(); };
  // SetDelegate overwrites delegate_, so a delegate left from an earlier opening has to be
  // released first.
  removeDelegate();
  auto open = std::exchange(Open, nullptr);
  // Puts the handler back however the block is left: normally, by the early return without a
  // native control, or by an exception.
  struct Restore {
    std::function<void()>& slot;
    std::function<void()> handler;
    ~Restore() { slot = std::move(handler); }
  };
  {
    Restore restore{Open, std::move(open)};
    NSControl::Event_Open();
    if (id() == nullptr) return;
    SetDelegate();
    objc::send<void, "setScrollable:">(Cell(), YES);
    // Typing can be undone, as in every other field (GNUstep's default is off).
    objc::send<void, "setAllowsUndo:">(Cell(), YES);
  }
  ::Canvas::Event_Open();
}

void NSSearchField::Event_Close() {
  NSControl::Event_Close();
  removeDelegate();
}

// GotFocus is not raised here: SetFocus raises it once the native field has the keyboard.
void NSSearchField::Event_GotFocus() { SetFocus(); }

bool NSSearchField::FocusRing() const {
  // A nil field answers 0, which equals the default type and so reads as True.
  return objc::send<objc::NativeEnum, "focusRingType">(id()) == defaultFocusRing;
}
void NSSearchField::FocusRing(bool value) {
  objc::send<void, "setFocusRingType:">(id(), value ? defaultFocusRing : noFocusRing);
}

std::int64_t NSSearchField::MaxRecentSearches() const {
  return objc::send<std::int64_t, "maximumRecents">(Cell());
}
void NSSearchField::MaxRecentSearches(std::int64_t value) {
  objc::send<void, "setMaximumRecents:">(Cell(), value);
}

std::string NSSearchField::PlaceholderText() const {
  return objc::text(objc::send<::id, "placeholderString">(Cell()));
}
void NSSearchField::PlaceholderText(const std::string& value) {
  objc::send<void, "setPlaceholderString:">(Cell(), objc::string(value));
}

bool NSSearchField::SendSearchStringImmediately() const {
  return objc::send<BOOL, "sendsSearchStringImmediately">(Cell()) != 0;
}
void NSSearchField::SendSearchStringImmediately(bool value) {
  objc::send<void, "setSendsSearchStringImmediately:">(Cell(), static_cast<BOOL>(value));
}

bool NSSearchField::SendWholeSearchString() const {
  return objc::send<BOOL, "sendsWholeSearchString">(Cell()) != 0;
}
void NSSearchField::SendWholeSearchString(bool value) {
  objc::send<void, "setSendsWholeSearchString:">(Cell(), static_cast<BOOL>(value));
}

void NSSearchField::Search() {
  ::id button = objc::send<::id, "searchButtonCell">(Cell());
  if (button == nullptr) return;
  // The button's own action and target are used, with the cell as sender. With a nil target the
  // application looks for a receiver itself.
  objc::send<BOOL, "sendAction:to:from:">(NSApplication::App()->Id(), objc::send<SEL, "action">(button),
                                          objc::send<::id, "target">(button), Cell());
}

void NSSearchField::SelectAll() { objc::send<void, "selectText:">(id(), id()); }

}  // namespace Cocoa
