/*
 * Checks how menu items bound to Objective-C actions are enabled, aimed, tagged, checked and sent,
 * using fake native receivers. A test builds a Stage, which resets the shared answers(), installs
 * a delegate from makeResponder where a receiver is wanted, and appends items to the Edit menu. An
 * update, by Event_EnableMenu or RunEnableMenu, consults the receiver; the test then compares the
 * item, its native item and what answers() recorded. Order matters: answers set before the Stage
 * would be wiped by its constructor, and records made while the menu was being built must be
 * cleared before anything is counted.
 */
#include "native/menuitems/EditMenuItems.h"

#include "platform/objc/Strings.h"
#include "tests/native/menuitems/FakeResponder.h"

#include <gtest/gtest.h>

namespace {

using menu_testing::answers;
using menu_testing::makeResponder;
using menu_testing::Sent;
using menu_testing::Stage;
using menu_testing::Validation;

// An item whose hooks a test sets, counting what the base raises.
class Probe : public CocoaMenuItem {
 public:
  std::string action = "cut:";
  bool handlesChoice = false;
  id target = nullptr;
  // One entry for each time the EnableMenu hook ran, holding the validator it was given; nullptr
  // means that nothing answers the action.
  std::vector<id> enabledWith;

  // The hooks capture this and read the fields when called, so a test can change action, target or
  // handlesChoice after the item is in the menu and the next update or choice sees it. A copy of a
  // Probe would still read the original's fields, hence the shared_ptr in probe().
  Probe() {
    Action = [this] { return handlesChoice; };
    ActionSelectorName = [this] { return action; };
    CocoaTag = [] { return std::int64_t{5}; };
    EnableMenu = [this](id validator) { enabledWith.push_back(validator); };
    Target = [this](id) { return target; };
  }
};

std::shared_ptr<Probe> probe(Stage& stage, const std::string& title) {
  auto item = std::make_shared<Probe>();
  item->Text(title);
  stage.edit().Append(item);
  return item;
}

// GNUstep asks for an update whenever the menu changes: only what follows counts.
void forgetPasses(Probe& item) {
  // Clears both sides of the record, the hook's calls and the tags the native validator saw. The
  // sent actions stay, so a test that counts those again clears them itself.
  item.enabledWith.clear();
  answers().validatedTags.clear();
}

TEST(CocoaMenuItem, EnablesFromTheValidatorsAnswers) {
  struct Case {
    Validation validation;
    bool menuItemValid, userInterfaceValid, enabled;
  };
  // validateUserInterfaceItem: wins when the delegate has both methods: row one is enabled
  // although menuItemValid is false, row two is not because userInterfaceValid is false. With a
  // single method only its own answer counts, so row three stays disabled while userInterfaceValid
  // is true. In the last row neither exists, and answering cut: is enough to enable the item.
  const Case cases[] = {
      {{.validateMenuItem = true, .validateUserInterface = true}, false, true, true},
      {{.validateMenuItem = true, .validateUserInterface = true}, false, false, false},
      {{.validateMenuItem = true}, false, true, false},
      {{.validateMenuItem = true}, true, false, true},
      {{.validateUserInterface = true}, true, false, false},
      {{}, false, false, true},
  };
  for (const auto& c : cases) {
    Stage stage;
    stage.delegate(makeResponder({"cut:"}, {}, c.validation));
    answers().menuItemValid = c.menuItemValid;
    answers().userInterfaceValid = c.userInterfaceValid;
    auto item = probe(stage, "Cut");
    forgetPasses(*item);
    item->Event_EnableMenu();
    EXPECT_EQ(item->Enabled(), c.enabled);
    // One update raises the hook exactly once, even when the item ends up disabled. This is an
    // ASSERT because the next line reads element 0.
    ASSERT_EQ(item->enabledWith.size(), 1u);
    EXPECT_NE(item->enabledWith[0], nullptr);
  }
}

// Covers an action that nothing answers and an empty action; both must end the same way, with a
// nil validator and a choice reported as not handled.
TEST(CocoaMenuItem, WithoutAReceiverTheItemIsDisabledAndTheHookStillRuns) {
  for (std::string action : {"cut:", ""}) {
    Stage stage;
    auto item = probe(stage, "Cut");
    item->action = action;
    // Starts from enabled, so that the false expected below can only come from the update.
    item->Enabled(true);
    forgetPasses(*item);
    item->Event_EnableMenu();
    EXPECT_FALSE(item->Enabled());
    EXPECT_EQ(item->enabledWith, std::vector<id>{nullptr});
    EXPECT_FALSE(item->Event_Action());
  }
}

TEST(CocoaMenuItem, AnExplicitTargetAloneValidatesAndReceives) {
  Stage stage;
  // The delegate would refuse: it implements validateMenuItem: and menuItemValid is false. The
  // explicit target has no validator, so an enabled item and an empty validatedTags together show
  // that the delegate was not consulted.
  stage.delegate(makeResponder({"cut:"}, {}, {.validateMenuItem = true}));
  id own = makeResponder({"cut:"}, {}, {});
  answers().menuItemValid = false;
  auto item = probe(stage, "Cut");
  item->target = own;
  forgetPasses(*item);
  item->Event_EnableMenu();
  EXPECT_TRUE(item->Enabled());
  EXPECT_EQ(item->enabledWith, std::vector<id>{own});
  EXPECT_EQ((objc::send<id, "target">(item->Handle())), own);
  EXPECT_TRUE(answers().validatedTags.empty());
}

// Follows one item through three choices: sent to the delegate with tag 5, kept back by the Action
// hook, and refused because the delegate answers cut: but not paste:.
TEST(CocoaMenuItem, ChoosingSendsOnceUnlessTheHookHandlesIt) {
  Stage stage;
  stage.delegate(makeResponder({"cut:"}, {}, {}));
  auto item = probe(stage, "Cut");
  EXPECT_TRUE(item->Event_Action());
  EXPECT_EQ(answers().sent, (std::vector<Sent>{{"cut:", 5}}));

  answers().sent.clear();
  // Overwrites the native tag so that the 5 expected below must have been written again by
  // Event_Action, which therefore sets the tag even when the hook handles the choice and nothing
  // is sent. That choice still returns false, since the result tells whether the action was sent.
  objc::send<void, "setTag:">(item->Handle(), 0L);
  item->handlesChoice = true;
  EXPECT_FALSE(item->Event_Action());
  EXPECT_TRUE(answers().sent.empty());
  EXPECT_EQ((objc::send<long, "tag">(item->Handle())), 5);

  item->handlesChoice = false;
  item->action = "paste:";
  EXPECT_FALSE(item->Event_Action());
}

// A click on the native item goes straight to the responder: the framework's choice is not raised
// as well, so the action arrives once, with the tag of the last update.
TEST(CocoaMenuItem, AClickOnTheNativeItemSendsOnce) {
  Stage stage;
  stage.delegate(makeResponder({"cut:"}, {}, {}));
  auto item = probe(stage, "Cut");
  bool raised = false;
  item->Action = [&raised] { return raised = true; };
  // The update has to come before the click: it puts the action and the tag on the native item,
  // and performActionForItemAtIndex: uses what it finds there.
  item->RunEnableMenu();
  id menu = stage.edit().SubmenuHandle();
  objc::send<void, "performActionForItemAtIndex:">(menu, objc::send<long, "indexOfItem:">(menu, item->Handle()));
  EXPECT_EQ(answers().sent, (std::vector<Sent>{{"cut:", 5}}));
  EXPECT_FALSE(raised);
}

// The toggle handles the base's EnableMenu itself: its own hooks run, the base's does not.
TEST(CocoaMenuItemToggle, SetsTheMarkFromTheQueryThenRaisesItsOwnHook) {
  for (bool answer : {true, false}) {
    Stage stage;
    stage.delegate(makeResponder({"toggleRuler:"}, {"isRulerShown"}, {.queries = true}));
    answers().query = answer;
    auto toggle = std::make_shared<CocoaMenuItemToggle>();
    toggle->Text("Ruler");
    stage.edit().Append(toggle);
    toggle->ActionSelectorName = [] { return std::string("toggleRuler:"); };
    int asked = 0;
    toggle->TestMethodName = [&asked] {
      ++asked;
      return std::string("isRulerShown");
    };
    std::vector<bool> checkedAtLastWord;
    // Records the mark as it stands when the toggle's own hook runs; a hook raised before the
    // query was applied would record !answer instead.
    toggle->EnableMenu = [&] { checkedAtLastWord.push_back(toggle->Checked()); };
    bool baseHookRaised = false;
    // The toggle's EnableMenu member hides the base's member of the same name, so the cast is
    // needed to reach the base hook.
    static_cast<CocoaMenuItem&>(*toggle).EnableMenu = [&baseHookRaised](id) { baseHookRaised = true; };
    // Starts from the opposite mark so that the update has to change it. Appending may already
    // have run updates, so the counters are reset after this and the single query expected below
    // belongs to RunEnableMenu alone.
    toggle->Checked(!answer);
    asked = 0;
    checkedAtLastWord.clear();
    toggle->RunEnableMenu();
    EXPECT_TRUE(toggle->Enabled());
    EXPECT_EQ(toggle->Checked(), answer);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(checkedAtLastWord, std::vector<bool>{answer});
    EXPECT_FALSE(baseHookRaised);
  }
}

TEST(CocoaMenuItem, FindsItsNativeItemByTitleInTheMenuBar) {
  struct Case {
    const char* text;
    const char* nativeTitle;  // the item that gets the action; "" for none
  };
  // A single & is dropped and a double one becomes one, so "&Cut" looks for "Cut" and "A&&B" for
  // "A&B".
  const Case cases[] = {{"&Cut", "Cut"}, {"A&&B", "A&B"}, {"Twin", "Twin"}};
  for (const auto& c : cases) {
    Stage stage;
    stage.delegate(makeResponder({"cut:"}, {}, {}));
    auto other = std::make_shared<MenuItem>("Other");
    objc::send<void, "setTitle:">(other->Handle(), objc::string(c.nativeTitle));
    // Appended before the probe, so this is the first native item with the title. The action and
    // tag 5 land here and not on the probe's own native item, which shows that the lookup goes by
    // title and takes the first match.
    stage.edit().Append(other);
    auto item = probe(stage, c.text);
    item->Event_EnableMenu();
    EXPECT_EQ(menu_testing::actionOf(other->Handle()), "cut:") << c.text;
    EXPECT_EQ((objc::send<long, "tag">(other->Handle())), 5);
  }
}

// A framework item shows its text without the mnemonic mark, keeps the text as given, and the item
// that stands for it is found by that title.
TEST(CocoaMenuItem, FindsTheNativeItemOfAFrameworkItemWhoseTextHoldsAnAmpersand) {
  for (const char* text : {"Save & Quit", "&Cut", "A&&B"}) {
    SCOPED_TRACE(text);
    Stage stage;
    stage.delegate(makeResponder({"cut:"}, {}, {}));
    auto framework = std::make_shared<MenuItem>(text);
    EXPECT_EQ(framework->Text(), text);
    EXPECT_EQ(objc::text(objc::send<id, "title">(framework->Handle())), MenuItem::NativeText(text));
    stage.edit().Append(framework);
    auto item = probe(stage, text);
    item->Event_EnableMenu();
    EXPECT_EQ(menu_testing::actionOf(framework->Handle()), "cut:");
  }
}

TEST(CocoaMenuItem, AnItemOutsideTheMenuBarSetsNothingButStillValidates) {
  Stage stage;
  stage.delegate(makeResponder({"cut:"}, {}, {.validateMenuItem = true}));
  auto popup = std::make_shared<MenuItem>("Popup");
  auto item = std::make_shared<Probe>();
  item->Text("Cut");
  // The popup is never attached to the menu bar, so the search by title cannot reach the item.
  popup->Append(item);
  std::string before = menu_testing::actionOf(item->Handle());
  answers().validatedTags.clear();
  item->Event_EnableMenu();
  EXPECT_EQ(menu_testing::actionOf(item->Handle()), before);
  EXPECT_TRUE(item->Enabled());
  // The delegate is still asked once, but about an item with tag 0: the probe's tag of 5 was not
  // put on a native item.
  EXPECT_EQ(answers().validatedTags, std::vector<std::int64_t>{0});
  EXPECT_TRUE(item->Event_Action());
}

TEST(EditMenuValidation, RedoFollowsTheUndoManagerAlone) {
  struct Case {
    const char* name;
    bool responder;
    Validation validation;
    int undoManager;  // -1 none, 0 cannot redo, 1 can redo
    bool enabled;
  };
  // Redo needs a receiver whose undoManager returns an object that answers canRedo with yes. The
  // third row has the method but returns nil, because the Stage reset the answer. In the last row
  // validateMenuItem: refuses and redo is enabled all the same.
  const Case cases[] = {
      {"no validator", false, {}, -1, false},
      {"no undoManager", true, {}, -1, false},
      {"nil undo manager", true, {.undoManager = true}, -1, false},
      {"cannot redo", true, {.undoManager = true}, 0, false},
      {"can redo, refused", true, {.validateMenuItem = true, .undoManager = true}, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Stage stage;
    if (c.responder) stage.delegate(makeResponder({"redo:", "undo:"}, {}, c.validation));
    answers().menuItemValid = false;
    if (c.undoManager >= 0) answers().undoManager = menu_testing::makeUndoManager(c.undoManager == 1);
    auto redo = std::make_shared<CocoaMenuItemRedo>();
    redo->Text("Redo");
    stage.edit().Append(redo);
    auto undo = std::make_shared<CocoaMenuItemUndo>();
    undo->Text("Undo");
    stage.edit().Append(undo);
    stage.edit().RunEnableMenu();
    EXPECT_EQ(redo->Enabled(), c.enabled);
    // Undo is the contrast: it follows the ordinary validation. menuItemValid is false throughout,
    // so undo is enabled for a responder without validateMenuItem: and disabled in the last row,
    // just where redo is enabled.
    EXPECT_EQ(undo->Enabled(), c.responder && !c.validation.validateMenuItem);
  }
}

TEST(EditMenuValidation, ToggleChecksFollowTheirQueryApartFromEnabling) {
  struct Case {
    const char* name;
    bool responder;
    Validation validation;
    bool valid, answer, enabled, checked;
  };
  // Enabled and checked are independent: row two is disabled but checked, row three enabled but
  // unchecked. A receiver without the query leaves the item unchecked, even though answers().query
  // is true in the last row.
  const Case cases[] = {
      {"no validator", false, {}, true, true, false, false},
      {"refusing, query yes", true, {.validateMenuItem = true, .queries = true}, false, true, false, true},
      {"accepting, query no", true, {.validateMenuItem = true, .queries = true}, true, false, true, false},
      {"no query", true, {}, true, true, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Stage stage;
    if (c.responder)
      stage.delegate(makeResponder({"toggleSmartInsertDelete:"}, {"smartInsertDeleteEnabled"}, c.validation));
    answers().menuItemValid = c.valid;
    answers().query = c.answer;
    auto toggle = std::make_shared<CocoaMenuItemSmartCopyPaste>();
    toggle->Text("Smart Copy/Paste");
    toggle->Checked(!c.checked);
    stage.edit().Append(toggle);
    toggle->RunEnableMenu();
    EXPECT_EQ(toggle->Enabled(), c.enabled);
    EXPECT_EQ(toggle->Checked(), c.checked);
    // A choice does not flip the mark by itself. The fake responder only records the action, and
    // the mark waits for the next update's query.
    toggle->Event_Action();
    EXPECT_EQ(toggle->Checked(), c.checked);
  }
}

TEST(EditMenuValidation, FindItemsCarryTheirTagWhileValidated) {
  Stage stage;
  stage.delegate(makeResponder({"performFindPanelAction:", "centerSelectionInVisibleArea:"}, {},
                               {.validateMenuItem = true}));
  std::vector<std::shared_ptr<MenuItem>> items = {
      std::make_shared<CocoaMenuItemFindNext>(), std::make_shared<CocoaMenuItemFind>(),
      std::make_shared<CocoaMenuItemUseSelectionForFind>(), std::make_shared<CocoaMenuItemFindPrevious>(),
      std::make_shared<CocoaMenuItemJumpToSelection>()};
  for (std::size_t i = 0; i < items.size(); ++i) {
    items[i]->Text("Item " + std::to_string(i));
    stage.edit().Append(items[i]);
  }
  answers().validatedTags.clear();
  stage.edit().RunEnableMenu();
  // The tags come in menu order, one for each item, as the validator read them from the item it
  // was handed. The tag must therefore be on that item before validation starts; set afterwards,
  // the first entry would not be 2. The last item has no find tag and shows 0.
  EXPECT_EQ(answers().validatedTags, (std::vector<std::int64_t>{2, 1, 7, 3, 0}));
}

TEST(EditMenuValidation, SubmenuHeadsAreAimedAtTheirSubmenuAndNeverSend) {
  Stage stage;
  // The delegate answers submenuAction:, so a head that did send it would show up in
  // answers().sent.
  stage.delegate(makeResponder({"submenuAction:"}, {}, {}));
  auto head = std::make_shared<CocoaMenuItemFindParent>();
  head->Text("Find");
  stage.edit().Append(head);
  auto bare = std::make_shared<CocoaMenuItemInsert>();
  bare->Text("Insert");
  stage.edit().Append(bare);
  // The child gives head a submenu to aim at, while bare stays without one.
  head->Append(std::make_shared<CocoaMenuItemFind>());
  stage.edit().RunEnableMenu();
  EXPECT_TRUE(head->Enabled());
  EXPECT_EQ((objc::send<id, "target">(head->Handle())), head->SubmenuHandle());
  EXPECT_EQ(menu_testing::actionOf(head->Handle()), "submenuAction:");
  // Without a submenu the responder chain validates: here the delegate, which answers.
  EXPECT_TRUE(bare->Enabled());
  EXPECT_EQ((objc::send<id, "target">(bare->Handle())), nullptr);
  EXPECT_FALSE(head->Event_Action());
  EXPECT_FALSE(bare->Event_Action());
  EXPECT_TRUE(answers().sent.empty());
}

}  // namespace
