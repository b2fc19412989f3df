/*
 * Exercises the toolbar wrapper and its item wrappers on two levels. Tests without a window send
 * the delegate and target messages by hand and compare the answers with the wrappers' state; tests
 * with a window build a ToolbarWindow, pump the event loop until the expected items show, and then
 * resize, click, hide or destroy things. Handlers write into a Recorder, which has to outlive the
 * calls made through it. Several tests retain a native object past its wrapper to show that it no
 * longer leads back to the wrapper.
 */
#include "native/appkit/NSToolbar.h"

#include "native/appkit/NSControl.h"
#include "native/appkit/NSMenuItem.h"
#include "native/appkit/NSToolbarButtonItem.h"
#include "native/appkit/NSToolbarCustomItem.h"
#include "native/core/durirezuException.h"
#include "native/foundation/NSDictionary.h"
#include "native/graphics/NSImage.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/gui/PushButton.h"
#include "platform/framework/gui/RectControl.h"
#include "platform/framework/gui/Window.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/ClassBuilder.h"
#include "platform/objc/Strings.h"
#include "tests/native/appkit/WindowScreenshot.h"
#include "tests/native/core/Retains.h"
#include "tests/platform/framework/GuiTesting.h"
#include "tests/support/FreshProcess.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using CocoaToolbar::NSToolbar;
using CocoaToolbar::NSToolbarButtonItem;
using CocoaToolbar::NSToolbarCustomItem;
using CocoaToolbar::NSToolbarItem;
using native_test::retainCount;

// One handler call. The menu item is reduced to whether there was one, so a record keeps no native
// object alive.
struct Call {
  std::string identifier;
  bool withMenuItem;
};

// Records the calls of a toolbar or item handler.
struct Recorder {
  std::vector<Call> calls;
  // The returned handler points at this recorder, so the recorder must stay at its address and
  // live until the last call that can come through the handler.
  CocoaToolbar::ActionDelegate handler() {
    return [this](const std::string& identifier, const std::shared_ptr<Cocoa::NSMenuItem>& item) {
      calls.push_back({identifier, item != nullptr});
    };
  }
};

std::vector<std::string> identifiersOf(const std::vector<std::shared_ptr<NSToolbarItem>>& items) {
  std::vector<std::string> answer;
  for (const auto& item : items) answer.push_back(item->ItemIdentifier());
  return answer;
}

std::vector<std::string> nativeTexts(::id array) {
  std::vector<std::string> answer;
  for (long i = 0; i < objc::send<long, "count">(array); ++i)
    answer.push_back(objc::text(objc::send<::id, "objectAtIndex:">(array, i)));
  return answer;
}

// A "will add" or "did remove" report as GNUstep posts it.
::id report(::id toolbar, ::id item) {
  ::id info = item == nullptr ? nullptr
                              : objc::send<::id, "dictionaryWithObject:forKey:">(objc::cls<"NSDictionary">(), item,
                                                                                 objc::string("item"));
  // The same notification name serves add and removal reports. The tests hand the object straight
  // to a delegate method, so the selector they send decides which report it is. With a nil item
  // the user info is nil too.
  return objc::send<::id, "notificationWithName:object:userInfo:">(
      objc::cls<"NSNotification">(), objc::string("NSToolbarWillAddItemNotification"), toolbar, info);
}

::id newNativeItem(const std::string& identifier) {
  // The object comes from alloc, so the caller owns one reference and gives it back with
  // native_test::release.
  return objc::send<::id, "initWithItemIdentifier:">(objc::send<::id, "alloc">(objc::cls<"NSToolbarItem">()),
                                                     objc::string(identifier));
}

// A 32 x 32 image filled with one colour.
std::shared_ptr<Cocoa::NSImage> icon() {
  // The image is made once and shared, so icon()->Id() is the same native object at each call and
  // tests can compare identities with it.
  static const auto made = [] {
    auto image = std::make_shared<Cocoa::NSImage>(Cocoa::NSSize{32, 32});
    objc::send<void, "lockFocus">(image->Id());
    objc::send<void, "set">(objc::send<::id, "blueColor">(objc::cls<"NSColor">()));
    // Drawing goes to the image only between lockFocus and unlockFocus. The fill runs from 4 to 28
    // in both directions, which leaves a border of 4 units unpainted.
    objc::send<void, "fillRect:">(objc::cls<"NSBezierPath">(), appkit::Rect{{4, 4}, {24, 24}});
    objc::send<void, "unlockFocus">(image->Id());
    return image;
  }();
  return made;
}

::id itemsOf(const std::shared_ptr<NSToolbar>& toolbar) { return objc::send<::id, "items">(toolbar->Id()); }

// The native item of that identifier in the toolbar, or nil.
::id nativeItem(const std::shared_ptr<NSToolbar>& toolbar, const std::string& identifier) {
  ::id items = itemsOf(toolbar);
  for (long i = 0; i < objc::send<long, "count">(items); ++i) {
    ::id item = objc::send<::id, "objectAtIndex:">(items, i);
    // This comparison respects case, unlike the toolbar's own lookup of registered items. The
    // first match wins.
    if (objc::text(objc::send<::id, "itemIdentifier">(item)) == identifier) return item;
  }
  return nullptr;
}

using appkit_test::screenshot;

// The toolbar needs the application object, as in the program.
class NSToolbarTest : public testing::Test {
 protected:
  void SetUp() override { gui_testing::app(); }
};

// Works without a window: the test plays the platform's part and sends the delegate the same
// messages a native toolbar would, then compares the answers with the wrapper's lists and
// registered items.
TEST_F(NSToolbarTest, IdentifierListsRegistrationAndInertToolbars) {
  Recorder recorder;
  {
    SCOPED_TRACE("an empty identifier gives an inert toolbar that still keeps its handler");
    auto inert = std::make_shared<NSToolbar>("", recorder.handler());
    EXPECT_EQ(inert->Id(), nullptr);
    EXPECT_EQ(inert->DelegateObject(), nullptr);
    EXPECT_TRUE(inert->Items().empty());
    EXPECT_FALSE(inert->IsOverflowed());
    EXPECT_EQ(inert->Identifier(), "");
    auto button = std::make_shared<NSToolbarButtonItem>("Refresh", nullptr);
    // The button was made without a handler and so has no target yet. Registration gives it the
    // toolbar's handler, which creates the target that the next line addresses; this works
    // although there is no native toolbar.
    inert->AddItem(button);
    objc::send<void, "action:">(button->TargetObject(), button->Id());
    ASSERT_EQ(recorder.calls.size(), 1u);
    EXPECT_EQ(recorder.calls[0].identifier, "Refresh");
    EXPECT_FALSE(recorder.calls[0].withMenuItem);
  }
  auto blank = std::make_shared<NSToolbar>(" ", nullptr);
  // One space is an identifier like others; it is the empty string that leads to the inert form.
  ASSERT_NE(blank->Id(), nullptr);
  EXPECT_EQ(blank->Identifier(), " ");
  EXPECT_NE(blank->DelegateObject(), nullptr);

  // One row per identifier list: its getter and setter on the wrapper and the delegate selector
  // that must answer the same strings. Further lists can be covered by adding a row.
  struct ListCase {
    const char* name;
    std::function<std::vector<std::string>()> get;
    std::function<void(const std::vector<std::string>&)> set;
    const char* selector;
  };
  const std::vector<ListCase> lists = {
      {"allowed", [&] { return blank->AllowedItems(); }, [&](const auto& v) { blank->AllowedItems(v); },
       "toolbarAllowedItemIdentifiers:"},
      {"default", [&] { return blank->DefaultItems(); }, [&](const auto& v) { blank->DefaultItems(v); },
       "toolbarDefaultItemIdentifiers:"},
      {"selectable", [&] { return blank->SelectableItems(); }, [&](const auto& v) { blank->SelectableItems(v); },
       "toolbarSelectableItemIdentifiers:"}};
  for (const ListCase& list : lists) {
    SCOPED_TRACE(list.name);
    // Must run before the first assignment: an unassigned list throws when read. An assigned empty
    // list is a value of its own and reads back as empty, which the second pass of the inner loop
    // shows.
    EXPECT_THROW(list.get(), NilObjectException);
    for (const std::vector<std::string>& value : {std::vector<std::string>{"a", "b"}, std::vector<std::string>{}}) {
      list.set(value);
      ::id answered = objc::send<::id>(blank->DelegateObject(), objc::selector(list.selector), blank->Id());
      // The count is taken before the getter runs twice and compared afterwards, so a getter that
      // left a reference behind on each read would show. An empty list has no element at index 0
      // to ask, hence the fixed 0.
      const unsigned long retains = value.empty() ? 0 : retainCount(objc::send<::id, "objectAtIndex:">(answered, 0UL));
      EXPECT_EQ(list.get(), value);
      EXPECT_EQ(list.get(), value);
      EXPECT_EQ(nativeTexts(answered), value);
      if (!value.empty()) {
        EXPECT_EQ(retainCount((objc::send<::id, "objectAtIndex:">(answered, 0UL))), retains);
      }
    }
  }

  // Registration replaces on identifiers equal without regard to case; nullptr changes nothing.
  auto first = std::make_shared<NSToolbarButtonItem>("Refresh", nullptr);
  // Differs from the first button in case alone, so it takes over the first one's entry; the
  // requests below for "REFRESH" and "Refresh" both answer this item.
  auto second = std::make_shared<NSToolbarButtonItem>("refresh", nullptr);
  blank->AddItem(first);
  blank->AddItem(second);
  EXPECT_THROW(blank->AddItem(nullptr), NilObjectException);
  ::id delegate = blank->DelegateObject();
  // Sends the request a native toolbar makes when it needs an item. The insert flag is varied
  // between calls to show that the answer does not depend on it.
  auto request = [&](const std::string& identifier, bool insert) {
    return objc::send<::id, "toolbar:itemForItemIdentifier:willBeInsertedIntoToolbar:">(
        delegate, blank->Id(), objc::string(identifier), static_cast<BOOL>(insert));
  };
  EXPECT_EQ(request("REFRESH", true), second->Id());
  EXPECT_EQ(request("Refresh", false), second->Id());
  EXPECT_EQ(request("unknown", true), nullptr);

  // An item with a handler of its own keeps it; one without gets the toolbar's.
  Recorder own;
  auto armed = std::make_shared<NSToolbarButtonItem>("Own", own.handler());
  blank->AddItem(armed);
  objc::send<void, "action:">(armed->TargetObject(), armed->Id());
  // The toolbar itself was made with a null handler, so this call can only have come through the
  // item's own handler, which registration left in place.
  EXPECT_EQ(own.calls.size(), 1u);
  // An item registered around nil is never answered.
  auto empty = std::make_shared<NSToolbarButtonItem>(static_cast<::id>(nullptr), false);
  blank->AddItem(empty);
  // An empty identifier is the one to ask for here, as a wrapper around nil has no native item to
  // name it.
  EXPECT_EQ(request("", true), nullptr);
}

// Both delegates are instances of one runtime class, so whatever differs between them must be
// found through the instance. The test gives the two toolbars different lists and handlers and
// looks for any mixing.
TEST_F(NSToolbarTest, DelegateMessagesReachOnlyTheirOwnToolbar) {
  Recorder one, two;
  auto first = std::make_shared<NSToolbar>("first", one.handler());
  auto second = std::make_shared<NSToolbar>("second", two.handler());
  first->DefaultItems({"one"});
  second->DefaultItems({"two"});
  ASSERT_NE(first->DelegateObject(), nullptr);
  ASSERT_NE(second->DelegateObject(), nullptr);
  EXPECT_EQ((objc::send<Class, "class">(first->DelegateObject())), (objc::send<Class, "class">(second->DelegateObject())));
  EXPECT_EQ(objc::text((objc::send<::id, "className">(first->DelegateObject()))), "durirezuNSToolbarDelegate");
  EXPECT_EQ(nativeTexts((objc::send<::id, "toolbarDefaultItemIdentifiers:">(first->DelegateObject(), first->Id()))),
            std::vector<std::string>{"one"});
  // The toolbar argument is the first one's on purpose: the second delegate still answers "two",
  // so the answer follows the receiver and not the argument.
  EXPECT_EQ(nativeTexts((objc::send<::id, "toolbarDefaultItemIdentifiers:">(second->DelegateObject(), first->Id()))),
            std::vector<std::string>{"two"});
  // Unassigned lists: nil, but an empty selectable list (GNUstep logs for nil).
  EXPECT_EQ((objc::send<::id, "toolbarAllowedItemIdentifiers:">(first->DelegateObject(), first->Id())), nullptr);
  ::id selectable = objc::send<::id, "toolbarSelectableItemIdentifiers:">(first->DelegateObject(), first->Id());
  ASSERT_NE(selectable, nullptr);
  EXPECT_EQ((objc::send<long, "count">(selectable)), 0);

  // Reports of standard items: the print and colours items get the reporting delegate as target.
  struct Reported {
    std::string identifier;
    bool targeted;
  };
  // The fonts item is targeted as well. The separator and the flexible space have nothing to
  // trigger, and their target stays nil after the report.
  const std::vector<Reported> reports = {{CocoaToolbar::NSToolbarPrintItemIdentifier(), true},
                                         {CocoaToolbar::NSToolbarShowColorsItemIdentifier(), true},
                                         {CocoaToolbar::NSToolbarShowFontsItemIdentifier(), true},
                                         {CocoaToolbar::NSToolbarSeparatorItemIdentifier(), false},
                                         {CocoaToolbar::NSToolbarFlexibleSpaceItemIdentifier(), false}};
  for (const Reported& r : reports) {
    SCOPED_TRACE(r.identifier);
    ::id item = newNativeItem(r.identifier);
    // The delegate acts during this call: it sets the target where one is due and stores the item
    // under its identifier, which the requests below rely on.
    objc::send<void, "toolbarWillAddItem:">(first->DelegateObject(), report(first->Id(), item));
    EXPECT_EQ((objc::send<::id, "target">(item)), r.targeted ? first->DelegateObject() : nullptr);
    // The entry answers the request for the identifier, whatever the flag.
    for (BOOL insert : {BOOL{1}, BOOL{0}})
      EXPECT_EQ((objc::send<::id, "toolbar:itemForItemIdentifier:willBeInsertedIntoToolbar:">(
                    first->DelegateObject(), first->Id(), objc::string(r.identifier), insert)),
                item);
    // The report alone made the entry, without AddItem, and a stored entry validates as enabled.
    EXPECT_EQ((objc::send<BOOL, "validateToolbarItem:">(first->DelegateObject(), item)), 1);
    native_test::release(item);
  }
  // A report without item or without user info changes nothing; a removal report records its item.
  objc::send<void, "toolbarWillAddItem:">(first->DelegateObject(), report(first->Id(), nullptr));
  ::id removed = newNativeItem("Removed");
  // The item was not reported as added before. The removal report by itself is enough to store it,
  // so that a later request gets the same native object back.
  objc::send<void, "toolbarDidRemoveItem:">(first->DelegateObject(), report(first->Id(), removed));
  EXPECT_EQ((objc::send<::id, "toolbar:itemForItemIdentifier:willBeInsertedIntoToolbar:">(
                first->DelegateObject(), first->Id(), objc::string("Removed"), BOOL{1})),
            removed);
  native_test::release(removed);

  // Validation answers the registered item's Enabled, and NO for an identifier never stored.
  auto button = std::make_shared<NSToolbarButtonItem>("Stored", nullptr);
  first->AddItem(button);
  ::id other = newNativeItem("Stored");
  // This native item is not the one inside the wrapper; it merely carries the same identifier.
  // Validation therefore looks up by identifier and takes the state from the registered wrapper: 1
  // now, and 0 once the wrapper is disabled. The second delegate holds no such entry and answers
  // 0.
  EXPECT_EQ((objc::send<BOOL, "validateToolbarItem:">(first->DelegateObject(), other)), 1);
  button->Enabled(false);
  EXPECT_EQ((objc::send<BOOL, "validateToolbarItem:">(first->DelegateObject(), other)), 0);
  EXPECT_EQ((objc::send<BOOL, "validateToolbarItem:">(second->DelegateObject(), other)), 0);
  native_test::release(other);

  // The print action calls the handler of its own toolbar only, with the print identifier and Nil.
  objc::send<void, "printDocument:">(first->DelegateObject(), static_cast<::id>(nullptr));
  ASSERT_EQ(one.calls.size(), 1u);
  EXPECT_EQ(one.calls[0].identifier, CocoaToolbar::NSToolbarPrintItemIdentifier());
  EXPECT_FALSE(one.calls[0].withMenuItem);
  EXPECT_TRUE(two.calls.empty());
  // The colours action shows the platform's panel and does not call the handler.
  objc::send<void, "orderFrontColorPanel:">(first->DelegateObject(), static_cast<::id>(nullptr));
  EXPECT_EQ(one.calls.size(), 1u);
  ::id panel = objc::send<::id, "sharedColorPanel">(objc::cls<"NSColorPanel">());
  EXPECT_NE((objc::send<BOOL, "isVisible">(panel)), 0);
  // The panel is shared by the whole process, so it is ordered out again; otherwise it would stay
  // on screen during later tests. The font panel below is treated alike.
  objc::send<void, "orderOut:">(panel, static_cast<::id>(nullptr));
  objc::send<void, "orderFrontFontPanel:">(first->DelegateObject(), static_cast<::id>(nullptr));
  EXPECT_EQ(one.calls.size(), 1u);
  ::id fonts = objc::send<::id, "sharedFontPanel">(objc::cls<"NSFontPanel">());
  EXPECT_NE((objc::send<BOOL, "isVisible">(fonts)), 0);
  objc::send<void, "orderOut:">(fonts, static_cast<::id>(nullptr));

  // A delegate object outliving its toolbar answers the defaults.
  ::id orphan = objc::send<::id, "retain">(second->DelegateObject());
  ::id secondToolbar = objc::send<::id, "retain">(second->Id());
  // The delegate and the native toolbar were retained just before, because the wrapper gives up
  // its own references here and the messages below need live receivers.
  second.reset();
  EXPECT_EQ((objc::send<::id, "delegate">(secondToolbar)), nullptr) << "the gone wrapper's toolbar leads to no delegate";
  // The list held "two" while the wrapper lived. Now the delegate finds no wrapper and answers
  // nil, as for a list that was not assigned; the print action below ends without a call for the
  // same reason.
  EXPECT_EQ((objc::send<::id, "toolbarDefaultItemIdentifiers:">(orphan, secondToolbar)), nullptr);
  objc::send<void, "printDocument:">(orphan, static_cast<::id>(nullptr));
  EXPECT_TRUE(two.calls.empty());
  native_test::release(orphan);
  native_test::release(secondToolbar);
}

// The class names taken here stay taken for the life of the process (the runtime cannot remove a
// registered class), and the product keeps its failure: the body runs in a process of its own.
class NSToolbarInAFreshProcess : public NSToolbarTest {};

// Takes both delegate class names with plain NSObject subclasses first, so that the wrappers
// cannot register their own. The first toolbar must report this by throwing; the second must come
// up without a delegate, and a button item without a target.
TEST_F(NSToolbarInAFreshProcess, RunTimeClassesAreMadeOnceAndAFailureIsNotRetried) {
  // Where this answers false the body is skipped, so the two names stay free in a process whose
  // other tests need the real delegate classes.
  if (!testing_support::inAFreshProcess()) return;
  objc::ClassBuilder("durirezuNSToolbarDelegate", "NSObject").registerClass();
  objc::ClassBuilder("durirezuNSToolbarButtonItemDelegate", "NSObject").registerClass();
  try {
    NSToolbar failing("first", nullptr);
    ADD_FAILURE() << "the class name was in use";
  } catch (const durirezuException& failure) {
    // With a start position of 0, rfind can match at index 0 alone, so this asks whether the
    // message begins with the text. What follows the class name is left open.
    EXPECT_EQ(std::string(failure.what()).rfind("Could not create new class durirezuNSToolbarDelegate", 0), 0u)
        << failure.what();
  }
  // The name is still taken, yet there is no second exception: the toolbar gets its native object
  // and simply has no delegate.
  NSToolbar later("second", nullptr);
  EXPECT_NE(later.Id(), nullptr);
  EXPECT_EQ(later.DelegateObject(), nullptr);
  // The button item's target class fails silently: the item stays unarmed.
  Recorder recorder;
  NSToolbarButtonItem unarmed("Refresh", recorder.handler());
  EXPECT_EQ(unarmed.TargetObject(), nullptr);
  EXPECT_EQ(unarmed.Target(), nullptr);
}

TEST_F(NSToolbarTest, ItemAttributesPassThrough) {
  auto item = std::make_shared<NSToolbarItem>("Plain");
  EXPECT_TRUE(item->Enabled());
  // A second wrapper around the same native item starts out enabled as well.
  EXPECT_TRUE(NSToolbarItem(item->Id(), false).Enabled());
  EXPECT_EQ(item->ItemIdentifier(), "Plain");
  // Without an image the getter answers a wrapper around nil, not a null pointer. It makes a new
  // wrapper for each read, so images have to be compared by Id() and not by pointer, as done after
  // the assignment below.
  auto noImage = item->Image();
  ASSERT_NE(noImage, nullptr);
  EXPECT_EQ(noImage->Id(), nullptr);
  EXPECT_NE(item->Image(), noImage);
  EXPECT_THROW(item->Image(nullptr), NilObjectException);
  item->Image(icon());
  EXPECT_EQ(item->Image()->Id(), icon()->Id());
  EXPECT_FALSE(item->IsVisible());
  EXPECT_EQ(item->ItemToolbar(), nullptr);

  ::id object = native_test::newObject("NSObject");
  ::id menuItem = native_test::newObject("NSMenuItem");
  ::id view = native_test::newObject("NSView");
  item->Target(object);
  EXPECT_EQ(item->Target(), object);
  item->Action(objc::sel<"refresh:">());
  EXPECT_EQ(item->Action(), objc::sel<"refresh:">());
  item->MenuFormRepresentation(menuItem);
  EXPECT_EQ(item->MenuFormRepresentation(), menuItem);
  item->View(view);
  EXPECT_EQ(item->View(), view);
  item->Tag(-42);
  EXPECT_EQ(item->Tag(), -42);
  item->VisibilityPriority(NSToolbarItem::NSToolbarItemVisibilityPriority::High);
  EXPECT_EQ(item->VisibilityPriority(), NSToolbarItem::NSToolbarItemVisibilityPriority::High);
  // The maximum height of 22 is below the minimum of 30. Both come back as they were set: neither
  // setter corrects the other, so the caller has to keep them in order.
  item->MaxSize({31, 22});
  item->MinSize({31, 30});
  EXPECT_EQ(item->MaxSize().width, 31);
  EXPECT_EQ(item->MaxSize().height, 22);
  EXPECT_EQ(item->MinSize().height, 30);
  item->ItemLabel("Label");
  item->PaletteLabel("Palette");
  item->ToolTip("Tip");
  EXPECT_EQ(item->ItemLabel(), "Label");
  EXPECT_EQ(item->PaletteLabel(), "Palette");
  EXPECT_EQ(item->ToolTip(), "Tip");
  item->Autovalidates(false);
  EXPECT_FALSE(item->Autovalidates());
  // Cleared before the three objects are released. A target is not retained under Cocoa's
  // conventions, so the item would otherwise point at a freed object.
  item->Target(nullptr);
  item->View(nullptr);
  item->MenuFormRepresentation(nullptr);
  for (::id o : {object, menuItem, view}) native_test::release(o);
}

// A button item that counts the reads of its state, as validation makes them.
class CountingButton : public NSToolbarButtonItem {
 public:
  using NSToolbarButtonItem::NSToolbarButtonItem;
  // Validation reads the state through this virtual getter, so each validation raises the counter.
  // Overriding the getter hides the base class's setter of the same name, which the using
  // declaration below brings back.
  bool Enabled() const override {
    ++reads;
    return NSToolbarButtonItem::Enabled();
  }
  using NSToolbarButtonItem::Enabled;
  // Mutable because the const getter changes it.
  mutable int reads = 0;
};

// Follows a button item from unarmed to armed. The first handler that is not null creates the
// target object and sets target and action; later assignments have no effect. The native item's
// state is then read to show that it follows Enabled.
TEST_F(NSToolbarTest, ButtonItemsArmOnceAndAnswerValidationFromEnabled) {
  Recorder first, second;
  CountingButton button("Refresh", nullptr);
  EXPECT_EQ(button.TargetObject(), nullptr);
  EXPECT_EQ(button.Target(), nullptr);
  button.ActionHandler(nullptr);
  EXPECT_EQ(button.TargetObject(), nullptr);
  button.ActionHandler(first.handler());
  ::id target = button.TargetObject();
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(button.Target(), target);
  EXPECT_EQ(button.Action(), objc::sel<"action:">());
  // Neither a second handler nor a null one replaces the first: the target stays the same object,
  // and the action below lands in the first recorder while the second stays empty.
  button.ActionHandler(second.handler());
  button.ActionHandler(nullptr);
  EXPECT_EQ(button.TargetObject(), target);
  objc::send<void, "action:">(target, button.Id());
  ASSERT_EQ(first.calls.size(), 1u);
  EXPECT_EQ(first.calls[0].identifier, "Refresh");
  EXPECT_FALSE(first.calls[0].withMenuItem);
  EXPECT_TRUE(second.calls.empty());

  // Assigning Enabled validates every time, also with the same value.
  const int before = button.reads;
  // The difference is what counts, as earlier steps may have read the state too. Two assignments
  // of the same value give two reads, so the setter does not return early when nothing changes.
  button.Enabled(false);
  button.Enabled(false);
  EXPECT_EQ(button.reads - before, 2);
  EXPECT_EQ((objc::send<BOOL, "validateToolbarItem:">(target, button.Id())), 0);
  EXPECT_EQ((objc::send<BOOL, "isEnabled">(button.Id())), 0);
  button.Enabled(true);
  EXPECT_EQ((objc::send<BOOL, "isEnabled">(button.Id())), 1);

  // Two items share the class; each target leads to its own item.
  NSToolbarButtonItem other("Other", second.handler());
  EXPECT_EQ((objc::send<Class, "class">(other.TargetObject())), (objc::send<Class, "class">(target)));
  objc::send<void, "action:">(other.TargetObject(), other.Id());
  ASSERT_EQ(second.calls.size(), 1u);
  EXPECT_EQ(second.calls[0].identifier, "Other");

  // A failing handler does not unwind through the platform: the failure goes to the unhandled handler.
  int unhandled = 0;
  auto previous = objc::setUnhandledHandler([&](std::exception_ptr) { ++unhandled; });
  NSToolbarButtonItem failing("Failing", [](const std::string&, const std::shared_ptr<Cocoa::NSMenuItem>&) {
    throw std::runtime_error("handler failed");
  });
  objc::send<void, "action:">(failing.TargetObject(), failing.Id());
  // The counting handler refers to a local variable, so the previous one must be back before this
  // test returns.
  objc::setUnhandledHandler(previous);
  EXPECT_EQ(unhandled, 1);
}

// Native items and targets can be kept alive by the platform after their wrapper has gone. The
// test imitates that with extra references and sends them the messages the platform might still
// send.
TEST_F(NSToolbarTest, DestroyedItemsLeaveNoTargetBehind) {
  Recorder recorder;
  ::id nativeButton = nullptr;
  ::id target = nullptr;
  {
    NSToolbarButtonItem button("Refresh", recorder.handler());
    nativeButton = objc::send<::id, "retain">(button.Id());
    target = objc::send<::id, "retain">(button.TargetObject());
  }
  EXPECT_EQ((objc::send<::id, "target">(nativeButton)), nullptr);
  EXPECT_EQ((objc::send<SEL, "action">(nativeButton)), nullptr);
  // The item has lost its target and action, so validating it leads nowhere. The retained target
  // is then called directly: it finds no item behind it, ignores the action and answers validation
  // with 0.
  objc::send<void, "validate">(nativeButton);
  objc::send<void, "action:">(target, nativeButton);
  EXPECT_EQ((objc::send<BOOL, "validateToolbarItem:">(target, nativeButton)), 0);
  EXPECT_TRUE(recorder.calls.empty());
  native_test::release(target);
  native_test::release(nativeButton);

  auto control = std::make_shared<PushButton>("Go");
  control->Name = "btnGo";
  ::id nativeCustom = nullptr;
  {
    NSToolbarCustomItem custom(control);
    custom.ActionHandler(recorder.handler());
    nativeCustom = objc::send<::id, "retain">(custom.Id());
  }
  // A custom item has no separate target in this check: the native item itself takes the menu
  // action and the menu validation. With its wrapper gone, it makes no call and answers 0.
  objc::send<void, "menuAction:">(nativeCustom, static_cast<::id>(nullptr));
  EXPECT_EQ((objc::send<BOOL, "validateMenuItem:">(nativeCustom, static_cast<::id>(nullptr))), 0);
  EXPECT_TRUE(recorder.calls.empty());
  native_test::release(nativeCustom);
}

// A window holding a push button and a search field, opened as the windows of the program open.
struct ToolbarWindow {
  std::shared_ptr<::Window> window = std::make_shared<::Window>();
  std::shared_ptr<PushButton> refresh = std::make_shared<PushButton>("Refresh");
  std::shared_ptr<Cocoa::NSControl> search = std::make_shared<Cocoa::NSControl>();
  // Declared before the toolbar and therefore destroyed after it, since the toolbar's handler
  // points at this recorder.
  Recorder recorder;
  std::shared_ptr<NSToolbar> toolbar;

  // The controls join the window and the window is shown before the toolbar exists, so a test
  // starts with views that already live in the content view and are later moved into the toolbar.
  // The title also serves as the toolbar's identifier, so two windows of the same title share one.
  explicit ToolbarWindow(const std::string& title) {
    window->Title(title);
    window->Left(40);
    window->Top(40);
    window->Width(520);
    window->Height(160);
    // The control's name becomes the identifier of the custom item that hosts it, so it has to
    // match the entry in the toolbar's identifier lists.
    refresh->Name = "btnRefresh";
    // The control starts outside the content area: -60 plus a height of 24 ends at -36, still
    // short of 0. It comes into view once a toolbar hosts it.
    refresh->SetBounds(10, -60, 80, 24);
    search->Name = "srchField";
    // Picks the native class of the view, and is set before the control joins the window.
    search->NSClassName = [] { return std::string("NSSearchField"); };
    search->SetBounds(100, -60, 160, 22);
    window->AddControl(refresh);
    window->AddControl(search);
    window->Show();
    gui_testing::pump();
    toolbar = std::make_shared<NSToolbar>(title, recorder.handler());
  }
  // Runs before the members are destroyed, so window events still pending after the close are
  // handled while the toolbar, the controls and the recorder exist.
  ~ToolbarWindow() {
    if (window->IsOpen()) window->Close();
    gui_testing::pump();
  }

  // Hosts a control in an item of fixed size: minimum and maximum are both the control's present
  // size, so its bounds must be final by now. The item has no handler of its own and takes the
  // toolbar's in AddItem.
  void custom(const std::shared_ptr<RectControl>& control, const std::string& label) {
    auto item = std::make_shared<NSToolbarCustomItem>(control);
    item->ItemLabel(label);
    item->MaxSize({static_cast<double>(control->Width()), static_cast<double>(control->Height())});
    item->MinSize({static_cast<double>(control->Width()), static_cast<double>(control->Height())});
    toolbar->AddItem(item);
  }

  // Fills in the lists and registers the items before the window gets the toolbar, so the delegate
  // can already answer when the native toolbar asks for them.
  void history() {
    toolbar->AllowsUserCustomization(false);
    toolbar->DisplayMode(NSToolbar::NSToolbarDisplayMode::IconOnly);
    toolbar->AllowedItems({"btnRefresh", CocoaToolbar::NSToolbarSeparatorItemIdentifier(),
                           CocoaToolbar::NSToolbarPrintItemIdentifier(),
                           CocoaToolbar::NSToolbarFlexibleSpaceItemIdentifier(),
                           CocoaToolbar::NSToolbarSpaceItemIdentifier(), "srchField"});
    // "notAllowed" is missing from the allowed list and must not appear, so six defaults give five
    // shown items. The plain space is the reverse case, allowed but not a default, which lets
    // tests insert one later.
    toolbar->DefaultItems({"btnRefresh", CocoaToolbar::NSToolbarSeparatorItemIdentifier(),
                           CocoaToolbar::NSToolbarPrintItemIdentifier(), "notAllowed",
                           CocoaToolbar::NSToolbarFlexibleSpaceItemIdentifier(), "srchField"});
    custom(refresh, "Refresh");
    custom(search, "Search");
    CocoaToolbar::SetToolbar(window, toolbar);
  }

  // Builds a toolbar of selectable page buttons. They are made without handlers and so report to
  // the toolbar's recorder. The selection is made before the window gets the toolbar and has to
  // survive that step.
  void preferences() {
    toolbar->AllowsUserCustomization(false);
    toolbar->DisplayMode(NSToolbar::NSToolbarDisplayMode::IconAndLabel);
    toolbar->AllowedItems({"PrefsGeneral", "PrefsAdvanced", CocoaToolbar::NSToolbarFlexibleSpaceItemIdentifier()});
    toolbar->DefaultItems({"PrefsGeneral", "PrefsAdvanced"});
    toolbar->SelectableItems({"PrefsGeneral", "PrefsAdvanced"});
    for (const char* page : {"PrefsGeneral", "PrefsAdvanced"}) {
      auto item = std::make_shared<NSToolbarButtonItem>(page, nullptr);
      item->Image(icon());
      // Drops the five letters of "Prefs": "PrefsGeneral" becomes the label "General", by which a
      // test later finds the button.
      item->ItemLabel(std::string(page).substr(5));
      toolbar->AddItem(item);
    }
    toolbar->SelectedItemIdentifier("PrefsAdvanced");
    CocoaToolbar::SetToolbar(window, toolbar);
  }

  std::vector<std::string> shown() const { return identifiersOf(toolbar->VisibleItems()); }
};

// The items a history toolbar must show: its defaults without the one that is not allowed. Tests
// use the positions directly, with the push button at 0 and the search field at 4, so a change
// here has to be carried over to them.
const std::vector<std::string>& historyOrder() {
  static const std::vector<std::string> order = {
      "btnRefresh", CocoaToolbar::NSToolbarSeparatorItemIdentifier(), CocoaToolbar::NSToolbarPrintItemIdentifier(),
      CocoaToolbar::NSToolbarFlexibleSpaceItemIdentifier(), "srchField"};
  return order;
}

TEST_F(NSToolbarTest, AHistoryToolbarShowsItsAllowedDefaultsWithHostedControls) {
  ToolbarWindow w("NSToolbarHistory");
  w.history();
  // Items appear as the event loop runs, so the test polls for them. If the wait fails, the
  // message prints what was shown instead.
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return w.shown() == historyOrder(); })) << testing::PrintToString(w.shown());
  EXPECT_EQ(identifiersOf(w.toolbar->Items()), historyOrder());
  EXPECT_FALSE(w.toolbar->IsOverflowed());

  // The hosted controls sit in the toolbar, and Items answers the registered items for them.
  auto items = w.toolbar->Items();
  // The casts succeed only if Items hands back the registered custom items; a plain wrapper newly
  // made around the native item would give null. The local vector keeps both items alive while the
  // raw pointers are used.
  auto* button = dynamic_cast<NSToolbarCustomItem*>(items[0].get());
  auto* field = dynamic_cast<NSToolbarCustomItem*>(items[4].get());
  ASSERT_NE(button, nullptr);
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->ItemIdentifier(), "srchField");
  EXPECT_EQ(field->View(), w.search->Operator_Convert());
  EXPECT_EQ(button->View(), w.refresh->Handle());
  for (::id view : {w.refresh->Handle(), w.search->Operator_Convert()}) {
    EXPECT_EQ((objc::send<::id, "window">(view)), w.window->Handle());
    // The window is the same as before, so the superview is what tells that the view has left the
    // content view for the toolbar. On failure the class names show where it ended up.
    EXPECT_NE((objc::send<::id, "superview">(view)), (objc::send<::id, "contentView">(w.window->Handle())))
        << objc::text(objc::send<::id, "className">(view)) << " in "
        << objc::text(objc::send<::id, "className">(objc::send<::id, "superview">(view)));
  }
  EXPECT_TRUE(field->IsVisible());
  // The print item answers to the delegate, and validates from the stored entry.
  ::id print = nativeItem(w.toolbar, CocoaToolbar::NSToolbarPrintItemIdentifier());
  EXPECT_EQ((objc::send<::id, "target">(print)), w.toolbar->DelegateObject());
  w.toolbar->ValidateVisibleItems();
  EXPECT_NE((objc::send<BOOL, "isEnabled">(print)), 0);
  // Sends the item's own action to its own target through the application, as a click on the item
  // would, so both must be set correctly for the recorder to get the call.
  objc::send<BOOL, "sendAction:to:from:">(gui_testing::app(), objc::send<SEL, "action">(print),
                                          objc::send<::id, "target">(print), print);
  ASSERT_EQ(w.recorder.calls.size(), 1u);
  EXPECT_EQ(w.recorder.calls[0].identifier, CocoaToolbar::NSToolbarPrintItemIdentifier());
  screenshot(w.window, "gullrake-history-toolbar.png");
}

// GNUstep lays a hosted view out as one of its own buttons at the first display and at every resize
// (the item's image, the label's width): the view keeps its image and its size within the item's
// maximum, and a label the display mode hides does not widen the item, so the last item stays whole.
TEST_F(NSToolbarTest, HostedViewsKeepTheirImageAndSizeWhereverTheToolbarLaysThemOut) {
  ToolbarWindow w("HostedLook");
  // Replaces the bounds of 80 by 24 before the items take their sizes from the control. The frame
  // checks below expect exactly this 28 by 20.
  w.refresh->SetBounds(10, -60, 28, 20);
  objc::send<void, "setImage:">(w.refresh->Handle(), icon()->Id());
  const std::vector<std::string> order{"btnRefresh", CocoaToolbar::NSToolbarFlexibleSpaceItemIdentifier(), "srchField"};
  w.toolbar->DisplayMode(NSToolbar::NSToolbarDisplayMode::IconOnly);
  w.toolbar->AllowedItems(order);
  w.toolbar->DefaultItems(order);
  for (const std::shared_ptr<RectControl>& control : std::vector<std::shared_ptr<RectControl>>{w.refresh, w.search}) {
    auto item = std::make_shared<NSToolbarCustomItem>(control);
    item->ItemLabel("A label much wider than its control");
    const auto width = static_cast<double>(control->Width()), height = static_cast<double>(control->Height());
    item->MaxSize({width, height});
    // The minimum height is 8 above the maximum, 28 against 20 for the button and 30 against 22
    // for the field. The checks below show that the views keep to the maximum.
    item->MinSize({width, height + 8});
    w.toolbar->AddItem(item);
  }
  CocoaToolbar::SetToolbar(w.window, w.toolbar);
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return w.shown() == order; })) << testing::PrintToString(w.shown());
  // The window opens at 520; growing to 700 and shrinking to 400 each force a new layout. The two
  // controls need 188 together, so they fit at each width and the flexible space takes up the
  // difference.
  for (int width : {520, 700, 400}) {
    w.window->Width(width);
    gui_testing::pump();
    const appkit::Rect button = objc::send<appkit::Rect, "frame">(w.refresh->Handle());
    EXPECT_EQ(button.size.width, 28) << width;
    EXPECT_EQ(button.size.height, 20) << width;
    EXPECT_EQ((objc::send<::id, "image">(w.refresh->Handle())), icon()->Id()) << width;
    ::id field = w.search->Operator_Convert();
    // Converting to a nil view gives window coordinates, whatever views the toolbar puts in
    // between. The right edge can then be compared with the window's width.
    const appkit::Rect shown = objc::send<appkit::Rect, "convertRect:toView:">(
        field, objc::send<appkit::Rect, "bounds">(field), static_cast<::id>(nullptr));
    EXPECT_EQ(shown.size.width, 160) << width;
    EXPECT_EQ(shown.size.height, 22) << width;
    EXPECT_LE(shown.origin.x + shown.size.width, width) << "the search field ends inside the window";
  }
  screenshot(w.window, "gullrake-hosted-toolbar-items.png");
}

// Checks the selection set before the toolbar was attached, then clicks a real button in the
// window and follows the call to the recorder.
TEST_F(NSToolbarTest, APreferencesToolbarKeepsItsSelectionAndItsButtonsCallTheHandler) {
  ToolbarWindow w("PreferencesToolbar");
  w.preferences();
  const std::vector<std::string> pages = {"PrefsGeneral", "PrefsAdvanced"};
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return w.shown() == pages; })) << testing::PrintToString(w.shown());
  EXPECT_EQ(w.toolbar->SelectedItemIdentifier(), "PrefsAdvanced");
  screenshot(w.window, "gullrake-preferences-toolbar.png");

  // A click on the General button: the handler gets its identifier and Nil, and the selection moves.
  ::id button = gui_testing::findButton(objc::send<::id, "contentView">(w.window->Handle()), "General");
  // The toolbar's views may lie beside the content view and not inside it, so the second search
  // starts one level higher, from the content view's superview.
  if (button == nullptr)
    button = gui_testing::findButton(objc::send<::id, "superview">(objc::send<::id, "contentView">(w.window->Handle())),
                                     "General");
  ASSERT_NE(button, nullptr);
  objc::send<void, "performClick:">(button, static_cast<::id>(nullptr));
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return !w.recorder.calls.empty(); }));
  EXPECT_EQ(w.recorder.calls[0].identifier, "PrefsGeneral");
  EXPECT_FALSE(w.recorder.calls[0].withMenuItem);
  // The selection was "PrefsAdvanced" until the click, so this value shows that the click itself
  // moved it.
  EXPECT_EQ(w.toolbar->SelectedItemIdentifier(), "PrefsGeneral");

  // Enabled False disables the button once validated.
  auto general = w.toolbar->Items()[0];
  general->Enabled(false);
  w.toolbar->ValidateVisibleItems();
  EXPECT_TRUE(gui_testing::pumpUntil([&] { return (objc::send<BOOL, "isEnabled">(button)) == 0; }));
  // No validation is asked for this time: assigning Enabled validates the item by itself, and the
  // native button follows.
  general->Enabled(true);
  EXPECT_TRUE(gui_testing::pumpUntil([&] { return (objc::send<BOOL, "isEnabled">(button)) != 0; }));
}

// Takes one history toolbar through narrowing, the menu entry of an overflowed item, disabling,
// hiding and showing again. The registered items must stay the same throughout, whatever part of
// them is visible.
TEST_F(NSToolbarTest, NarrowedAndHiddenToolbarsReportTheirItemsAndTheOverflowEntryCallsTheHandler) {
  ToolbarWindow w("NSToolbarHistory");
  w.history();
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return w.shown() == historyOrder(); }));
  // The two controls alone are 80 and 160 wide, 240 together, so they cannot both fit into 200 and
  // an overflow is certain.
  w.window->Width(200);
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return w.toolbar->IsOverflowed(); })) << testing::PrintToString(w.shown());
  EXPECT_EQ(identifiersOf(w.toolbar->Items()), historyOrder());
  EXPECT_LT(w.toolbar->VisibleItems().size(), historyOrder().size());
  screenshot(w.window, "gullrake-history-toolbar-narrowed.png");

  // The search field's overflow entry carries its label and leads to the handler.
  auto* field = dynamic_cast<NSToolbarCustomItem*>(w.toolbar->Items()[4].get());
  ASSERT_NE(field, nullptr);
  EXPECT_FALSE(field->IsVisible());
  ::id entry = field->MenuFormRepresentation();
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(objc::text((objc::send<::id, "title">(entry))), "Search");
  EXPECT_EQ((objc::send<BOOL, "validateMenuItem:">(field->Id(), entry)), 1);
  // The entry's action is sent through the application, as choosing it in the overflow menu would
  // do. The handler gets the search field's identifier and no menu item, although the call began
  // at one.
  objc::send<BOOL, "sendAction:to:from:">(gui_testing::app(), objc::send<SEL, "action">(entry),
                                          objc::send<::id, "target">(entry), entry);
  ASSERT_EQ(w.recorder.calls.size(), 1u);
  EXPECT_EQ(w.recorder.calls[0].identifier, "srchField");
  EXPECT_FALSE(w.recorder.calls[0].withMenuItem);

  // The entry follows the control's state, and Enabled reaches both the view and the control.
  field->Enabled(false);
  // One assignment on the item arrives in three places: the control wrapper, its native view and
  // the validation of the menu entry.
  EXPECT_FALSE(w.search->Enabled());
  EXPECT_EQ((objc::send<BOOL, "isEnabled">(w.search->Operator_Convert())), 0);
  EXPECT_FALSE(field->Enabled());
  EXPECT_EQ((objc::send<BOOL, "validateMenuItem:">(field->Id(), entry)), 0);
  field->Enabled(true);
  // A second handler leaves the first entry in place.
  field->ActionHandler(Recorder().handler());
  EXPECT_EQ(field->MenuFormRepresentation(), entry);

  // Hidden: nothing is shown and nothing is overflowed; shown again, everything works as before.
  w.window->Width(520);
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return !w.toolbar->IsOverflowed(); }));
  w.toolbar->Visible(false);
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return !w.toolbar->Visible(); }));
  EXPECT_FALSE(w.toolbar->IsOverflowed());
  // Hiding changes what is visible but not what the toolbar contains.
  EXPECT_EQ(identifiersOf(w.toolbar->Items()), historyOrder());
  // Shown again by the window's own toggle message and not through the wrapper, the way a user's
  // command would do it. The print item must still have the delegate as its target after that.
  objc::send<void, "toggleToolbarShown:">(w.window->Handle(), static_cast<::id>(nullptr));
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return w.shown() == historyOrder(); })) << testing::PrintToString(w.shown());
  ::id print = nativeItem(w.toolbar, CocoaToolbar::NSToolbarPrintItemIdentifier());
  EXPECT_EQ((objc::send<::id, "target">(print)), w.toolbar->DelegateObject());
  w.toolbar->ValidateVisibleItems();
  EXPECT_NE((objc::send<BOOL, "isEnabled">(print)), 0);
}

// The reverse of closing the window first: the toolbar wrapper goes while the window and its
// native toolbar stay in use. Both native objects are retained so that they can be examined
// afterwards.
TEST_F(NSToolbarTest, DestroyingTheWrappersWhileTheWindowLivesLeavesNothingBehind) {
  ToolbarWindow w("NSToolbarHistory");
  w.history();
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return w.shown() == historyOrder(); }));
  ::id native = (objc::send<::id, "retain">(w.toolbar->Id()));
  ::id print = (objc::send<::id, "retain">(nativeItem(w.toolbar, CocoaToolbar::NSToolbarPrintItemIdentifier())));
  ASSERT_EQ((objc::send<::id, "target">(print)), w.toolbar->DelegateObject());
  // The window keeps the native toolbar and not the wrapper, so this destroys the wrapper. The
  // native toolbar stays attached with its five items, while the print item's target, which was
  // the delegate, must be nil.
  w.toolbar.reset();
  EXPECT_EQ((objc::send<::id, "toolbar">(w.window->Handle())), native);
  EXPECT_EQ((objc::send<long, "count">(objc::send<::id, "items">(native))), static_cast<long>(historyOrder().size()))
      << "the toolbar keeps its items";
  EXPECT_EQ((objc::send<::id, "target">(print)), nullptr);
  // Window updates, validation, a click and a hide and show must not reach a freed object.
  objc::send<void, "update">(w.window->Handle());
  objc::send<void, "validate">(print);
  objc::send<void, "validateVisibleItems">(native);
  // Toggled twice, once to hide and once to show, with time for the event loop after each so that
  // delayed layout work runs too. The recorder is still alive, so a handler call made by any of
  // these steps would be counted below.
  objc::send<void, "toggleToolbarShown:">(w.window->Handle(), static_cast<::id>(nullptr));
  gui_testing::pump(0.1);
  objc::send<void, "toggleToolbarShown:">(w.window->Handle(), static_cast<::id>(nullptr));
  gui_testing::pump(0.1);
  EXPECT_TRUE(w.recorder.calls.empty());
  native_test::release(print);
  native_test::release(native);
}

// GNUstep keeps a toolbar after its window has gone and builds a later toolbar of the same identifier
// from the items of the earlier one.
TEST_F(NSToolbarTest, ALaterToolbarOfTheSameIdentifierShowsItsOwnItems) {
  {
    // The inner block destroys the first window with its wrappers before the second one is made,
    // so the two share nothing but the identifier.
    ToolbarWindow first("NSToolbarHistory");
    first.history();
    ASSERT_TRUE(gui_testing::pumpUntil([&] { return first.shown() == historyOrder(); }));
  }
  ToolbarWindow second("NSToolbarHistory");
  second.history();
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return second.shown() == historyOrder(); }))
      << testing::PrintToString(second.shown());
  // The identifiers alone would match even if the earlier toolbar's items had been reused. The
  // window of each hosted view tells whose controls are really shown.
  for (::id view : {second.refresh->Handle(), second.search->Operator_Convert()})
    EXPECT_EQ((objc::send<::id, "window">(view)), second.window->Handle());
}

// The history window opens again and again in a run: each toolbar of the identifier edits its own
// items (GNUstep kept the gone ones in step and raised for them), and a gone toolbar's delegate goes.
TEST_F(NSToolbarTest, EveryLaterToolbarOfAnIdentifierEditsItsItemsAndEachDelegateGoes) {
  // Five items occupy positions 0 to 4, so this value, 5, is the position just past the end:
  // inserting there appends.
  const auto count = static_cast<std::int64_t>(historyOrder().size());
  for (int opening = 0; opening < 3; ++opening) {
    SCOPED_TRACE("opening " + std::to_string(opening));
    ::id delegate = nullptr;
    {
      ToolbarWindow w("NSToolbarHistory");
      w.history();
      ASSERT_TRUE(gui_testing::pumpUntil([&] { return w.shown() == historyOrder(); }))
          << testing::PrintToString(identifiersOf(w.toolbar->Items()));
      // The appended space lands at index 5 and the next line removes that same index, which
      // restores the original order for the comparison.
      EXPECT_NO_THROW(w.toolbar->InsertItemWithItemIdentifierAtIndex(CocoaToolbar::NSToolbarSpaceItemIdentifier(), count));
      EXPECT_NO_THROW(w.toolbar->RemoveItemAtIndex(count));
      EXPECT_EQ(identifiersOf(w.toolbar->Items()), historyOrder());
      delegate = objc::send<::id, "retain">(w.toolbar->DelegateObject());
    }
    // The reference taken inside the block is the one still counted. A higher number would mean
    // that something else still holds the delegate of the closed window's toolbar.
    EXPECT_EQ(retainCount(delegate), 1u) << "the delegate outlived its toolbar";
    native_test::release(delegate);
  }
}

// Covers both ends of the index range on a real toolbar, then the simple properties, then the null
// arguments.
TEST_F(NSToolbarTest, IndexesOutsideTheItemsAreRefused) {
  ToolbarWindow w("NSToolbarHistory");
  w.history();
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return w.shown() == historyOrder(); }));
  const auto count = static_cast<std::int64_t>(historyOrder().size());
  // With five items, insertion accepts 0 to 5 and removal 0 to 4. The value 5 is therefore valid
  // for the insertion further down but refused for removal here, and 6 and -1 are refused.
  EXPECT_THROW(w.toolbar->InsertItemWithItemIdentifierAtIndex("btnRefresh", count + 1), OutOfBoundsException);
  EXPECT_THROW(w.toolbar->InsertItemWithItemIdentifierAtIndex("btnRefresh", -1), OutOfBoundsException);
  EXPECT_THROW(w.toolbar->RemoveItemAtIndex(count), OutOfBoundsException);
  EXPECT_THROW(w.toolbar->RemoveItemAtIndex(-1), OutOfBoundsException);
  w.toolbar->InsertItemWithItemIdentifierAtIndex(CocoaToolbar::NSToolbarSpaceItemIdentifier(), count);
  EXPECT_EQ(w.toolbar->Items().size(), historyOrder().size() + 1);
  w.toolbar->RemoveItemAtIndex(count);
  EXPECT_EQ(identifiersOf(w.toolbar->Items()), historyOrder());
  // The passing members of the toolbar.
  EXPECT_FALSE(w.toolbar->AllowsUserCustomization());
  w.toolbar->AutosavesConfiguration(false);
  EXPECT_FALSE(w.toolbar->AutosavesConfiguration());
  // This value was set by history(), like the customization flag checked above; the size mode is
  // set here first.
  EXPECT_EQ(w.toolbar->DisplayMode(), NSToolbar::NSToolbarDisplayMode::IconOnly);
  w.toolbar->SizeMode(NSToolbar::NSToolbarSizeMode::Small);
  EXPECT_EQ(w.toolbar->SizeMode(), NSToolbar::NSToolbarSizeMode::Small);
  w.toolbar->ShowsBaselineSeparator(false);
  w.toolbar->ShowsBaselineSeparator();
  w.toolbar->runCustomizationPalette();
  EXPECT_FALSE(w.toolbar->CustomizationPaletteIsRunning());
  auto configuration = w.toolbar->ConfigurationDictionary();
  ASSERT_NE(configuration, nullptr);
  EXPECT_THROW(w.toolbar->SetConfigurationFromDictionary(nullptr), NilObjectException);
  EXPECT_THROW(CocoaToolbar::SetToolbar(nullptr, w.toolbar), NilObjectException);
  // A null wrapper is refused, whereas the inert toolbar below is a real wrapper whose native
  // object is nil; passing that one is how a window's toolbar is removed.
  EXPECT_THROW(CocoaToolbar::SetToolbar(w.window, nullptr), NilObjectException);
  // An inert toolbar takes the window's toolbar away.
  CocoaToolbar::SetToolbar(w.window, std::make_shared<NSToolbar>("", nullptr));
  EXPECT_EQ((objc::send<::id, "toolbar">(w.window->Handle())), nullptr);
}

}  // namespace
