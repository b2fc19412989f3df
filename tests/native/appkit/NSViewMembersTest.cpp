// Every member of the view wrapper sent to real views in a window on screen; the checked sends
// fail the test on any type that differs from GNUstep's. Messages that would open panels or run a
// drag loop go to a view that answers them itself and records what it was given.
#include "native/text/NSAttributedString.h"
#include "native/appkit/NSEvent.h"
#include "native/appkit/NSMenu.h"
#include "native/appkit/NSMenuItem.h"
#include "native/appkit/NSPasteboard.h"
#include "native/appkit/NSScreen.h"
#include "native/appkit/NSView.h"
#include "native/appkit/NSWindow.h"
#include "native/foundation/NSArray.h"
#include "native/foundation/NSData.h"
#include "native/foundation/NSDictionary.h"
#include "native/foundation/NSString.h"
#include "native/graphics/NSBitmapImageRep.h"
#include "native/graphics/NSImage.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/objc/ClassBuilder.h"
#include "platform/objc/Strings.h"
#include "platform/framework/mends/MouseButtons.h"
#include "tests/platform/framework/ServerClick.h"
#include "tests/support/BorrowedCall.h"
#include "tests/support/Daemons.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace {

using Cocoa::NSPoint;
using Cocoa::NSRect;
using Cocoa::NSSize;
using Cocoa::NSView;

// The frame given to the views built here and the rectangle passed to most members that take one.
// Members that set a size use the same 40 by 30, so the view's dimensions hold steady through the
// long run of calls.
constexpr NSRect kRect{{0, 0}, {40, 30}};

// Runs the calls in list order, which matters because later entries work on the state earlier ones
// leave behind. The expectation is non-fatal: a throw is reported under the member's name and the
// remaining calls still run. Every call finishes before this returns, so the lambdas may capture
// the test's locals by reference.
void sendEach(const std::vector<std::pair<std::string, testing_support::BorrowedCall>>& members) {
  for (const auto& [member, send] : members) EXPECT_NO_THROW(send()) << member;
}

// What the recording view was last sent.
struct Recorded {
  // Appended to in order of arrival by the print and drag overrides only; the page and live-resize
  // overrides leave no trace here.
  std::vector<std::string> messages;
  ::id sender = nullptr;
};
// Global because the overrides below are plain functions with nowhere of their own to keep
// results. It outlives each test, so the fixture's constructor clears it.
Recorded recorded;

// Writes a fixed range and answers yes, so a caller that sees location 2 and length 5 knows the
// pointer reached its own variable with the right layout.
BOOL knowsPageRange(::id, SEL, Cocoa::NSRange* range) {
  *range = Cocoa::NSRange{2, 5};
  return 1;
}
// One function serves both the width and the height selector, as their arguments have the same
// shape. It ignores the proposed edge and the two sides and writes the limit back: a proposal of
// 50 with limit 40 comes out as 40.
void adjustToLimit(::id, SEL, double* edge, double, double, double limit) { *edge = limit; }
// Fills four rectangles whose x runs from 0 to 3, then sets the count. It never reads the incoming
// count, so the caller's buffer must have room for four.
void exposedRects(::id, SEL, NSRect* rects, std::int64_t* count) {
  for (int i = 0; i < 4; ++i) rects[i] = NSRect{{static_cast<double>(i), 0}, {1, 1}};
  *count = 4;
}
// Stands in for NSView's own printing, so no panel opens and the test keeps running.
void print(::id, SEL, ::id sender) {
  recorded.messages.emplace_back("print:");
  recorded.sender = sender;
}
// Keeps the drag source in the sender slot and drops the image, event and pasteboard. Answering
// here means no drag loop is entered.
void dragImage(::id, SEL, ::id, NSPoint, NSSize, ::id, ::id, ::id source, BOOL) {
  recorded.messages.emplace_back("dragImage");
  recorded.sender = source;
}
// This message carries no source, so the recorded sender stays whatever an earlier message left.
BOOL dragFile(::id, SEL, ::id, NSRect, BOOL, ::id) {
  recorded.messages.emplace_back("dragFile");
  return 1;
}
// Answers yes, as dragFile does, so that a false result from the wrapper can't have come from the
// override.
BOOL dragPromised(::id, SEL, ::id, NSRect, ::id source, BOOL, ::id) {
  recorded.messages.emplace_back("dragPromised");
  recorded.sender = source;
  return 1;
}

// The encoding NSView declares for `name`, so the overrides are checked as GNUstep's own are.
std::string encodingOf(const char* name) {
  // Looks the method up on NSView itself, not on the subclass. The result is used unchecked, so
  // `name` must be a selector that NSView implements.
  return method_getTypeEncoding(class_getInstanceMethod(objc::cls<"NSView">(), objc::selector(name)));
}

// Builds the subclass on first use and hands the same one back afterwards. A class name can be
// registered only once in the Objective-C runtime, and each test asks for a recording view, so the
// static is what lets the second test run.
Class recordingViewClass() {
  static Class made = [] {
    objc::ClassBuilder builder("GRTestRecordingView", "NSView");
    // Each override is installed with the type encoding of the method it replaces, so a checked
    // send sees the same signature on this class as on a plain NSView.
    builder.method("knowsPageRange:", objc::implementation(knowsPageRange), encodingOf("knowsPageRange:"))
        .method("adjustPageWidthNew:left:right:limit:", objc::implementation(adjustToLimit),
                encodingOf("adjustPageWidthNew:left:right:limit:"))
        .method("adjustPageHeightNew:top:bottom:limit:", objc::implementation(adjustToLimit),
                encodingOf("adjustPageHeightNew:top:bottom:limit:"))
        .method("getRectsExposedDuringLiveResize:count:", objc::implementation(exposedRects),
                encodingOf("getRectsExposedDuringLiveResize:count:"))
        .method("print:", objc::implementation(print), encodingOf("print:"))
        .method("dragImage:at:offset:event:pasteboard:source:slideBack:", objc::implementation(dragImage),
                encodingOf("dragImage:at:offset:event:pasteboard:source:slideBack:"))
        .method("dragFile:fromRect:slideBack:event:", objc::implementation(dragFile),
                encodingOf("dragFile:fromRect:slideBack:event:"))
        .method("dragPromisedFilesOfTypes:fromRect:source:slideBack:event:", objc::implementation(dragPromised),
                encodingOf("dragPromisedFilesOfTypes:fromRect:source:slideBack:event:"));
    return builder.registerClass();
  }();
  return made;
}

// The server's left button held down, away from every window, while it lives: a drag starts only
// from a press whose button is still down.
class HeldLeftButton {
 public:
  // Moves the pointer before pressing, so the press lands in the corner and not on the test's
  // window. It then waits until the press shows up in the button state, because the server handles
  // it separately from this thread. If that takes over five seconds the constructor returns
  // anyway, so a caller that depends on the button should check it.
  HeldLeftButton() {
    gui_testing::serverMove(1, 1);
    gui_testing::serverButton(1, true);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Bit 0 is the left button. The steady clock keeps the limit at five seconds even if the
    // system time is changed meanwhile.
    while ((appkit::PressedMouseButtons() & 1U) == 0 && std::chrono::steady_clock::now() < giveUp) {
    }
  }
  // Releasing in the destructor lets the button go even when a fatal assertion leaves the test
  // early; a button left down would carry over into later tests.
  ~HeldLeftButton() { gui_testing::serverButton(1, false); }
  // A copy would release the button when it died, while the original still counted on it being
  // held.
  HeldLeftButton(const HeldLeftButton&) = delete;
  HeldLeftButton& operator=(const HeldLeftButton&) = delete;
};

// The object comes from alloc and init, so this code owns a reference and passes true with it.
// Objects merely borrowed, such as the window's content view, are wrapped with false.
std::shared_ptr<NSView> recordingView() {
  ::id view = objc::send<::id, "initWithFrame:">(objc::send<::id, "alloc">(recordingViewClass()), kRect);
  return std::make_shared<NSView>(view, true);
}

// A titled window on screen whose content view holds `views`; released when the fixture goes.
class NSViewMembersTest : public testing::Test {
 protected:
  // The view members are already built when this body runs, since their initialisers come first.
  // The application object is made before the window because AppKit needs it to reach the display.
  NSViewMembersTest() {
    objc::send<::id, "sharedApplication">(objc::cls<"NSApplication">());
    window_ = objc::send<::id, "initWithContentRect:styleMask:backing:defer:">(
        objc::send<::id, "alloc">(objc::cls<"NSWindow">()), NSRect{{50, 50}, {200, 150}}, 15UL, 2UL,
        static_cast<BOOL>(0));
    // Without this, closing the window would also release it, and the explicit release in the
    // destructor would then be one too many.
    objc::send<void, "setReleasedWhenClosed:">(window_, static_cast<BOOL>(0));
    // The window has to be on screen for its views to be drawable, which the focus and CanDraw
    // checks rely on.
    objc::send<void, "orderFront:">(window_, static_cast<::id>(nullptr));
    content_ = std::make_shared<NSView>(objc::send<::id, "contentView">(window_), false);
    content_->AddSubview(view_);
    content_->AddSubview(recorder_);
    // Drops what the previous test recorded, so comparisons of the whole message list start from
    // empty.
    recorded = {};
  }
  // Closes first, while the window is certainly alive, then gives up the reference taken by alloc.
  // The view wrappers are destroyed after this body, so they still hold their views while the
  // window goes.
  ~NSViewMembersTest() override {
    objc::send<void, "close">(window_);
    objc::send<void, "release">(window_);
  }

  // Builds a single click at (10, 10) tied to the fixture's window by its number. The event is
  // only an object and never passes through the server, so it doesn't change the button state;
  // tests that need a real press use HeldLeftButton as well.
  std::shared_ptr<Cocoa::NSEvent> mouseDown() const {
    ::id event = objc::send<::id, "mouseEventWithType:location:modifierFlags:timestamp:windowNumber:context:eventNumber:clickCount:pressure:">(
        objc::cls<"NSEvent">(), 1UL, NSPoint{10, 10}, 0UL, 0.0, objc::send<long, "windowNumber">(window_),
        static_cast<::id>(nullptr), 0L, 1L, 1.0f);
    return std::make_shared<Cocoa::NSEvent>(event, false);
  }

  ::id window_ = nullptr;
  std::shared_ptr<NSView> content_;
  std::shared_ptr<NSView> view_ = std::make_shared<NSView>(kRect);
  std::shared_ptr<NSView> recorder_ = recordingView();
};

// Uses the recording view where exact values are needed, and the plain view to show that GNUstep's
// own implementation gets through the same wrapper.
TEST_F(NSViewMembersTest, OutParametersGetRoomForWhatThePlatformWrites) {
  std::array<NSRect, 4> rects{};
  // Starts at a value no answer would have, so the 4 expected below must have been written by the
  // call.
  std::int64_t count = -1;
  recorder_->GetRectsExposedDuringLiveResizeCount(rects, count);
  // Fatal, as the rectangles mean nothing if the count is wrong.
  ASSERT_EQ(count, 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(rects[i].origin.x, i);
  // How many rectangles GNUstep reports is its own affair; only the bounds of the four-element
  // array are checked.
  view_->GetRectsExposedDuringLiveResizeCount(rects, count);
  EXPECT_GE(count, 0);
  EXPECT_LE(count, 4);

  Cocoa::NSRange range{};
  EXPECT_TRUE(recorder_->KnowsPageRange(range));
  EXPECT_EQ(range.location, 2);
  EXPECT_EQ(range.length, 5);
  Cocoa::NSRange untouched{7, 7};
  // Only the answer is checked for the plain view, not what happens to the range.
  EXPECT_FALSE(view_->KnowsPageRange(untouched));

  // The override writes the limit through its pointer and the wrapper returns it. The numbers all
  // differ, so 40 can't be mistaken for the proposed 50 or the sides 0 and 100.
  EXPECT_EQ(recorder_->AdjustPageWidthNewLeftRightLimit(50, 0, 100, 40), 40);
  EXPECT_EQ(recorder_->AdjustPageHeightNewTopBottomLimit(60, 0, 100, 45), 45);
}

TEST_F(NSViewMembersTest, PrintAndDragsHandTheirArgumentsOn) {
  ::id sender = objc::string("sender");
  // Null goes first, to show that a missing sender is passed on as null and not refused.
  recorder_->Print(nullptr);
  EXPECT_EQ(recorded.sender, nullptr);
  recorder_->Print(sender);
  EXPECT_EQ(recorded.sender, sender);
  auto event = mouseDown();
  auto image = std::make_shared<Cocoa::NSImage>(
      objc::send<::id, "initWithSize:">(objc::send<::id, "alloc">(objc::cls<"NSImage">()), NSSize{4, 4}), true);
  // The pasteboard is the null argument. The wrapper throws before sending anything, which the
  // next check confirms: the list still holds just the two prints.
  EXPECT_THROW(recorder_->DragImage(image, {}, {}, event, nullptr, sender, false), NilObjectException);
  EXPECT_EQ(recorded.messages, (std::vector<std::string>{"print:", "print:"}));
  // The override would have answered yes, so this false comes from the wrapper, which declines
  // while the button is up.
  EXPECT_FALSE(recorder_->DragFile(std::make_shared<Cocoa::NSString>("/tmp/f"), kRect, true, event))
      << "no drag starts while the button is up";
  // Held from here to the end of the test, so both drags below find the button down.
  const HeldLeftButton held;
  // The constructor gives up quietly after its time limit; stopping here separates a press that
  // never arrived from a fault in the drag members.
  ASSERT_NE(appkit::PressedMouseButtons() & 1U, 0U);
  EXPECT_TRUE(recorder_->DragFile(std::make_shared<Cocoa::NSString>("/tmp/f"), kRect, true, event));
  auto types = std::make_shared<Cocoa::NSArray>(std::vector<std::string>{"txt"});
  EXPECT_TRUE(recorder_->DragPromisedFilesOfTypes(types, kRect, sender, false, event));
  EXPECT_EQ(recorded.sender, sender);
}

TEST_F(NSViewMembersTest, LockingFocusOutsideAWindowRaisesTheFrameworksError) {
  // Never added to a window, so there is nothing to draw on. The conditional form reports that as
  // false, while the plain form raises.
  NSView lone(kRect);
  EXPECT_FALSE(lone.LockFocusIfCanDraw());
  EXPECT_THROW(lone.LockFocus(), RuntimeException);
  EXPECT_NO_THROW(view_->LockFocus());
  // Wrappers may be different objects for one view, so the underlying ids are compared.
  EXPECT_EQ(NSView::FocusView()->Id(), view_->Id());
  // Balances the successful lock above; otherwise the view would stay focused after the test.
  view_->UnlockFocus();
}

// Most entries ask only that the checked send goes through without throwing. The order is part of
// the test: the view must stay in its window until the final entry, because focus, display and
// window checks depend on it.
TEST_F(NSViewMembersTest, EveryMemberAnswers) {
  // Declared before the pasteboard so that the service is there when the pasteboard is created,
  // and is torn down after the wrapper, since locals are destroyed in reverse order.
  testing_support::Daemons daemons{testing_support::Daemon::Pasteboard};
  auto pasteboard = std::make_shared<Cocoa::NSPasteboard>(
      objc::send<::id, "pasteboardWithUniqueName">(objc::cls<"NSPasteboard">()), false);
  auto event = mouseDown();
  auto screen = Cocoa::NSScreen::MainScreen();
  // Fatal because the full screen entry passes this screen on.
  ASSERT_NE(screen, nullptr);
  auto other = std::make_shared<NSView>(kRect);
  auto types = std::make_shared<Cocoa::NSArray>(std::vector<std::string>{"NSStringPboardType"});
  auto image = std::make_shared<Cocoa::NSImage>(
      objc::send<::id, "initWithSize:">(objc::send<::id, "alloc">(objc::cls<"NSImage">()), NSSize{4, 4}), true);
  auto v = view_;
  auto r = recorder_;
  std::array<NSRect, 4> rects{};
  std::int64_t count = 0;
  Cocoa::NSRange range{};
  // A borrowed wrapper: the fixture keeps ownership and releases the window itself.
  auto window = std::make_shared<Cocoa::NSWindow>(window_, false);
  // `other` is added first, then serves as the reference for ordered insertion, then is swapped
  // for a new view. Moving these entries around would change which views are in the hierarchy when
  // the later ones run.
  sendEach({
      {"AddSubview", [&] { v->AddSubview(other); }},
      {"AddSubviewPositionedRelativeTo",
       [&] { v->AddSubviewPositionedRelativeTo(std::make_shared<NSView>(kRect), NSView::NSWindowOrderingMode::Above, other); }},
      {"AncestorSharedWithView", [&] { v->AncestorSharedWithView(r); }},
      {"IsDescendantOf", [&] { v->IsDescendantOf(content_); }},
      {"ReplaceSubviewWith", [&] { v->ReplaceSubviewWith(other, std::make_shared<NSView>(kRect)); }},
      {"SortSubviewsUsingFunction",
       [&] { v->SortSubviewsUsingFunction([](::id, ::id, void*) -> std::int64_t { return 0; }, nullptr); }},
      {"WithTag", [&] { v->WithTag(3); }},
      {"DidAddSubview", [&] { v->DidAddSubview(other); }},
      {"WillRemoveSubview", [&] { v->WillRemoveSubview(other); }},
      {"WillMoveToSuperView", [&] { other->WillMoveToSuperView(v); }},
      {"WillMoveToWindow", [&] { other->WillMoveToWindow(window); }},
      {"DidMoveToSuperview", [&] { v->DidMoveToSuperview(); }},
      {"DidMoveToWindow", [&] { v->DidMoveToWindow(); }},
      {"DidHide", [&] { v->DidHide(); }},
      {"DidUnhide", [&] { v->DidUnhide(); }},
      {"DidChangeBackingProperties", [&] { v->DidChangeBackingProperties(); }},
      {"ResizeSubviewsWithOldSize", [&] { v->ResizeSubviewsWithOldSize(kRect); }},
      {"ResizeWithOldSuperviewSize", [&] { v->ResizeWithOldSuperviewSize(kRect); }},
      {"BoundsOrigin", [&] { v->BoundsOrigin({1, 1}); }},
      {"BoundsRotation", [&] { v->BoundsRotation(0); }},
      {"BoundsSize", [&] { v->BoundsSize({40, 30}); }},
      {"FrameOrigin", [&] { v->FrameOrigin({2, 2}); }},
      {"FrameSize", [&] { v->FrameSize({40, 30}); }},
      {"RotateByAngle", [&] { v->RotateByAngle(0); }},
      {"ScaleUnitSquareToSize", [&] { v->ScaleUnitSquareToSize({1, 1}); }},
      {"TranslateOriginToPoint", [&] { v->TranslateOriginToPoint({0, 0}); }},
      {"ConvertPointFromBacking", [&] { v->ConvertPointFromBacking({1, 1}); }},
      {"BackingAlignedRect", [&] { v->BackingAlignedRect(kRect, 0); }},
      {"AdjustScroll", [&] { v->AdjustScroll(kRect); }},
      {"Autoscroll", [&] { v->Autoscroll(event); }},
      {"ScrollPoint", [&] { v->ScrollPoint({0, 0}); }},
      {"ScrollRectBy", [&] { v->ScrollRectBy(kRect, {1, 1}); }},
      {"ScrollRectToVisible", [&] { v->ScrollRectToVisible(kRect); }},
      {"DefaultFocusRingType", [&] { v->DefaultFocusRingType(); }},
      {"DrawFocusRingMask", [&] { v->DrawFocusRingMask(); }},
      {"FocusRingMaskBounds", [&] { v->FocusRingMaskBounds(); }},
      {"NoteFocusRingMaskChanged", [&] { v->NoteFocusRingMaskChanged(); }},
      {"setKeyboardFocusRingNeedsDisplayInRect", [&] { v->setKeyboardFocusRingNeedsDisplayInRect(kRect); }},
      {"NextValidKeyView", [&] { v->NextValidKeyView(); }},
      {"PreviousValidKeyView", [&] { v->PreviousValidKeyView(); }},
      {"NeedsPanelToBecomeKey", [&] { v->NeedsPanelToBecomeKey(); }},
      {"MenuForEvent", [&] { v->MenuForEvent(event); }},
      {"DefaultMenu", [&] { v->DefaultMenu(); }},
      {"ShouldDelayWindowOrderingForEvent", [&] { v->ShouldDelayWindowOrderingForEvent(event); }},
      {"AddToolTipRectOwnerUserData", [&] { v->RemoveToolTip(v->AddToolTipRectOwnerUserData(kRect, r->Id(), nullptr)); }},
      {"RemoveAllToolTips", [&] { v->RemoveAllToolTips(); }},
      {"AddTrackingRect", [&] { v->RemoveTrackingRect(v->AddTrackingRect(kRect, r->Id(), nullptr, false)); }},
      {"EnterFullScreenModeWithOptions", [&] { v->EnterFullScreenModeWithOptions(screen, nullptr); }},
      {"Display", [&] { v->Display(); }},
      {"displayIfNeeded", [&] { v->displayIfNeeded(); }},
      {"DisplayIfNeededIgnoringOpacity", [&] { v->DisplayIfNeededIgnoringOpacity(); }},
      {"DisplayIfNeededInRect", [&] { v->DisplayIfNeededInRect(kRect); }},
      {"DisplayIfNeededInRectIgnoringOpacity", [&] { v->DisplayIfNeededInRectIgnoringOpacity(kRect); }},
      {"DisplayRect", [&] { v->DisplayRect(kRect); }},
      {"DisplayRectIgnoringOpacity", [&] { v->DisplayRectIgnoringOpacity(kRect); }},
      {"DisplayRectIgnoringOpacityInContext", [&] { v->DisplayRectIgnoringOpacityInContext(kRect, nullptr); }},
      {"NeedsDisplayInRect", [&] { v->NeedsDisplayInRect(kRect); }},
      {"NeedsToDrawRect", [&] { v->NeedsToDrawRect(kRect); }},
      {"TranslateRectsNeedingDisplayInRectBy", [&] { v->TranslateRectsNeedingDisplayInRectBy(kRect, {1, 1}); }},
      {"GetRectsExposedDuringLiveResizeCount", [&] { v->GetRectsExposedDuringLiveResizeCount(rects, count); }},
      {"RectPreservedDuringLiveResize", [&] { v->RectPreservedDuringLiveResize(); }},
      {"WillDraw", [&] { v->WillDraw(); }},
      {"LockFocusIfCanDraw", [&] {
         // Drawing and unlocking happen only if the lock was taken, as an unlock without a
         // matching lock would upset the focus stack.
         if (v->LockFocusIfCanDraw()) {
           v->DrawRect(kRect);
           v->UnlockFocus();
         }
       }},
      {"LockFocusIfCanDrawInContext", [&] {
         // Passes the current graphics context and unlocks only on success, for the same balance.
         if (v->LockFocusIfCanDrawInContext(objc::send<::id, "currentContext">(objc::cls<"NSGraphicsContext">())))
           v->UnlockFocus();
       }},
      {"CacheDisplayInRectToBitmapImageRep",
       [&] { v->CacheDisplayInRectToBitmapImageRep(kRect, v->BitmapImageRepForCachingDisplayInRect(kRect)); }},
      {"BeginDocument", [&] { v->BeginDocument(); }},
      {"BeginPageInRectAtPlacement", [&] { v->BeginPageInRectAtPlacement(kRect, {0, 0}); }},
      {"EndPage", [&] { v->EndPage(); }},
      {"EndDocument", [&] { v->EndDocument(); }},
      {"KnowsPageRange", [&] { v->KnowsPageRange(range); }},
      {"RectForPage", [&] { v->RectForPage(1); }},
      {"LocationOfPrintRect", [&] { v->LocationOfPrintRect(kRect); }},
      {"PageHeader", [&] { v->PageHeader(); }},
      {"PageFooter", [&] { v->PageFooter(); }},
      {"PrintJobTitle", [&] { v->PrintJobTitle(); }},
      {"Print", [&] { r->Print(nullptr); }},
      {"AdjustPageHeightNewTopBottomLimit", [&] { v->AdjustPageHeightNewTopBottomLimit(50, 0, 100, 40); }},
      {"AdjustPageWidthNewLeftRightLimit", [&] { v->AdjustPageWidthNewLeftRightLimit(50, 0, 100, 40); }},
      {"HeightAdjustLimit", [&] { v->HeightAdjustLimit(); }},
      {"WidthAdjustLimit", [&] { v->WidthAdjustLimit(); }},
      {"DrawPageBorderWithSize", [&] { v->DrawPageBorderWithSize({10, 10}); }},
      {"DrawSheetBorderWithSize", [&] { v->DrawSheetBorderWithSize({10, 10}); }},
      {"DataWithEPSInsideRect", [&] { EXPECT_NE(v->DataWithEPSInsideRect(kRect), nullptr); }},
      {"DataWithPDFInsideRect", [&] { EXPECT_NE(v->DataWithPDFInsideRect(kRect), nullptr); }},
      {"WriteEPSInsideRectToPasteboard", [&] { v->WriteEPSInsideRectToPasteboard(kRect, pasteboard); }},
      {"WritePDFInsideRectToPasteboard", [&] { v->WritePDFInsideRectToPasteboard(kRect, pasteboard); }},
      {"Drags", [&] {
         // Scoped to this entry, so the button is up again before the next call.
         const HeldLeftButton held;
         EXPECT_TRUE(r->DragFile(std::make_shared<Cocoa::NSString>("/tmp/f"), kRect, false, event));
         // With a real pasteboard the call goes through although the source is null, so a missing
         // source is allowed where a missing pasteboard is not.
         r->DragImage(image, {}, {}, event, pasteboard, nullptr, false);
         EXPECT_TRUE(r->DragPromisedFilesOfTypes(types, kRect, nullptr, false, event));
       }},
      {"RegisterForDraggedTypes", [&] { v->RegisterForDraggedTypes(types); }},
      {"RegisteredDraggedTypes", [&] { v->RegisteredDraggedTypes(); }},
      {"UnregisterDraggedTypes", [&] { v->UnregisterDraggedTypes(); }},
      {"Properties", [&] {
         // Getter and setter share a name and differ by argument. Writing back the value just read
         // exercises both while leaving the view as it was for the entries that follow.
         v->AutoresizesSubviews(v->AutoresizesSubviews());
         v->AutoresizingMask(v->AutoresizingMask());
         v->Bounds(v->Bounds());
         v->CanDrawConcurrently(v->CanDrawConcurrently());
         v->FocusRingType(v->FocusRingType());
         v->Frame(v->Frame());
         v->FrameRotation(v->FrameRotation());
         v->Hidden(v->Hidden());
         v->NeedsDisplay(v->NeedsDisplay());
         v->NextKeyView(r);
         v->PostsBoundsChangedNotifications(v->PostsBoundsChangedNotifications());
         v->PostsFrameChangedNotifications(v->PostsFrameChangedNotifications());
         v->Subviews(v->Subviews());
         // Set to a known text and read back below, so this property is checked for its value and
         // not merely for answering.
         v->Tooltip(std::make_shared<Cocoa::NSString>("tip"));
         v->WantsLayer(v->WantsLayer());
         EXPECT_EQ(v->Tooltip()->StringValue(), "tip");
         EXPECT_EQ(v->Window()->Id(), window_);
         // Holds only because the view is still in the on-screen window; this would fail if the
         // removal entry came earlier.
         EXPECT_TRUE(v->CanDraw());
         // From here on the results are dropped: each getter passes if its send is accepted and
         // returns.
         v->CanBecomeKeyView();
         v->EnclosingMenuItem();
         v->EnclosingScrollView();
         v->HiddenOrHasHiddenAncestor();
         v->InLiveResize();
         v->IsFlipped();
         v->IsInFullScreenMode();
         v->IsOpague();
         v->IsRotatedFromBase();
         v->IsRotatedOrScaledFromBase();
         v->OpaqueAncestor();
         v->PreservesContentDuringLiveResize();
         v->PreviousKeyView();
         v->ShouldDrawColor();
         v->Superview();
         v->Tag();
         v->VisibleRect();
         v->WantsDefaultClipping();
       }},
      {"RemoveFromSuperviewWithoutNeedingDisplay", [&] { other->RemoveFromSuperviewWithoutNeedingDisplay(); }},
      {"RemoveFromSuperview", [&] { v->RemoveFromSuperview(); }},
  });
}

}  // namespace
