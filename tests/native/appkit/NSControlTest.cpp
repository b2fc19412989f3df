/*
 * Tests NSControl in its two roles: a canvas in a framework window that creates a native control
 * when it opens, and a plain wrapper around a native control handed to it. HostWindow sets up the
 * first role with a search field and a text field whose handlers count their calls. A native
 * action travels from the control to its target object, which raises Action on the one wrapper it
 * belongs to; FindByID leads from native control to wrapper while the canvas is open. The second
 * role is checked through accessors that read back what was set, and through retain counts that
 * show who owns what.
 */
#include "native/appkit/NSControl.h"

#include "native/text/NSAttributedString.h"
#include "native/appkit/NSCell.h"
#include "native/appkit/NSEvent.h"
#include "native/text/NSFont.h"
#include "native/appkit/NSView.h"
#include "native/appkit/NSWindow.h"
#include "native/foundation/NSFormatter.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/gui/Picture.h"
#include "platform/framework/gui/Window.h"
#include "platform/objc/NativeException.h"
#include "platform/objc/Strings.h"
#include "tests/native/core/Retains.h"
#include "tests/platform/framework/GuiTesting.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace {

using Cocoa::NSControl;
using Cocoa::NSRect;

// A hosted control whose native class comes from its type name.
class TextFieldControl : public NSControl {
 public:
  // One of two ways to choose the native class; the search field of HostWindow uses the
  // NSClassName callback instead.
  std::string typeName() const override { return "NSTextField"; }
};

::id superviewOf(::id view) { return objc::send<::id, "superview">(view); }
unsigned long maskOf(::id view) { return objc::send<unsigned long, "autoresizingMask">(view); }
NSRect frameOf(::id view) { return objc::send<NSRect, "frame">(view); }
bool isKind(::id object, const char* className) {
  // Subclasses count too, so a text field would also pass as an NSControl.
  return objc::send<BOOL, "isKindOfClass:">(object, objc::lookUpClass(className)) != 0;
}
// What a click or a keystroke makes the native control do.
void sendNativeAction(::id control) {
  // Action and target are read from the control at the moment of the call, so after Close has
  // cleared them the action has nowhere to go.
  objc::send<BOOL, "sendAction:to:">(control, objc::send<SEL, "action">(control), objc::send<::id, "target">(control));
}

// A framework window whose canvases host a search field and a text field.
struct HostWindow {
  std::shared_ptr<Window> window = std::make_shared<Window>();
  std::shared_ptr<NSControl> search = std::make_shared<NSControl>();
  std::shared_ptr<TextFieldControl> text = std::make_shared<TextFieldControl>();
  // Opens and closes are counted for the search field alone; actions are counted for each field.
  int searchActions = 0, textActions = 0, opens = 0, closes = 0;

  HostWindow() {
    window->Title("Hosted controls");
    window->Left(60);
    window->Top(60);
    window->Width(320);
    window->Height(120);
    // The callbacks are in place before Show, because opening the canvas asks for the class name
    // and raises Open.
    search->NSClassName = [] { return std::string("NSSearchField"); };
    // The handlers capture `this`, so a HostWindow has to stay where it was built and must not be
    // copied or moved.
    search->Action = [this] { ++searchActions; };
    search->Open = [this] { ++opens; };
    search->Close = [this] { ++closes; };
    text->Action = [this] { ++textActions; };
    search->SetBounds(10, 10, 200, 24);
    text->SetBounds(10, 50, 200, 24);
    window->AddControl(search);
    window->AddControl(text);
    window->Show();
    gui_testing::pump();
  }
  ~HostWindow() {
    // Some tests close the window themselves; closing again would raise the Close handlers another
    // time.
    if (window->IsOpen()) window->Close();
  }
};

TEST(NSControlTest, EachCanvasHostsItsNativeControlAndItFollowsTheCanvasSize) {
  HostWindow w;
  struct Case {
    std::shared_ptr<NSControl> control;
    const char* nativeClass;
  };
  // The two cases cover both ways of naming the native class: the callback and the overridden type
  // name.
  for (const Case& c : {Case{w.search, "NSSearchField"}, Case{w.text, "NSTextField"}}) {
    SCOPED_TRACE(c.nativeClass);
    ::id native = c.control->id();
    ASSERT_NE(native, nullptr);
    EXPECT_TRUE(isKind(native, c.nativeClass));
    // Handle is the canvas's own view and id() the native control inside it, so the two differ and
    // the first holds the second.
    EXPECT_EQ(superviewOf(native), c.control->Handle());
    EXPECT_EQ(maskOf(native), 18u);
    EXPECT_EQ(NSControl::FindByID(native), c.control);
    EXPECT_DOUBLE_EQ(frameOf(native).size.width, 200);
    // Only the canvas is resized; the native frame read next has to follow, from 200 to 260 wide
    // and from 24 to 30 high.
    c.control->Width(260);
    c.control->Height(30);
    EXPECT_DOUBLE_EQ(frameOf(native).size.width, 260);
    EXPECT_DOUBLE_EQ(frameOf(native).size.height, 30);
    // The system font at its standard size, applied at Open.
    EXPECT_EQ(c.control->Font()->Operator_Compare(
                  std::make_shared<Cocoa::NSFont>(objc::send<::id, "systemFontOfSize:">(objc::cls<"NSFont">(), 0.0),
                                                  false)
                      .get()),
              0);
  }
  // One window shown once means one Open for the search field.
  EXPECT_EQ(w.opens, 1);
  ::id target = objc::send<::id, "target">(w.search->id());
  EXPECT_TRUE(isKind(target, "NSControlTarget"));
  // Each control has a target of its own, which is how an action finds the right wrapper.
  EXPECT_NE(target, (objc::send<::id, "target">(w.text->id())));
  // The encoding the runtime holds for action: must describe a method without a result that takes
  // self, the selector and one object, the sender.
  EXPECT_EQ(objc::text(objc::send<::id, "stringWithUTF8String:">(
                objc::cls<"NSString">(),
                method_getTypeEncoding(class_getInstanceMethod(objc::lookUpClass("NSControlTarget"),
                                                               objc::selector("action:"))))),
            "v@:@");
}

TEST(NSControlTest, EachNativeActionRaisesActionOnceOnItsOwnWrapper) {
  HostWindow w;
  struct Step {
    std::shared_ptr<NSControl> control;
    int searchActions, textActions;
  };
  // The numbers are running totals, not steps: search gives 1 and 0, text then 1 and 1, search
  // again 2 and 1. An action that reached the wrong wrapper, or came twice, would break a row.
  for (const Step& step : {Step{w.search, 1, 0}, Step{w.text, 1, 1}, Step{w.search, 2, 1}}) {
    sendNativeAction(step.control->id());
    EXPECT_EQ(w.searchActions, step.searchActions);
    EXPECT_EQ(w.textActions, step.textActions);
  }
  // A failing handler reaches the unhandled-exception handler, not GNUstep's frames.
  int unhandled = 0;
  // The handler captures a local of this test, so the previous one has to be back before the test
  // ends.
  auto previous = objc::setUnhandledHandler([&](std::exception_ptr) { ++unhandled; });
  // Replaces the counting handler, so from here on the text field only throws.
  w.text->Action = [] { throw RuntimeException("handler failed", 1); };
  sendNativeAction(w.text->id());
  objc::setUnhandledHandler(previous);
  EXPECT_EQ(unhandled, 1);
}

// Types `keys` into the window's first responder, as the keyboard would.
void type(::id window, const std::string& keys) {
  // Each character becomes a key event of its own, sent straight to the window, so a field that
  // acts on keystrokes sees them one at a time.
  for (char key : keys)
    objc::catchNative(
        [&] { objc::send<void, "sendEvent:">(window, gui_testing::keyEvent(window, std::string(1, key))); });
}

TEST(NSControlTest, TypedTextReadsBackThroughStringValue) {
  HostWindow w;
  struct Case {
    std::shared_ptr<NSControl> control;
    const int* actions;
  };
  for (const Case& c : {Case{w.text, &w.textActions}, Case{w.search, &w.searchActions}}) {
    SCOPED_TRACE(c.control->typeName());
    // Keys go to the first responder, so without this the typed text would land in the other field
    // or nowhere.
    ASSERT_TRUE((objc::send<BOOL, "makeFirstResponder:">(w.window->Handle(), c.control->id())) != 0);
    // Taken before typing so that only the actions of these keystrokes count: the four letters of
    // "feed" bring the search field from its earlier total to 4 more.
    const int before = *c.actions;
    type(w.window->Handle(), "feed");
    // Waits for the text instead of reading it once, since the typed keys may need the event loop
    // to run before they show.
    EXPECT_TRUE(gui_testing::pumpUntil([&] { return c.control->StringValue() == "feed"; })) << c.control->StringValue();
    // The search field acts on every keystroke; the text field only on Return.
    EXPECT_EQ(*c.actions - before, c.control == w.search ? 4 : 0);
  }
  // Return ends the text field's editing with one action, of its own wrapper.
  const int searchActions = w.searchActions;
  // The loop above left the search field as first responder, so the text field takes the keys back
  // before Return is sent.
  objc::send<BOOL, "makeFirstResponder:">(w.window->Handle(), w.text->id());
  type(w.window->Handle(), "\r");
  // One in total for the whole test: neither the letters nor losing the focus to the search field
  // had raised an action.
  EXPECT_EQ(w.textActions, 1);
  EXPECT_EQ(w.searchActions, searchActions);
}

TEST(NSControlTest, EnabledFollowsTheCanvasAtItsNextPaint) {
  HostWindow w;
  // False comes first because a native control starts out enabled; true alone would pass even if
  // nothing were carried over.
  for (bool enabled : {false, true}) {
    w.text->Enabled(enabled);
    // The native state changes when the canvas paints, not in the setter, so the events are pumped
    // until it agrees.
    EXPECT_TRUE(gui_testing::pumpUntil([&] { return (objc::send<BOOL, "isEnabled">(w.text->id()) != 0) == enabled; }));
  }
}

TEST(NSControlTest, CloseLeavesTheMapsAndLateActionsGoNowhere) {
  HostWindow w;
  ::id native = w.search->id();
  ::id target = objc::send<::id, "target">(native);
  const unsigned long targetsBefore = native_test::retainCount(target);
  // The one owner is on the wrapper's side: a native control does not retain its target, so Close
  // has to clear the pointer before the target goes away.
  EXPECT_EQ(targetsBefore, 1u);
  w.window->Close();
  EXPECT_EQ(w.closes, 1);
  EXPECT_EQ(NSControl::FindByID(native), nullptr);
  // Closing the window closes both canvases, so the text field has left the map as well.
  EXPECT_EQ(NSControl::FindByID(w.text->id()), nullptr);
  // The native control stays, pointing at no target.
  EXPECT_EQ(w.search->id(), native);
  EXPECT_EQ((objc::send<::id, "target">(native)), nullptr);
  EXPECT_EQ((objc::send<SEL, "action">(native)), nullptr);
  // An action that arrives after Close must not reach the handler, whether sent directly or
  // through a click as in the next call.
  sendNativeAction(native);
  objc::send<void, "performClick:">(native, static_cast<::id>(nullptr));
  gui_testing::pump();
  EXPECT_EQ(w.searchActions, 0);
  // A second Close removes nothing.
  w.search->Event_Close();
  // The Close handler runs again, 2 in all, although the map had nothing left to give up.
  EXPECT_EQ(w.closes, 2);
  EXPECT_EQ(NSControl::FindByID(native), nullptr);

  // Reopened, the canvas hosts a new control in place of the earlier one.
  w.window->Show();
  gui_testing::pump();
  ASSERT_NE(w.search->id(), nullptr);
  // The entry for the new native control leads to the same wrapper as before Close.
  EXPECT_EQ(NSControl::FindByID(w.search->id()), w.search);
  ::id subviews = objc::send<::id, "subviews">(w.search->Handle());
  // One subview shows that the earlier control was taken out and not left beneath the new one.
  EXPECT_EQ((objc::send<unsigned long, "count">(subviews)), 1u);
  sendNativeAction(w.search->id());
  // The total is 1, from this action alone: those sent while the canvas was closed added nothing.
  EXPECT_EQ(w.searchActions, 1);
}

TEST(NSControlTest, ClassNamesAndCreateSubview) {
  // An unknown class: no control, no Open, no entry.
  auto unknown = std::make_shared<NSControl>();
  unknown->NSClassName = [] { return std::string("GRNoSuchControlClass"); };
  int opens = 0;
  unknown->Open = [&] { ++opens; };
  // A container view in place of the control: it is inserted, the control is not.
  auto contained = std::make_shared<TextFieldControl>();
  ::id container = nullptr;
  // The callback gets the frame meant for the control and answers the view to insert in its place.
  contained->CreateSubview = [&](NSRect frame) {
    container = objc::send<::id, "initWithFrame:">(objc::send<::id, "alloc">(objc::cls<"NSView">()), frame);
    // Balances the alloc; the canvas's view then keeps the container alive as its superview.
    objc::send<::id, "autorelease">(container);
    return container;
  };
  auto window = std::make_shared<Window>();
  unknown->SetBounds(0, 0, 100, 20);
  contained->SetBounds(0, 30, 100, 20);
  window->AddControl(unknown);
  window->AddControl(contained);
  window->Show();
  // Read right after Show without a pump: canvases are opened within Show itself.
  EXPECT_EQ(unknown->id(), nullptr);
  EXPECT_EQ(opens, 0);
  EXPECT_EQ(unknown->StringValue(), "");
  ASSERT_NE(container, nullptr);
  EXPECT_EQ(superviewOf(container), contained->Handle());
  EXPECT_EQ(maskOf(container), 18u);
  EXPECT_TRUE(isKind(contained->id(), "NSTextField"));
  // The control was created and given its mask, yet no view holds it, because the container took
  // its place in the canvas.
  EXPECT_EQ(superviewOf(contained->id()), nullptr);
  EXPECT_EQ(maskOf(contained->id()), 18u);
  window->Close();
}

TEST(NSControlTest, AccessorDefaultsWithoutANativeControl) {
  auto unopened = std::make_shared<NSControl>();
  // A const reference, so each getter below has to be callable on a control that cannot be
  // changed.
  const NSControl& c = *unopened;
  EXPECT_EQ(c.StringValue(), "");
  // Without a native control the integer reads -1, while the floating-point values below read 0.
  EXPECT_EQ(c.IntegerValue(), -1);
  EXPECT_EQ(c.Alignment(), NSControl::NSTextAlignment::Natural);
  EXPECT_EQ(c.DoubleValue(), 0);
  EXPECT_EQ(c.FloatValue(), 0);
  for (NSRect r : {c.Frame(), c.Bounds()}) {
    EXPECT_EQ(r.origin.x, 0);
    EXPECT_EQ(r.size.width, 0);
    EXPECT_EQ(r.size.height, 0);
  }
  // Absence takes three shapes here: View, ObjectValue and Cell answer null, Font and Formatter a
  // wrapper of nil, and AttributedStringValue a real, empty string.
  EXPECT_EQ(c.View(), nullptr);
  EXPECT_EQ(c.ObjectValue(), nullptr);
  EXPECT_EQ(c.Font()->Operator_Compare(nullptr), 0);
  EXPECT_EQ(c.Formatter()->Operator_Compare(nullptr), 0);
  ASSERT_NE(c.AttributedStringValue()->Id(), nullptr);
  EXPECT_EQ(c.AttributedStringValue()->StringValue(), "");
  EXPECT_EQ(c.Cell(), nullptr);
  EXPECT_EQ(c.Description(), "");
  EXPECT_FALSE(c.IsFlipped());
  // Setters without a native control drop the value: nothing is kept for a later Open, as the two
  // reads below show.
  unopened->StringValue("abc");
  unopened->IntegerValue(3);
  EXPECT_EQ(c.StringValue(), "");
  EXPECT_EQ(c.IntegerValue(), -1);
  // The missing cell raises even though there is no native control to send it to.
  EXPECT_THROW(unopened->DrawCell(nullptr), NilObjectException);
  EXPECT_EQ(unopened->Retain(), nullptr);
  // Not equal to null, although this control holds nothing native; the font wrapper above, in the
  // same state, does compare as equal.
  EXPECT_NE(unopened->Operator_Compare(nullptr), 0);
  // Close before Open removes nothing.
  EXPECT_NO_THROW(unopened->Event_Close());
}

::id newTextField() {
  // The caller owns the reference from alloc: it hands it to a wrapper with true or releases it
  // itself.
  return objc::send<::id, "initWithFrame:">(objc::send<::id, "alloc">(objc::cls<"NSTextField">()),
                                            NSRect{{0, 0}, {120, 22}});
}

TEST(NSControlTest, AccessorsReachTheNativeControl) {
  gui_testing::app();
  NSControl c(newTextField(), true);
  c.StringValue("abc");
  EXPECT_EQ(c.StringValue(), "abc");
  // 0.5 and 2.25 are exact in binary, so plain equality works without a tolerance.
  c.FloatValue(0.5);
  EXPECT_EQ(c.FloatValue(), 0.5);
  c.DoubleValue(2.25);
  EXPECT_EQ(c.DoubleValue(), 2.25);
  c.IntegerValue(42);
  EXPECT_EQ(c.IntegerValue(), 42);
  c.Alignment(NSControl::NSTextAlignment::Center);
  EXPECT_EQ(c.Alignment(), NSControl::NSTextAlignment::Center);
  c.Frame({{5, 6}, {110, 24}});
  EXPECT_EQ(c.Frame().origin.x, 5);
  EXPECT_EQ(c.Frame().size.width, 110);
  // Half the frame's width of 110, so a Bounds that answered the frame would be noticed.
  c.Bounds({{0, 0}, {55, 12}});
  EXPECT_EQ(c.Bounds().size.width, 55);
  c.AttributedStringValue(std::make_shared<Cocoa::NSAttributedString>("styled"));
  EXPECT_EQ(c.AttributedStringValue()->StringValue(), "styled");
  // The plain string follows the attributed one, as both read the same native value.
  EXPECT_EQ(c.StringValue(), "styled");
  auto bold = std::make_shared<Cocoa::NSFont>(
      objc::send<::id, "boldSystemFontOfSize:">(objc::cls<"NSFont">(), 15.0), false);
  c.Font(bold);
  EXPECT_EQ(c.Font()->Operator_Compare(bold.get()), 0);
  auto formatter =
      std::make_shared<Cocoa::NSFormatter>(objc::send<::id, "new">(objc::cls<"NSNumberFormatter">()), true);
  c.Formatter(formatter);
  EXPECT_EQ(c.Formatter()->Operator_Compare(formatter.get()), 0);
  // Font, formatter and attributed string refuse null instead of clearing the native setting.
  EXPECT_THROW(c.Font(nullptr), NilObjectException);
  EXPECT_THROW(c.Formatter(nullptr), NilObjectException);
  EXPECT_THROW(c.AttributedStringValue(nullptr), NilObjectException);
  EXPECT_EQ(c.View()->Id(), c.id());
  EXPECT_NE(c.Description().find("NSTextField"), std::string::npos);
  EXPECT_TRUE(c.IsFlipped());  // GNUstep's text fields are flipped
  EXPECT_FALSE(c.AllowsExpansionToolTips());  // GNUstep has no expansion tool tips
  // No value is read back here; the setter just has to return without raising.
  c.AllowsExpansionToolTips(true);
  EXPECT_TRUE(c.autoresizesSubviews());

  ::id cell = c.Cell();
  ASSERT_NE(cell, nullptr);
  EXPECT_TRUE(isKind(cell, "NSTextFieldCell"));
  auto cellWrapper = std::make_shared<Cocoa::NSCell>(cell, false);
  // Each cell operation is answered by the native control; a Nil cell raises before anything is sent.
  const std::function<void(const std::shared_ptr<Cocoa::NSCell>&)> cellOperations[] = {
      [&](const auto& x) { c.DrawCell(x); }, [&](const auto& x) { c.DrawCellInside(x); },
      [&](const auto& x) { c.SelectCell(x); }, [&](const auto& x) { c.UpdateCell(x); },
      [&](const auto& x) { c.UpdateCellInside(x); }};
  // Each operation runs twice: once with the control's own cell, which must pass, and once with
  // null, which must raise.
  for (const auto& operation : cellOperations) {
    EXPECT_NO_THROW(operation(cellWrapper));
    EXPECT_THROW(operation(nullptr), NilObjectException);
  }
  c.SizeToFit();
  c.CalcSize();
  c.NeedsDisplay();
  // NeedsDisplay is checked on the native control, where the request has to arrive.
  EXPECT_TRUE((objc::send<BOOL, "needsDisplay">(c.id())) != 0);
}

TEST(NSControlTest, OwnershipAndIdentity) {
  gui_testing::app();
  ::id field = newTextField();
  EXPECT_EQ(native_test::retainCount(field), 1u);
  {
    NSControl adopted(field, false);
    NSControl second(field, false);
    // One reference from alloc and one for each of the two wrappers made with false, which retain
    // what they are given.
    EXPECT_EQ(native_test::retainCount(field), 3u);
    // Two wrappers of the same native control compare as equal.
    EXPECT_EQ(adopted.Operator_Compare(&second), 0);
    EXPECT_EQ(adopted.Operator_Convert(), field);
    EXPECT_NE(adopted.Operator_Compare(nullptr), 0);
    adopted.Retain();
    // Retain on the wrapper goes to the native control, from 3 to 4, and Release takes it back to
    // 3.
    EXPECT_EQ(native_test::retainCount(field), 4u);
    adopted.Release();
    EXPECT_EQ(native_test::retainCount(field), 3u);

    // The object value becomes the native control: the new one retained, the earlier given back.
    ::id other = newTextField();
    auto value = std::make_shared<Cocoa::NSObject>(other, true);
    adopted.ObjectValue(value);
    EXPECT_EQ(adopted.id(), other);
    // `other` is held by `value` and now by `adopted`, which makes 2; `field` falls from 3 to 2,
    // as `second` and the first reference remain.
    EXPECT_EQ(native_test::retainCount(other), 2u);
    EXPECT_EQ(native_test::retainCount(field), 2u);
    // Setting the held object again must leave the count at 2: one retain too many would leak it,
    // one release too many would free it early.
    adopted.ObjectValue(adopted.ObjectValue());  // the same object again
    EXPECT_EQ(native_test::retainCount(other), 2u);
    // Neither null nor a wrapper of nil replaces the control; `other` stays.
    adopted.ObjectValue(nullptr);
    adopted.ObjectValue(std::make_shared<Cocoa::NSObject>(nullptr, false));
    EXPECT_EQ(adopted.id(), other);
    EXPECT_EQ(adopted.ObjectValue()->Id(), other);
  }
  // With both wrappers gone only the reference from alloc is left, and the next line gives it up.
  EXPECT_EQ(native_test::retainCount(field), 1u);
  native_test::release(field);

  // The rectangle constructor: the frame as given, inserted nowhere.
  NSControl placed(10, 20, 100, 22);
  ASSERT_NE(placed.id(), nullptr);
  EXPECT_TRUE(isKind(placed.id(), "NSControl"));
  EXPECT_EQ(frameOf(placed.id()).origin.x, 10);
  EXPECT_EQ(frameOf(placed.id()).origin.y, 20);
  EXPECT_EQ(frameOf(placed.id()).size.width, 100);
  EXPECT_EQ(frameOf(placed.id()).size.height, 22);
  EXPECT_EQ(superviewOf(placed.id()), nullptr);
  // Not hosted by a canvas, so no target has been attached.
  EXPECT_EQ((objc::send<::id, "target">(placed.id())), nullptr);
}

TEST(NSControlTest, EventLocationsInAHostedControl) {
  HostWindow w;
  // A height of 100 makes the flipped values easy to tell from the others.
  w.search->Height(100);
  auto unopened = std::make_shared<NSControl>();
  unopened->Height(100);
  // A click 30 points above the search field's bottom-left corner, in window coordinates.
  Cocoa::NSPoint inWindow = objc::send<Cocoa::NSPoint, "convertPoint:toView:">(w.search->id(), Cocoa::NSPoint{4, 30},
                                                                             static_cast<::id>(nullptr));
  // Built from window coordinates, so the wrapper has to convert the point back into the control.
  Cocoa::NSEvent click(gui_testing::mouseEvent(w.window->Handle(), 1, {inWindow.x, inWindow.y}), false);
  struct Case {
    std::shared_ptr<NSControl> control;
    bool flip;
    double x, y;
  };
  // Without a flip the point comes back as it went in, 4 and 30. Flipped, y is counted from the
  // other edge: 100 - 30 = 70. The control that was not opened has no native view to convert with,
  // so its point is 0 and 0, which flips to 100 - 0 = 100.
  for (const Case& c : {Case{w.search, false, 4, 30}, Case{w.search, true, 4, 70}, Case{unopened, false, 0, 0},
                        Case{unopened, true, 0, 100}}) {
    Cocoa::NSPoint local = click.LocationLocalToNSView(c.control, c.flip);
    EXPECT_DOUBLE_EQ(local.x, c.x);
    EXPECT_DOUBLE_EQ(local.y, c.y);
  }
  EXPECT_THROW(click.LocationLocalToNSView(std::shared_ptr<NSControl>(), false), NilObjectException);
  EXPECT_EQ(click.Window()->Id(), w.window->Handle());
}

TEST(NSControlTest, AScreenshotOfTheHostWindowIsWritten) {
  HostWindow w;
  w.text->StringValue("hosted text field");
  w.search->StringValue("search");
  // Takes the content view, so the picture's coordinates start at the same corner as the canvases'
  // bounds.
  gui_testing::Capture shot(objc::send<::id, "contentView">(w.window->Handle()));
  Picture picture(shot.width(), shot.height(), 32);
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) picture.Pixel(x, y, shot.at(x, y));
  const auto path = testing_support::Sandbox::current().root() / "hosted-controls.png";
  picture.Save(path);
  // The copy is made only when the variable is set. A folder that does not exist makes copy_file
  // throw and fails the test.
  if (const char* keep = std::getenv("GULLRAKE_SCREENSHOT_DIR"))
    std::filesystem::copy_file(path, std::filesystem::path(keep) / path.filename(),
                               std::filesystem::copy_options::overwrite_existing);
  // Opening the file shows that a readable picture was written; the pixel below is taken from the
  // picture in memory.
  ASSERT_TRUE(Picture::Open(path));
  // The text field's white face where its canvas stands (top-left coordinates).
  EXPECT_EQ(picture.Pixel(100, 62), (Color{255, 255, 255, 0}));
}

}  // namespace
