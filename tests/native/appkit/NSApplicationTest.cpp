/*
 * Checks the C++ wrapper of the shared application against a running GNUstep application: menus,
 * events, windows, sheets, modal sessions, and the wrapper type chosen for a native object. The
 * application is one per process and its state outlasts a test, so the main menu and the delegate
 * are put back after use. Calls that block in a modal session are ended by a timer set beforehand,
 * which stops the session and then wakes the event loop. Absent arguments are expected to raise
 * before GNUstep sees them, while many absent answers come back as a non-null wrapper of nil, so a
 * null pointer and a nil object are tested apart.
 */
#include "native/appkit/AppKitWrappers.h"
#include "native/appkit/NSApplication.h"
#include "native/appkit/NSDockTile.h"
#include "native/appkit/NSEvent.h"
#include "native/graphics/NSGraphicsContext.h"
#include "native/appkit/NSMenu.h"
#include "native/appkit/NSMenuItem.h"
#include "native/appkit/NSWindow.h"
#include "native/core/WrapperFactory.h"
#include "native/corefoundation/CFArray.h"
#include "native/foundation/NSArray.h"
#include "native/foundation/NSDate.h"
#include "native/foundation/NSDictionary.h"
#include "native/foundation/NSString.h"
#include "native/graphics/NSImage.h"
#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/gui/Window.h"
#include "platform/objc/NativeException.h"
#include "tests/platform/framework/GuiTesting.h"
#include "tests/support/BorrowedCall.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Cocoa::NSApplication;

TEST(NSApplicationTest, OneSharedWrapperWithItsMenus) {
  auto app = NSApplication::App();
  ASSERT_NE(app->Id(), nullptr);
  // Compares the shared pointers, so this asks for the same C++ wrapper and not just a second one
  // around the same native object.
  EXPECT_EQ(NSApplication::App(), app);
  auto main = Cocoa::NSMenu::Make("Main");
  // The main menu is set back before the menu made here is freed: a later window would show it.
  struct Restore {
    ::id app, menu;
    // Declared after `main`, so this runs before `main` is destroyed, also when a failed ASSERT
    // leaves the test early.
    ~Restore() { objc::send<void, "setMainMenu:">(app, menu); }
  } restore{app->Id(), objc::send<::id, "mainMenu">(app->Id())};
  app->MainMenu(main);
  ASSERT_NE(app->MainMenu(), nullptr);
  // Zero means the same native object; the getter is free to answer with another wrapper than the
  // one that was set.
  EXPECT_EQ(app->MainMenu()->Operator_Compare(main.get()), 0);
  EXPECT_NE(app->CurrentEvent(), nullptr);
  EXPECT_FALSE(NSApplication::NSEventTrackingRunLoopMode().empty());
}

TEST(NSApplicationTest, RequiredEventsAndMissingMessages) {
  auto app = NSApplication::App();
  // Both calls need a real event, so a null one raises in the wrapper instead of travelling on as
  // nil.
  EXPECT_THROW(app->PostEvent(nullptr, false), NilObjectException);
  EXPECT_THROW(app->SendEvent(nullptr), NilObjectException);
  // GNUstep answers neither: nothing is sent, nothing raises, the policy reads as regular.
  EXPECT_NO_THROW(app->ActivationPolicy(1));
  // Still 0 although 1 was asked for just above: the wrapper does not remember a policy the
  // platform did not take.
  EXPECT_EQ(app->ActivationPolicy(), 0);
  EXPECT_NO_THROW(app->CompleteStateRestoration());
  EXPECT_EQ(app->UserInterfaceLayoutDirection(), NSApplication::NSUserInterfaceLayoutDirection::LeftToRight);
}

TEST(NSApplicationTest, FactoryAnswersTheAppKitWrappers) {
  NSApplication::App();
  // The factory picks a wrapper by native class, so the AppKit classes are registered before the
  // first lookup below.
  Cocoa::RegisterAppKitWrappers();
  auto menu = Cocoa::NSMenu::Make();
  auto item = Cocoa::NSMenuItem::Make("a", 1);
  // The factory answers a pointer to the base class. The dynamic cast proves which wrapper was
  // built, as a plain base wrapper would turn into null here.
  EXPECT_NE(std::dynamic_pointer_cast<Cocoa::NSMenu>(Cocoa::NSObjectFromNSPtr(menu->Id(), false, true)), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<Cocoa::NSMenuItem>(Cocoa::NSObjectFromNSPtr(item->Id(), false, true)), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<NSApplication>(Cocoa::NSObjectFromNSPtr(NSApplication::App()->Id(), false, true)),
            nullptr);
}

// A shown framework window and its native wrapper.
struct ShownWindow {
  // Members are set up in this order: the framework window first, then `native`, which stays null
  // until the constructor has shown the window.
  std::shared_ptr<Window> window = std::make_shared<Window>();
  std::shared_ptr<Cocoa::NSWindow> native;
  ShownWindow() {
    window->Width(200);
    window->Height(100);
    window->Show();
    // Handles the events that Show leaves behind, so a test starts with the window already on
    // screen.
    gui_testing::pump();
    native = std::make_shared<Cocoa::NSWindow>(window);
  }
  ~ShownWindow() {
    // A test may have closed the window itself, in which case there is nothing left to close.
    if (window->IsOpen()) window->Close();
  }
};

bool lists(const std::shared_ptr<CoreFoundation::CFArray>& windows, ::id window) {
  // Compares addresses, so the very window must be in the array and not one that looks alike; an
  // empty array gives false.
  for (std::int64_t i = 0; i < windows->Count(); ++i)
    if (windows->Value(i) == static_cast<CFTypeRef>(window)) return true;
  return false;
}

// A delegate that refuses to let the application terminate.
unsigned long cancelTermination(::id, SEL, ::id) { return 0; }
::id refusingDelegate() {
  // Static for two reasons: the runtime accepts a class name only once, and an application does
  // not retain its delegate, so the object has to outlive each use.
  static ::id delegate = objc::send<::id, "new">(
      objc::ClassBuilder("GRTestRefuseTermination", "NSObject")
          .method("applicationShouldTerminate:", objc::implementation(cancelTermination), "Q@:@")
          .registerClass());
  return delegate;
}

// Looks every 0.1 seconds for a modal window and sets itself up again until there is one. If a
// session opens 0.25 seconds after the call, the looks at about 0.1 and 0.2 find none and the one
// at about 0.3 stops it with `code`.
void stopModalWhileHeld(std::int64_t code, const std::weak_ptr<bool>& held) {
  gui_testing::after(0.1, [code, held] {
    // Tested before anything else, so a timer that fires after the holder has gone neither stops
    // somebody else's session nor starts another round.
    if (held.expired()) return;
    // A stop sent before the session exists would have nothing to end, and the session would then
    // run on with nobody to stop it.
    if (objc::send<::id, "modalWindow">(gui_testing::app()) == nullptr) return stopModalWhileHeld(code, held);
    NSApplication::App()->StopModal(code);
    // The modal loop sleeps while it waits for events and looks at the stop request only once one
    // arrives.
    appkit::wakeEventLoop();
  });
}

// Stops the modal session the next member starts (a sheet, a panel, a modal window) while the answer
// is held: a member that starts none leaves no waiting behind for a later member or test.
[[nodiscard]] std::shared_ptr<bool> stopModalLater(std::int64_t code) {
  // The value is not read; what counts is how long the pointer lives. An answer thrown away would
  // expire before the first look, and the session would not be stopped, hence the nodiscard.
  auto held = std::make_shared<bool>(true);
  stopModalWhileHeld(code, held);
  return held;
}

TEST(NSApplicationTest, WindowsKeyAndModalWindows) {
  auto app = NSApplication::App();
  ShownWindow shown;
  EXPECT_TRUE(lists(app->Windows(), shown.window->Handle()));
  // The number is read from the native window, so the lookup by number is checked against
  // GNUstep's own value.
  const std::int64_t number = objc::send<std::int64_t, "windowNumber">(shown.window->Handle());
  ASSERT_NE(app->Window(number), nullptr);
  EXPECT_EQ(app->Window(number)->Id(), shown.window->Handle());
  // An unknown number gives a null pointer, unlike ModalWindow below, which answers a wrapper
  // holding nil.
  EXPECT_EQ(app->Window(-12345), nullptr);
  // Outside a modal session: a wrapper of nil.
  ASSERT_NE(app->ModalWindow(), nullptr);
  // Comparing with null gives 0 when the wrapper holds nil.
  EXPECT_EQ(app->ModalWindow()->Operator_Compare(nullptr), 0);

  ::id seenModal = nullptr;
  // Set before RunModalForWindow because that call blocks. The modal window is noted inside the
  // session, before the stop, since afterwards there is none to see.
  gui_testing::after(0.1, [&] {
    seenModal = app->ModalWindow()->Id();
    app->StopModal(7);
    appkit::wakeEventLoop();
  });
  // The code given to StopModal comes out as the result of the blocked call: 7 in, 7 out.
  EXPECT_EQ(app->RunModalForWindow(shown.native), 7);
  EXPECT_EQ(seenModal, shown.window->Handle());

  // Without a window manager no window becomes key under Xvfb: a wrapper of nil.
  ASSERT_NE(app->KeyWindow(), nullptr);
  // Compared with what GNUstep itself answers, so the check holds with or without a key window.
  EXPECT_EQ(app->KeyWindow()->Id(), (objc::send<::id, "keyWindow">(app->Id())));
  EXPECT_NE(app->MainWindow(), nullptr);
  EXPECT_GE(app->OrderedWindows()->Count(), 1u);

  // A window made later is listed too.
  ShownWindow later;
  // The list is asked for again, so an array kept from the first call would lack the later window.
  EXPECT_TRUE(lists(app->Windows(), later.window->Handle()));
  EXPECT_TRUE(lists(app->Windows(), shown.window->Handle()));
}

TEST(NSApplicationTest, RequiredArgumentsRaiseBeforeAnythingIsSent) {
  auto app = NSApplication::App();
  auto now = Cocoa::NSDate::DateSinceNow(0);
  auto mode = Cocoa::NSString::CreateWithString(std::string("NSDefaultRunLoopMode"));
  // A wrapper of nil is absent too (GNUstep's run loop asserts on a nil mode).
  auto nilDate = std::make_shared<Cocoa::NSDate>(static_cast<::id>(nullptr), false);
  auto nilMode = std::make_shared<Cocoa::NSString>(static_cast<::id>(nullptr), false);
  // Each NextEvent call lacks one argument and has the others valid, so the exception can be put
  // down to that argument. Both EndSheet overloads are listed because each has to make its own
  // check.
  const std::function<void()> calls[] = {
      [&] { app->NextEvent(~0ULL, nullptr, mode, true); },
      [&] { app->NextEvent(~0ULL, now, nullptr, true); },
      [&] { app->NextEvent(~0ULL, nilDate, mode, true); },
      [&] { app->NextEvent(~0ULL, now, nilMode, true); },
      [&] { app->EndSheet(nullptr); },
      [&] { app->EndSheet(nullptr, 1); },
      [&] { app->BeginSheet(nullptr, nullptr, nullptr, nullptr, nullptr); },
      [&] { app->RunModalForWindow(nullptr); },
      [&] { app->UpdateWindowsItem(nullptr); },
  };
  for (const auto& call : calls) EXPECT_THROW(call(), NilObjectException);
  // No event matches an empty mask: a wrapper of nil.
  auto none = app->NextEvent(0, Cocoa::NSDate::DistantPast(), mode, true);
  // The limit date lies far in the past, so NextEvent has no time to wait and answers at once.
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->Id(), nullptr);
}

// Sends each member with `window` in front, the events each one posts handled before the next.
void sendEach(::id window, const std::vector<std::pair<std::string, testing_support::BorrowedCall>>& members) {
  objc::send<void, "makeKeyAndOrderFront:">(window, static_cast<::id>(nullptr));
  gui_testing::pump();
  // The members run in list order without a pump in between, so each sees the state the earlier
  // ones left. Posted events wait for the pump after the loop, unless a member runs an event loop
  // of its own.
  for (const auto& [name, member] : members) {
    SCOPED_TRACE(name);
    // A native exception is turned into a C++ one here, so EXPECT_NO_THROW can report it under the
    // name given to SCOPED_TRACE.
    EXPECT_NO_THROW(objc::catchNative(member));
  }
  gui_testing::pump();
}

TEST(NSApplicationTest, EveryMemberAnswersOnThisPlatform) {
  auto app = NSApplication::App();
  // Two windows, because the sheet needs a parent other than itself.
  ShownWindow shown, sheet;
  auto past = Cocoa::NSDate::DistantPast();
  auto mode = Cocoa::NSString::CreateWithString(std::string("NSDefaultRunLoopMode"));
  auto event = std::make_shared<Cocoa::NSEvent>(gui_testing::keyEvent(shown.window->Handle(), "a"), false);
  auto menu = Cocoa::NSMenu::Make("Help");
  auto image = std::make_shared<Cocoa::NSImage>(
      objc::send<::id, "initWithSize:">(objc::send<::id, "alloc">(objc::cls<"NSImage">()), Cocoa::NSSize{16, 16}),
      true);
  auto options = std::make_shared<Cocoa::NSDictionary>(objc::send<::id, "dictionary">(objc::cls<"NSDictionary">()),
                                                       false);
  // Many entries have no check beyond returning without an exception. Order matters for the window
  // items: the entry is added first, then changed, updated and removed, all for the same window.
  sendEach(shown.window->Handle(), {
      {"AbortModal", [&] { app->AbortModal(); }},
      {"Activate", [&] { app->Activate(true); }},
      {"ActivateContextHelpMode", [&] { app->ActivateContextHelpMode(); }},
      {"AddWindowsItem", [&] { app->AddWindowsItem(shown.native, "Feeds", false); }},
      // GNUstep refuses a nil window; its exception arrives as a C++ one.
      {"AddWindowsItem(Ptr)",
       [&] { EXPECT_THROW(app->AddWindowsItem(static_cast<::id>(nullptr), "None", false), RuntimeException); }},
      {"ChangeWindowsItem", [&] { app->ChangeWindowsItem(shown.native, "/tmp/feeds", true); }},
      {"UpdateWindowsItem", [&] { app->UpdateWindowsItem(shown.native); }},
      {"RemoveWindowsItem", [&] { app->RemoveWindowsItem(shown.native); }},
      {"ArrangeInFront", [&] { app->ArrangeInFront(); }},
      {"BeginSheet",
       [&] {
         // Set before BeginSheet, which under GNUstep runs the sheet as a modal session and
         // returns only when that has ended.
         gui_testing::after(0.1, [&] {
           app->EndSheet(sheet.native);
           // Reaches the overload with a return code, for a sheet whose end has already been asked
           // for.
           app->EndSheet(sheet.native, 2);
           appkit::wakeEventLoop();
         });
         app->BeginSheet(sheet.native, shown.native, nullptr, nullptr, nullptr);
       }},
      {"CancelUserAttentionRequest", [&] { app->CancelUserAttentionRequest(app->RequestUserAttention({})); }},
      {"CompleteStateRestoration", [&] { app->CompleteStateRestoration(); }},
      {"Context", [&] { app->Context(); }},
      {"CurrentEvent", [&] { EXPECT_NE(app->CurrentEvent(), nullptr); }},
      {"CurrentSystemPresentationOptions", [&] { EXPECT_EQ(app->CurrentSystemPresentationOptions(), 0u); }},
      {"DiscardEventsBeforeEvents", [&] { app->DiscardEventsBeforeEvents(0, event); }},
      {"DisableRelaunchOnLogin", [&] { app->DisableRelaunchOnLogin(); }},
      {"EnableRelaunchOnLogin", [&] { app->EnableRelaunchOnLogin(); }},
      {"DockTile", [&] { EXPECT_EQ(app->DockTile(), nullptr); }},
      {"ExtendStateRestoration", [&] { app->ExtendStateRestoration(); }},
      {"HideOtherApplications", [&] { app->HideOtherApplications(); }},
      {"Hide", [&] { app->Hide(); }},
      {"IsHidden", [&] { app->IsHidden(); }},
      {"Unhide", [&] { app->Unhide(); }},
      {"Terminate",
       [&] {
         ::id earlier = objc::send<::id, "delegate">(app->Id());
         // Without a delegate that refuses, Terminate would end the test process itself.
         objc::send<void, "setDelegate:">(app->Id(), refusingDelegate());
         app->Terminate();
         // Put back at once, or the refusing delegate would stay for the members and tests that
         // follow.
         objc::send<void, "setDelegate:">(app->Id(), earlier);
       }},
      {"UnhideAllApplications", [&] { app->UnhideAllApplications(); }},
      {"UnhideWithoutActivation", [&] { app->UnhideWithoutActivation(); }},
      {"IsActive", [&] { app->IsActive(); }},
      {"IsFullKeyboardAccessEnabled", [&] { EXPECT_FALSE(app->IsFullKeyboardAccessEnabled()); }},
      {"IsRunning", [&] { app->IsRunning(); }},
      {"KeyWindow", [&] { EXPECT_NE(app->KeyWindow(), nullptr); }},
      {"MainWindow", [&] { EXPECT_NE(app->MainWindow(), nullptr); }},
      {"ModalWindow", [&] { EXPECT_NE(app->ModalWindow(), nullptr); }},
      {"MiniaturizeAll", [&] { app->MiniaturizeAll(); }},
      {"NextEvent", [&] { EXPECT_NE(app->NextEvent(0, past, mode, false), nullptr); }},
      {"OrderedDocuments", [&] { EXPECT_NE(app->OrderedDocuments(), nullptr); }},
      {"OrderedWindows", [&] { EXPECT_NE(app->OrderedWindows(), nullptr); }},
      {"OrderFrontCharacterPalette", [&] { app->OrderFrontCharacterPalette(); }},
      {"OrderFrontColorPanel", [&] { app->OrderFrontColorPanel(); }},
      {"OrderFrontStandardAboutPanel", [&] { app->OrderFrontStandardAboutPanel(); }},
      {"OrderFrontStandardAboutPanel(options)", [&] { app->OrderFrontStandardAboutPanel(options); }},
      {"PostEvent", [&] { app->PostEvent(event, false); }},
      {"SendEvent", [&] { app->SendEvent(event); }},
      {"PreventWindowOrdering", [&] { app->PreventWindowOrdering(); }},
      {"RegisterForRemoteNotification",
       [&] { app->RegisterForRemoteNotification(NSApplication::NSRemoteNotificationType::Badge); }},
      {"UnregisterForRemoteNotifications", [&] { app->UnregisterForRemoteNotifications(); }},
      {"RegisterServices", [&] { app->RegisterServices(); }},
      {"ReplyToApplicationShouldTerminate", [&] { app->ReplyToApplicationShouldTerminate(false); }},
      {"RunModalForWindow",
       [&] {
         // The answer needs a name to live until the end of this lambda; the session then returns
         // the 3 it was stopped with.
         const auto stopping = stopModalLater(3);
         EXPECT_EQ(app->RunModalForWindow(shown.native), 3);
       }},
      {"RunPageLayout",
       [&] {
         // The page layout panel waits for a user who is not there, so the timer stops it.
         const auto stopping = stopModalLater(0);
         app->RunPageLayout();
       }},
      {"SetWindowsNeedUpdate", [&] { app->SetWindowsNeedUpdate(true); }},
      {"ShowHelp",
       [&] {
         // Should ShowHelp start no session, leaving this lambda drops the holder and the waiting
         // ends with it.
         const auto stopping = stopModalLater(0);
         app->ShowHelp();
       }},
      {"StopModal", [&] { app->StopModal(); }},
      {"StopModal(code)", [&] { app->StopModal(1); }},
      {"UpdateWindows", [&] { app->UpdateWindows(); }},
      {"UserInterfaceLayoutDirection", [&] { app->UserInterfaceLayoutDirection(); }},
      {"ValidRequestorForType", [&] { app->ValidRequestorForType("NSStringPboardType", ""); }},
      {"Window", [&] { app->Window(0); }},
      {"Windows", [&] { EXPECT_GT(app->Windows()->Count(), 0); }},
      {"ActivationPolicy", [&] { app->ActivationPolicy(app->ActivationPolicy()); }},
      {"HelpMenu", [&] { app->HelpMenu(app->HelpMenu()); }},
      {"IconImage",
       [&] {
         // Kept so that the application's own icon can return after the test image.
         auto earlier = app->IconImage();
         app->IconImage(image);
         ASSERT_NE(app->IconImage(), nullptr);
         // The width of 16 tells the test image apart from a getter that still answers the earlier
         // icon.
         EXPECT_EQ(app->IconImage()->Size().width, 16);
         // Without an earlier icon there is nothing to return to, and the test image stays.
         if (earlier != nullptr) app->IconImage(earlier);
       }},
      {"MainMenu", [&] { app->MainMenu(app->MainMenu()); }},
      {"HelpMenu(menu)", [&] { app->HelpMenu(menu); }},
      {"PresentationOptions", [&] { app->PresentationOptions(app->PresentationOptions()); }},
      {"ServicesMenu", [&] { app->ServicesMenu(app->ServicesMenu()); }},
      {"ServicesProvider", [&] { app->ServicesProvider(app->ServicesProvider()); }},
      {"WindowsMenu", [&] { app->WindowsMenu(app->WindowsMenu()); }},
  });
}

}  // namespace
