#include "native/appkit/NSSearchField.h"

#include "native/appkit/NSMenuItem.h"
#include "native/text/NSText.h"
#include "native/core/NSRange.h"
#include "native/core/durirezuException.h"
#include "native/services/NSNotification.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/gui/PushButton.h"
#include "platform/framework/gui/TextField.h"
#include "platform/framework/gui/Window.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/ClassBuilder.h"
#include "platform/objc/NativeException.h"
#include "platform/objc/Strings.h"
#include "tests/native/appkit/WindowScreenshot.h"
#include "tests/native/core/Retains.h"
#include "tests/platform/framework/GuiTesting.h"
#include "tests/support/FreshProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

namespace {

using Cocoa::NSSearchField;

// A framework control that counts the focus requests it gets.
template <class Base>
class Counted : public Base {
 public:
  using Base::Base;
  int focusRequests = 0;
  void SetFocus() override {
    ++focusRequests;
    Base::SetFocus();
  }
};

// A control without a rectangle, as a window may hold.
class Plain : public Control {};

// A search field that counts its focus requests and raises every event into a log.
class RecordingField : public NSSearchField {
 public:
  int focusRequests = 0;
  int gotFocus = 0;
  std::vector<std::string> actions;  // StringValue at each Action
  std::vector<std::string> events;
  bool preventEditing = false, cancelEnding = false;
  std::vector<std::string> chosen;

  RecordingField() {
    Action = [this] { actions.push_back(StringValue()); };
    GotFocus = [this] { ++gotFocus; };
    EditStarted = [this](const auto& n) { note("started", n); };
    TextChanged = [this](const auto& n) { note("changed", n); };
    EditEnded = [this](const auto& n) { note("ended", n); };
    EditPrevent = [this](const std::shared_ptr<Cocoa::NSText>& editor) {
      events.push_back(editor != nullptr && editor->Id() != nullptr ? "may begin?" : "may begin? (no editor)");
      return preventEditing;
    };
    EditCancel = [this](const std::shared_ptr<Cocoa::NSText>& editor) {
      events.push_back(editor != nullptr && editor->Id() != nullptr ? "may end?" : "may end? (no editor)");
      return cancelEnding;
    };
    MenuAction = [this](const std::shared_ptr<Cocoa::NSMenuItem>& item) { chosen.push_back(item->Title()); };
  }
  void SetFocus() override {
    ++focusRequests;
    NSSearchField::SetFocus();
  }
  int count(const std::string& event) const { return static_cast<int>(std::count(events.begin(), events.end(), event)); }

 private:
  void note(const std::string& what, const std::shared_ptr<Cocoa::NSNotification>& n) {
    // Each notification is about this field.
    const bool ours = n != nullptr && n->AssociatedObject() != nullptr && n->AssociatedObject()->Id() == id();
    events.push_back(ours ? what : what + " (other object)");
  }
};

using Button = Counted<PushButton>;
using Field = Counted<TextField>;

// The view that has the keyboard: the first responder, or the control a field editor edits for.
::id focusedView(::id window) {
  ::id responder = objc::send<::id, "firstResponder">(window);
  if (objc::send<BOOL, "isKindOfClass:">(responder, objc::cls<"NSText">()) != 0)
    return objc::send<::id, "delegate">(responder);
  return responder;
}

// Keys as the keyboard sends them to the window's first responder.
void type(::id window, const std::string& keys, unsigned long modifiers = 0) {
  for (char key : keys)
    objc::catchNative([&] {
      objc::send<void, "sendEvent:">(window, gui_testing::keyEvent(window, std::string(1, key), appkit::kKeyDown,
                                                                   modifiers));
    });
}
void tab(::id window) { type(window, "\t"); }
void backTab(::id window) { type(window, "\x19", appkit::kShiftKeyMask); }

// A window laid out like the history window: its toolbar buttons (Magnet, File and Web Link
// disabled), the search field at TabIndex 5, the two lists (as text fields) and a control without
// a rectangle, added in the history window's order.
struct HistoryWindow {
  std::shared_ptr<Window> window = std::make_shared<Window>();
  std::shared_ptr<Button> magnet = std::make_shared<Button>(), file = std::make_shared<Button>(),
                          webLink = std::make_shared<Button>(), showBrowser = std::make_shared<Button>("Web"),
                          refresh = std::make_shared<Button>("Refresh");
  std::shared_ptr<RecordingField> search = std::make_shared<RecordingField>();
  std::shared_ptr<Field> feeds = std::make_shared<Field>("Feeds"), items = std::make_shared<Field>("Items");
  std::map<std::string, std::shared_ptr<RectControl>> byName{
      {"magnet", magnet}, {"file", file},   {"webLink", webLink}, {"search", search},
      {"showBrowser", showBrowser}, {"refresh", refresh}, {"feeds", feeds}, {"items", items}};

  HistoryWindow() {
    window->Title("History");
    window->Left(40);
    window->Top(40);
    window->Width(600);
    window->Height(140);
    struct Place {
      std::shared_ptr<RectControl> control;
      int left, top, width, height, tabIndex;
    };
    for (const Place& p : {Place{magnet, 56, 12, 24, 20, 1}, Place{file, 92, 12, 24, 20, 2},
                           Place{webLink, 128, 12, 24, 20, 3}, Place{search, 430, 10, 150, 24, 5},
                           Place{showBrowser, 360, 12, 60, 20, 4}, Place{refresh, 164, 12, 80, 20, 0},
                           Place{feeds, 0, 50, 200, 80, 0}, Place{items, 210, 50, 380, 80, 1}}) {
      p.control->SetBounds(p.left, p.top, p.width, p.height);
      p.control->TabIndex = p.tabIndex;
      window->AddControl(p.control);
    }
    for (const auto& disabled : {magnet, file, webLink}) disabled->Enabled(false);
    window->AddControl(std::make_shared<Plain>());
    window->Show();
    gui_testing::pump();
  }
  ~HistoryWindow() {
    if (window->IsOpen()) window->Close();
  }
  ::id handle() const { return window->Handle(); }
  // Gives the search field the keyboard without counting it as a focus request.
  void focusSearch() const {
    if (focusedView(handle()) == search->id()) return;
    ASSERT_NE((objc::send<BOOL, "makeFirstResponder:">(handle(), search->id())), 0);
    gui_testing::pump();
  }
  int requestsOf(const std::string& name) const {
    if (name == "search") return search->focusRequests;
    auto control = byName.at(name);
    if (auto button = std::dynamic_pointer_cast<Button>(control)) return button->focusRequests;
    return std::dynamic_pointer_cast<Field>(control)->focusRequests;
  }
  void resetRequests() {
    search->focusRequests = 0;
    for (const auto& control : {magnet, file, webLink, showBrowser, refresh}) control->focusRequests = 0;
    for (const auto& control : {feeds, items}) control->focusRequests = 0;
  }
};

class NSSearchFieldTest : public testing::Test {
 protected:
  void SetUp() override { gui_testing::app(); }
};

TEST_F(NSSearchFieldTest, TypingActsOnEveryKeystrokeAndReportsItsEditing) {
  HistoryWindow w;
  // The focus given to the canvas goes on to the native field.
  w.search->RectControl::SetFocus();
  gui_testing::pump();
  EXPECT_EQ(w.search->focusRequests, 1);
  EXPECT_EQ(w.search->gotFocus, 1);
  EXPECT_EQ(focusedView(w.handle()), w.search->id());
  type(w.handle(), "feed");
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return w.search->actions.size() >= 4; }));
  EXPECT_EQ(w.search->actions, (std::vector<std::string>{"f", "fe", "fee", "feed"}));
  EXPECT_EQ(w.search->count("may begin?"), 1);
  EXPECT_EQ(w.search->count("started"), 1);
  EXPECT_EQ(w.search->count("changed"), 4);
  EXPECT_EQ(w.search->count("ended"), 0);
  appkit_test::screenshot(w.window, "search-field-typed.png");

  // Tab ends the editing, once it may end, and leaves the field.
  tab(w.handle());
  gui_testing::pump();
  EXPECT_EQ(w.search->count("may end?"), 1);
  EXPECT_EQ(w.search->count("ended"), 1);
  EXPECT_EQ(w.search->StringValue(), "feed");
  EXPECT_NE(focusedView(w.handle()), w.search->id());
}

TEST_F(NSSearchFieldTest, EditPreventAndEditCancelRefuse) {
  HistoryWindow w;
  w.search->preventEditing = true;
  w.focusSearch();
  type(w.handle(), "x");
  gui_testing::pump();
  EXPECT_EQ(w.search->StringValue(), "");
  EXPECT_EQ(w.search->count("may begin?"), 1);
  EXPECT_EQ(w.search->count("started"), 0);
  EXPECT_EQ(w.search->count("changed"), 0);

  w.search->preventEditing = false;
  type(w.handle(), "ab");
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return w.search->StringValue() == "ab"; }));
  EXPECT_EQ(w.search->count("started"), 1);

  // While editing may not end, Tab leaves the keyboard in the field, and the window refuses
  // the focus to any other control, search fields included.
  w.search->cancelEnding = true;
  w.resetRequests();
  tab(w.handle());
  gui_testing::pump();
  EXPECT_EQ(w.requestsOf("refresh"), 1);
  EXPECT_EQ(focusedView(w.handle()), w.search->id());
  EXPECT_EQ(w.search->count("ended"), 0);
  auto other = std::make_shared<RecordingField>();
  other->SetBounds(250, 10, 100, 24);
  w.window->AddControl(other);
  other->Event_Open();
  other->SetFocus();
  EXPECT_EQ(other->gotFocus, 0);
  EXPECT_EQ(focusedView(w.handle()), w.search->id());

  w.search->cancelEnding = false;
  tab(w.handle());
  gui_testing::pump();
  EXPECT_EQ(w.search->count("ended"), 1);
  EXPECT_EQ(focusedView(w.handle()), w.refresh->Handle());
}

TEST_F(NSSearchFieldTest, TabAndShiftTabFocusTheComputedTargetOnce) {
  HistoryWindow w;
  struct Case {
    const char* what;
    int searchIndex;
    bool searchStop;
    std::vector<std::string> noStops;  // controls whose TabStop is False
    bool back;
    const char* target;  // "" for none
    bool targetTakesFocus;
  };
  const std::vector<Case> cases = {
      {"tab from the last stop wraps to the first", 5, true, {}, false, "refresh", true},
      {"shift-tab goes to the previous stop", 5, true, {}, true, "showBrowser", true},
      {"shift-tab from the first stop wraps to the last", -1, true, {}, true, "showBrowser", true},
      {"a shared index: the first of its stops is the field's place", 1, true, {}, false, "search", true},
      {"the field's place by its index alone", 0, false, {}, false, "feeds", true},
      {"a disabled stop is a candidate", 0, true, {"refresh", "feeds"}, false, "magnet", false},
      {"the only stop focuses itself", 5, true,
       {"magnet", "file", "webLink", "showBrowser", "refresh", "feeds", "items"}, true, "search", true},
      {"no stop moves nothing", 5, false,
       {"magnet", "file", "webLink", "showBrowser", "refresh", "feeds", "items"}, false, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (auto& [name, control] : w.byName) control->TabStop = true;
    for (const auto& name : c.noStops) w.byName.at(name)->TabStop = false;
    w.search->TabIndex = c.searchIndex;
    w.search->TabStop = c.searchStop;
    w.focusSearch();
    w.resetRequests();
    const int gotFocus = w.search->gotFocus;
    c.back ? backTab(w.handle()) : tab(w.handle());
    gui_testing::pump();
    const std::string expected = c.target;
    for (const auto& [name, control] : w.byName) EXPECT_EQ(w.requestsOf(name), name == expected ? 1 : 0) << name;
    if (expected == "search") {
      EXPECT_EQ(w.search->gotFocus, gotFocus + 1);
    }
    if (expected.empty()) continue;
    // The focus ends on the target, not moved on a second time by the platform.
    ::id targetView = expected == "search" ? w.search->id() : w.byName.at(expected)->Handle();
    EXPECT_EQ(focusedView(w.handle()), c.targetTakesFocus ? targetView : w.search->id());
  }
}

// The template menu's items, as (title, tag, separator).
struct Entry {
  std::string title;
  std::int64_t tag;
  bool separator;
  bool operator==(const Entry&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Entry& e) {
  return out << (e.separator ? "separator" : "\"" + e.title + "\"") << " tag " << e.tag;
}

::id templateOf(const NSSearchField& field) {
  return objc::send<::id, "searchMenuTemplate">(objc::send<::id, "cell">(field.id()));
}

std::vector<Entry> entries(::id menu) {
  std::vector<Entry> found;
  ::id items = objc::send<::id, "itemArray">(menu);
  for (unsigned long i = 0; i < objc::send<unsigned long, "count">(items); ++i) {
    ::id item = objc::send<::id, "objectAtIndex:">(items, i);
    const bool separator = objc::send<BOOL, "isSeparatorItem">(item) != 0;
    found.push_back({separator ? "" : objc::text(objc::send<::id, "title">(item)), objc::send<std::int64_t, "tag">(item),
                     separator});
  }
  return found;
}

const std::vector<Entry> recentsGroup = {{"Recent Searches", 1000, false}, {"Item", 1001, false},
                                         {"No Recent Searches", 1003, false}, {"", 0, true},
                                         {"Clear", 1002, false}, {"", 1002, true}};

std::vector<Entry> concat(std::vector<Entry> a, const std::vector<Entry>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(NSSearchFieldTest, TheTemplateMenuHoldsTheRecentsGroupAndItemsOfTheProgram) {
  HistoryWindow w;
  NSSearchField& field = *w.search;
  EXPECT_FALSE(field.ShowMenu());
  EXPECT_FALSE(field.ShowRecentSearches());
  field.ShowRecentSearches(true);
  EXPECT_EQ(entries(templateOf(field)), recentsGroup);
  EXPECT_TRUE(field.ShowRecentSearches());
  EXPECT_TRUE(field.ShowMenu());

  field.AddMenuItem("Titles Only");
  const Entry added{"Titles Only", 0, false};
  EXPECT_EQ(entries(templateOf(field)), concat(recentsGroup, {added}));
  ::id item = objc::send<::id, "itemAtIndex:">(templateOf(field), 6L);
  EXPECT_EQ((objc::send<::id, "target">(item)), (objc::send<::id, "delegate">(field.id())));
  EXPECT_EQ(sel_getName(objc::send<SEL, "action">(item)), std::string("menuAction:"));
  EXPECT_EQ(objc::text(objc::send<::id, "keyEquivalent">(item)), "");
  // Choosing it raises MenuAction with it.
  objc::send<void, "performActionForItemAtIndex:">(templateOf(field), 6L);
  EXPECT_EQ(w.search->chosen, (std::vector<std::string>{"Titles Only"}));

  // A fresh group comes first again, the other items (the untagged separator among them) follow.
  field.ShowRecentSearches(true);
  const std::vector<Entry> others = {{"", 0, true}, added};
  EXPECT_EQ(entries(templateOf(field)), concat(recentsGroup, others));
  field.AddMenuSeparator();
  EXPECT_EQ(entries(templateOf(field)), concat(concat(recentsGroup, others), {{"", 0, true}}));
  // The group goes; each group's untagged separator stays among the other items.
  field.ShowRecentSearches(false);
  EXPECT_EQ(entries(templateOf(field)), concat(concat({{"", 0, true}}, others), {{"", 0, true}}));
  EXPECT_FALSE(field.ShowRecentSearches());
  // The copy still reaches MenuAction.
  objc::send<void, "performActionForItemAtIndex:">(templateOf(field), 2L);
  EXPECT_EQ(w.search->chosen, (std::vector<std::string>{"Titles Only", "Titles Only"}));

  field.ShowMenu(true);  // a template exists: unchanged
  EXPECT_EQ(entries(templateOf(field)).size(), 4u);
  field.ShowMenu(false);
  EXPECT_FALSE(field.ShowMenu());
  EXPECT_EQ(templateOf(field), nullptr);
  field.ShowMenu(true);
  ASSERT_NE(templateOf(field), nullptr);
  EXPECT_TRUE(entries(templateOf(field)).empty());
}

TEST_F(NSSearchFieldTest, RecentSearchesAndTheirAutosaveName) {
  HistoryWindow w;
  NSSearchField& field = *w.search;
  EXPECT_TRUE(field.RecentSearches().empty());
  field.MaxRecentSearches(5);
  field.RecentSearches({"linux", "feeds"});
  EXPECT_EQ(field.RecentSearches(), (std::vector<std::string>{"linux", "feeds"}));
  field.RecentSearches({});
  EXPECT_TRUE(field.RecentSearches().empty());
  EXPECT_EQ(field.RecentsAutosaveName(), "");
  field.RecentsAutosaveName("HistorySearches");
  EXPECT_EQ(field.RecentsAutosaveName(), "HistorySearches");
}

TEST_F(NSSearchFieldTest, PropertiesTakeEffectFromOpenOn) {
  auto field = std::make_shared<NSSearchField>();
  struct Property {
    const char* name;
    void (*set)(NSSearchField&);
    bool (*changed)(const NSSearchField&);  // whether the value set reads back
  };
  const std::vector<Property> properties = {
      {"FocusRing", [](NSSearchField& f) { f.FocusRing(false); }, [](const NSSearchField& f) { return !f.FocusRing(); }},
      {"MaxRecentSearches", [](NSSearchField& f) { f.MaxRecentSearches(7); },
       [](const NSSearchField& f) { return f.MaxRecentSearches() == 7; }},
      {"PlaceholderText", [](NSSearchField& f) { f.PlaceholderText("Filter items"); },
       [](const NSSearchField& f) { return f.PlaceholderText() == "Filter items"; }},
      {"SendSearchStringImmediately", [](NSSearchField& f) { f.SendSearchStringImmediately(true); },
       [](const NSSearchField& f) { return f.SendSearchStringImmediately(); }},
      {"SendWholeSearchString", [](NSSearchField& f) { f.SendWholeSearchString(true); },
       [](const NSSearchField& f) { return f.SendWholeSearchString(); }},
      {"ShowMenu", [](NSSearchField& f) { f.ShowMenu(true); }, [](const NSSearchField& f) { return f.ShowMenu(); }},
      {"RecentSearches", [](NSSearchField& f) { f.RecentSearches({"a"}); },
       [](const NSSearchField& f) { return !f.RecentSearches().empty(); }},
  };
  // Before Open nothing is there to change.
  for (const auto& p : properties) {
    p.set(*field);
    EXPECT_FALSE(p.changed(*field)) << p.name << " before Open";
  }
  EXPECT_TRUE(field->FocusRing());
  field->SelectAll();
  field->Search();

  auto window = std::make_shared<Window>();
  field->SetBounds(10, 10, 200, 24);
  window->AddControl(field);
  window->Show();
  for (const auto& p : properties) EXPECT_FALSE(p.changed(*field)) << p.name << " applied before Open";
  for (const auto& p : properties) {
    p.set(*field);
    EXPECT_TRUE(p.changed(*field)) << p.name << " after Open";
  }
  // The ring types: default 0, none 1; the exterior ring (2) is no default ring.
  EXPECT_EQ((objc::send<objc::NativeEnum, "focusRingType">(field->id())), 1u);
  field->FocusRing(true);
  EXPECT_EQ((objc::send<objc::NativeEnum, "focusRingType">(field->id())), 0u);
  objc::send<void, "setFocusRingType:">(field->id(), objc::NativeEnum{2});
  EXPECT_FALSE(field->FocusRing());
  window->Close();
}

// A target that records the senders of "searched:".
std::vector<::id>& searchedSenders() {
  static std::vector<::id> senders;
  return senders;
}
void searched(::id, SEL, ::id sender) { searchedSenders().push_back(sender); }

TEST_F(NSSearchFieldTest, SearchSendsTheSearchButtonsActionAndSelectAllSelectsTheText) {
  HistoryWindow w;
  // A class is made once in a process.
  static const Class recorderClass = objc::ClassBuilder("GRSearchRecorder", "NSObject")
                                         .method("searched:", objc::implementation(searched), "v@:@")
                                         .registerClass();
  ::id recorder = objc::send<::id, "new">(recorderClass);
  searchedSenders().clear();
  ::id cell = objc::send<::id, "cell">(w.search->id());
  ::id button = objc::send<::id, "searchButtonCell">(cell);
  ASSERT_NE(button, nullptr);
  objc::send<void, "setTarget:">(button, recorder);
  objc::send<void, "setAction:">(button, objc::sel<"searched:">());
  w.search->Search();
  EXPECT_EQ(searchedSenders(), (std::vector<::id>{cell}));
  // Without a target the action still goes out, along the responder chain (to the application's
  // delegate here).
  objc::send<void, "setTarget:">(button, static_cast<::id>(nullptr));
  objc::send<void, "setDelegate:">(gui_testing::app(), recorder);
  w.search->Search();
  EXPECT_EQ(searchedSenders(), (std::vector<::id>{cell, cell}));
  // Without a search button nothing is sent.
  objc::send<void, "setSearchButtonCell:">(cell, static_cast<::id>(nullptr));
  w.search->Search();
  EXPECT_EQ(searchedSenders().size(), 2u);
  objc::send<void, "setDelegate:">(gui_testing::app(), static_cast<::id>(nullptr));
  native_test::release(recorder);

  w.search->StringValue("rss feeds");
  w.search->SelectAll();
  ::id editor = objc::send<::id, "currentEditor">(w.search->id());
  ASSERT_NE(editor, nullptr);
  const auto selected = objc::send<Cocoa::NSRange, "selectedRange">(editor);
  EXPECT_EQ(selected.location, 0);
  EXPECT_EQ(selected.length, 9);
}

TEST_F(NSSearchFieldTest, OpenInstallsADelegateOfItsOwnAndCloseGivesItBack) {
  HistoryWindow w;
  auto second = std::make_shared<RecordingField>();
  second->NSClassName = [] { return std::string("NSTextField"); };  // the field's class stays
  bool readyAtOpen = false;
  second->Open = [&] {
    readyAtOpen = objc::send<::id, "delegate">(second->id()) != nullptr &&
                  objc::send<BOOL, "isScrollable">(second->Cell()) != 0;
  };
  second->SetBounds(250, 10, 100, 24);
  w.window->AddControl(second);
  second->Event_Open();
  EXPECT_TRUE(readyAtOpen);
  EXPECT_EQ(objc::text(objc::send<::id, "className">(second->id())), "NSSearchField");
  ::id first = objc::send<::id, "delegate">(w.search->id());
  ::id other = objc::send<::id, "delegate">(second->id());
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, other);
  EXPECT_EQ((objc::send<Class, "class">(first)), (objc::send<Class, "class">(other)));
  EXPECT_EQ(objc::text(objc::send<::id, "className">(first)), "durirezuNSSearchFieldDelegate");
  EXPECT_EQ(native_test::retainCount(first), 1u);  // the wrapper's one reference

  // Each delegate reaches its own wrapper only.
  second->ShowRecentSearches(false);
  second->AddMenuItem("Second");
  objc::send<void, "performActionForItemAtIndex:">(templateOf(*second), 0L);
  EXPECT_EQ(second->chosen.size(), 1u);
  EXPECT_TRUE(w.search->chosen.empty());

  // Closed, the field keeps no delegate and its menu's items lead nowhere.
  ::id menuItem = objc::send<::id, "itemAtIndex:">(templateOf(*second), 0L);
  second->Event_Close();
  EXPECT_EQ((objc::send<::id, "delegate">(second->id())), nullptr);
  EXPECT_EQ((objc::send<::id, "target">(menuItem)), nullptr);
  objc::send<void, "performActionForItemAtIndex:">(templateOf(*second), 0L);
  EXPECT_EQ(second->chosen.size(), 1u);

  // Reopened, a new delegate; fields made and closed many times keep nothing of theirs alive.
  second->Event_Open();
  EXPECT_NE((objc::send<::id, "delegate">(second->id())), nullptr);
  std::weak_ptr<NSSearchField> gone;
  for (int i = 0; i < 1000; ++i) {
    auto field = std::make_shared<NSSearchField>();
    gone = field;
    field->SetBounds(0, 0, 10, 10);
    Window holder;
    holder.AddControl(field);
    field->Event_Open();
    field->Event_Close();
  }
  EXPECT_TRUE(gone.expired());
}

TEST_F(NSSearchFieldTest, CallbacksAnswerWithoutHandlerWithoutWrapperAndWhenAHandlerFails) {
  HistoryWindow w;
  auto plain = std::make_shared<NSSearchField>();
  plain->SetBounds(250, 10, 100, 24);
  w.window->AddControl(plain);
  plain->Event_Open();
  ::id live = objc::send<::id, "delegate">(plain->id());
  // An object of the delegate class that no wrapper registered.
  ::id stray = native_test::newObject("durirezuNSSearchFieldDelegate");
  ::id editor = objc::send<::id, "fieldEditor:forObject:">(w.handle(), YES, plain->id());
  for (::id delegate : {live, stray}) {
    SCOPED_TRACE(delegate == live ? "no handlers" : "no wrapper");
    EXPECT_EQ((objc::send<BOOL, "control:textShouldBeginEditing:">(delegate, plain->id(), editor)), YES);
    EXPECT_EQ((objc::send<BOOL, "control:textShouldEndEditing:">(delegate, plain->id(), editor)), YES);
    EXPECT_EQ((objc::send<BOOL, "control:textView:doCommandBySelector:">(delegate, plain->id(), editor,
                                                                         objc::sel<"insertNewline:">())),
              NO);
    objc::send<void, "menuAction:">(delegate, static_cast<::id>(nullptr));
    objc::send<void, "controlTextDidChange:">(delegate, static_cast<::id>(nullptr));
  }
  EXPECT_EQ((objc::send<BOOL, "control:textView:doCommandBySelector:">(stray, plain->id(), editor,
                                                                       objc::sel<"insertTab:">())),
            NO);
  native_test::release(stray);

  // A failing handler reaches the unhandled-exception handler; the platform hears "no objection".
  int unhandled = 0;
  auto previous = objc::setUnhandledHandler([&](std::exception_ptr) { ++unhandled; });
  plain->EditPrevent = [](const auto&) -> bool { throw RuntimeException("handler failed", 1); };
  plain->TextChanged = [](const auto&) { throw RuntimeException("handler failed", 2); };
  EXPECT_EQ((objc::send<BOOL, "control:textShouldBeginEditing:">(live, plain->id(), editor)), YES);
  objc::send<void, "controlTextDidChange:">(live, static_cast<::id>(nullptr));
  objc::setUnhandledHandler(previous);
  EXPECT_EQ(unhandled, 2);

  // Focus needs a window, and the field among its views (a hidden toolbar holds it outside).
  NSSearchField loose;
  EXPECT_THROW(loose.SetFocus(), NilObjectException);
  HistoryWindow outside;
  objc::send<void, "removeFromSuperview">(outside.search->id());
  const int gotFocus = outside.search->gotFocus;
  outside.search->SetFocus();
  EXPECT_NE(focusedView(outside.handle()), outside.search->id());
  EXPECT_NE((objc::send<::id, "firstResponder">(outside.handle())), outside.search->id());
  EXPECT_EQ(outside.search->gotFocus, gotFocus);
}

// The class name taken here stays taken for the life of the process (the runtime cannot remove a
// registered class), and the product keeps its failure: the body runs in a process of its own.
class NSSearchFieldInAFreshProcess : public NSSearchFieldTest {};

TEST_F(NSSearchFieldInAFreshProcess, ADelegateClassThatCannotBeMadeFailsTheFirstOpenOnly) {
  if (!testing_support::inAFreshProcess()) return;
  objc::ClassBuilder("durirezuNSSearchFieldDelegate", "NSObject").registerClass();
  Window holder;
  auto first = std::make_shared<NSSearchField>(), second = std::make_shared<NSSearchField>();
  int opens = 0;
  for (const auto& field : {first, second}) {
    field->Open = [&] { ++opens; };
    field->SetBounds(0, 0, 100, 24);
    holder.AddControl(field);
  }
  try {
    first->Event_Open();
    ADD_FAILURE() << "no error";
  } catch (const durirezuException& e) {
    EXPECT_EQ(std::string(e.what()).find("Could not create new class durirezuNSSearchFieldDelegate"), 0u) << e.what();
  }
  EXPECT_EQ(opens, 0);
  EXPECT_EQ((objc::send<BOOL, "isScrollable">(first->Cell())), NO);
  second->Event_Open();
  EXPECT_EQ(opens, 1);
  EXPECT_EQ((objc::send<::id, "delegate">(second->id())), nullptr);
  EXPECT_EQ((objc::send<BOOL, "isScrollable">(second->Cell())), YES);
}

}  // namespace
