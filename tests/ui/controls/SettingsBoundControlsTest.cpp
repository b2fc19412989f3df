/*
 * Runs a checkbox and a text field through their life against the preference store: the key is
 * seeded or cleared, the control is given its design and its key, Event_Open loads the stored
 * value, and later changes must come back out as stored values and events. The handlers read the
 * store while they run, so the recorded strings show both what was written and that it was written
 * before the handler was called. The store outlives a case, which is why the key is reset before a
 * control is built.
 */
#include "ui/controls/PreferenceCheckbox.h"
#include "ui/controls/PreferenceTextField.h"

#include "app/AppSettings.h"
#include "app/QelSmartPreferences.h"
#include "tests/platform/framework/GuiTesting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

QelSmartPreferences& prefs() { return AppSettings::Prefs(); }

// The store before a case: `stored` under the key, or nothing for Nil.
void storeBefore(const std::string& key, const Variant& stored) {
  // Removing first matters for the Nil cases. The second checkbox case ends with True stored, and
  // the third, which expects an unchecked box, would otherwise load it.
  prefs().Remove(key);
  if (!stored.IsNull()) prefs().Value(key) = stored;
}

struct CheckboxCase {
  const char* what;
  Variant stored;  // Nil: nothing stored
  CheckBox::CheckedStates designed;
  bool bound;
  // What Value() gives after the opening; an indeterminate box with nothing stored counts as
  // false.
  bool shown;
};

TEST(PreferenceCheckbox, ItShowsTheStoredValueAndStoresEveryLaterChangeButNotTheEchoOfItsLoading) {
  gui_testing::app();
  const std::vector<CheckboxCase> cases = {
      {"nothing stored, designed checked", Variant(), CheckBox::Checked, true, true},
      {"nothing stored, designed unchecked", Variant(), CheckBox::Unchecked, true, false},
      {"nothing stored, designed indeterminate", Variant(), CheckBox::Indeterminate, true, false},
      {"stored as designed", Variant(true), CheckBox::Checked, true, true},
      {"stored otherwise", Variant(false), CheckBox::Checked, true, false},
      {"stored otherwise, designed unchecked", Variant(true), CheckBox::Unchecked, true, true},
      {"stored as a number", Variant(1), CheckBox::Unchecked, true, true},
      {"not bound", Variant(false), CheckBox::Checked, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    storeBefore("ShowNotifications", c.stored);
    PreferenceCheckbox box("Show notifications");
    std::vector<std::string> events;
    // Installed before the design is set, so an Action raised by the design or by the load would
    // show up in front of or beside "open".
    box.Action = [&] {
      events.push_back(std::string("action ") + (box.Value() ? "on" : "off") + ", stored " +
                       prefs().Value("ShowNotifications", "nothing").StringValue());
    };
    box.Open = [&] { events.push_back("open"); };
    box.State(c.designed);  // the layout's design
    if (c.bound) box.DefaultsName = "ShowNotifications";
    box.Event_Open();
    EXPECT_EQ(box.Value(), c.shown);
    EXPECT_EQ(events, std::vector<std::string>{"open"});
    Variant after = prefs().Value("ShowNotifications", Variant());
    // Comparing types is enough to notice a write: Nil would become a Boolean, and so would the
    // stored number 1.
    EXPECT_EQ(after.Type(), c.stored.Type()) << "the opening writes nothing";

    box.Value(!c.shown);  // the first change after Open: stored (when bound), then raised
    std::string stored = c.bound ? (c.shown ? "False" : "True") : prefs().Value("ShowNotifications", "").StringValue();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1], std::string("action ") + (c.shown ? "off" : "on") + ", stored " + stored);
  }
}

TEST(PreferenceCheckbox, OfTwoChangesBeforeOpenEndsOnlyTheFirstIsSwallowed) {
  gui_testing::app();
  storeBefore("UseSubfolders", Variant(true));
  PreferenceCheckbox box;
  box.DefaultsName = "UseSubfolders";
  int actions = 0;
  box.Action = [&] { ++actions; };
  box.Open = [&] { box.State(CheckBox::Indeterminate); };  // the window's own change, swallowed
  box.Event_Open();  // the load checks it: stored again and passed on
  EXPECT_TRUE(box.Value());
  // Open runs before the load and uses up the single swallowed change. A count of 0 would mean the
  // load was swallowed too, 2 that neither was.
  EXPECT_EQ(actions, 1);
  EXPECT_TRUE(prefs().Value("UseSubfolders", false).BooleanValue());
}

struct FieldCase {
  const char* what;
  Variant stored;  // Nil: nothing stored
  bool bound;
  std::string shown;
};

TEST(PreferenceTextField, ItShowsTheStoredTextUnlessEmptyAndStoresTheWholeTextAtEveryChange) {
  gui_testing::app();
  // An empty stored text counts like no text, so the designed 30 stays, while the number 5 is
  // shown as the text "5".
  const std::vector<FieldCase> cases = {
      {"nothing stored", Variant(), true, "30"},
      {"a stored text", Variant("45"), true, "45"},
      {"an empty stored text", Variant(""), true, "30"},
      {"a stored number", Variant(5), true, "5"},
      {"not bound", Variant("45"), false, "30"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    storeBefore("CheckInterval", c.stored);
    PreferenceTextField field;
    field.Text("30");  // the layout's design: the echo that is swallowed
    if (c.bound) field.DefaultsName = "CheckInterval";
    std::vector<std::string> changes;
    field.TextChange = [&] {
      changes.push_back(field.Text() + " stored " + prefs().Value("CheckInterval", "nothing").StringValue());
    };
    field.Event_Open();
    EXPECT_EQ(field.Text(), c.shown);
    EXPECT_TRUE(changes.empty());
    Variant after = prefs().Value("CheckInterval", Variant());
    EXPECT_EQ(after.Type(), c.stored.Type()) << "the opening writes nothing";

    // Without this the unbound case would report the seeded 45 instead of "nothing".
    prefs().Remove("CheckInterval");
    field.Text("4");
    field.Text("45");
    // The second change must store "45", the whole text, not just the added character.
    const std::vector<std::string> typed = {"4 stored 4", "45 stored 45"}, unbound = {"4 stored nothing", "45 stored nothing"};
    EXPECT_EQ(changes, c.bound ? typed : unbound);
  }
}

}  // namespace
