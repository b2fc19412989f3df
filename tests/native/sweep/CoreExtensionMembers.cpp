// Written by tests/native/sweep/generate-members addCoreExtensionMembers Cocoa: every public member of the classes.
#include "tests/native/sweep/Sweep.h"

// Deprecated members are swept too.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

#include "native/core/ApplicationExtensions.h"
#include "native/core/ControlExtension.h"
#include "native/core/Frameworks.h"
#include "native/core/MacOSFolderItemExtension.h"
#include "native/core/NotificationObserver.h"
#include "native/core/PushButtonExtension.h"
#include "native/core/SegmentedControlExtension.h"
#include "native/core/SystemIcons.h"
#include "native/core/TextAreaExtension.h"
#include "native/core/WindowExtensions.h"
#include "native/core/WindowManager.h"
#include "platform/framework/gui/Application.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/framework/gui/Picture.h"
#include "platform/framework/gui/PushButton.h"
#include "platform/framework/gui/SegmentedControl.h"
#include "platform/framework/gui/TextArea.h"
#include "platform/framework/gui/Window.h"
#include "native/graphics/NSImage.h"

// Adds rows for the control, window, framework and notification helpers to the sweep table it is
// given. Each block asks the table for a class entry and then registers one lambda per overload,
// under the member's name. A lambda's parameter types state what the table has to supply, and its
// body passes those values straight to the real call without checking them. Nothing in the sweep
// runs here; the lambdas are only stored for the table to use.
void addCoreExtensionMembers(sweep::Table& table) {
  using namespace Cocoa;
  {
    // The entry is bound by reference, so the rows land in the table's own object; a plain auto
    // would fill a local copy that is lost at the closing brace. The braces around each block let
    // the next one reuse the name c.
    auto& c = table.of<void>("ApplicationExtensions", {});
    // The (void) cast discards the result, since the row is about making the call and not about
    // the value. It also keeps the compiler quiet if the function is marked nodiscard.
    c.function("ApplicationBundle", [](const std::shared_ptr<Application> & a0) { (void)ApplicationExtensions::ApplicationBundle(a0); });
  }
  {
    auto& c = table.of<void>("ControlExtension", {});
    c.function("Bounds", [](const std::shared_ptr<Control> & a0) { (void)ControlExtension::Bounds(a0); });
  }
  {
    // These are free functions in the Cocoa namespace, so "Frameworks" serves as a label for the
    // group and not as the qualifier of the calls.
    auto& c = table.of<void>("Frameworks", {});
    // With an empty parameter list there is no input to vary, unlike the string rows that follow.
    c.function("LoadedFrameworks", []() { (void)Cocoa::LoadedFrameworks(); });
    c.function("LoadFramework", [](const std::string & a0, bool a1) { (void)Cocoa::LoadFramework(a0, a1); });
    c.function("RequireFramework", [](const std::string & a0) { Cocoa::RequireFramework(a0); });
    c.function("StringConstant", [](const std::string & a0) { (void)Cocoa::StringConstant(a0); });
  }
  {
    auto& c = table.of<void>("MacOSFolderItemExtension", {});
    c.function("Extension", [](const std::shared_ptr<FolderItem> & a0) { (void)MacOSFolderItemExtension::Extension(a0); });
    c.function("NameNoExtension", [](const std::shared_ptr<FolderItem> & a0) { (void)MacOSFolderItemExtension::NameNoExtension(a0); });
    c.function("Icon", [](const std::shared_ptr<FolderItem> & a0, int a1) { (void)MacOSFolderItemExtension::Icon(a0, a1); });
    c.function("RevealInFinder", [](const std::shared_ptr<FolderItem> & a0) { MacOSFolderItemExtension::RevealInFinder(a0); });
  }
  {
    // This entry is given a real type instead of void because Register and Unregister need an
    // object to act on. The lambdas passed to method() take that object as self, while those
    // passed to function() do without one.
    auto& c = table.of<Cocoa::NotificationObserver>("NotificationObserver", {"enable_shared_from_this<NotificationObserver>"});
    c.function("Create", []() { (void)Cocoa::NotificationObserver::Create(); });
    // Create is registered three times under one name, and the parameter list picks the overload:
    // no arguments, an object pointer, or a string and an object pointer. The pointer type is the
    // struct behind Objective-C's id, which lets plain C++ pass a raw object reference.
    c.function("Create", [](struct objc_object * a0) { (void)Cocoa::NotificationObserver::Create(a0); });
    c.function("Create", [](const std::string & a0, struct objc_object * a1) { (void)Cocoa::NotificationObserver::Create(a0, a1); });
    c.method("Register", [](Cocoa::NotificationObserver& self, const std::string & a0, struct objc_object * a1) { (void)self.Register(a0, a1); });
    c.method("Unregister", [](Cocoa::NotificationObserver& self) { (void)self.Unregister(); });
  }
  {
    // Under the using directive the unqualified name finds the same class as the qualified one in
    // the block above. A change to a signature therefore has to be made in both blocks.
    auto& c = table.of<NotificationObserver>("NotificationObserver", {"enable_shared_from_this<NotificationObserver>"});
    c.function("Create", []() { (void)NotificationObserver::Create(); });
    c.function("Create", [](struct objc_object * a0) { (void)NotificationObserver::Create(a0); });
    c.function("Create", [](const std::string & a0, struct objc_object * a1) { (void)NotificationObserver::Create(a0, a1); });
    c.method("Register", [](NotificationObserver& self, const std::string & a0, struct objc_object * a1) { (void)self.Register(a0, a1); });
    c.method("Unregister", [](NotificationObserver& self) { (void)self.Unregister(); });
  }
  {
    auto& c = table.of<void>("PushButtonExtension", {});
    c.function("BezelStyle", [](const std::shared_ptr<PushButton> & a0, ControlExtension::NSBezelStyle a1) { PushButtonExtension::BezelStyle(a0, a1); });
    // The two Image rows differ in argument count: the button alone selects the overload whose
    // result is discarded, and adding an NSImage selects the one that receives an image.
    c.function("Image", [](const std::shared_ptr<PushButton> & a0) { (void)PushButtonExtension::Image(a0); });
    c.function("Image", [](const std::shared_ptr<PushButton> & a0, const std::shared_ptr<Cocoa::NSImage> & a1) { PushButtonExtension::Image(a0, a1); });
  }
  {
    auto& c = table.of<void>("SegmentedControlExtension", {});
    // The segment index is a signed long, so negative positions can be passed as well as ones past
    // the end. For EnabledForSegment, a control and an index select the two-argument overload, and
    // a trailing bool selects the three-argument one.
    c.function("EnabledForSegment", [](const std::shared_ptr<SegmentedControl> & a0, long a1) { (void)SegmentedControlExtension::EnabledForSegment(a0, a1); });
    c.function("EnabledForSegment", [](const std::shared_ptr<SegmentedControl> & a0, long a1, bool a2) { SegmentedControlExtension::EnabledForSegment(a0, a1, a2); });
    c.function("ImageForSegment", [](const std::shared_ptr<SegmentedControl> & a0, long a1) { (void)SegmentedControlExtension::ImageForSegment(a0, a1); });
    c.function("ImageForSegment", [](const std::shared_ptr<SegmentedControl> & a0, long a1, const std::shared_ptr<Cocoa::NSImage> & a2) { SegmentedControlExtension::ImageForSegment(a0, a1, a2); });
    c.function("LabelForSegment", [](const std::shared_ptr<SegmentedControl> & a0, long a1, const std::string & a2) { SegmentedControlExtension::LabelForSegment(a0, a1, a2); });
  }
  {
    auto& c = table.of<void>("SystemIcons", {});
    c.function("GetPictureFromName", [](const std::string & a0, double a1, double a2) { (void)SystemIcons::GetPictureFromName(a0, a1, a2); });
    c.function("FollowLinkFreestandingTemplate", [](double a0, double a1) { (void)SystemIcons::FollowLinkFreestandingTemplate(a0, a1); });
    // The colour is taken by value, while the picture arrives as a shared pointer and so may be
    // empty.
    c.function("IconTemplateSetColor", [](const std::shared_ptr<Picture> & a0, Color a1) { (void)SystemIcons::IconTemplateSetColor(a0, a1); });
  }
  {
    auto& c = table.of<void>("TextAreaExtension", {});
    c.function("DrawsBackground", [](const std::shared_ptr<TextArea> & a0, bool a1) { TextAreaExtension::DrawsBackground(a0, a1); });
    c.function("TextViewRef", [](const std::shared_ptr<TextArea> & a0) { (void)TextAreaExtension::TextViewRef(a0); });
  }
  {
    auto& c = table.of<void>("WindowExtensions", {});
    c.function("BorderBottomThickness", [](const std::shared_ptr<Window> & a0, long a1) { WindowExtensions::BorderBottomThickness(a0, a1); });
    c.function("NSWindowObject", [](const std::shared_ptr<Window> & a0) { (void)WindowExtensions::NSWindowObject(a0); });
    c.function("ScalingFactor", [](const std::shared_ptr<Window> & a0) { (void)WindowExtensions::ScalingFactor(a0); });
    c.function("SetFrameAutosaveName", [](const std::shared_ptr<Window> & a0, const std::string & a1) { (void)WindowExtensions::SetFrameAutosaveName(a0, a1); });
    // The window is followed by three separate ints, so the compiler would accept them in any
    // order; a0 to a3 must be forwarded in the order they are declared.
    c.function("SmoothResize", [](const std::shared_ptr<Window> & a0, int a1, int a2, int a3) { WindowExtensions::SmoothResize(a0, a1, a2, a3); });
    c.function("TitleVisible", [](const std::shared_ptr<Window> & a0, bool a1) { WindowExtensions::TitleVisible(a0, a1); });
    c.function("WindowRef", [](const std::shared_ptr<Window> & a0) { (void)WindowExtensions::WindowRef(a0); });
  }
  {
    // The last block follows the same pattern with a single static call. A further class needs its
    // own braces and its own table entry.
    auto& c = table.of<void>("WindowManager", {});
    c.function("FullScreenAllowed", [](const std::shared_ptr<Window> & a0) { (void)WindowManager::FullScreenAllowed(a0); });
  }
}
