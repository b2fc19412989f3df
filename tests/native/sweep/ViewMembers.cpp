// Written by tests/native/sweep/generate-members addViewMembers Cocoa: every public member of the classes.
#include "tests/native/sweep/Sweep.h"

// Deprecated members are swept too.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

#include "tests/native/sweep/WindowInputs.h"
#include "native/appkit/NSView.h"
#include "native/appkit/NSScreen.h"
#include "native/appkit/NSTableColumn.h"
#include "native/appkit/NSTableHeaderView.h"

// Fills the caller's table with callable rows for the view, screen, table column and table header
// view wrappers. Each block asks the table for one class's entry and adds a row per constructor,
// static function or method overload: a label and a lambda without captures that makes exactly one
// call. Nothing is called while the table is being filled; the lambdas run only when the holder of
// the table invokes them with an object and arguments. No row hands a value to another, so any
// order or pairing of calls is up to that holder. Since the rows are generated, a lasting change
// belongs in the generator.
void addViewMembers(sweep::Table& table) {
  using namespace Cocoa;
  {
    // The entry is taken by reference so that the rows land in the table itself; with plain auto
    // they would go into a copy, if the type can be copied at all. The braces around each class
    // limit c to that block, which lets the next class reuse the name. The list in braces names
    // the base as a string, so the compiler does not compare it with the real inheritance.
    auto& c = table.of<Cocoa::NSView>("NSView", {"NSResponder"});
    // The object lives only until the lambda's closing brace, so this row exercises destruction as
    // well as construction. Both constructor rows carry the same label and differ only in their
    // parameter types.
    c.constructor("Constructor", [](Cocoa::NSRect a0) { Cocoa::NSView made{a0}; });
    // Brace initialization refuses narrowing, so the four parameters must be types the constructor
    // takes without loss. Arguments 0, 0, 100 and 50, for instance, arrive as long and reach the
    // constructor as made{0, 0, 100, 50}; if it took int instead, this row would stop compiling
    // rather than cut the values short.
    c.constructor("Constructor", [](long a0, long a1, long a2, long a3) { Cocoa::NSView made{a0, a1, a2, a3}; });
    // A static member has no object, so the row is added with function and its lambda takes no
    // self.
    c.function("FocusView", []() { (void)Cocoa::NSView::FocusView(); });
    // The unqualified NSView in the parameter is found through the using directive at the top of
    // the function. The cast to void drops whatever the member returns, so the same row shape fits
    // void and non-void members and raises no warning about an unused result.
    c.method("AddSubview", [](Cocoa::NSView& self, const std::shared_ptr<NSView> & a0) { (void)self.AddSubview(a0); });
    // The ordering mode is an enum nested in NSView and must be written with its class. The
    // arguments are passed on by position, a0 to a2, so the lambda's parameter order has to stay
    // that of the member.
    c.method("AddSubviewPositionedRelativeTo", [](Cocoa::NSView& self, const std::shared_ptr<NSView> & a0, Cocoa::NSView::NSWindowOrderingMode a1, const std::shared_ptr<NSView> & a2) { (void)self.AddSubviewPositionedRelativeTo(a0, a1, a2); });
    // A const self means that the member must be callable on a const view. If the member lost its
    // const, this row would no longer compile.
    c.method("AncestorSharedWithView", [](const Cocoa::NSView& self, const std::shared_ptr<NSView> & a0) { (void)self.AncestorSharedWithView(a0); });
    c.method("IsDescendantOf", [](const Cocoa::NSView& self, const std::shared_ptr<NSView> & a0) { (void)self.IsDescendantOf(a0); });
    c.method("RemoveFromSuperview", [](Cocoa::NSView& self) { (void)self.RemoveFromSuperview(); });
    c.method("RemoveFromSuperviewWithoutNeedingDisplay", [](Cocoa::NSView& self) { (void)self.RemoveFromSuperviewWithoutNeedingDisplay(); });
    c.method("ReplaceSubviewWith", [](Cocoa::NSView& self, const std::shared_ptr<NSView> & a0, const std::shared_ptr<NSView> & a1) { (void)self.ReplaceSubviewWith(a0, a1); });
    // The identity alias yields the same function pointer type, but lets it be written as a type
    // followed by a name, like the other parameters; the bare form would need a0 inside the
    // parentheses of the declarator. It comes from the C++20 type traits. The second argument is
    // an untyped pointer, matching the last parameter of the comparison function.
    c.method("SortSubviewsUsingFunction", [](Cocoa::NSView& self, std::type_identity_t<std::int64_t (*)(::id, ::id, void *)> a0, void * a1) { (void)self.SortSubviewsUsingFunction(a0, a1); });
    c.method("WithTag", [](const Cocoa::NSView& self, long a0) { (void)self.WithTag(a0); });
    c.method("DidAddSubview", [](Cocoa::NSView& self, const std::shared_ptr<NSView> & a0) { (void)self.DidAddSubview(a0); });
    c.method("WillRemoveSubview", [](Cocoa::NSView& self, const std::shared_ptr<NSView> & a0) { (void)self.WillRemoveSubview(a0); });
    c.method("WillMoveToSuperView", [](Cocoa::NSView& self, const std::shared_ptr<NSView> & a0) { (void)self.WillMoveToSuperView(a0); });
    c.method("WillMoveToWindow", [](Cocoa::NSView& self, const std::shared_ptr<NSWindow> & a0) { (void)self.WillMoveToWindow(a0); });
    c.method("DidMoveToSuperview", [](Cocoa::NSView& self) { (void)self.DidMoveToSuperview(); });
    c.method("DidMoveToWindow", [](Cocoa::NSView& self) { (void)self.DidMoveToWindow(); });
    c.method("DidHide", [](Cocoa::NSView& self) { (void)self.DidHide(); });
    c.method("DidUnhide", [](Cocoa::NSView& self) { (void)self.DidUnhide(); });
    c.method("DidChangeBackingProperties", [](Cocoa::NSView& self) { (void)self.DidChangeBackingProperties(); });
    c.method("ResizeSubviewsWithOldSize", [](Cocoa::NSView& self, Cocoa::NSRect a0) { (void)self.ResizeSubviewsWithOldSize(a0); });
    c.method("ResizeWithOldSuperviewSize", [](Cocoa::NSView& self, Cocoa::NSRect a0) { (void)self.ResizeWithOldSuperviewSize(a0); });
    c.method("BoundsOrigin", [](Cocoa::NSView& self, Cocoa::NSPoint a0) { (void)self.BoundsOrigin(a0); });
    // This is the setting overload. The reading one has the same label but stands much further
    // down, among the members that come as getter and setter, so a change to BoundsRotation
    // touches two distant rows.
    c.method("BoundsRotation", [](Cocoa::NSView& self, double a0) { (void)self.BoundsRotation(a0); });
    c.method("BoundsSize", [](Cocoa::NSView& self, Cocoa::NSSize a0) { (void)self.BoundsSize(a0); });
    c.method("FrameOrigin", [](Cocoa::NSView& self, Cocoa::NSPoint a0) { (void)self.FrameOrigin(a0); });
    c.method("FrameSize", [](Cocoa::NSView& self, Cocoa::NSSize a0) { (void)self.FrameSize(a0); });
    c.method("RotateByAngle", [](Cocoa::NSView& self, double a0) { (void)self.RotateByAngle(a0); });
    c.method("ScaleUnitSquareToSize", [](Cocoa::NSView& self, Cocoa::NSSize a0) { (void)self.ScaleUnitSquareToSize(a0); });
    c.method("TranslateOriginToPoint", [](Cocoa::NSView& self, Cocoa::NSPoint a0) { (void)self.TranslateOriginToPoint(a0); });
    c.method("ConvertPointFromBacking", [](const Cocoa::NSView& self, Cocoa::NSPoint a0) { (void)self.ConvertPointFromBacking(a0); });
    // The options are a signed long here, while the screen's member of the same name takes an
    // unsigned long. The two rows follow their own classes and should not be made alike.
    c.method("BackingAlignedRect", [](const Cocoa::NSView& self, Cocoa::NSRect a0, long a1) { (void)self.BackingAlignedRect(a0, a1); });
    c.method("AdjustScroll", [](const Cocoa::NSView& self, Cocoa::NSRect a0) { (void)self.AdjustScroll(a0); });
    c.method("Autoscroll", [](Cocoa::NSView& self, const std::shared_ptr<NSEvent> & a0) { (void)self.Autoscroll(a0); });
    c.method("ScrollPoint", [](Cocoa::NSView& self, Cocoa::NSPoint a0) { (void)self.ScrollPoint(a0); });
    c.method("ScrollRectBy", [](Cocoa::NSView& self, Cocoa::NSRect a0, Cocoa::NSPoint a1) { (void)self.ScrollRectBy(a0, a1); });
    c.method("ScrollRectToVisible", [](Cocoa::NSView& self, Cocoa::NSRect a0) { (void)self.ScrollRectToVisible(a0); });
    c.method("DefaultFocusRingType", [](const Cocoa::NSView& self) { (void)self.DefaultFocusRingType(); });
    c.method("DrawFocusRingMask", [](Cocoa::NSView& self) { (void)self.DrawFocusRingMask(); });
    c.method("FocusRingMaskBounds", [](const Cocoa::NSView& self) { (void)self.FocusRingMaskBounds(); });
    c.method("NoteFocusRingMaskChanged", [](Cocoa::NSView& self) { (void)self.NoteFocusRingMaskChanged(); });
    // The label starts in lower case because the member does, as with displayIfNeeded below.
    // Labels are strings, so any list that names these members has to keep that case.
    c.method("setKeyboardFocusRingNeedsDisplayInRect", [](Cocoa::NSView& self, Cocoa::NSRect a0) { (void)self.setKeyboardFocusRingNeedsDisplayInRect(a0); });
    c.method("NextValidKeyView", [](const Cocoa::NSView& self) { (void)self.NextValidKeyView(); });
    c.method("PreviousValidKeyView", [](const Cocoa::NSView& self) { (void)self.PreviousValidKeyView(); });
    c.method("NeedsPanelToBecomeKey", [](const Cocoa::NSView& self) { (void)self.NeedsPanelToBecomeKey(); });
    c.method("MenuForEvent", [](const Cocoa::NSView& self, const std::shared_ptr<NSEvent> & a0) { (void)self.MenuForEvent(a0); });
    c.method("DefaultMenu", [](const Cocoa::NSView& self) { (void)self.DefaultMenu(); });
    c.method("ShouldDelayWindowOrderingForEvent", [](const Cocoa::NSView& self, const std::shared_ptr<NSEvent> & a0) { (void)self.ShouldDelayWindowOrderingForEvent(a0); });
    // The owner is a raw Objective-C object pointer, the type that id stands for, and the user
    // data is an untyped pointer. Neither is held by a shared_ptr, so the row itself keeps nothing
    // alive; the lifetime of both is the business of whoever supplies them.
    c.method("AddToolTipRectOwnerUserData", [](Cocoa::NSView& self, Cocoa::NSRect a0, struct objc_object * a1, void * a2) { (void)self.AddToolTipRectOwnerUserData(a0, a1, a2); });
    // The number is not tied to the row that adds a tool tip: that lambda discards its result, so
    // the value passed here is chosen separately and need not belong to an existing tool tip.
    // RemoveTrackingRect stands in the same relation to AddTrackingRect.
    c.method("RemoveToolTip", [](Cocoa::NSView& self, long a0) { (void)self.RemoveToolTip(a0); });
    c.method("RemoveAllToolTips", [](Cocoa::NSView& self) { (void)self.RemoveAllToolTips(); });
    c.method("AddTrackingRect", [](Cocoa::NSView& self, Cocoa::NSRect a0, struct objc_object * a1, void * a2, bool a3) { (void)self.AddTrackingRect(a0, a1, a2, a3); });
    c.method("RemoveTrackingRect", [](Cocoa::NSView& self, long a0) { (void)self.RemoveTrackingRect(a0); });
    // The screen and the options dictionary are passed as shared_ptr by const reference, so the
    // lambda adds no owner of its own for the length of the call.
    c.method("EnterFullScreenModeWithOptions", [](Cocoa::NSView& self, const std::shared_ptr<NSScreen> & a0, const std::shared_ptr<NSDictionary> & a1) { (void)self.EnterFullScreenModeWithOptions(a0, a1); });
    c.method("Display", [](Cocoa::NSView& self) { (void)self.Display(); });
    c.method("displayIfNeeded", [](Cocoa::NSView& self) { (void)self.displayIfNeeded(); });
    c.method("DisplayIfNeededIgnoringOpacity", [](Cocoa::NSView& self) { (void)self.DisplayIfNeededIgnoringOpacity(); });
    c.method("DisplayIfNeededInRect", [](Cocoa::NSView& self, Cocoa::NSRect a0) { (void)self.DisplayIfNeededInRect(a0); });
    c.method("DisplayIfNeededInRectIgnoringOpacity", [](Cocoa::NSView& self, Cocoa::NSRect a0) { (void)self.DisplayIfNeededInRectIgnoringOpacity(a0); });
    c.method("DisplayRect", [](Cocoa::NSView& self, Cocoa::NSRect a0) { (void)self.DisplayRect(a0); });
    c.method("DisplayRectIgnoringOpacity", [](Cocoa::NSView& self, Cocoa::NSRect a0) { (void)self.DisplayRectIgnoringOpacity(a0); });
    c.method("DisplayRectIgnoringOpacityInContext", [](Cocoa::NSView& self, Cocoa::NSRect a0, struct objc_object * a1) { (void)self.DisplayRectIgnoringOpacityInContext(a0, a1); });
    c.method("NeedsDisplayInRect", [](Cocoa::NSView& self, Cocoa::NSRect a0) { (void)self.NeedsDisplayInRect(a0); });
    c.method("NeedsToDrawRect", [](const Cocoa::NSView& self, Cocoa::NSRect a0) { (void)self.NeedsToDrawRect(a0); });
    c.method("TranslateRectsNeedingDisplayInRectBy", [](Cocoa::NSView& self, Cocoa::NSRect a0, Cocoa::NSSize a1) { (void)self.TranslateRectsNeedingDisplayInRectBy(a0, a1); });
    // Both parameters are non-const references, so the caller must supply real variables; a
    // temporary will not bind. The length of 4 is part of the array's type, and an array of
    // another size is rejected at compile time. The view is const even though the call can write
    // through its arguments.
    c.method("GetRectsExposedDuringLiveResizeCount", [](const Cocoa::NSView& self, std::array<NSRect, 4> & a0, std::int64_t & a1) { (void)self.GetRectsExposedDuringLiveResizeCount(a0, a1); });
    c.method("RectPreservedDuringLiveResize", [](const Cocoa::NSView& self) { (void)self.RectPreservedDuringLiveResize(); });
    c.method("WillDraw", [](Cocoa::NSView& self) { (void)self.WillDraw(); });
    c.method("DrawRect", [](Cocoa::NSView& self, Cocoa::NSRect a0) { (void)self.DrawRect(a0); });
    // AppKit expects a lockFocus to be balanced by an unlockFocus, but a row makes a single call
    // and UnlockFocus is a separate row below. Whoever invokes the rows one at a time decides
    // whether the two meet on the same view.
    c.method("LockFocus", [](Cocoa::NSView& self) { (void)self.LockFocus(); });
    c.method("LockFocusIfCanDraw", [](Cocoa::NSView& self) { (void)self.LockFocusIfCanDraw(); });
    // The context is a raw object pointer here, as in DisplayRectIgnoringOpacityInContext, not one
    // of the wrapper types.
    c.method("LockFocusIfCanDrawInContext", [](Cocoa::NSView& self, struct objc_object * a0) { (void)self.LockFocusIfCanDrawInContext(a0); });
    c.method("UnlockFocus", [](Cocoa::NSView& self) { (void)self.UnlockFocus(); });
    c.method("BitmapImageRepForCachingDisplayInRect", [](const Cocoa::NSView& self, Cocoa::NSRect a0) { (void)self.BitmapImageRepForCachingDisplayInRect(a0); });
    // This call takes a bitmap from its caller. The row before it, which asks the view for one,
    // drops its result, so the two are not chained.
    c.method("CacheDisplayInRectToBitmapImageRep", [](Cocoa::NSView& self, Cocoa::NSRect a0, const std::shared_ptr<NSBitmapImageRep> & a1) { (void)self.CacheDisplayInRectToBitmapImageRep(a0, a1); });
    // The document and page calls are independent rows too: beginning one here does not end it,
    // and EndDocument or EndPage can be invoked on a view where nothing was begun.
    c.method("BeginDocument", [](Cocoa::NSView& self) { (void)self.BeginDocument(); });
    c.method("EndDocument", [](Cocoa::NSView& self) { (void)self.EndDocument(); });
    c.method("BeginPageInRectAtPlacement", [](Cocoa::NSView& self, Cocoa::NSRect a0, Cocoa::NSPoint a1) { (void)self.BeginPageInRectAtPlacement(a0, a1); });
    c.method("EndPage", [](Cocoa::NSView& self) { (void)self.EndPage(); });
    // The range is a non-const reference on a const view, so the member can fill in the caller's
    // variable. The cast to void drops only the return value, not what was written to that
    // variable.
    c.method("KnowsPageRange", [](const Cocoa::NSView& self, Cocoa::NSRange & a0) { (void)self.KnowsPageRange(a0); });
    c.method("RectForPage", [](const Cocoa::NSView& self, long a0) { (void)self.RectForPage(a0); });
    c.method("LocationOfPrintRect", [](const Cocoa::NSView& self, Cocoa::NSRect a0) { (void)self.LocationOfPrintRect(a0); });
    c.method("PageHeader", [](const Cocoa::NSView& self) { (void)self.PageHeader(); });
    c.method("PageFooter", [](const Cocoa::NSView& self) { (void)self.PageFooter(); });
    c.method("PrintJobTitle", [](const Cocoa::NSView& self) { (void)self.PrintJobTitle(); });
    c.method("Print", [](Cocoa::NSView& self, struct objc_object * a0) { (void)self.Print(a0); });
    // Four doubles in a row look alike to the compiler, so swapping two of them would still build.
    // Only the order a0 to a3 keeps each value with its parameter.
    c.method("AdjustPageHeightNewTopBottomLimit", [](Cocoa::NSView& self, double a0, double a1, double a2, double a3) { (void)self.AdjustPageHeightNewTopBottomLimit(a0, a1, a2, a3); });
    c.method("AdjustPageWidthNewLeftRightLimit", [](Cocoa::NSView& self, double a0, double a1, double a2, double a3) { (void)self.AdjustPageWidthNewLeftRightLimit(a0, a1, a2, a3); });
    c.method("HeightAdjustLimit", [](const Cocoa::NSView& self) { (void)self.HeightAdjustLimit(); });
    c.method("WidthAdjustLimit", [](const Cocoa::NSView& self) { (void)self.WidthAdjustLimit(); });
    c.method("DrawPageBorderWithSize", [](Cocoa::NSView& self, Cocoa::NSSize a0) { (void)self.DrawPageBorderWithSize(a0); });
    c.method("DrawSheetBorderWithSize", [](Cocoa::NSView& self, Cocoa::NSSize a0) { (void)self.DrawSheetBorderWithSize(a0); });
    c.method("DataWithEPSInsideRect", [](const Cocoa::NSView& self, Cocoa::NSRect a0) { (void)self.DataWithEPSInsideRect(a0); });
    c.method("DataWithPDFInsideRect", [](const Cocoa::NSView& self, Cocoa::NSRect a0) { (void)self.DataWithPDFInsideRect(a0); });
    c.method("WriteEPSInsideRectToPasteboard", [](Cocoa::NSView& self, Cocoa::NSRect a0, const std::shared_ptr<NSPasteboard> & a1) { (void)self.WriteEPSInsideRectToPasteboard(a0, a1); });
    c.method("WritePDFInsideRectToPasteboard", [](Cocoa::NSView& self, Cocoa::NSRect a0, const std::shared_ptr<NSPasteboard> & a1) { (void)self.WritePDFInsideRectToPasteboard(a0, a1); });
    c.method("DragFile", [](Cocoa::NSView& self, const std::shared_ptr<NSString> & a0, Cocoa::NSRect a1, bool a2, const std::shared_ptr<NSEvent> & a3) { (void)self.DragFile(a0, a1, a2, a3); });
    // This is the longest argument list here, and it mixes ownership: image, event and pasteboard
    // come as shared_ptr, the point and size by value, and a5 as a raw object pointer. A change to
    // the member's signature has to be repeated both in the lambda's parameters and in the call.
    c.method("DragImage", [](Cocoa::NSView& self, const std::shared_ptr<NSImage> & a0, Cocoa::NSPoint a1, Cocoa::NSSize a2, const std::shared_ptr<NSEvent> & a3, const std::shared_ptr<NSPasteboard> & a4, struct objc_object * a5, bool a6) { (void)self.DragImage(a0, a1, a2, a3, a4, a5, a6); });
    c.method("DragPromisedFilesOfTypes", [](Cocoa::NSView& self, const std::shared_ptr<NSArray> & a0, Cocoa::NSRect a1, struct objc_object * a2, bool a3, const std::shared_ptr<NSEvent> & a4) { (void)self.DragPromisedFilesOfTypes(a0, a1, a2, a3, a4); });
    c.method("RegisterForDraggedTypes", [](Cocoa::NSView& self, const std::shared_ptr<NSArray> & a0) { (void)self.RegisterForDraggedTypes(a0); });
    c.method("RegisteredDraggedTypes", [](const Cocoa::NSView& self) { (void)self.RegisteredDraggedTypes(); });
    c.method("UnregisterDraggedTypes", [](Cocoa::NSView& self) { (void)self.UnregisterDraggedTypes(); });
    // From here on many members come as a getter and a setter with one name, giving two rows with
    // one label. The argument count picks the overload: self.AutoresizesSubviews() reads, and
    // self.AutoresizesSubviews(true) in the next row sets. Calling through a lambda avoids the
    // cast that a pointer to an overloaded member would need.
    c.method("AutoresizesSubviews", [](const Cocoa::NSView& self) { (void)self.AutoresizesSubviews(); });
    c.method("AutoresizesSubviews", [](Cocoa::NSView& self, bool a0) { (void)self.AutoresizesSubviews(a0); });
    c.method("AutoresizingMask", [](const Cocoa::NSView& self) { (void)self.AutoresizingMask(); });
    c.method("AutoresizingMask", [](Cocoa::NSView& self, long a0) { (void)self.AutoresizingMask(a0); });
    c.method("Bounds", [](const Cocoa::NSView& self) { (void)self.Bounds(); });
    c.method("Bounds", [](Cocoa::NSView& self, Cocoa::NSRect a0) { (void)self.Bounds(a0); });
    // This is the reading half of the pair whose setter stands near the top of this block; the
    // empty argument list selects it.
    c.method("BoundsRotation", [](const Cocoa::NSView& self) { (void)self.BoundsRotation(); });
    c.method("CanBecomeKeyView", [](const Cocoa::NSView& self) { (void)self.CanBecomeKeyView(); });
    c.method("CanDraw", [](const Cocoa::NSView& self) { (void)self.CanDraw(); });
    c.method("CanDrawConcurrently", [](const Cocoa::NSView& self) { (void)self.CanDrawConcurrently(); });
    c.method("CanDrawConcurrently", [](Cocoa::NSView& self, bool a0) { (void)self.CanDrawConcurrently(a0); });
    c.method("EnclosingMenuItem", [](const Cocoa::NSView& self) { (void)self.EnclosingMenuItem(); });
    c.method("EnclosingScrollView", [](const Cocoa::NSView& self) { (void)self.EnclosingScrollView(); });
    c.method("FocusRingType", [](const Cocoa::NSView& self) { (void)self.FocusRingType(); });
    // The setter takes the nested enum rather than a number, so an integer needs an explicit cast
    // before it can be passed.
    c.method("FocusRingType", [](Cocoa::NSView& self, Cocoa::NSView::NSFocusRingType a0) { (void)self.FocusRingType(a0); });
    c.method("Frame", [](const Cocoa::NSView& self) { (void)self.Frame(); });
    c.method("Frame", [](Cocoa::NSView& self, Cocoa::NSRect a0) { (void)self.Frame(a0); });
    c.method("FrameRotation", [](const Cocoa::NSView& self) { (void)self.FrameRotation(); });
    // With 90.0 as a0 this row runs self.FrameRotation(90.0). The row above reads the rotation,
    // but it does so in its own call and does not check what was set here.
    c.method("FrameRotation", [](Cocoa::NSView& self, double a0) { (void)self.FrameRotation(a0); });
    c.method("Hidden", [](const Cocoa::NSView& self) { (void)self.Hidden(); });
    c.method("Hidden", [](Cocoa::NSView& self, bool a0) { (void)self.Hidden(a0); });
    c.method("HiddenOrHasHiddenAncestor", [](const Cocoa::NSView& self) { (void)self.HiddenOrHasHiddenAncestor(); });
    c.method("InLiveResize", [](const Cocoa::NSView& self) { (void)self.InLiveResize(); });
    c.method("IsFlipped", [](const Cocoa::NSView& self) { (void)self.IsFlipped(); });
    c.method("IsInFullScreenMode", [](const Cocoa::NSView& self) { (void)self.IsInFullScreenMode(); });
    // The label repeats the member's spelling in the class letter for letter. If the member is
    // renamed, the compiler reports the call but says nothing about the string, so both have to be
    // changed together.
    c.method("IsOpague", [](const Cocoa::NSView& self) { (void)self.IsOpague(); });
    c.method("IsRotatedFromBase", [](const Cocoa::NSView& self) { (void)self.IsRotatedFromBase(); });
    c.method("IsRotatedOrScaledFromBase", [](const Cocoa::NSView& self) { (void)self.IsRotatedOrScaledFromBase(); });
    c.method("NeedsDisplay", [](const Cocoa::NSView& self) { (void)self.NeedsDisplay(); });
    c.method("NeedsDisplay", [](Cocoa::NSView& self, bool a0) { (void)self.NeedsDisplay(a0); });
    c.method("NextKeyView", [](const Cocoa::NSView& self) { (void)self.NextKeyView(); });
    // A view is linked to another view here, and the parameter type does not exclude the view
    // itself or an empty pointer.
    c.method("NextKeyView", [](Cocoa::NSView& self, const std::shared_ptr<NSView> & a0) { (void)self.NextKeyView(a0); });
    c.method("OpaqueAncestor", [](const Cocoa::NSView& self) { (void)self.OpaqueAncestor(); });
    c.method("PostsBoundsChangedNotifications", [](const Cocoa::NSView& self) { (void)self.PostsBoundsChangedNotifications(); });
    c.method("PostsBoundsChangedNotifications", [](Cocoa::NSView& self, bool a0) { (void)self.PostsBoundsChangedNotifications(a0); });
    c.method("PostsFrameChangedNotifications", [](const Cocoa::NSView& self) { (void)self.PostsFrameChangedNotifications(); });
    c.method("PostsFrameChangedNotifications", [](Cocoa::NSView& self, bool a0) { (void)self.PostsFrameChangedNotifications(a0); });
    c.method("PreservesContentDuringLiveResize", [](const Cocoa::NSView& self) { (void)self.PreservesContentDuringLiveResize(); });
    c.method("PreviousKeyView", [](const Cocoa::NSView& self) { (void)self.PreviousKeyView(); });
    c.method("ShouldDrawColor", [](const Cocoa::NSView& self) { (void)self.ShouldDrawColor(); });
    c.method("Subviews", [](const Cocoa::NSView& self) { (void)self.Subviews(); });
    // The setter takes the whole list as one NSArray wrapper, while AddSubview takes a single
    // view. The element type is not visible in the signature, so the compiler cannot check what
    // the array holds.
    c.method("Subviews", [](Cocoa::NSView& self, const std::shared_ptr<NSArray> & a0) { (void)self.Subviews(a0); });
    c.method("Superview", [](const Cocoa::NSView& self) { (void)self.Superview(); });
    c.method("Tag", [](const Cocoa::NSView& self) { (void)self.Tag(); });
    c.method("Tooltip", [](const Cocoa::NSView& self) { (void)self.Tooltip(); });
    c.method("Tooltip", [](Cocoa::NSView& self, const std::shared_ptr<NSString> & a0) { (void)self.Tooltip(a0); });
    c.method("VisibleRect", [](const Cocoa::NSView& self) { (void)self.VisibleRect(); });
    c.method("WantsDefaultClipping", [](const Cocoa::NSView& self) { (void)self.WantsDefaultClipping(); });
    c.method("WantsLayer", [](const Cocoa::NSView& self) { (void)self.WantsLayer(); });
    c.method("WantsLayer", [](Cocoa::NSView& self, bool a0) { (void)self.WantsLayer(a0); });
    // Window has a reading row only, like Superview and Tag above; a row with an argument would
    // need a matching overload in the class.
    c.method("Window", [](const Cocoa::NSView& self) { (void)self.Window(); });
  }
  {
    // Every method row of this class takes a const screen, so none of them goes through a
    // non-const overload.
    auto& c = table.of<Cocoa::NSScreen>("NSScreen", {"NSObject"});
    // The leading colons pick the global Objective-C id type even though the names of Cocoa are
    // visible here. The table column and the table header view have a constructor row with the
    // same two parameter types.
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSScreen made{a0, a1}; });
    c.function("MainScreen", []() { (void)Cocoa::NSScreen::MainScreen(); });
    c.function("DeepestScreen", []() { (void)Cocoa::NSScreen::DeepestScreen(); });
    c.function("Screens", []() { (void)Cocoa::NSScreen::Screens(); });
    c.method("BackingAlignedRect", [](const Cocoa::NSScreen& self, Cocoa::NSRect a0, unsigned long a1) { (void)self.BackingAlignedRect(a0, a1); });
    // This conversion and the opposite one in the next row each get a rectangle of their own; the
    // result of one is not fed to the other, so a round trip is not covered by these rows.
    c.method("ConvertRectFromBacking", [](const Cocoa::NSScreen& self, Cocoa::NSRect a0) { (void)self.ConvertRectFromBacking(a0); });
    c.method("ConvertRectToBacking", [](const Cocoa::NSScreen& self, Cocoa::NSRect a0) { (void)self.ConvertRectToBacking(a0); });
    c.method("SupportedWindowDepths", [](const Cocoa::NSScreen& self) { (void)self.SupportedWindowDepths(); });
    c.method("BackingScaleFactor", [](const Cocoa::NSScreen& self) { (void)self.BackingScaleFactor(); });
    c.method("ColorSpace", [](const Cocoa::NSScreen& self) { (void)self.ColorSpace(); });
    c.method("Depth", [](const Cocoa::NSScreen& self) { (void)self.Depth(); });
    c.method("DeviceDescription", [](const Cocoa::NSScreen& self) { (void)self.DeviceDescription(); });
    c.method("Frame", [](const Cocoa::NSScreen& self) { (void)self.Frame(); });
    c.method("VisibleFrame", [](const Cocoa::NSScreen& self) { (void)self.VisibleFrame(); });
  }
  {
    auto& c = table.of<Cocoa::NSTableColumn>("NSTableColumn", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSTableColumn made{a0, a1}; });
    // The text arrives as a const reference to std::string, so it may be empty but cannot be a
    // null pointer. The same holds for Title below.
    c.constructor("Constructor", [](const std::string & a0) { Cocoa::NSTableColumn made{a0}; });
    c.method("Title", [](Cocoa::NSTableColumn& self, const std::string & a0) { (void)self.Title(a0); });
    c.method("Width", [](const Cocoa::NSTableColumn& self) { (void)self.Width(); });
    // The width is any double as far as the type goes, so zero, negative and non-finite values all
    // compile; whether they are accepted is up to the member.
    c.method("Width", [](Cocoa::NSTableColumn& self, double a0) { (void)self.Width(a0); });
  }
  {
    auto& c = table.of<Cocoa::NSTableHeaderView>("NSTableHeaderView", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSTableHeaderView made{a0, a1}; });
    // The empty braces matter: with parentheses this line would declare a function named made, and
    // no object would be built. This class has constructor rows only, so building and destroying
    // the object is all that its own rows exercise.
    c.constructor("Constructor", []() { Cocoa::NSTableHeaderView made{}; });
  }
}
