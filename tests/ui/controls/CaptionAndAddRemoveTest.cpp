/*
 * Drives the caption label and the add/remove button through their own open events, without a
 * window. The button tests share a fixture that starts the application, installs the shims and
 * builds a button with two segments, 0 for add and 1 for remove. Clicks are imitated by selecting
 * a segment on the native control and sending its action. The enabled states live in the native
 * segments, so the tests cover what happens before the segments exist as well as after opening.
 */
#include "ui/controls/AddRemoveButton.h"
#include "ui/controls/LabelFor.h"

#include "native/core/SegmentedControlExtension.h"
#include "native/graphics/NSImage.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/gui/MenuItem.h"
#include "platform/shims/Shims.h"
#include "tests/platform/framework/GuiTesting.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The colon is appended whatever the text ends with, so an empty caption becomes ":" and "X:"
// becomes "X::". Text assigned after opening is shown as it is.
TEST(LabelFor, ACaptionGetsOneColonWhenItOpensAndALaterTextNone) {
  for (const auto& [designed, shown] : std::vector<std::pair<std::string, std::string>>{
           {"Caption", "Caption:"}, {"", ":"}, {"X:", "X::"}}) {
    LabelFor label(designed);
    std::string atOpen;
    label.Open = [&] { atOpen = label.Text(); };
    label.Event_Open();
    EXPECT_EQ(label.Text(), shown);
    EXPECT_EQ(atOpen, shown) << "Open comes after the colon";
    label.Text("Later");
    EXPECT_EQ(label.Text(), "Later");
  }
}

class Buttons : public testing::Test {
 protected:
  void SetUp() override {
    gui_testing::app();
    shims::install();  // as the program's start-up does: the image template flag
    button = std::make_shared<AddRemoveButton>();
    button->AddSegment("+", 24);
    button->AddSegment("-", 24);
  }
  // A click on a segment, as the native control reports it.
  void click(long segment) {
    // Selecting a segment from code sends no action by itself, so the action is sent explicitly to
    // the control's own target.
    objc::send<void, "setSelectedSegment:">(button->Handle(), segment);
    objc::send<BOOL, "sendAction:to:">(button->Handle(), objc::sel<"action:">(),
                                       objc::send<id, "target">(button->Handle()));
  }
  std::shared_ptr<AddRemoveButton> button;
};

TEST_F(Buttons, AfterOpenBothSegmentsShowTemplateImagesWithoutTitlesAndRemoveIsDisabled) {
  bool openRaised = false;
  button->Open = [&] { openRaised = true; };
  button->Event_Open();
  EXPECT_TRUE(openRaised);
  // The titles "+" and "-" given in the fixture must be gone after opening, replaced by the
  // images.
  for (int segment : {0, 1}) {
    auto image = SegmentedControlExtension::ImageForSegment(button, segment);
    ASSERT_NE(image->Id(), nullptr) << segment;
    EXPECT_TRUE(image->Template()) << segment;
    EXPECT_EQ(button->SegmentLabel(segment), "") << segment;
  }
  EXPECT_TRUE(button->AddEnabled());
  EXPECT_FALSE(button->RemoveEnabled());

  struct Write {
    bool add;
    bool value;
    bool addAfter, removeAfter;
  };
  // The rows build on each other, starting from add enabled and remove disabled. Enabling remove
  // gives true/true, disabling add false/true, disabling remove false/false, and enabling add
  // true/false, so each write must leave the other segment alone.
  for (const Write& w : std::vector<Write>{{false, true, true, true}, {true, false, false, true},
                                           {false, false, false, false}, {true, true, true, false}}) {
    if (w.add) button->AddEnabled(w.value);
    else button->RemoveEnabled(w.value);
    EXPECT_EQ(button->AddEnabled(), w.addAfter);
    EXPECT_EQ(button->RemoveEnabled(), w.removeAfter);
  }
}

TEST_F(Buttons, ClicksBecomeAddOrRemoveAndNothingElse) {
  std::vector<std::string> events;
  button->ActionAdd = [&] { events.push_back("add"); };
  button->ActionRemove = [&] { events.push_back("remove"); };
  button->Action = [&](int) { events.push_back("action"); };
  button->Event_Open();
  button->RemoveEnabled(true);
  // A third segment, index 2, belongs to neither event; its click must raise nothing, not even the
  // general Action.
  button->AddSegment("?", 24);
  for (long segment : {0L, 1L, 2L, 0L}) click(segment);
  EXPECT_EQ(events, (std::vector<std::string>{"add", "remove", "add"}));

  bool ownerAsked = false;
  button->ConstructContextualMenu = [&](MenuItem& base, int, int) {
    ownerAsked = true;
    base.Append(std::make_shared<MenuItem>("Item"));
    return true;
  };
  MenuItem base;
  // The button declines the contextual menu itself: it returns false, adds no item and does not
  // pass the question to the owner's handler.
  EXPECT_FALSE(button->Event_ConstructContextualMenu(base, 3, 3));
  EXPECT_EQ(base.Count(), 0);
  EXPECT_FALSE(ownerAsked);
}

// States written while there are no segments have nothing to act on and are lost. Opening then
// leaves add enabled, although false was assigned, and remove disabled.
TEST_F(Buttons, EnabledStatesAssignedBeforeTheSegmentsExistLeaveAddUsable) {
  auto early = std::make_shared<AddRemoveButton>();
  early->AddEnabled(false);
  early->RemoveEnabled(false);
  early->AddSegment("+", 24);
  early->AddSegment("-", 24);
  early->Event_Open();
  EXPECT_TRUE(early->AddEnabled());
  EXPECT_FALSE(early->RemoveEnabled());
}

// Asked of a control without its segments, the native control's refusal arrives as the framework's
// error, which a handler catches; writing changes nothing.
TEST_F(Buttons, ReadingASegmentThatIsNotThereRaisesTheFrameworksError) {
  const auto bare = std::make_shared<AddRemoveButton>();
  bare->AddEnabled(true);
  bare->RemoveEnabled(true);
  EXPECT_THROW(bare->AddEnabled(), RuntimeException);
  EXPECT_THROW(bare->RemoveEnabled(), RuntimeException);
  // With one segment, index 0 can be read, so add answers while remove, at index 1, still raises
  // the error.
  bare->AddSegment("+", 24);
  EXPECT_NO_THROW(bare->AddEnabled());
  EXPECT_THROW(bare->RemoveEnabled(), RuntimeException);
}

// A platform without add and remove images.
class ImagelessButton : public AddRemoveButton {
 protected:
  // A null image makes opening fall back to text signs.
  std::shared_ptr<Cocoa::NSImage> segmentImage(int) const override { return nullptr; }
};

TEST_F(Buttons, WithoutThePlatformsImagesTheSegmentsShowSignsAndOpenStillEnds) {
  auto imageless = std::make_shared<ImagelessButton>();
  // The titles are empty here, so the "+" and "-" expected below can come from nowhere but the
  // opening.
  imageless->AddSegment("", 24);
  imageless->AddSegment("", 24);
  bool openRaised = false;
  imageless->Open = [&] { openRaised = true; };
  imageless->Event_Open();
  EXPECT_EQ(imageless->SegmentLabel(0), "+");
  EXPECT_EQ(imageless->SegmentLabel(1), "-");
  EXPECT_FALSE(imageless->RemoveEnabled());
  EXPECT_TRUE(openRaised);
}

}  // namespace
