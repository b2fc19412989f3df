// Written by tests/native/sweep/generate-members addApplicationMembers Cocoa: every public member of the classes.
#include "tests/native/sweep/Sweep.h"

// Deprecated members are swept too.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

#include "tests/native/sweep/WindowInputs.h"
#include "native/appkit/NSControl.h"
#include "native/appkit/NSApplication.h"
#include "native/appkit/NSEvent.h"
#include "native/appkit/NSDockTile.h"
#include "native/appkit/NSCell.h"
#include "native/appkit/NSActionCell.h"
#include "native/appkit/NSButtonCell.h"
#include "native/appkit/NSDocument.h"
#include "native/appkit/NSDrawer.h"

// Fills the sweep table with one row per member overload, each a name and a lambda that makes a
// single call. Results are thrown away, so a row says that the member can be called, not that its
// answer is right. The using directive lets the parameter types name wrapper classes without their
// namespace, and each class has a block of its own so that the name c can be used again.
void addApplicationMembers(sweep::Table& table) {
  using namespace Cocoa;
  {
    // The reference matters: the rows have to go into the entry that the table keeps, and a plain
    // auto would fill a copy. The brace list names Canvas and not NSObject, and the identity and
    // retain members are registered among this class's own rows.
    auto& c = table.of<Cocoa::NSControl>("NSControl", {"Canvas"});
    // The object is a local of the lambda, so a constructor row also runs the destructor before it
    // returns.
    c.constructor("Constructor", []() { Cocoa::NSControl made{}; });
    // The three constructors share the name "Constructor" and differ in their parameter lists, so
    // a name alone does not identify a row.
    c.constructor("Constructor", [](int a0, int a1, int a2, int a3) { Cocoa::NSControl made{a0, a1, a2, a3}; });
    // The braces rule out narrowing conversions, so the argument types written in the lambda have
    // to fit the constructor.
    c.constructor("Constructor", [](struct objc_object * a0, bool a1) { Cocoa::NSControl made{a0, a1}; });
    // A const self is part of what the row checks: it stops compiling if the member loses its
    // const. The cast to void keeps an ignored result from drawing a warning.
    c.method("typeName", [](const Cocoa::NSControl& self) { (void)self.typeName(); });
    c.method("id", [](const Cocoa::NSControl& self) { (void)self.id(); });
    c.method("Operator_Convert", [](const Cocoa::NSControl& self) { (void)self.Operator_Convert(); });
    // The operand is a raw pointer, so a null one can be passed here as well as a live control.
    c.method("Operator_Compare", [](const Cocoa::NSControl& self, const Cocoa::NSControl * a0) { (void)self.Operator_Compare(a0); });
    // Retain and Release are separate rows and neither lambda pairs its call with the other, so
    // one row alone does not leave a balanced pair.
    c.method("Retain", [](Cocoa::NSControl& self) { (void)self.Retain(); });
    c.method("Release", [](Cocoa::NSControl& self) { (void)self.Release(); });
    c.method("InvalidateFont", [](Cocoa::NSControl& self) { (void)self.InvalidateFont(); });
    // A static member goes in through function and not method, and its lambda takes no self.
    c.function("FindByID", [](struct objc_object * a0) { (void)Cocoa::NSControl::FindByID(a0); });
    // The Event_ rows call the handlers directly, without an event from the window system, so they
    // can run on a control that is not in the state such an event would imply.
    c.method("Event_Open", [](Cocoa::NSControl& self) { (void)self.Event_Open(); });
    c.method("Event_Close", [](Cocoa::NSControl& self) { (void)self.Event_Close(); });
    c.method("Event_KeyDown", [](Cocoa::NSControl& self, const std::string & a0) { (void)self.Event_KeyDown(a0); });
    c.method("Event_KeyUp", [](Cocoa::NSControl& self, const std::string & a0) { (void)self.Event_KeyUp(a0); });
    // Reading and writing are overloads of one name, told apart by the argument. The reading row
    // comes first and takes a const self, while the writing row needs one it can change.
    c.method("Alignment", [](const Cocoa::NSControl& self) { (void)self.Alignment(); });
    // The enum is nested in the control class, and an integer does not turn into it implicitly, so
    // the argument has to arrive with this exact type.
    c.method("Alignment", [](Cocoa::NSControl& self, Cocoa::NSControl::NSTextAlignment a0) { (void)self.Alignment(a0); });
    c.method("AllowsExpansionToolTips", [](const Cocoa::NSControl& self) { (void)self.AllowsExpansionToolTips(); });
    c.method("AllowsExpansionToolTips", [](Cocoa::NSControl& self, bool a0) { (void)self.AllowsExpansionToolTips(a0); });
    c.method("AttributedStringValue", [](const Cocoa::NSControl& self) { (void)self.AttributedStringValue(); });
    // The header of the text class is not among the includes above; a reference to a shared
    // pointer can be passed on even where the class is only declared. The pointer may also be
    // empty, which makes null an ordinary input for this row.
    c.method("AttributedStringValue", [](Cocoa::NSControl& self, const std::shared_ptr<NSAttributedString> & a0) { (void)self.AttributedStringValue(a0); });
    c.method("autoresizesSubviews", [](const Cocoa::NSControl& self) { (void)self.autoresizesSubviews(); });
    c.method("Bounds", [](const Cocoa::NSControl& self) { (void)self.Bounds(); });
    // The rectangle is taken by value, so the row has no storage to keep alive for the control
    // after the call.
    c.method("Bounds", [](Cocoa::NSControl& self, Cocoa::NSRect a0) { (void)self.Bounds(a0); });
    c.method("Description", [](const Cocoa::NSControl& self) { (void)self.Description(); });
    c.method("DoubleValue", [](const Cocoa::NSControl& self) { (void)self.DoubleValue(); });
    c.method("DoubleValue", [](Cocoa::NSControl& self, double a0) { (void)self.DoubleValue(a0); });
    c.method("FloatValue", [](const Cocoa::NSControl& self) { (void)self.FloatValue(); });
    // The setter takes a double in spite of its name, so this row and the one for DoubleValue
    // accept the same inputs.
    c.method("FloatValue", [](Cocoa::NSControl& self, double a0) { (void)self.FloatValue(a0); });
    c.method("Font", [](const Cocoa::NSControl& self) { (void)self.Font(); });
    c.method("Font", [](Cocoa::NSControl& self, const std::shared_ptr<NSFont> & a0) { (void)self.Font(a0); });
    c.method("Formatter", [](const Cocoa::NSControl& self) { (void)self.Formatter(); });
    c.method("Formatter", [](Cocoa::NSControl& self, const std::shared_ptr<NSFormatter> & a0) { (void)self.Formatter(a0); });
    c.method("Frame", [](const Cocoa::NSControl& self) { (void)self.Frame(); });
    c.method("Frame", [](Cocoa::NSControl& self, Cocoa::NSRect a0) { (void)self.Frame(a0); });
    c.method("IntegerValue", [](const Cocoa::NSControl& self) { (void)self.IntegerValue(); });
    // The parameter is a long and not an int, so inputs beyond 32 bits can reach the control where
    // long is 64 bits wide.
    c.method("IntegerValue", [](Cocoa::NSControl& self, long a0) { (void)self.IntegerValue(a0); });
    c.method("IsFlipped", [](const Cocoa::NSControl& self) { (void)self.IsFlipped(); });
    c.method("ObjectValue", [](const Cocoa::NSControl& self) { (void)self.ObjectValue(); });
    // Typed as the base wrapper, so a wrapper of a derived class can be passed too.
    c.method("ObjectValue", [](Cocoa::NSControl& self, const std::shared_ptr<NSObject> & a0) { (void)self.ObjectValue(a0); });
    c.method("StringValue", [](const Cocoa::NSControl& self) { (void)self.StringValue(); });
    c.method("StringValue", [](Cocoa::NSControl& self, const std::string & a0) { (void)self.StringValue(a0); });
    c.method("View", [](const Cocoa::NSControl& self) { (void)self.View(); });
    c.method("CalcSize", [](Cocoa::NSControl& self) { (void)self.CalcSize(); });
    c.method("Cell", [](const Cocoa::NSControl& self) { (void)self.Cell(); });
    // This row and the four after it take a cell by shared pointer with no check that the cell
    // belongs to this control, so an unrelated or absent cell is a possible input.
    c.method("DrawCell", [](Cocoa::NSControl& self, const std::shared_ptr<NSCell> & a0) { (void)self.DrawCell(a0); });
    c.method("DrawCellInside", [](Cocoa::NSControl& self, const std::shared_ptr<NSCell> & a0) { (void)self.DrawCellInside(a0); });
    c.method("SelectCell", [](Cocoa::NSControl& self, const std::shared_ptr<NSCell> & a0) { (void)self.SelectCell(a0); });
    c.method("UpdateCell", [](Cocoa::NSControl& self, const std::shared_ptr<NSCell> & a0) { (void)self.UpdateCell(a0); });
    c.method("UpdateCellInside", [](Cocoa::NSControl& self, const std::shared_ptr<NSCell> & a0) { (void)self.UpdateCellInside(a0); });
    c.method("SizeToFit", [](Cocoa::NSControl& self) { (void)self.SizeToFit(); });
    c.method("NeedsDisplay", [](Cocoa::NSControl& self) { (void)self.NeedsDisplay(); });
  }
  {
    // No constructor row is registered for this class. App is the row that reaches an application
    // object from nothing, and the method rows are given theirs as self.
    auto& c = table.of<Cocoa::NSApplication>("NSApplication", {"NSResponder"});
    // These three are static, so they can run without an instance.
    c.function("App", []() { (void)Cocoa::NSApplication::App(); });
    c.function("NSEventTrackingRunLoopMode", []() { (void)Cocoa::NSApplication::NSEventTrackingRunLoopMode(); });
    c.function("NSModalPanelRunLoopMode", []() { (void)Cocoa::NSApplication::NSModalPanelRunLoopMode(); });
    c.method("AbortModal", [](Cocoa::NSApplication& self) { (void)self.AbortModal(); });
    c.method("Activate", [](Cocoa::NSApplication& self, bool a0) { (void)self.Activate(a0); });
    c.method("ActivateContextHelpMode", [](Cocoa::NSApplication& self) { (void)self.ActivateContextHelpMode(); });
    // Two overloads follow, one for a window wrapper and one for a native object. The written
    // parameter types make the choice; a literal nullptr would pick the native one, because a
    // built-in conversion beats the shared pointer's constructor.
    c.method("AddWindowsItem", [](Cocoa::NSApplication& self, const std::shared_ptr<NSWindow> & a0, const std::string & a1, bool a2) { (void)self.AddWindowsItem(a0, a1, a2); });
    c.method("AddWindowsItem", [](Cocoa::NSApplication& self, struct objc_object * a0, const std::string & a1, bool a2) { (void)self.AddWindowsItem(a0, a1, a2); });
    c.method("ArrangeInFront", [](Cocoa::NSApplication& self) { (void)self.ArrangeInFront(); });
    // The selector type is SEL written out in full. The object, selector and context are plain
    // pointers that the row hands on as they come, so it holds no reference to any of them.
    c.method("BeginSheet", [](Cocoa::NSApplication& self, const std::shared_ptr<NSWindow> & a0, const std::shared_ptr<NSWindow> & a1, struct objc_object * a2, const struct objc_selector * a3, void * a4) { (void)self.BeginSheet(a0, a1, a2, a3, a4); });
    // Takes a plain long, so the number need not be one that RequestUserAttention gave out; the
    // row does not link the two calls.
    c.method("CancelUserAttentionRequest", [](Cocoa::NSApplication& self, long a0) { (void)self.CancelUserAttentionRequest(a0); });
    c.method("ChangeWindowsItem", [](Cocoa::NSApplication& self, const std::shared_ptr<NSWindow> & a0, const std::string & a1, bool a2) { (void)self.ChangeWindowsItem(a0, a1, a2); });
    c.method("CompleteStateRestoration", [](Cocoa::NSApplication& self) { (void)self.CompleteStateRestoration(); });
    c.method("Context", [](const Cocoa::NSApplication& self) { (void)self.Context(); });
    c.method("CurrentEvent", [](const Cocoa::NSApplication& self) { (void)self.CurrentEvent(); });
    c.method("CurrentSystemPresentationOptions", [](const Cocoa::NSApplication& self) { (void)self.CurrentSystemPresentationOptions(); });
    c.method("Deactivate", [](Cocoa::NSApplication& self) { (void)self.Deactivate(); });
    c.method("DisableRelaunchOnLogin", [](Cocoa::NSApplication& self) { (void)self.DisableRelaunchOnLogin(); });
    // The mask is an unsigned long and comes before the event, which may be an empty pointer.
    c.method("DiscardEventsBeforeEvents", [](Cocoa::NSApplication& self, unsigned long a0, const std::shared_ptr<NSEvent> & a1) { (void)self.DiscardEventsBeforeEvents(a0, a1); });
    c.method("DockTile", [](const Cocoa::NSApplication& self) { (void)self.DockTile(); });
    c.method("EnableRelaunchOnLogin", [](Cocoa::NSApplication& self) { (void)self.EnableRelaunchOnLogin(); });
    // The overloads differ in the number of arguments, and neither row begins a sheet first, so
    // the call can meet a window that has none.
    c.method("EndSheet", [](Cocoa::NSApplication& self, const std::shared_ptr<NSWindow> & a0) { (void)self.EndSheet(a0); });
    c.method("EndSheet", [](Cocoa::NSApplication& self, const std::shared_ptr<NSWindow> & a0, long a1) { (void)self.EndSheet(a0, a1); });
    c.method("ExtendStateRestoration", [](Cocoa::NSApplication& self) { (void)self.ExtendStateRestoration(); });
    // Hiding has its counterparts further down in Unhide and UnhideAllApplications. The rows do
    // not undo one another, so the state left by one can be what the next one meets.
    c.method("Hide", [](Cocoa::NSApplication& self) { (void)self.Hide(); });
    c.method("HideOtherApplications", [](Cocoa::NSApplication& self) { (void)self.HideOtherApplications(); });
    c.method("IsActive", [](const Cocoa::NSApplication& self) { (void)self.IsActive(); });
    c.method("IsFullKeyboardAccessEnabled", [](const Cocoa::NSApplication& self) { (void)self.IsFullKeyboardAccessEnabled(); });
    c.method("IsHidden", [](const Cocoa::NSApplication& self) { (void)self.IsHidden(); });
    c.method("IsRunning", [](const Cocoa::NSApplication& self) { (void)self.IsRunning(); });
    c.method("KeyWindow", [](const Cocoa::NSApplication& self) { (void)self.KeyWindow(); });
    c.method("MainWindow", [](const Cocoa::NSApplication& self) { (void)self.MainWindow(); });
    c.method("MiniaturizeAll", [](Cocoa::NSApplication& self) { (void)self.MiniaturizeAll(); });
    c.method("ModalWindow", [](const Cocoa::NSApplication& self) { (void)self.ModalWindow(); });
    // In AppKit the date bounds how long the wait for an event may last, so the date passed in
    // decides how long this row can take.
    c.method("NextEvent", [](Cocoa::NSApplication& self, unsigned long a0, const std::shared_ptr<NSDate> & a1, const std::shared_ptr<NSString> & a2, bool a3) { (void)self.NextEvent(a0, a1, a2, a3); });
    c.method("OrderedDocuments", [](const Cocoa::NSApplication& self) { (void)self.OrderedDocuments(); });
    c.method("OrderedWindows", [](const Cocoa::NSApplication& self) { (void)self.OrderedWindows(); });
    c.method("OrderFrontCharacterPalette", [](Cocoa::NSApplication& self) { (void)self.OrderFrontCharacterPalette(); });
    c.method("OrderFrontColorPanel", [](Cocoa::NSApplication& self) { (void)self.OrderFrontColorPanel(); });
    // Two overloads, one without options and one with a dictionary, which may be an empty pointer.
    c.method("OrderFrontStandardAboutPanel", [](Cocoa::NSApplication& self) { (void)self.OrderFrontStandardAboutPanel(); });
    c.method("OrderFrontStandardAboutPanel", [](Cocoa::NSApplication& self, const std::shared_ptr<NSDictionary> & a0) { (void)self.OrderFrontStandardAboutPanel(a0); });
    // A posted event goes into the queue of the shared application, so it can still be there when
    // a later row reads or sends events.
    c.method("PostEvent", [](Cocoa::NSApplication& self, const std::shared_ptr<NSEvent> & a0, bool a1) { (void)self.PostEvent(a0, a1); });
    c.method("PreventWindowOrdering", [](Cocoa::NSApplication& self) { (void)self.PreventWindowOrdering(); });
    // This enum and the one for RequestUserAttention are nested in the application class, so their
    // full names are written out even with the using directive in force.
    c.method("RegisterForRemoteNotification", [](Cocoa::NSApplication& self, Cocoa::NSApplication::NSRemoteNotificationType a0) { (void)self.RegisterForRemoteNotification(a0); });
    c.method("RegisterServices", [](Cocoa::NSApplication& self) { (void)self.RegisterServices(); });
    c.method("RemoveWindowsItem", [](Cocoa::NSApplication& self, const std::shared_ptr<NSWindow> & a0) { (void)self.RemoveWindowsItem(a0); });
    c.method("ReplyToApplicationShouldTerminate", [](Cocoa::NSApplication& self, bool a0) { (void)self.ReplyToApplicationShouldTerminate(a0); });
    c.method("RequestUserAttention", [](Cocoa::NSApplication& self, Cocoa::NSApplication::NSRequestUserAttentionType a0) { (void)self.RequestUserAttention(a0); });
    // In AppKit a modal run returns once the session is stopped, and this row has nothing in it
    // that stops one.
    c.method("RunModalForWindow", [](Cocoa::NSApplication& self, const std::shared_ptr<NSWindow> & a0) { (void)self.RunModalForWindow(a0); });
    c.method("RunPageLayout", [](Cocoa::NSApplication& self) { (void)self.RunPageLayout(); });
    c.method("SendEvent", [](Cocoa::NSApplication& self, const std::shared_ptr<NSEvent> & a0) { (void)self.SendEvent(a0); });
    c.method("SetWindowsNeedUpdate", [](Cocoa::NSApplication& self, bool a0) { (void)self.SetWindowsNeedUpdate(a0); });
    c.method("ShowHelp", [](Cocoa::NSApplication& self) { (void)self.ShowHelp(); });
    // StopModal comes with and without a result code. Both rows run outside a modal session unless
    // the runner has set one up.
    c.method("StopModal", [](Cocoa::NSApplication& self) { (void)self.StopModal(); });
    c.method("StopModal", [](Cocoa::NSApplication& self, long a0) { (void)self.StopModal(a0); });
    // In AppKit a terminate ends the process if nothing holds it back. The row puts no guard
    // around the call, so that is left to whatever runs the table.
    c.method("Terminate", [](Cocoa::NSApplication& self) { (void)self.Terminate(); });
    c.method("Unhide", [](Cocoa::NSApplication& self) { (void)self.Unhide(); });
    c.method("UnhideAllApplications", [](Cocoa::NSApplication& self) { (void)self.UnhideAllApplications(); });
    c.method("UnhideWithoutActivation", [](Cocoa::NSApplication& self) { (void)self.UnhideWithoutActivation(); });
    c.method("UnregisterForRemoteNotifications", [](Cocoa::NSApplication& self) { (void)self.UnregisterForRemoteNotifications(); });
    c.method("UpdateWindows", [](Cocoa::NSApplication& self) { (void)self.UpdateWindows(); });
    c.method("UpdateWindowsItem", [](Cocoa::NSApplication& self, const std::shared_ptr<NSWindow> & a0) { (void)self.UpdateWindowsItem(a0); });
    c.method("UserInterfaceLayoutDirection", [](const Cocoa::NSApplication& self) { (void)self.UserInterfaceLayoutDirection(); });
    // Both type names are strings and either may be empty; the row drops the native object that
    // comes back without retaining or releasing it.
    c.method("ValidRequestorForType", [](const Cocoa::NSApplication& self, const std::string & a0, const std::string & a1) { (void)self.ValidRequestorForType(a0, a1); });
    // Any long can be passed, negative ones included, since the row does not limit it to windows
    // that exist.
    c.method("Window", [](const Cocoa::NSApplication& self, long a0) { (void)self.Window(a0); });
    c.method("Windows", [](const Cocoa::NSApplication& self) { (void)self.Windows(); });
    c.method("ActivationPolicy", [](const Cocoa::NSApplication& self) { (void)self.ActivationPolicy(); });
    // Declared with a long and not an enum, so values outside the known policies compile and reach
    // the setter.
    c.method("ActivationPolicy", [](Cocoa::NSApplication& self, long a0) { (void)self.ActivationPolicy(a0); });
    // From here on the rows come in reading and writing pairs. The menu and image setters take
    // shared pointers, so an empty one is a possible input for each.
    c.method("HelpMenu", [](const Cocoa::NSApplication& self) { (void)self.HelpMenu(); });
    c.method("HelpMenu", [](Cocoa::NSApplication& self, const std::shared_ptr<NSMenu> & a0) { (void)self.HelpMenu(a0); });
    c.method("IconImage", [](const Cocoa::NSApplication& self) { (void)self.IconImage(); });
    c.method("IconImage", [](Cocoa::NSApplication& self, const std::shared_ptr<NSImage> & a0) { (void)self.IconImage(a0); });
    c.method("MainMenu", [](const Cocoa::NSApplication& self) { (void)self.MainMenu(); });
    c.method("MainMenu", [](Cocoa::NSApplication& self, const std::shared_ptr<NSMenu> & a0) { (void)self.MainMenu(a0); });
    c.method("PresentationOptions", [](const Cocoa::NSApplication& self) { (void)self.PresentationOptions(); });
    // An unsigned int, narrower than the unsigned long of the event masks above, so the two kinds
    // of flags need different argument types.
    c.method("PresentationOptions", [](Cocoa::NSApplication& self, unsigned int a0) { (void)self.PresentationOptions(a0); });
    c.method("ServicesMenu", [](const Cocoa::NSApplication& self) { (void)self.ServicesMenu(); });
    c.method("ServicesMenu", [](Cocoa::NSApplication& self, const std::shared_ptr<NSMenu> & a0) { (void)self.ServicesMenu(a0); });
    c.method("ServicesProvider", [](const Cocoa::NSApplication& self) { (void)self.ServicesProvider(); });
    // The provider is a native object and not a wrapper, so no C++ object carries its ownership
    // through this call.
    c.method("ServicesProvider", [](Cocoa::NSApplication& self, struct objc_object * a0) { (void)self.ServicesProvider(a0); });
    c.method("WindowsMenu", [](const Cocoa::NSApplication& self) { (void)self.WindowsMenu(); });
    c.method("WindowsMenu", [](Cocoa::NSApplication& self, const std::shared_ptr<NSMenu> & a0) { (void)self.WindowsMenu(a0); });
  }
  {
    // Apart from the constructor and two static rows, the rows here read from an event and change
    // nothing on it, which is why each of them takes a const self.
    auto& c = table.of<Cocoa::NSEvent>("NSEvent", {"NSObject"});
    // The leading colons name the global Objective-C type, whatever the namespace opened above
    // declares. The bool goes with the native pointer, as in the two-argument constructors of the
    // other wrappers.
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSEvent made{a0, a1}; });
    // Static: these two rows need no event, unlike the location rows below, which read from self.
    c.function("MouseLocation", []() { (void)Cocoa::NSEvent::MouseLocation(); });
    c.function("DoubleClickInterval", []() { (void)Cocoa::NSEvent::DoubleClickInterval(); });
    c.method("Type", [](const Cocoa::NSEvent& self) { (void)self.Type(); });
    c.method("ModifierFlags", [](const Cocoa::NSEvent& self) { (void)self.ModifierFlags(); });
    c.method("KeyCode", [](const Cocoa::NSEvent& self) { (void)self.KeyCode(); });
    c.method("IsARepeat", [](const Cocoa::NSEvent& self) { (void)self.IsARepeat(); });
    c.method("Characters", [](const Cocoa::NSEvent& self) { (void)self.Characters(); });
    c.method("CharactersIgnoringModifiers", [](const Cocoa::NSEvent& self) { (void)self.CharactersIgnoringModifiers(); });
    c.method("CharactersHex", [](const Cocoa::NSEvent& self) { (void)self.CharactersHex(); });
    c.method("Window", [](const Cocoa::NSEvent& self) { (void)self.Window(); });
    c.method("WindowNumber", [](const Cocoa::NSEvent& self) { (void)self.WindowNumber(); });
    c.method("LocationInWindow", [](const Cocoa::NSEvent& self) { (void)self.LocationInWindow(); });
    // The two overloads share neither parameter type. This one takes a control wrapper and a flag,
    // the next a native object and a pointer to a RectControl, so typed arguments settle the
    // choice.
    c.method("LocationLocalToNSView", [](const Cocoa::NSEvent& self, const std::shared_ptr<NSControl> & a0, bool a1) { (void)self.LocationLocalToNSView(a0, a1); });
    // Both pointers are raw and may be null. The row passes them on without taking hold of either.
    c.method("LocationLocalToNSView", [](const Cocoa::NSEvent& self, struct objc_object * a0, const RectControl * a1) { (void)self.LocationLocalToNSView(a0, a1); });
  }
  {
    // Two ways to make a tile are registered: around a given native object, and without arguments.
    auto& c = table.of<Cocoa::NSDockTile>("NSDockTile", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSDockTile made{a0, a1}; });
    c.constructor("Constructor", []() { Cocoa::NSDockTile made{}; });
    c.method("Display", [](Cocoa::NSDockTile& self) { (void)self.Display(); });
    c.method("BadgeLabel", [](const Cocoa::NSDockTile& self) { (void)self.BadgeLabel(); });
    // The label is text and the value below is a long. They are separate pairs of overloads, and
    // neither row resets what the other wrote.
    c.method("BadgeLabel", [](Cocoa::NSDockTile& self, const std::string & a0) { (void)self.BadgeLabel(a0); });
    c.method("BadgeValue", [](const Cocoa::NSDockTile& self) { (void)self.BadgeValue(); });
    c.method("BadgeValue", [](Cocoa::NSDockTile& self, long a0) { (void)self.BadgeValue(a0); });
    c.method("ContentView", [](const Cocoa::NSDockTile& self) { (void)self.ContentView(); });
    // The view is a native pointer, so null can be passed; the lambda itself does not retain it.
    c.method("ContentView", [](Cocoa::NSDockTile& self, struct objc_object * a0) { (void)self.ContentView(a0); });
    c.method("Owner", [](const Cocoa::NSDockTile& self) { (void)self.Owner(); });
    c.method("ShowsApplicationBadge", [](const Cocoa::NSDockTile& self) { (void)self.ShowsApplicationBadge(); });
    c.method("ShowsApplicationBadge", [](Cocoa::NSDockTile& self, bool a0) { (void)self.ShowsApplicationBadge(a0); });
    c.method("Size", [](const Cocoa::NSDockTile& self) { (void)self.Size(); });
  }
  {
    // A constructor row is the whole entry. The other members of a cell are not registered in this
    // block.
    auto& c = table.of<Cocoa::NSCell>("NSCell", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSCell made{a0, a1}; });
  }
  {
    // Called for its effect on the table alone: the result is not bound and no rows follow, so the
    // class is entered with nothing but its name and "NSCell".
    table.of<Cocoa::NSActionCell>("NSActionCell", {"NSCell"});
  }
  {
    // Continues the chain: "NSActionCell" is named here, and that entry names "NSCell" in turn.
    // The spelling has to match the names used above, since these are plain strings that the
    // compiler cannot check.
    table.of<Cocoa::NSButtonCell>("NSButtonCell", {"NSActionCell"});
  }
  {
    // As for the cell, only construction around a native object is registered, with a pointer that
    // may be null.
    auto& c = table.of<Cocoa::NSDocument>("NSDocument", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSDocument made{a0, a1}; });
  }
  {
    // Names "NSResponder", as the application's entry does. No block in this function enters a
    // class of that name.
    table.of<Cocoa::NSDrawer>("NSDrawer", {"NSResponder"});
  }
}
