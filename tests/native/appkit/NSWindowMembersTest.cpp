// Every member of the window wrapper sent to a real window and to a wrapper of nil: GNUstep's
// declared types must match what is sent, messages it lacks are not sent, and nothing aborts.
#include "native/appkit/NSButtonCell.h"
#include "native/appkit/NSDockTile.h"
#include "native/appkit/NSEvent.h"
#include "native/graphics/NSGraphicsContext.h"
#include "native/appkit/NSScreen.h"
#include "native/text/NSText.h"
#include "native/appkit/NSToolbar.h"
#include "native/appkit/NSView.h"
#include "native/appkit/NSWindow.h"
#include "native/appkit/NSWindowController.h"
#include "native/foundation/NSArray.h"
#include "native/foundation/NSData.h"
#include "native/foundation/NSDictionary.h"
#include "native/graphics/NSColor.h"
#include "native/graphics/NSColorspace.h"
#include "native/graphics/NSImage.h"
#include "native/services/NSURL.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/objc/AutoreleasePool.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Cocoa::NSRect;
using Cocoa::NSWindow;
using W = NSWindow;

using Member = std::pair<const char*, void (*)(NSWindow&)>;

// A fixed rectangle shared by the tables and the class-side test. Its width of 200 is the number
// that must come back after the round trip from content to frame and back.
const NSRect kRect{{10, 20}, {200, 100}};

// Lists members that act on the window or compute something from arguments. The entries run in
// order on one window, so the order carries meaning: disabling comes before the matching enabling,
// each miniaturizing is followed by a deminiaturizing, SaveFrame stores the frame that SetFrame
// then looks up by the same name, and closing comes last because the other entries need an open
// window. A new entry belongs before OrderOut unless it is meant for a window that is off the
// screen.
std::vector<Member> operations() {
  // Each lambda must stay free of captures, since Member stores a plain function pointer. Whatever
  // an entry needs is built inside it or read from the window it is given. Most results are
  // dropped: what counts here is that the message can be sent and its answer taken. Where a member
  // has several overloads or takes an optional argument, one entry may call it more than once, as
  // ConstrainFrameRect does with no screen and then with the window's own.
  return {
      {"Center", [](W& w) { w.Center(); }},
      {"DisableCursorRects", [](W& w) { w.DisableCursorRects(); }},
      {"DisableFlushWindow", [](W& w) { w.DisableFlushWindow(); }},
      {"DisableKeyEquivalentForDefaultButtonCell", [](W& w) { w.DisableKeyEquivalentForDefaultButtonCell(); }},
      {"DisableScreenUpdatesUntilFlush", [](W& w) { w.DisableScreenUpdatesUntilFlush(); }},
      {"DisableSnapshotRestoration", [](W& w) { w.DisableSnapshotRestoration(); }},
      {"DiscardCachedImage", [](W& w) { w.DiscardCachedImage(); }},
      {"Display", [](W& w) { w.Display(); }},
      {"DisplayIfNeeded", [](W& w) { w.DisplayIfNeeded(); }},
      {"EnableCursorRects", [](W& w) { w.EnableCursorRects(); }},
      {"EnableFlushWindow", [](W& w) { w.EnableFlushWindow(); }},
      {"EnableKeyEquivalentForDefaultButtonCell", [](W& w) { w.EnableKeyEquivalentForDefaultButtonCell(); }},
      {"EnableSnapshotRestoration", [](W& w) { w.EnableSnapshotRestoration(); }},
      {"FlushWindow", [](W& w) { w.FlushWindow(); }},
      {"FlushWindowIfNeeded", [](W& w) { w.FlushWindowIfNeeded(); }},
      {"InvalidateShadow", [](W& w) { w.InvalidateShadow(); }},
      {"LayoutIfNeeded", [](W& w) { w.LayoutIfNeeded(); }},
      {"MakeKeyWindow", [](W& w) { w.MakeKeyWindow(); }},
      {"MakeMainWindow", [](W& w) { w.MakeMainWindow(); }},
      {"OrderFrontRegardless", [](W& w) { w.OrderFrontRegardless(); }},
      {"RecalculateKeyViewLoop", [](W& w) { w.RecalculateKeyViewLoop(); }},
      {"ResetCursorRects", [](W& w) { w.ResetCursorRects(); }},
      {"CacheImageInRect", [](W& w) { w.CacheImageInRect(kRect); }},
      {"RestoreCachedImage", [](W& w) { w.RestoreCachedImage(); }},
      {"UnregisterDraggedTypes", [](W& w) { w.UnregisterDraggedTypes(); }},
      {"RegisterForDraggedTypes", [](W& w) { w.RegisterForDraggedTypes({"NSStringPboardType"}); }},
      {"Update", [](W& w) { w.Update(); }},
      {"UpdateConstraintsIfNeeded", [](W& w) { w.UpdateConstraintsIfNeeded(); }},
      {"MakeKeyAndOrderFront", [](W& w) { w.MakeKeyAndOrderFront(); }},
      {"OrderBack", [](W& w) { w.OrderBack(); }},
      {"OrderFront", [](W& w) { w.OrderFront(); }},
      {"SelectNextKeyView", [](W& w) { w.SelectNextKeyView(); }},
      {"SelectPreviousKeyView", [](W& w) { w.SelectPreviousKeyView(); }},
      {"ToggleFullScreen", [](W& w) { w.ToggleFullScreen(); }},
      {"ToggleToolbar", [](W& w) { w.ToggleToolbar(); }},
      {"Zoom", [](W& w) { w.Zoom(); }},
      {"PerformZoom", [](W& w) { w.PerformZoom(); }},
      {"Miniaturize", [](W& w) { w.Miniaturize(); }},
      {"Deminiaturize", [](W& w) { w.Deminiaturize(); }},
      {"PerformMiniaturize", [](W& w) { w.PerformMiniaturize(); }},
      {"Deminiaturize", [](W& w) { w.Deminiaturize(); }},
      {"AnchorAttribute", [](W& w) { w.AnchorAttribute(W::NSLayoutConstraintOrientation::Vertical, w.AnchorAttribute(W::NSLayoutConstraintOrientation::Vertical)); }},
      {"AnimationResizeTime", [](W& w) { w.AnimationResizeTime(kRect); }},
      {"AutorecalculatesContentBorderThickness", [](W& w) { w.AutorecalculatesContentBorderThickness(W::NSRectEdge::MaxY, w.AutorecalculatesContentBorderThickness(W::NSRectEdge::MaxY)); }},
      {"BackingAlignedRect", [](W& w) { w.BackingAlignedRect(kRect, 0); }},
      {"CascadeTopLeftFromPoint", [](W& w) { w.CascadeTopLeftFromPoint({100, 100}); }},
      {"ConstrainFrameRect", [](W& w) { w.ConstrainFrameRect(kRect, nullptr); w.ConstrainFrameRect(kRect, w.WindowScreen()); }},
      {"ContentBorderThickness", [](W& w) { w.ContentBorderThickness(W::NSRectEdge::MinY, w.ContentBorderThickness(W::NSRectEdge::MinY)); }},
      {"ContentBorderBottomThickness", [](W& w) { w.ContentBorderBottomThickness(w.ContentBorderBottomThickness()); }},
      {"ContentBorderTopThickness", [](W& w) { w.ContentBorderTopThickness(w.ContentBorderTopThickness()); }},
      {"ContentRect", [](W& w) { w.ContentRect(kRect); }},
      {"ConvertRectFromBacking", [](W& w) { w.ConvertRectFromBacking(kRect); }},
      {"ConvertRectFromScreen", [](W& w) { w.ConvertRectFromScreen(kRect); }},
      {"ConvertRectToBacking", [](W& w) { w.ConvertRectToBacking(kRect); }},
      {"ConvertRectToScreen", [](W& w) { w.ConvertRectToScreen(kRect); }},
      {"DataWithEPS", [](W& w) { w.DataWithEPS(kRect); }},
      {"DataWithPDF", [](W& w) { w.DataWithPDF(kRect); }},
      {"FieldEditor", [](W& w) { w.FieldEditor(true, std::make_shared<Cocoa::NSObject>(w.Id(), false)); }},
      {"Frame", [](W& w) { w.Frame(true, w.Frame()); w.Frame(false, false, w.Frame()); }},
      {"FrameOrigin", [](W& w) { w.FrameOrigin(w.Frame().origin); }},
      {"FrameRect", [](W& w) { w.FrameRect(kRect); }},
      {"FrameTopLeftPoint", [](W& w) { w.FrameTopLeftPoint({30, 400}); }},
      {"InvalidateCursorRects", [](W& w) { w.InvalidateCursorRects(w.ContentView()); }},
      {"MakeFirstResponder", [](W& w) { w.MakeFirstResponder(w.ContentView()); w.MakeFirstResponder(nullptr); }},
      {"OrderWindow", [](W& w) { w.OrderWindow(W::NSWindowOrderingMode::Above, 0); }},
      {"ResizeFlags", [](W& w) { w.ResizeFlags(); }},
      {"SaveFrame", [](W& w) { w.SaveFrame("NSWindowMembersTest"); }},
      {"SetFrame", [](W& w) { w.SetFrame("NSWindowMembersTest"); w.SetFrame("NSWindowMembersTest", true); }},
      {"SelectFollowingKeyView", [](W& w) { w.SelectFollowingKeyView(w.ContentView()); }},
      {"SelectPrecedingKeyView", [](W& w) { w.SelectPrecedingKeyView(w.ContentView()); }},
      {"SetTitleWithRepresentedFile", [](W& w) { w.SetTitleWithRepresentedFile(std::make_shared<FolderItem>("/srv/a")); }},
      {"StandardWindowButton", [](W& w) { w.StandardWindowButton(W::NSWindowButton::CloseButton); }},
      {"UseOptimizedDrawing", [](W& w) { w.UseOptimizedDrawing(true); }},
      {"VisualizeConstraints", [](W& w) { w.VisualizeConstraints(nullptr); }},
      {"Transparency", [](W& w) { if (w.BackgroundColor() != nullptr) w.Transparency(0.8); }},
      {"ChildWindows", [](W& w) {
         // The child is made inside the lambda, because the table's function pointers cannot
         // capture one. It is deferred, has style 0 and is never shown by this code itself.
         auto child = std::make_shared<W>(kRect, 0, W::NSBackingStoreType::Buffered, true);
         // For the wrapper of nil this adds a real child to no parent, and that has to pass
         // without an exception too.
         w.AddChildWindow(child, W::NSWindowOrderingMode::Below);
         // Read while the child is attached, so that on a real window the list has an entry to
         // convert.
         w.ChildWindows();
         // Undone before the lambda returns, so the parent does not keep a child whose wrapper is
         // about to go out of scope, and the entries that follow find the window as it was.
         w.RemoveChildWindow(child);
       }},
      {"Drawers", [](W& w) { w.Drawers(); }},
      {"OrderOut", [](W& w) { w.OrderOut(); }},
      {"PerformClose", [](W& w) { w.PerformClose(); }},
      {"Close", [](W& w) { w.Close(); }},
  };
}

// Lists the members that read as properties. Where there is a setter, the entry writes back the
// value just read, so both directions are sent while the window keeps its settings: an alpha of 1
// is read and 1 is written. ContentSize is the exception and sets a fixed 150 by 90. Members
// without a setter here are only read.
std::vector<Member> properties() {
  // Writing back what was read also means that a setter is handed whatever its getter gives for
  // absence, be it a null pointer, a wrapper of nil or an empty string. Each pair must therefore
  // accept its own answer, on a fresh window with no toolbar or parent as well as on a wrapper of
  // nil. When adding a pair, keep this form, so that entries further down do not depend on a value
  // changed here.
  return {
      {"CollectionBehavior", [](W& w) { w.CollectionBehavior(w.CollectionBehavior()); }},
      {"CanJoinAllSpaces", [](W& w) { w.CanJoinAllSpaces(w.CanJoinAllSpaces()); }},
      {"MoveToActiveSpace", [](W& w) { w.MoveToActiveSpace(w.MoveToActiveSpace()); }},
      {"Managed", [](W& w) { w.Managed(w.Managed()); }},
      {"Transient", [](W& w) { w.Transient(w.Transient()); }},
      {"Stationary", [](W& w) { w.Stationary(w.Stationary()); }},
      {"ParticipatesInCycle", [](W& w) { w.ParticipatesInCycle(w.ParticipatesInCycle()); }},
      {"IgnoresCycle", [](W& w) { w.IgnoresCycle(w.IgnoresCycle()); }},
      {"FullscreenAllowed", [](W& w) { w.FullscreenAllowed(w.FullscreenAllowed()); }},
      {"FullscreenAllowedAuxiliary", [](W& w) { w.FullscreenAllowedAuxiliary(w.FullscreenAllowedAuxiliary()); }},
      {"IsFullscreen", [](W& w) { w.IsFullscreen(); }},
      {"FullSizeContentView", [](W& w) { w.FullSizeContentView(w.FullSizeContentView()); }},
      {"AcceptsMouseMovedEvents", [](W& w) { w.AcceptsMouseMovedEvents(w.AcceptsMouseMovedEvents()); }},
      {"AllowsConcurrentViewDrawing", [](W& w) { w.AllowsConcurrentViewDrawing(w.AllowsConcurrentViewDrawing()); }},
      {"AllowsToolTipsWhenApplicationIsInactive", [](W& w) { w.AllowsToolTipsWhenApplicationIsInactive(w.AllowsToolTipsWhenApplicationIsInactive()); }},
      {"AlphaValue", [](W& w) { w.AlphaValue(w.AlphaValue()); }},
      {"AnimationBehavior", [](W& w) { w.AnimationBehavior(w.AnimationBehavior()); }},
      {"AreCursorRectsEnabled", [](W& w) { w.AreCursorRectsEnabled(); }},
      {"AspectRatio", [](W& w) { w.AspectRatio(w.AspectRatio()); }},
      {"AttachedSheet", [](W& w) { w.AttachedSheet(); }},
      {"Autodisplay", [](W& w) { w.Autodisplay(w.Autodisplay()); }},
      {"AutorecalculatesKeyViewLoop", [](W& w) { w.AutorecalculatesKeyViewLoop(w.AutorecalculatesKeyViewLoop()); }},
      {"BackgroundColor", [](W& w) { w.BackgroundColor(w.BackgroundColor()); }},
      {"BackingLocation", [](W& w) { w.BackingLocation(); }},
      {"BackingScaleFactor", [](W& w) { w.BackingScaleFactor(); }},
      {"BackingType", [](W& w) { w.BackingType(w.BackingType()); }},
      {"CanBecomeKeyWindow", [](W& w) { w.CanBecomeKeyWindow(); }},
      {"CanBecomeMainWindow", [](W& w) { w.CanBecomeMainWindow(); }},
      {"CanBecomeVisibleWithoutLogin", [](W& w) { w.CanBecomeVisibleWithoutLogin(w.CanBecomeVisibleWithoutLogin()); }},
      {"CanHide", [](W& w) { w.CanHide(w.CanHide()); }},
      {"CanStoreColor", [](W& w) { w.CanStoreColor(); }},
      {"ColorSpace", [](W& w) { w.ColorSpace(w.ColorSpace()); }},
      {"ContentAspectRatio", [](W& w) { w.ContentAspectRatio(w.ContentAspectRatio()); }},
      {"ContentMaxSize", [](W& w) { w.ContentMaxSize(w.ContentMaxSize()); }},
      {"ContentMinSize", [](W& w) { w.ContentMinSize(w.ContentMinSize()); }},
      {"ContentResizeIncrements", [](W& w) { w.ContentResizeIncrements(w.ContentResizeIncrements()); }},
      {"ContentSize", [](W& w) { w.ContentSize({150, 90}); }},
      {"ContentView", [](W& w) { w.ContentView(w.ContentView()); }},
      {"CurrentEvent", [](W& w) { w.CurrentEvent(); }},
      {"DefaultButtonCell", [](W& w) { w.DefaultButtonCell(w.DefaultButtonCell()); }},
      {"DepthLimit", [](W& w) { w.DepthLimit(w.DepthLimit()); }},
      {"DeviceDescription", [](W& w) { w.DeviceDescription(); }},
      {"DisplaysWhenScreenProfileChanges", [](W& w) { w.DisplaysWhenScreenProfileChanges(w.DisplaysWhenScreenProfileChanges()); }},
      {"DockTile", [](W& w) { w.DockTile(); }},
      {"DocumentEdited", [](W& w) { w.DocumentEdited(w.DocumentEdited()); }},
      {"DynamicDepthLimit", [](W& w) { w.DynamicDepthLimit(w.DynamicDepthLimit()); }},
      {"FirstResponder", [](W& w) { w.FirstResponder(); }},
      {"FrameAutosaveName", [](W& w) { w.FrameAutosaveName(w.FrameAutosaveName()); }},
      {"FrameString", [](W& w) { w.FrameString(w.FrameString()); }},
      {"GraphicsContext", [](W& w) { w.GraphicsContext(); }},
      {"GState", [](W& w) { w.GState(); }},
      {"HasShadow", [](W& w) { w.HasShadow(w.HasShadow()); }},
      {"HidesOnDeactivate", [](W& w) { w.HidesOnDeactivate(w.HidesOnDeactivate()); }},
      {"IgnoresMouseEvents", [](W& w) { w.IgnoresMouseEvents(w.IgnoresMouseEvents()); }},
      {"InitialFirstResponder", [](W& w) { w.InitialFirstResponder(w.InitialFirstResponder()); }},
      {"InLiveResize", [](W& w) { w.InLiveResize(); }},
      {"IsDocumentEdited", [](W& w) { w.IsDocumentEdited(w.IsDocumentEdited()); }},
      {"IsExcludedFromWindowsMenu", [](W& w) { w.IsExcludedFromWindowsMenu(w.IsExcludedFromWindowsMenu()); }},
      {"IsFlushWindowDisabled", [](W& w) { w.IsFlushWindowDisabled(); }},
      {"IsKeyWindow", [](W& w) { w.IsKeyWindow(); }},
      {"IsMainWindow", [](W& w) { w.IsMainWindow(); }},
      {"IsMiniaturized", [](W& w) { w.IsMiniaturized(); }},
      {"IsMovable", [](W& w) { w.IsMovable(w.IsMovable()); }},
      {"IsOnActiveSpace", [](W& w) { w.IsOnActiveSpace(); }},
      {"IsOpaque", [](W& w) { w.IsOpaque(w.IsOpaque()); }},
      {"IsReleasedWhenClosed", [](W& w) { w.IsReleasedWhenClosed(w.IsReleasedWhenClosed()); }},
      {"IsRestorable", [](W& w) { w.IsRestorable(w.IsRestorable()); }},
      {"IsSheet", [](W& w) { w.IsSheet(); }},
      {"IsVisible", [](W& w) { w.IsVisible(); }},
      {"IsZoomed", [](W& w) { w.IsZoomed(); }},
      {"KeyViewSelectionDirection", [](W& w) { w.KeyViewSelectionDirection(); }},
      {"MaxSize", [](W& w) { w.MaxSize(w.MaxSize()); }},
      {"MiniwindowImage", [](W& w) { w.MiniwindowImage(w.MiniwindowImage()); }},
      {"MiniwindowTitle", [](W& w) { w.MiniwindowTitle(w.MiniwindowTitle()); }},
      {"MinSize", [](W& w) { w.MinSize(w.MinSize()); }},
      {"MouseLocation", [](W& w) { w.MouseLocation(); }},
      {"MovableByBackground", [](W& w) { w.MovableByBackground(w.MovableByBackground()); }},
      {"OneShot", [](W& w) { w.OneShot(w.OneShot()); }},
      {"ParentWindow", [](W& w) { w.ParentWindow(w.ParentWindow()); }},
      {"PreferredBackingLocation", [](W& w) { w.PreferredBackingLocation(w.PreferredBackingLocation()); }},
      {"PreservesContentDuringLiveResize", [](W& w) { w.PreservesContentDuringLiveResize(w.PreservesContentDuringLiveResize()); }},
      {"PreventsAppTerminationWhenModal", [](W& w) { w.PreventsAppTerminationWhenModal(w.PreventsAppTerminationWhenModal()); }},
      {"RepresentedFilename", [](W& w) { w.RepresentedFilename(w.RepresentedFilename()); }},
      {"RepresentedFile", [](W& w) { w.RepresentedFile(w.RepresentedFile()); }},
      {"RepresentedURL", [](W& w) { w.RepresentedURL(w.RepresentedURL()); }},
      {"ResizeIncrements", [](W& w) { w.ResizeIncrements(w.ResizeIncrements()); }},
      {"RestorationClass", [](W& w) { w.RestorationClass(w.RestorationClass()); }},
      {"SharingType", [](W& w) { w.SharingType(w.SharingType()); }},
      {"ShowsResizeIndicator", [](W& w) { w.ShowsResizeIndicator(w.ShowsResizeIndicator()); }},
      {"ShowsToolbarButton", [](W& w) { w.ShowsToolbarButton(w.ShowsToolbarButton()); }},
      {"StyleMask", [](W& w) { w.StyleMask(w.StyleMask()); }},
      {"Title", [](W& w) { w.Title(w.Title()); }},
      {"TitlebarAppearsTransparent", [](W& w) { w.TitlebarAppearsTransparent(w.TitlebarAppearsTransparent()); }},
      {"ViewsNeedDisplay", [](W& w) { w.ViewsNeedDisplay(w.ViewsNeedDisplay()); }},
      {"WindowController", [](W& w) { w.WindowController(w.WindowController()); }},
      {"WindowDeepestScreen", [](W& w) { w.WindowDeepestScreen(); }},
      {"WindowLevel", [](W& w) { w.WindowLevel(w.WindowLevel()); }},
      {"WindowNumber", [](W& w) { w.WindowNumber(); }},
      {"WindowScreen", [](W& w) { w.WindowScreen(); }},
      {"WindowTitleVisibility", [](W& w) { w.WindowTitleVisibility(w.WindowTitleVisibility()); }},
      {"WindowToolbar", [](W& w) { w.WindowToolbar(w.WindowToolbar()); }},
      {"WorksWhenModal", [](W& w) { w.WorksWhenModal(w.WorksWhenModal()); }},
  };
}

// Sends the members one after another to the same window, in the order of the table. State left by
// one entry is seen by the next, so a failure may have its cause in an earlier entry.
void sendEach(const std::vector<Member>& members, NSWindow& window) {
  for (const auto& [name, send] : members) {
    // Lasts for one pass of the loop and adds the member's name to a failure reported within it.
    // Without it, a failure would show only this shared line and not which member caused it.
    SCOPED_TRACE(name);
    // An exception is recorded and the loop goes on, so one run can report several failing
    // members. A crash or an abort would still end the whole test program.
    EXPECT_NO_THROW(send(window));
  }
}

// Shares no window between tests: each test makes its own, real or nil, because the tables leave
// the window they are run on closed and changed.
class NSWindowMembersTest : public testing::Test {
 protected:
  // Makes the application object, which must exist before a window is created. Asking again in the
  // next test is harmless, as the class keeps one shared instance.
  void SetUp() override { objc::send<::id, "sharedApplication">(objc::cls<"NSApplication">()); }
  // Created with the fixture and drained when the fixture is destroyed, which is after the test
  // body has returned. The window is a local of that body, so its wrapper is gone by then, and the
  // objects the members autoreleased are freed last.
  objc::AutoreleasePool pool;
};

TEST_F(NSWindowMembersTest, EveryMemberOnARealWindow) {
  // Not deferred, so the window's device is made at once and members that draw, order or ask for a
  // window number have something to work on from the first entry.
  NSWindow window(NSRect{{40, 40}, {300, 200}}, 15, NSWindow::NSBackingStoreType::Buffered, false);
  // The table ends by closing the window while this wrapper still owns it. With release on closing
  // left on, the object would be given up once by Close and again when the wrapper is destroyed.
  // The IsReleasedWhenClosed entry writes back what it reads, so the setting lasts until then.
  window.IsReleasedWhenClosed(false);
  // The properties have to go first: the operations finish by closing the window, and the
  // properties are meant to be read and written on an open one.
  sendEach(properties(), window);
  sendEach(operations(), window);
}

TEST_F(NSWindowMembersTest, EveryMemberOnAWrapperOfNilAnswersZero) {
  // The wrapper itself is an ordinary object; only the window inside it is null. Its methods can
  // therefore be called, and each has to cope with having no receiver.
  NSWindow none(nullptr, false);
  sendEach(properties(), none);
  // The same table as for the real window, so entries that need something from the window must
  // guard for its absence. Transparency does so by checking that there is a background colour
  // before it sets a value.
  sendEach(operations(), none);
  // This and the following checks cover different kinds of answers: a rectangle, a floating-point
  // number, a point, a truth value and a list. Each kind is returned in its own way, so a zero
  // from one says nothing about the others.
  EXPECT_EQ(none.Frame().size.width, 0.0);
  EXPECT_EQ(none.AlphaValue(), 0.0);
  // Zero here does not depend on where the pointer is: without a window there is no coordinate
  // system to give the position in.
  EXPECT_EQ(none.MouseLocation().x, 0.0);
  EXPECT_FALSE(none.IsVisible());
  // The children come as a C++ container, so absence is an empty list that callers can loop over
  // without a check.
  EXPECT_TRUE(none.ChildWindows().empty());
}

// These members are called on the class and need no window. Those whose results depend on the
// desktop or the fonts are only sent, with nothing asked of their answers.
TEST_F(NSWindowMembersTest, ClassSideMembers) {
  // Goes from content to frame and, on the next line, back again. Both calls must get the same
  // style, because the style decides how much border is added and taken away: content 200 wide
  // becomes a frame with its borders, and removing them must give 200 again.
  const NSRect frame = NSWindow::FrameRect(kRect, 15);
  EXPECT_EQ(NSWindow::ContentRect(frame, 15).size.width, kRect.size.width);
  EXPECT_NE(NSWindow::DefaultDepthLimit(), 0);
  // The width depends on the font and the decorations in use, so no number is expected; the call
  // only has to take a title and a style and return.
  NSWindow::MinFrameWidth("A title", 15);
  // Uses the name under which the operations table saves a frame, so the saved entry does not
  // outlast the tests when they run in the order written. It must also cope with a name that has
  // nothing saved, as when this test runs alone.
  NSWindow::RemoveFrame("NSWindowMembersTest");
  // The class can make a standard button from a style alone, without a window to put it in.
  EXPECT_NE(NSWindow::StandardWindowButton(NSWindow::NSWindowButton::CloseButton, 15), nullptr);
  NSWindow::WindowNumberAtPoint({5, 5}, 0);
  NSWindow::WindowNumbers(0);
  // The list holds copies of the strings, and it lives until the loop ends, so the reference to
  // each key stays valid.
  for (const std::string& key : {NSWindow::NSDeviceBitsPerSample(), NSWindow::NSDeviceColorSpaceName(),
                                 NSWindow::NSDeviceIsPrinter(), NSWindow::NSDeviceIsScreen(),
                                 NSWindow::NSDeviceResolution(), NSWindow::NSDeviceSize()}) {
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the key begins with NSDevice. "NSDeviceSize" gives 0 and passes; an empty string or any
    // other beginning gives npos and fails, which would show a constant that was not found or read
    // wrongly.
    EXPECT_EQ(key.rfind("NSDevice", 0), 0U) << key;
  }
}

}  // namespace
