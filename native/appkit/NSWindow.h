// A native window: its ordering, frames and conversions, display, key-view loop, child windows and
// its properties. Messages this platform does not answer (Spaces, full screen, state restoration,
// content borders, backing locations) do nothing and answer 0, False, nullptr or a zero structure.
#pragma once

#include "native/appkit/NSResponder.h"
#include "native/core/NSRect.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class FolderItem;
class Window;

namespace CocoaToolbar {
class NSToolbar;
}

namespace Cocoa {

class NSArray;
class NSButtonCell;
class NSColor;
class NSColorspace;
class NSData;
class NSDictionary;
class NSDockTile;
class NSDrawer;
class NSEvent;
class NSGraphicsContext;
class NSImage;
class NSPasteboard;
class NSScreen;
class NSText;
class NSURL;
class NSView;
class NSWindowController;

class NSWindow : public NSResponder {
 public:
  enum class NSBackingStoreType : std::uint32_t { Retained = 0, Nonretained = 1, Buffered = 2 };
  enum class NSWindowOrderingMode : std::int64_t { Below = -1, Out = 0, Above = 1 };
  enum class NSWindowButton : std::uint32_t {
    CloseButton = 0,
    MiniaturizeButton = 1,
    ZoomButton = 2,
    ToolbarButton = 3,
    DocumentIconButton = 4
  };
  enum class NSWindowAnimationBehavior : std::int64_t { Default = 0, None = 2, DocumentWindow = 3, UtilityWindow = 4 };
  enum class NSWindowBackingLocation : std::uint32_t { Default = 0, VideoMemory = 1, MainMemory = 2 };
  enum class NSSelectionDirection : std::uint32_t { Direct = 0, Next = 1, Previous = 2 };
  enum class NSWindowSharingType : std::uint32_t { None = 0, ReadOnly = 1, ReadWrite = 2 };
  enum class NSWindowLevel : std::int64_t { Normal = 0, Floating = 3, ModalPanel = 100, Status = 21 };
  enum class NSWindowTitleVisibility : std::int64_t { Visible = 0, Hidden = 1 };
  // The layout-constraint types an anchor attribute is asked with.
  enum class NSLayoutAttribute : std::int64_t { NotAnAttribute = 0, Left = 1, Right = 2, Top = 3, Bottom = 4 };
  enum class NSLayoutConstraintOrientation : std::int64_t { Horizontal = 0, Vertical = 1 };
  // The platform's rectangle edges.
  enum class NSRectEdge : std::int64_t { MinX = 0, MinY = 1, MaxX = 2, MaxY = 3 };

  using NSResponder::NSResponder;
  // "initWithContentRect:styleMask:backing:defer:" (with "screen:", nil for nullptr), adopted.
  NSWindow(NSRect contentRect, std::uint32_t styleMask, NSBackingStoreType backing, bool defer);
  NSWindow(NSRect contentRect, std::uint32_t styleMask, NSBackingStoreType backing, bool defer,
           const std::shared_ptr<NSScreen>& screen);
  // The framework window's native window, retained; NilObjectException for nullptr.
  explicit NSWindow(const std::shared_ptr<::Window>& window);

  // The first open framework window (lowest index) holding this native window, or nullptr.
  std::shared_ptr<::Window> Operator_Convert() const;
  // A new wrapper of the framework window's native window; NilObjectException for nullptr.
  static std::shared_ptr<NSWindow> Operator_Convert(const std::shared_ptr<::Window>& window);

  // Commands.
  void Center();
  void Close();
  void DisableCursorRects();
  void DisableFlushWindow();
  void DisableKeyEquivalentForDefaultButtonCell();
  void DisableScreenUpdatesUntilFlush();
  void DisableSnapshotRestoration();
  void DiscardCachedImage();
  void Display();
  void DisplayIfNeeded();
  void EnableCursorRects();
  void EnableFlushWindow();
  void EnableKeyEquivalentForDefaultButtonCell();
  void EnableSnapshotRestoration();
  void FlushWindow();
  void FlushWindowIfNeeded();
  void InvalidateShadow();
  void LayoutIfNeeded();
  void MakeKeyWindow();
  void MakeMainWindow();
  void OrderFrontRegardless();
  void RecalculateKeyViewLoop();
  void ResetCursorRects();
  void RestoreCachedImage();
  void UnregisterDraggedTypes();
  void Update();
  void UpdateConstraintsIfNeeded();

  // Actions, sent with the window itself as the sender.
  void Deminiaturize();
  void MakeKeyAndOrderFront();
  void Miniaturize();
  void OrderBack();
  void OrderFront();
  void OrderOut();
  void PerformClose();
  void PerformMiniaturize();
  void PerformZoom();
  // Runs the print panel, modally.
  void Print();
  void RunToolbarCustomizationPalette();
  void SelectNextKeyView();
  void SelectPreviousKeyView();
  void ToggleFullScreen();
  void ToggleToolbar();
  void Zoom();

  void AddChildWindow(const std::shared_ptr<NSWindow>& child, NSWindowOrderingMode place);
  NSLayoutAttribute AnchorAttribute(NSLayoutConstraintOrientation orientation) const;
  void AnchorAttribute(NSLayoutConstraintOrientation orientation, NSLayoutAttribute attribute);
  double AnimationResizeTime(NSRect newFrame) const;
  bool AutorecalculatesContentBorderThickness(NSRectEdge edge) const;
  void AutorecalculatesContentBorderThickness(NSRectEdge edge, bool flag);
  NSRect BackingAlignedRect(NSRect rect, std::uint64_t options) const;
  void CacheImageInRect(NSRect rect);
  NSPoint CascadeTopLeftFromPoint(NSPoint topLeft);
  // Never nullptr.
  std::vector<std::shared_ptr<NSWindow>> ChildWindows() const;
  NSRect ConstrainFrameRect(NSRect frameRect, const std::shared_ptr<NSScreen>& screen) const;
  double ContentBorderThickness(NSRectEdge edge) const;
  // Switches the window to the buffered backing store and turns recalculation off for the edge.
  void ContentBorderThickness(NSRectEdge edge, double thickness);
  double ContentBorderBottomThickness() const;
  void ContentBorderBottomThickness(double thickness);
  double ContentBorderTopThickness() const;
  void ContentBorderTopThickness(double thickness);
  // The content rectangle of a frame of this window.
  NSRect ContentRect(NSRect frameRect) const;
  NSRect ConvertRectFromBacking(NSRect rect) const;
  NSRect ConvertRectFromScreen(NSRect rect) const;
  NSRect ConvertRectToBacking(NSRect rect) const;
  NSRect ConvertRectToScreen(NSRect rect) const;
  std::shared_ptr<NSData> DataWithEPS(NSRect rect) const;
  std::shared_ptr<NSData> DataWithPDF(NSRect rect) const;
  // Nothing is sent without a mouse-down or mouse-dragged event to start the drag from.
  void DragImage(const std::shared_ptr<NSImage>& image, NSPoint at, NSSize offset, const std::shared_ptr<NSEvent>& theEvent,
                 const std::shared_ptr<NSPasteboard>& pasteboard, const std::shared_ptr<NSObject>& source,
                 bool slideBack);
  std::vector<std::shared_ptr<NSDrawer>> Drawers() const;
  // NilObjectException for a nullptr object.
  std::shared_ptr<NSText> FieldEditor(bool createFlag, const std::shared_ptr<NSObject>& forObject) const;
  NSRect Frame() const;
  void Frame(bool display, bool animate, NSRect rect);
  void Frame(bool display, NSRect rect);
  void FrameOrigin(NSPoint origin);
  // The frame rectangle of a content rectangle of this window.
  NSRect FrameRect(NSRect contentRect) const;
  void FrameTopLeftPoint(NSPoint topLeft);
  void InvalidateCursorRects(const std::shared_ptr<NSView>& view);
  bool MakeFirstResponder(const std::shared_ptr<NSResponder>& responder);
  // The utility style of a heads-up display, resizable and closable as the framework window is;
  // NilObjectException when no open framework window holds this native window.
  void MakeHUDWindow();
  void OrderWindow(NSWindowOrderingMode place, std::int64_t relativeTo);
  void RegisterForDraggedTypes(const std::vector<std::string>& types);
  void RemoveChildWindow(const std::shared_ptr<NSWindow>& child);
  std::int64_t ResizeFlags() const;
  void SaveFrame(const std::string& name) const;
  void SelectFollowingKeyView(const std::shared_ptr<NSView>& view);
  void SelectPrecedingKeyView(const std::shared_ptr<NSView>& view);
  bool SetFrame(const std::string& name);
  bool SetFrame(const std::string& name, bool force);
  // nullptr sends nothing.
  void SetTitleWithRepresentedFile(const std::shared_ptr<FolderItem>& file);
  // The native button, not retained.
  ::id StandardWindowButton(NSWindowButton button) const;
  // The background colour at `alpha` on a window that is not opaque; NilObjectException for a window
  // without a background colour.
  void Transparency(double alpha);
  void UseOptimizedDrawing(bool flag);
  void VisualizeConstraints(const std::shared_ptr<NSArray>& constraints);

  static NSRect ContentRect(NSRect frameRect, std::uint32_t styleMask);
  static std::int64_t DefaultDepthLimit();
  static NSRect FrameRect(NSRect contentRect, std::uint32_t styleMask);
  static double MinFrameWidth(const std::string& title, std::uint32_t styleMask);
  static void RemoveFrame(const std::string& name);
  static ::id StandardWindowButton(NSWindowButton button, std::uint32_t styleMask);
  static std::int64_t WindowNumberAtPoint(NSPoint point, std::int64_t belowWindowNumber);
  static std::vector<std::int64_t> WindowNumbers(std::uint32_t options);
  // The keys of DeviceDescription; "" for a key this platform lacks.
  static std::string NSDeviceBitsPerSample();
  static std::string NSDeviceColorSpaceName();
  static std::string NSDeviceIsPrinter();
  static std::string NSDeviceIsScreen();
  static std::string NSDeviceResolution();
  static std::string NSDeviceSize();

  // Properties.
  bool AcceptsMouseMovedEvents() const;
  void AcceptsMouseMovedEvents(bool value);
  bool AllowsConcurrentViewDrawing() const;
  void AllowsConcurrentViewDrawing(bool value);
  bool AllowsToolTipsWhenApplicationIsInactive() const;
  void AllowsToolTipsWhenApplicationIsInactive(bool value);
  double AlphaValue() const;
  void AlphaValue(double value);
  NSWindowAnimationBehavior AnimationBehavior() const;
  void AnimationBehavior(NSWindowAnimationBehavior value);
  bool AreCursorRectsEnabled() const;
  NSSize AspectRatio() const;
  void AspectRatio(NSSize value);
  std::shared_ptr<NSWindow> AttachedSheet() const;
  bool Autodisplay() const;
  void Autodisplay(bool value);
  bool AutorecalculatesKeyViewLoop() const;
  void AutorecalculatesKeyViewLoop(bool value);
  std::shared_ptr<NSColor> BackgroundColor() const;
  void BackgroundColor(const std::shared_ptr<NSColor>& value);
  NSWindowBackingLocation BackingLocation() const;
  // 1.0 where the window does not tell.
  double BackingScaleFactor() const;
  NSBackingStoreType BackingType() const;
  void BackingType(NSBackingStoreType value);
  bool CanBecomeKeyWindow() const;
  bool CanBecomeMainWindow() const;
  bool CanBecomeVisibleWithoutLogin() const;
  void CanBecomeVisibleWithoutLogin(bool value);
  bool CanHide() const;
  void CanHide(bool value);
  bool CanJoinAllSpaces() const;
  void CanJoinAllSpaces(bool value);
  bool CanStoreColor() const;
  std::int64_t CollectionBehavior() const;
  void CollectionBehavior(std::int64_t value);
  std::shared_ptr<NSColorspace> ColorSpace() const;
  void ColorSpace(const std::shared_ptr<NSColorspace>& value);
  NSSize ContentAspectRatio() const;
  void ContentAspectRatio(NSSize value);
  NSSize ContentMaxSize() const;
  void ContentMaxSize(NSSize value);
  NSSize ContentMinSize() const;
  void ContentMinSize(NSSize value);
  NSSize ContentResizeIncrements() const;
  void ContentResizeIncrements(NSSize value);
  void ContentSize(NSSize value);
  std::shared_ptr<NSView> ContentView() const;
  void ContentView(const std::shared_ptr<NSView>& value);
  std::shared_ptr<NSEvent> CurrentEvent() const;
  std::shared_ptr<NSButtonCell> DefaultButtonCell() const;
  void DefaultButtonCell(const std::shared_ptr<NSButtonCell>& value);
  std::int64_t DepthLimit() const;
  void DepthLimit(std::int64_t value);
  std::shared_ptr<NSDictionary> DeviceDescription() const;
  bool DisplaysWhenScreenProfileChanges() const;
  void DisplaysWhenScreenProfileChanges(bool value);
  std::shared_ptr<NSDockTile> DockTile() const;
  bool DocumentEdited() const;
  void DocumentEdited(bool value);
  bool DynamicDepthLimit() const;
  void DynamicDepthLimit(bool value);
  std::shared_ptr<NSResponder> FirstResponder() const;
  std::string FrameAutosaveName() const;
  void FrameAutosaveName(const std::string& value);
  // The frame in the platform's saved-frame text form.
  std::string FrameString() const;
  void FrameString(const std::string& value);
  bool FullscreenAllowed() const;
  void FullscreenAllowed(bool value);
  bool FullscreenAllowedAuxiliary() const;
  void FullscreenAllowedAuxiliary(bool value);
  bool FullSizeContentView() const;
  void FullSizeContentView(bool value);
  std::shared_ptr<NSGraphicsContext> GraphicsContext() const;
  std::int64_t GState() const;
  bool HasShadow() const;
  void HasShadow(bool value);
  bool HidesOnDeactivate() const;
  void HidesOnDeactivate(bool value);
  bool IgnoresCycle() const;
  void IgnoresCycle(bool value);
  bool IgnoresMouseEvents() const;
  void IgnoresMouseEvents(bool value);
  std::shared_ptr<NSView> InitialFirstResponder() const;
  void InitialFirstResponder(const std::shared_ptr<NSView>& value);
  bool InLiveResize() const;
  bool IsDocumentEdited() const;
  void IsDocumentEdited(bool value);
  bool IsExcludedFromWindowsMenu() const;
  void IsExcludedFromWindowsMenu(bool value);
  bool IsFlushWindowDisabled() const;
  bool IsFullscreen() const;
  bool IsKeyWindow() const;
  bool IsMainWindow() const;
  bool IsMiniaturized() const;
  bool IsMovable() const;
  void IsMovable(bool value);
  bool IsOnActiveSpace() const;
  bool IsOpaque() const;
  void IsOpaque(bool value);
  bool IsReleasedWhenClosed() const;
  void IsReleasedWhenClosed(bool value);
  bool IsRestorable() const;
  void IsRestorable(bool value);
  bool IsSheet() const;
  bool IsVisible() const;
  bool IsZoomed() const;
  NSSelectionDirection KeyViewSelectionDirection() const;
  bool Managed() const;
  void Managed(bool value);
  NSSize MaxSize() const;
  void MaxSize(NSSize value);
  std::shared_ptr<NSImage> MiniwindowImage() const;
  void MiniwindowImage(const std::shared_ptr<NSImage>& value);
  std::string MiniwindowTitle() const;
  void MiniwindowTitle(const std::string& value);
  NSSize MinSize() const;
  void MinSize(NSSize value);
  // In the window's base coordinates.
  NSPoint MouseLocation() const;
  bool MovableByBackground() const;
  void MovableByBackground(bool value);
  bool MoveToActiveSpace() const;
  void MoveToActiveSpace(bool value);
  bool OneShot() const;
  void OneShot(bool value);
  std::shared_ptr<NSWindow> ParentWindow() const;
  void ParentWindow(const std::shared_ptr<NSWindow>& value);
  bool ParticipatesInCycle() const;
  void ParticipatesInCycle(bool value);
  NSWindowBackingLocation PreferredBackingLocation() const;
  void PreferredBackingLocation(NSWindowBackingLocation value);
  bool PreservesContentDuringLiveResize() const;
  void PreservesContentDuringLiveResize(bool value);
  bool PreventsAppTerminationWhenModal() const;
  void PreventsAppTerminationWhenModal(bool value);
  // nullptr for an empty represented filename; nullptr sets an empty one.
  std::shared_ptr<FolderItem> RepresentedFile() const;
  void RepresentedFile(const std::shared_ptr<FolderItem>& value);
  // The setter also sets the title from the file name.
  std::string RepresentedFilename() const;
  void RepresentedFilename(const std::string& value);
  std::shared_ptr<NSURL> RepresentedURL() const;
  void RepresentedURL(const std::shared_ptr<NSURL>& value);
  NSSize ResizeIncrements() const;
  void ResizeIncrements(NSSize value);
  Class RestorationClass() const;
  void RestorationClass(Class value);
  NSWindowSharingType SharingType() const;
  void SharingType(NSWindowSharingType value);
  bool ShowsResizeIndicator() const;
  void ShowsResizeIndicator(bool value);
  bool ShowsToolbarButton() const;
  void ShowsToolbarButton(bool value);
  bool Stationary() const;
  void Stationary(bool value);
  // The low 32 bits of the native style mask.
  std::uint32_t StyleMask() const;
  void StyleMask(std::uint32_t value);
  std::string Title() const;
  void Title(const std::string& value);
  bool TitlebarAppearsTransparent() const;
  void TitlebarAppearsTransparent(bool value);
  bool Transient() const;
  void Transient(bool value);
  bool ViewsNeedDisplay() const;
  void ViewsNeedDisplay(bool value);
  // Always a wrapper, around nil for a window without a controller. The setter raises
  // NilObjectException for nullptr.
  std::shared_ptr<NSWindowController> WindowController() const;
  void WindowController(const std::shared_ptr<NSWindowController>& value);
  std::shared_ptr<NSScreen> WindowDeepestScreen() const;
  NSWindowLevel WindowLevel() const;
  void WindowLevel(NSWindowLevel value);
  std::int64_t WindowNumber() const;
  std::shared_ptr<NSScreen> WindowScreen() const;
  NSWindowTitleVisibility WindowTitleVisibility() const;
  void WindowTitleVisibility(NSWindowTitleVisibility value);
  std::shared_ptr<CocoaToolbar::NSToolbar> WindowToolbar() const;
  void WindowToolbar(const std::shared_ptr<CocoaToolbar::NSToolbar>& value);
  bool WorksWhenModal() const;
  void WorksWhenModal(bool value);

 private:
  // The class "NSWindow", looked up once.
  static Class ClassRef();

  // An action message with the window itself as the sender.
  template <objc::Name N>
  void sendAsSender();
  // One bit of the collection behaviour or of the style mask.
  bool collectionBit(std::int64_t mask) const;
  void collectionBit(std::int64_t mask, bool on);
  bool styleBit(std::uint32_t mask) const;
  void styleBit(std::uint32_t mask, bool on);
};

}  // namespace Cocoa
