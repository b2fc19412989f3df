// Every public member of the wrappers of the application object, input events, the dock tile, the
// hosted control and the cell, document and drawer classes, with each kind of bad input.
#include "tests/native/sweep/Sweep.h"
#include "tests/native/sweep/WindowInputs.h"

#include "platform/framework/gui/Picture.h"

#include <gtest/gtest.h>

// Gathers calls to the wrappers' members in one table and runs them as a single test. The add
// functions fill the table passed to them, two painting rows are written by hand, and each class
// then gets the list of member names expected for it. Rows and lists meet only in that table, so
// both have to be in place before the closing runAndRecord call. When one of these classes gains
// or loses a public member, its list here has to change along with its rows.
void addRootMembers(sweep::Table& table);
// These declarations stay outside the unnamed namespace. Inside it they would name new functions
// with internal linkage, and the calls in the test would find no definition.
void addResponderMembers(sweep::Table& table);
void addApplicationMembers(sweep::Table& table);

namespace {

TEST(Sweep, ApplicationEventsAndControls) {
  sweep::Table table;
  addRootMembers(table);
  addResponderMembers(table);
  addApplicationMembers(table);
  sweep::useChildrenOnTheDisplay(table);
  // A graphics context belongs to its picture and is not copied into the sweep's arguments: the
  // row paints into a picture's own.
  const auto paint = [](const std::shared_ptr<Cocoa::NSControl>& control) {
    // The picture is a local, so it outlives the Event_Paint call that draws into it and is gone
    // when the lambda returns. A control must not hold on to the context past that point.
    Picture picture(16, 16);
    control->Event_Paint(picture.Graphics());
  };
  // Both rows capture paint by copy and make their control inside the lambda, so the control comes
  // into being when the row is called, not when it is added. The member name matches the
  // Event_Paint entry in the NSControl list below.
  table.add("NSControl", "Event_Paint", true,
            {{"on an ordinary object", [paint] { paint(sweep::sample<Cocoa::NSControl>()); }},
             {"on a wrapper of nil", [paint] { paint(sweep::nilWrapper<Cocoa::NSControl>()); }}});
  // The names stand in byte order, capitals before small letters, which is why autoresizesSubviews
  // and id follow View.
  table.expect("NSControl", {"Alignment", "AllowsExpansionToolTips", "AttributedStringValue", "Bounds", "CalcSize", "Cell", "Constructor", "Description", "DoubleValue", "DrawCell", "DrawCellInside", "Event_Close", "Event_KeyDown", "Event_KeyUp", "Event_Open", "Event_Paint", "FindByID", "FloatValue", "Font", "Formatter", "Frame", "IntegerValue", "InvalidateFont", "IsFlipped", "NeedsDisplay", "ObjectValue", "Operator_Compare", "Operator_Convert", "Release", "Retain", "SelectCell", "SizeToFit", "StringValue", "UpdateCell", "UpdateCellInside", "View", "autoresizesSubviews", "id"});
  // Unlike the cell lists below, this one has neither Constructor nor Description.
  table.expect("NSApplication", {"AbortModal", "Activate", "ActivateContextHelpMode", "ActivationPolicy", "AddWindowsItem", "App", "ArrangeInFront", "Autorelease", "BeginSheet", "CancelUserAttentionRequest", "ChangeWindowsItem", "ClassObjectID", "CompleteStateRestoration", "Context", "Copy_", "CurrentEvent", "CurrentSystemPresentationOptions", "Deactivate", "DisableRelaunchOnLogin", "DiscardEventsBeforeEvents", "DockTile", "EnableRelaunchOnLogin", "EndSheet", "ExtendStateRestoration", "HelpMenu", "Hide", "HideOtherApplications", "IconImage", "IsActive", "IsFullKeyboardAccessEnabled", "IsHidden", "IsRunning", "KeyWindow", "MainMenu", "MainWindow", "MiniaturizeAll", "ModalWindow", "MutableCopy", "NSEventTrackingRunLoopMode", "NSModalPanelRunLoopMode", "NextEvent", "Operator_Compare", "Operator_Convert", "OrderFrontCharacterPalette", "OrderFrontColorPanel", "OrderFrontStandardAboutPanel", "OrderedDocuments", "OrderedWindows", "PerformSelectorOnMainThread", "PostEvent", "PresentationOptions", "PreventWindowOrdering", "RegisterForRemoteNotification", "RegisterServices", "Release", "RemoveWindowsItem", "ReplyToApplicationShouldTerminate", "RequestUserAttention", "RespondsToSelector", "Retain", "RunModalForWindow", "RunPageLayout", "SendEvent", "ServicesMenu", "ServicesProvider", "SetWindowsNeedUpdate", "ShowHelp", "StopModal", "Superclass", "Terminate", "Unhide", "UnhideAllApplications", "UnhideWithoutActivation", "UnregisterForRemoteNotifications", "UpdateWindows", "UpdateWindowsItem", "UserInterfaceLayoutDirection", "ValidRequestorForType", "VariantValue", "Window", "Windows", "WindowsMenu"});
  table.expect("NSEvent", {"Characters", "CharactersHex", "CharactersIgnoringModifiers", "Constructor", "DoubleClickInterval", "IsARepeat", "KeyCode", "LocationInWindow", "LocationLocalToNSView", "ModifierFlags", "MouseLocation", "Operator_Convert", "Type", "VariantValue", "Window", "WindowNumber"});
  table.expect("NSDockTile", {"BadgeLabel", "BadgeValue", "Constructor", "ContentView", "Display", "Operator_Convert", "Owner", "ShowsApplicationBadge", "Size", "VariantValue"});
  table.expect("NSCell", {"Autorelease", "ClassObjectID", "Constructor", "Copy_", "Description", "MutableCopy", "Operator_Compare", "Operator_Convert", "PerformSelectorOnMainThread", "Release", "RespondsToSelector", "Retain", "Superclass", "VariantValue"});
  // This is the NSCell list without Constructor. NSButtonCell and NSDrawer repeat the same
  // thirteen names, while NSDocument has the fourteen of NSCell.
  table.expect("NSActionCell", {"Autorelease", "ClassObjectID", "Copy_", "Description", "MutableCopy", "Operator_Compare", "Operator_Convert", "PerformSelectorOnMainThread", "Release", "RespondsToSelector", "Retain", "Superclass", "VariantValue"});
  table.expect("NSButtonCell", {"Autorelease", "ClassObjectID", "Copy_", "Description", "MutableCopy", "Operator_Compare", "Operator_Convert", "PerformSelectorOnMainThread", "Release", "RespondsToSelector", "Retain", "Superclass", "VariantValue"});
  table.expect("NSDocument", {"Autorelease", "ClassObjectID", "Constructor", "Copy_", "Description", "MutableCopy", "Operator_Compare", "Operator_Convert", "PerformSelectorOnMainThread", "Release", "RespondsToSelector", "Retain", "Superclass", "VariantValue"});
  table.expect("NSDrawer", {"Autorelease", "ClassObjectID", "Copy_", "Description", "MutableCopy", "Operator_Compare", "Operator_Convert", "PerformSelectorOnMainThread", "Release", "RespondsToSelector", "Retain", "Superclass", "VariantValue"});
  sweep::runAndRecord(table);
}

}  // namespace
