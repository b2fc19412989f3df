/*
 * Checks the view wrapper against real views, mostly by sending a message through the wrapper and
 * reading the outcome back, either through the wrapper again or by a raw message to the object
 * under it. The fixture creates the application object before each test body, so views, menus and
 * tool tips can be used at once. The tests fix how absence is told: several getters answer a
 * wrapper whose Id is null, a few answer a null pointer, and a missing required argument raises
 * NilObjectException before the view is changed. Small helpers compare rectangles, count retains
 * and build views that are told apart by their x.
 */
#include "native/appkit/AppKitWrappers.h"
#include "native/appkit/NSApplication.h"
#include "native/appkit/NSMenu.h"
#include "native/appkit/NSMenuItem.h"
#include "native/appkit/NSResponder.h"
#include "native/appkit/NSView.h"
#include "native/appkit/NSWindow.h"
#include "native/core/WrapperFactory.h"
#include "native/foundation/NSArray.h"
#include "native/foundation/NSString.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/objc/ClassBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Cocoa::NSRect;
using Cocoa::NSView;

// The four numbers all differ, so a constructor that mixed up x and y, or width and height, would
// fail the comparison.
constexpr NSRect kFrame{{10, 20}, {300, 400}};

// Compares with exact equality, which suits the whole numbers used here. A rectangle that went
// through rounding arithmetic could miss by a hair and count as different.
bool sameRect(NSRect a, NSRect b) {
  return a.origin.x == b.origin.x && a.origin.y == b.origin.y && a.size.width == b.size.width &&
         a.size.height == b.size.height;
}

unsigned long retainCount(::id object) { return objc::send<unsigned long, "retainCount">(object); }

// Orders views by the x of their frames.
std::int64_t byFrameX(::id first, ::id second, void* context) {
  // The context must point to a live int. The count shows that the sort called this function and
  // passed the caller's pointer through unchanged.
  ++*static_cast<int*>(context);
  double a = objc::send<NSRect, "frame">(first).origin.x;
  double b = objc::send<NSRect, "frame">(second).origin.x;
  // Negative puts the first view earlier, positive puts it later, zero calls them equal: x of 1
  // against 3 gives -1, 3 against 2 gives 1.
  return a < b ? -1 : (a > b ? 1 : 0);
}

// The views differ only in x, so a test can recognise each one by its frame after the order has
// changed.
std::shared_ptr<NSView> viewAt(double x) { return std::make_shared<NSView>(NSRect{{x, 0}, {5, 5}}); }

// Tool tips and menus live in windows, which need the application object.
class NSViewTest : public testing::Test {
 protected:
  // Called for its effect alone. GoogleTest builds a new fixture for each test, so this runs
  // before every test body and has to bear being repeated.
  NSViewTest() { Cocoa::NSApplication::App(); }
};

// Both constructors, from four numbers and from a rectangle, have to give the same view. A retain
// count of 1 means the wrapper holds the only reference; a higher one would keep the view alive
// after the wrapper is gone.
TEST_F(NSViewTest, ConstructorsMakeOneOwnedViewOfTheFrame) {
  NSView view(10, 20, 300, 400);
  ASSERT_NE(view.Id(), nullptr);
  EXPECT_TRUE(sameRect(view.Frame(), kFrame));
  // Bounds are in the view's own coordinates, so they start at 0, 0 and take only the size from
  // the frame.
  EXPECT_TRUE(sameRect(view.Bounds(), NSRect{{0, 0}, {300, 400}}));
  EXPECT_EQ(retainCount(view.Id()), 1U);
  NSView fromRect(kFrame);
  EXPECT_TRUE(sameRect(fromRect.Frame(), kFrame));
  EXPECT_EQ(retainCount(fromRect.Id()), 1U);
}

TEST_F(NSViewTest, ArrangesTheHierarchy) {
  auto parent = std::make_shared<NSView>(kFrame);
  auto first = viewAt(1), second = viewAt(2), third = viewAt(3);
  parent->AddSubview(first);
  // Subviews are listed from back to front, so placing the second view below the first puts it at
  // index 0 and moves the first to index 1.
  parent->AddSubviewPositionedRelativeTo(second, NSView::NSWindowOrderingMode::Below, first);
  EXPECT_EQ(parent->Subviews()->Value(0), second->Id());
  EXPECT_EQ(parent->Subviews()->Value(1), first->Id());
  EXPECT_EQ(first->Superview()->Operator_Compare(parent.get()), 0);
  EXPECT_TRUE(first->IsDescendantOf(parent));
  EXPECT_FALSE(third->IsDescendantOf(parent));
  EXPECT_EQ(first->AncestorSharedWithView(second)->Id(), parent->Id());

  // The replacement takes over the place of the view it replaces: the third view lands at index 1,
  // the second stays at 0, and the count remains 2.
  parent->ReplaceSubviewWith(first, third);
  EXPECT_EQ(parent->Subviews()->Count(), 2U);
  EXPECT_EQ(parent->Subviews()->Value(1), third->Id());
  EXPECT_EQ(first->Superview()->Id(), nullptr);
  third->RemoveFromSuperview();
  second->RemoveFromSuperviewWithoutNeedingDisplay();
  EXPECT_EQ(parent->Subviews()->Count(), 0U);
  // A tag that no view carries is answered with a null pointer, unlike Superview above, which
  // answers a wrapper around nil.
  EXPECT_EQ(parent->WithTag(7), nullptr);
}

TEST_F(NSViewTest, AnswersWrappersOfNilForAbsentViews) {
  auto lone = std::make_shared<NSView>(kFrame);
  auto other = std::make_shared<NSView>(kFrame);
  // The getters run while this list is built. Storing the answers as the common base type lets one
  // loop check them all, with the name telling which one failed.
  std::vector<std::pair<std::string, std::shared_ptr<Cocoa::NSObject>>> answers = {
      {"AncestorSharedWithView", lone->AncestorSharedWithView(other)},
      {"FocusView", NSView::FocusView()},
      {"Window", lone->Window()},
      {"Superview", lone->Superview()},
      {"EnclosingMenuItem", lone->EnclosingMenuItem()},
      {"NextKeyView", lone->NextKeyView()},
      {"PreviousKeyView", lone->PreviousKeyView()},
  };
  for (const auto& [member, answer] : answers) {
    // Has to stop the test on failure, since the next two checks dereference the answer.
    ASSERT_NE(answer, nullptr) << member;
    EXPECT_EQ(answer->Id(), nullptr) << member;
    // A wrapper of nil compares equal to a null pointer, so callers can test for absence either
    // way.
    EXPECT_EQ(answer->Operator_Compare(nullptr), 0) << member;
  }
  // Kept out of the list because here absence is a null pointer, not a wrapper.
  EXPECT_EQ(lone->EnclosingScrollView(), nullptr);
}

TEST_F(NSViewTest, WrapperOfNilAnswersZeros) {
  // The view is a temporary that is gone after this statement. The wrapper can outlive it because
  // it holds nil and refers to no view.
  auto nothing = NSView(kFrame).Superview();
  ASSERT_EQ(nothing->Id(), nullptr);
  EXPECT_TRUE(sameRect(nothing->Frame(), NSRect{}));
  EXPECT_TRUE(sameRect(nothing->Bounds(), NSRect{}));
  EXPECT_TRUE(sameRect(nothing->VisibleRect(), NSRect{}));
  EXPECT_EQ(nothing->FrameRotation(), 0.0);
  EXPECT_EQ(nothing->BoundsRotation(), 0.0);
  EXPECT_EQ(nothing->HeightAdjustLimit(), 0.0);
  EXPECT_FALSE(nothing->Hidden());
  EXPECT_EQ(nothing->Tag(), 0);
  EXPECT_EQ(nothing->DefaultFocusRingType(), NSView::NSFocusRingType::Default);
}

TEST_F(NSViewTest, RequiredArgumentsRaiseBeforeSending) {
  auto view = std::make_shared<NSView>(kFrame);
  auto child = viewAt(1);
  // Each call is wrapped in a lambda so that it runs inside EXPECT_THROW and not while the list is
  // built. The captures are references, so view and child must outlive the list.
  std::vector<std::pair<std::string, std::function<void()>>> calls = {
      {"AddSubview", [&] { view->AddSubview(nullptr); }},
      {"AddSubviewPositionedRelativeTo",
       [&] { view->AddSubviewPositionedRelativeTo(child, NSView::NSWindowOrderingMode::Above, nullptr); }},
      {"WillMoveToSuperView", [&] { view->WillMoveToSuperView(nullptr); }},
      {"ReplaceSubviewWith", [&] { view->ReplaceSubviewWith(child, nullptr); }},
      {"EnterFullScreenModeWithOptions", [&] { view->EnterFullScreenModeWithOptions(nullptr, nullptr); }},
      {"RegisterForDraggedTypes", [&] { view->RegisterForDraggedTypes(nullptr); }},
      {"DragImage", [&] { view->DragImage(nullptr, {}, {}, nullptr, nullptr, nullptr, false); }},
      {"CacheDisplayInRectToBitmapImageRep", [&] { view->CacheDisplayInRectToBitmapImageRep(kFrame, nullptr); }},
      {"NextKeyView", [&] { view->NextKeyView(nullptr); }},
      {"Subviews", [&] { view->Subviews(nullptr); }},
      {"Tooltip", [&] { view->Tooltip(nullptr); }},
      {"SortSubviewsUsingFunction", [&] { view->SortSubviewsUsingFunction(nullptr, nullptr); }},
  };
  for (const auto& [member, call] : calls) EXPECT_THROW(call(), NilObjectException) << member;
  // Two of the calls above pass a valid child along with a null argument. The child still has no
  // superview, which shows that the exception came before any message changed the hierarchy.
  EXPECT_EQ(child->Superview()->Id(), nullptr);
  EXPECT_EQ(view->Subviews()->Count(), 0U);
  // A null window is a valid argument here: it tells the view that it is leaving its window.
  EXPECT_NO_THROW(view->WillMoveToWindow(nullptr));
}

TEST_F(NSViewTest, SortsSubviewsWithATypedFunction) {
  auto parent = std::make_shared<NSView>(kFrame);
  // Added out of order, so the checks below would fail if the sort did nothing.
  for (double x : {3.0, 1.0, 2.0}) parent->AddSubview(viewAt(x));
  int calls = 0;
  parent->SortSubviewsUsingFunction(byFrameX, &calls);
  // How many comparisons are made depends on the sorting algorithm, so the test asks only for more
  // than none.
  EXPECT_GT(calls, 0);
  auto subviews = parent->Subviews();
  ASSERT_EQ(subviews->Count(), 3U);
  for (std::int64_t i = 0; i < 3; ++i) {
    // Value answers the bare object, not a wrapper, so its frame is read with a direct message.
    // Index 0 must hold x 1, index 2 must hold x 3.
    NSRect frame = objc::send<NSRect, "frame">(subviews->Value(i));
    EXPECT_EQ(frame.origin.x, static_cast<double>(i + 1));
  }
}

TEST_F(NSViewTest, PropertiesRoundTrip) {
  NSView view(kFrame);
  view.Frame(NSRect{{1, 2}, {30, 40}});
  EXPECT_TRUE(sameRect(view.Frame(), NSRect{{1, 2}, {30, 40}}));
  view.Bounds(NSRect{{5, 5}, {15, 20}});
  EXPECT_TRUE(sameRect(view.Bounds(), NSRect{{5, 5}, {15, 20}}));
  // Origin and size are set apart to show that neither disturbs the other: together they must read
  // back as one frame.
  view.FrameOrigin({7, 8});
  view.FrameSize({9, 10});
  EXPECT_TRUE(sameRect(view.Frame(), NSRect{{7, 8}, {9, 10}}));
  view.AutoresizingMask(18);
  EXPECT_EQ(view.AutoresizingMask(), 18);
  view.FocusRingType(NSView::NSFocusRingType::Exterior);
  EXPECT_EQ(view.FocusRingType(), NSView::NSFocusRingType::Exterior);
  view.FrameRotation(30);
  // Allows a difference of a few units in the last place, since an angle may pass through
  // floating-point arithmetic.
  EXPECT_DOUBLE_EQ(view.FrameRotation(), 30);
  view.BoundsRotation(15);
  EXPECT_DOUBLE_EQ(view.BoundsRotation(), 15);

  struct Flag {
    const char* name;
    std::function<bool()> read;
    std::function<void(bool)> write;
  };
  // Getter and setter share a name and differ only by their argument, so each lambda picks one
  // overload.
  const std::vector<Flag> flags = {
      {"AutoresizesSubviews", [&] { return view.AutoresizesSubviews(); }, [&](bool b) { view.AutoresizesSubviews(b); }},
      {"Hidden", [&] { return view.Hidden(); }, [&](bool b) { view.Hidden(b); }},
      {"NeedsDisplay", [&] { return view.NeedsDisplay(); }, [&](bool b) { view.NeedsDisplay(b); }},
      {"PostsBoundsChangedNotifications", [&] { return view.PostsBoundsChangedNotifications(); },
       [&](bool b) { view.PostsBoundsChangedNotifications(b); }},
      {"PostsFrameChangedNotifications", [&] { return view.PostsFrameChangedNotifications(); },
       [&](bool b) { view.PostsFrameChangedNotifications(b); }},
  };
  for (const Flag& flag : flags) {
    bool before = flag.read();
    // Writes the opposite of the current value, so the check needs no knowledge of the defaults
    // and cannot pass on a setter that does nothing. The flags stay flipped afterwards.
    flag.write(!before);
    EXPECT_EQ(flag.read(), !before) << flag.name;
  }
  // With no superview there is no ancestor to be hidden, so both answers depend on the view's own
  // flag.
  EXPECT_EQ(view.HiddenOrHasHiddenAncestor(), view.Hidden());
  auto next = viewAt(1);
  view.NextKeyView(next);
  EXPECT_EQ(view.NextKeyView()->Id(), next->Id());
  // Setting the next key view links both ways: the other view must name this one as its previous.
  EXPECT_EQ(next->PreviousKeyView()->Id(), view.Id());
  auto children = std::make_shared<Cocoa::NSArray>(std::vector<std::shared_ptr<Cocoa::NSObject>>{viewAt(1), viewAt(2)});
  view.Subviews(children);
  EXPECT_EQ(view.Subviews()->Count(), 2U);
}

TEST_F(NSViewTest, TooltipReadsAsNewStrings) {
  NSView view(kFrame);
  EXPECT_EQ(view.Tooltip()->StringValue(), "");
  view.Tooltip(std::make_shared<Cocoa::NSString>("Feed link"));
  auto first = view.Tooltip(), second = view.Tooltip();
  // Compares the two shared pointers, not the texts: each read makes a wrapper of its own.
  EXPECT_NE(first, second);
  EXPECT_EQ(first->StringValue(), "Feed link");
  EXPECT_EQ(second->StringValue(), "Feed link");
}

TEST_F(NSViewTest, ClassSideMessagesGoToTheClass) {
  NSView view(kFrame);
  EXPECT_EQ(view.DefaultFocusRingType(), NSView::NSFocusRingType::Default);
  ::id classMenu = objc::send<::id, "defaultMenu">(objc::cls<"NSView">());
  EXPECT_EQ(view.DefaultMenu()->Id(), classMenu);
}

TEST_F(NSViewTest, MessagesWithoutACounterpartAnswerNeutrally) {
  NSView view(kFrame);
  // The setter is accepted without effect and the getter keeps answering false, so callers need no
  // special case on this platform.
  view.WantsLayer(true);
  EXPECT_FALSE(view.WantsLayer());
  view.CanDrawConcurrently(true);
  EXPECT_FALSE(view.CanDrawConcurrently());
  EXPECT_FALSE(view.IsInFullScreenMode());
  EXPECT_TRUE(sameRect(view.FocusRingMaskBounds(), NSRect{}));
  // Converting from backing leaves the point as it is, so 4 stays 4.
  EXPECT_EQ(view.ConvertPointFromBacking({3, 4}).y, 4);
  EXPECT_TRUE(sameRect(view.BackingAlignedRect(kFrame, 0), kFrame));
}

TEST_F(NSViewTest, FactoryAnswersViewAndResponderWrappers) {
  // Must come before the factory is used: registering lets it pick the wrapper class that fits the
  // object.
  Cocoa::RegisterAppKitWrappers();
  NSView view(kFrame);
  EXPECT_NE(std::dynamic_pointer_cast<NSView>(Cocoa::NSObjectFromNSPtr(view.Id(), false, true)), nullptr);
  ::id responder = objc::send<::id, "new">(objc::cls<"NSResponder">());
  auto wrapped = Cocoa::NSObjectFromNSPtr(responder, true, true);
  EXPECT_NE(std::dynamic_pointer_cast<Cocoa::NSResponder>(wrapped), nullptr);
  // The wrapper must not be more specific than the object: a plain responder is not a view.
  EXPECT_EQ(std::dynamic_pointer_cast<NSView>(wrapped), nullptr);
}

}  // namespace
