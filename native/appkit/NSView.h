// A native view: its place in the view hierarchy, geometry and coordinate conversion, scrolling,
// the key-view loop, tool-tip and tracking rectangles, display, printing, EPS/PDF output and
// drag and drop. Object answers come back as wrappers, also around nil. Messages this platform
// does not answer (layers, backing conversion, full-screen mode, focus-ring masks) send nothing
// and answer the neutral value.
#pragma once

#include "native/appkit/NSResponder.h"
#include "native/core/NSPoint.h"
#include "native/core/NSRange.h"
#include "native/core/NSRect.h"
#include "native/core/NSSize.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace Cocoa {

class NSArray;
class NSAttributedString;
class NSBitmapImageRep;
class NSData;
class NSDictionary;
class NSEvent;
class NSImage;
class NSMenu;
class NSMenuItem;
class NSPasteboard;
class NSScreen;
class NSString;
class NSWindow;

class NSView : public NSResponder {
 public:
  // GNUstep's values: above is 0.
  enum class NSWindowOrderingMode : std::int64_t { Below = -1, Out = 0, Above = 1 };
  enum class NSFocusRingType : std::int64_t { Default = 0, None = 1, Exterior = 2 };
  // Orders two subviews for SortSubviewsUsingFunction: -1 ascending, 0 same, 1 descending.
  using SubviewComparison = std::int64_t (*)(::id first, ::id second, void* context);

  using NSResponder::NSResponder;
  // A new view of the frame ("initWithFrame:"), owned by the wrapper.
  explicit NSView(NSRect frame);
  NSView(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height);

  // The view that has the drawing focus; a wrapper of nil when none has.
  static std::shared_ptr<NSView> FocusView();

  // The hierarchy. View arguments are required (NilObjectException) unless said otherwise.
  void AddSubview(const std::shared_ptr<NSView>& view);
  void AddSubviewPositionedRelativeTo(const std::shared_ptr<NSView>& view, NSWindowOrderingMode place,
                                      const std::shared_ptr<NSView>& relativeTo);
  std::shared_ptr<NSView> AncestorSharedWithView(const std::shared_ptr<NSView>& view) const;
  bool IsDescendantOf(const std::shared_ptr<NSView>& view) const;
  void RemoveFromSuperview();
  void RemoveFromSuperviewWithoutNeedingDisplay();
  void ReplaceSubviewWith(const std::shared_ptr<NSView>& oldView, const std::shared_ptr<NSView>& newView);
  void SortSubviewsUsingFunction(SubviewComparison compare, void* context);
  // The view's reference, neither wrapped nor retained; nil for a tag no view carries.
  ::id WithTag(std::int64_t tag) const;

  // Hierarchy hooks, sent as the platform would send them.
  void DidAddSubview(const std::shared_ptr<NSView>& subview);
  void WillRemoveSubview(const std::shared_ptr<NSView>& subview);
  void WillMoveToSuperView(const std::shared_ptr<NSView>& newSuperview);
  // nullptr, or a wrapper of nil, sends nil.
  void WillMoveToWindow(const std::shared_ptr<NSWindow>& newWindow);
  void DidMoveToSuperview();
  void DidMoveToWindow();
  void DidHide();
  void DidUnhide();
  void DidChangeBackingProperties();
  // The old size is the rectangle's size.
  void ResizeSubviewsWithOldSize(NSRect oldSize);
  void ResizeWithOldSuperviewSize(NSRect oldSize);

  // Bounds, frame and coordinates.
  void BoundsOrigin(NSPoint origin);
  void BoundsRotation(double angle);
  void BoundsSize(NSSize size);
  void FrameOrigin(NSPoint origin);
  void FrameSize(NSSize size);
  void RotateByAngle(double angle);
  void ScaleUnitSquareToSize(NSSize size);
  void TranslateOriginToPoint(NSPoint point);
  // Backing coordinates are view coordinates here: both answer their argument.
  NSPoint ConvertPointFromBacking(NSPoint point) const;
  NSRect BackingAlignedRect(NSRect rect, std::int64_t options) const;

  // Scrolling.
  NSRect AdjustScroll(NSRect proposed) const;
  bool Autoscroll(const std::shared_ptr<NSEvent>& event);
  void ScrollPoint(NSPoint point);
  // The offset's x and y are the width and height the view is scrolled by.
  void ScrollRectBy(NSRect rect, NSPoint offset);
  bool ScrollRectToVisible(NSRect rect);

  // Focus ring, key-view loop and menus.
  NSFocusRingType DefaultFocusRingType() const;
  void DrawFocusRingMask();
  NSRect FocusRingMaskBounds() const;
  void NoteFocusRingMaskChanged();
  void setKeyboardFocusRingNeedsDisplayInRect(NSRect rect);
  std::shared_ptr<NSView> NextValidKeyView() const;
  std::shared_ptr<NSView> PreviousValidKeyView() const;
  bool NeedsPanelToBecomeKey() const;
  std::shared_ptr<NSMenu> MenuForEvent(const std::shared_ptr<NSEvent>& event) const;
  std::shared_ptr<NSMenu> DefaultMenu() const;
  bool ShouldDelayWindowOrderingForEvent(const std::shared_ptr<NSEvent>& event) const;

  // Tool-tip and tracking rectangles; each answers the platform's tag.
  std::int64_t AddToolTipRectOwnerUserData(NSRect rect, ::id owner, void* userData);
  void RemoveToolTip(std::int64_t tag);
  void RemoveAllToolTips();
  std::int64_t AddTrackingRect(NSRect rect, ::id owner, void* userData, bool assumeInside);
  void RemoveTrackingRect(std::int64_t tag);

  // The screen is required; nullptr options send nil.
  bool EnterFullScreenModeWithOptions(const std::shared_ptr<NSScreen>& screen,
                                      const std::shared_ptr<NSDictionary>& options);

  // Display and live resize.
  void Display();
  void displayIfNeeded();
  void DisplayIfNeededIgnoringOpacity();
  void DisplayIfNeededInRect(NSRect rect);
  void DisplayIfNeededInRectIgnoringOpacity(NSRect rect);
  void DisplayRect(NSRect rect);
  void DisplayRectIgnoringOpacity(NSRect rect);
  // `context` is a native graphics context.
  void DisplayRectIgnoringOpacityInContext(NSRect rect, ::id context);
  void NeedsDisplayInRect(NSRect rect);
  bool NeedsToDrawRect(NSRect rect) const;
  void TranslateRectsNeedingDisplayInRectBy(NSRect rect, NSSize offset);
  // The platform writes up to four rectangles and how many it wrote.
  void GetRectsExposedDuringLiveResizeCount(std::array<NSRect, 4>& rects, std::int64_t& count) const;
  NSRect RectPreservedDuringLiveResize() const;

  // Drawing, focus locking and caching.
  void WillDraw();
  void DrawRect(NSRect rect);
  void LockFocus();
  bool LockFocusIfCanDraw();
  bool LockFocusIfCanDrawInContext(::id context);
  void UnlockFocus();
  std::shared_ptr<NSBitmapImageRep> BitmapImageRepForCachingDisplayInRect(NSRect rect) const;
  void CacheDisplayInRectToBitmapImageRep(NSRect rect, const std::shared_ptr<NSBitmapImageRep>& bitmap);

  // Printing and pagination. The document and page brackets do nothing outside a print operation.
  void BeginDocument();
  void EndDocument();
  void BeginPageInRectAtPlacement(NSRect rect, NSPoint placement);
  void EndPage();
  // Whether the view paginates itself; then `range` holds the pages it answered.
  bool KnowsPageRange(NSRange& range) const;
  NSRect RectForPage(std::int64_t page) const;
  NSPoint LocationOfPrintRect(NSRect rect) const;
  std::shared_ptr<NSAttributedString> PageHeader() const;
  std::shared_ptr<NSAttributedString> PageFooter() const;
  std::shared_ptr<NSString> PrintJobTitle() const;
  // Runs the platform's print operation, panels included.
  void Print(::id sender);
  // Each answers the adjusted far edge of a page.
  double AdjustPageHeightNewTopBottomLimit(double newBottom, double top, double bottom, double limit);
  double AdjustPageWidthNewLeftRightLimit(double newRight, double left, double right, double limit);
  double HeightAdjustLimit() const;
  double WidthAdjustLimit() const;
  void DrawPageBorderWithSize(NSSize size);
  void DrawSheetBorderWithSize(NSSize size);

  // EPS and PDF; nullptr when the platform makes no data.
  std::shared_ptr<NSData> DataWithEPSInsideRect(NSRect rect) const;
  std::shared_ptr<NSData> DataWithPDFInsideRect(NSRect rect) const;
  void WriteEPSInsideRectToPasteboard(NSRect rect, const std::shared_ptr<NSPasteboard>& pasteboard);
  void WritePDFInsideRectToPasteboard(NSRect rect, const std::shared_ptr<NSPasteboard>& pasteboard);

  // Drag and drop.
  bool DragFile(const std::shared_ptr<NSString>& fileName, NSRect rect, bool slideBack,
                const std::shared_ptr<NSEvent>& event);
  void DragImage(const std::shared_ptr<NSImage>& image, NSPoint at, NSSize offset, const std::shared_ptr<NSEvent>& event,
                 const std::shared_ptr<NSPasteboard>& pasteboard, ::id source, bool slideBack);
  bool DragPromisedFilesOfTypes(const std::shared_ptr<NSArray>& types, NSRect rect, ::id source, bool slideBack,
                                const std::shared_ptr<NSEvent>& event);
  void RegisterForDraggedTypes(const std::shared_ptr<NSArray>& types);
  std::shared_ptr<NSArray> RegisteredDraggedTypes() const;
  void UnregisterDraggedTypes();

  // Properties. Setters of object properties require their value (NilObjectException).
  bool AutoresizesSubviews() const;
  void AutoresizesSubviews(bool value);
  std::int64_t AutoresizingMask() const;
  void AutoresizingMask(std::int64_t value);
  NSRect Bounds() const;
  void Bounds(NSRect value);
  double BoundsRotation() const;
  bool CanBecomeKeyView() const;
  bool CanDraw() const;
  bool CanDrawConcurrently() const;
  void CanDrawConcurrently(bool value);
  std::shared_ptr<NSMenuItem> EnclosingMenuItem() const;
  // The scroll view's reference, neither wrapped nor retained.
  ::id EnclosingScrollView() const;
  NSFocusRingType FocusRingType() const;
  void FocusRingType(NSFocusRingType value);
  NSRect Frame() const;
  void Frame(NSRect value);
  double FrameRotation() const;
  void FrameRotation(double value);
  bool Hidden() const;
  void Hidden(bool value);
  bool HiddenOrHasHiddenAncestor() const;
  bool InLiveResize() const;
  bool IsFlipped() const;
  bool IsInFullScreenMode() const;
  bool IsOpague() const;
  bool IsRotatedFromBase() const;
  bool IsRotatedOrScaledFromBase() const;
  bool NeedsDisplay() const;
  void NeedsDisplay(bool value);
  std::shared_ptr<NSView> NextKeyView() const;
  void NextKeyView(const std::shared_ptr<NSView>& value);
  std::shared_ptr<NSView> OpaqueAncestor() const;
  bool PostsBoundsChangedNotifications() const;
  void PostsBoundsChangedNotifications(bool value);
  bool PostsFrameChangedNotifications() const;
  void PostsFrameChangedNotifications(bool value);
  bool PreservesContentDuringLiveResize() const;
  std::shared_ptr<NSView> PreviousKeyView() const;
  bool ShouldDrawColor() const;
  std::shared_ptr<NSArray> Subviews() const;
  void Subviews(const std::shared_ptr<NSArray>& value);
  std::shared_ptr<NSView> Superview() const;
  std::int64_t Tag() const;
  // A new string of the tooltip's text, empty without a tooltip.
  std::shared_ptr<NSString> Tooltip() const;
  void Tooltip(const std::shared_ptr<NSString>& value);
  NSRect VisibleRect() const;
  bool WantsDefaultClipping() const;
  bool WantsLayer() const;
  void WantsLayer(bool value);
  std::shared_ptr<NSWindow> Window() const;

 private:
  // The native class "NSView".
  static Class ClassRef();
};

}  // namespace Cocoa
