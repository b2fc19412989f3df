/*
 * Tests a text view from the messages it sends to the moment its memory is freed. Recording
 * objects check the sender of editing actions; text areas in real windows check text, attributes,
 * files and selection. The larger part is about ownership among view, container, layout manager
 * and storage: containers are swapped, removed and handed on while a watcher notes which native
 * objects have been freed. Those tests depend on autorelease pools ending at set points and on a
 * turn of the run loop after edits, since either can keep an object alive a little longer.
 */
#include "native/foundation/NSArray.h"
#include "native/foundation/NSData.h"
#include "native/foundation/NSDictionary.h"
#include "native/graphics/NSColor.h"
#include "native/text/NSFont.h"
#include "native/text/NSLayoutManager.h"
#include "native/text/NSTextContainer.h"
#include "native/text/NSTextStorage.h"
#include "native/text/NSTextView.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/framework/gui/TextArea.h"
#include "platform/framework/gui/Window.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/ClassBuilder.h"
#include "platform/objc/Strings.h"
#include "tests/native/appkit/WindowScreenshot.h"
#include "tests/native/text/TextFixture.h"
#include "tests/support/Deallocations.h"
#include "tests/support/FreshProcess.h"
#include "tests/support/Sandbox.h"

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using Cocoa::NSRange;
using Cocoa::NSText;
using Cocoa::NSTextView;

class NSTextViewTest : public text_test::TextTest {};

// A window showing a text area, as the program's windows do.
struct AreaWindow {
  // The two are held separately, so a test can reach the area's native view and still draw through
  // the window.
  std::shared_ptr<Window> window = std::make_shared<Window>();
  std::shared_ptr<TextArea> area = std::make_shared<TextArea>();
  AreaWindow() {
    window->Width(360);
    window->Height(160);
    area->Left(10);
    area->Top(10);
    area->Width(340);
    area->Height(140);
    window->AddControl(area);
    window->Show();
  }
  // Closing in the destructor also covers a failed ASSERT, which returns from the test early.
  ~AreaWindow() { window->Close(); }
};

// A stand-in text object that records the actions it is sent and whether each came from itself.
struct RecordingText {
  static std::vector<std::string>& log() {
    static std::vector<std::string> sent;
    return sent;
  }
  // Notes the sender as itself, nil or another object, because the native action behaves alike in
  // a log whichever it is given and only this shows the difference.
  static void action(::id self, SEL s, ::id sender) {
    log().push_back(std::string(sel_getName(s)) + (sender == self ? " self" : sender == nullptr ? " nil" : " other"));
  }
  // The set of actions differs from call to call, so each call registers a new class, with a
  // running number to keep the names apart. The object answers only the actions listed, and the
  // caller owns it.
  static ::id make(const std::vector<const char*>& actions) {
    static int made = 0;
    objc::ClassBuilder builder("GullrakeRecordingText" + std::to_string(++made), "NSObject");
    for (const char* name : actions) builder.method(name, objc::implementation(action), "v@:@");
    log().clear();
    return objc::send<::id, "new">(builder.registerClass());
  }
};

TEST_F(NSTextViewTest, EachEditingActionIsSentWithTheTextObjectAsSender) {
  // Pairs a selector with the member that should send it. The recording class, the calls and the
  // expected log are all built from this table, so a new action needs only a new row.
  struct Action {
    const char* selector;
    void (NSText::*member)() const;
  };
  const std::vector<Action> actions = {
      {"alignCenter:", &NSText::AlignCenter}, {"alignLeft:", &NSText::AlignLeft},
      {"alignRight:", &NSText::AlignRight},   {"changeFont:", &NSText::ChangeFont},
      {"checkSpelling:", &NSText::CheckSpelling}, {"copy:", &NSText::Copy},
      {"copyFont:", &NSText::CopyFont},       {"copyRuler:", &NSText::CopyRuler},
      {"cut:", &NSText::Cut},                 {"delete:", &NSText::Delete},
      {"paste:", &NSText::Paste},             {"pasteFont:", &NSText::PasteFont},
      {"pasteRuler:", &NSText::PasteRuler},   {"selectAll:", &NSText::SelectAll},
      {"showGuessPanel:", &NSText::ShowGuessPanel}, {"subscript:", &NSText::Subscript},
      {"superscript:", &NSText::Superscript}, {"toggleRuler:", &NSText::ToggleRuler},
      {"underline:", &NSText::Underline},     {"unscript:", &NSText::Unscript},
  };
  std::vector<const char*> selectors;
  std::vector<std::string> expected;
  for (const auto& a : actions) {
    selectors.push_back(a.selector);
    expected.push_back(std::string(a.selector) + " self");
  }
  NSText text(RecordingText::make(selectors), true);
  // The members run in table order, so comparing the whole log also catches a missing or doubled
  // message.
  for (const auto& a : actions) (text.*a.member)();
  EXPECT_EQ(RecordingText::log(), expected);
}

// These messages take a sender argument in the native view, yet the wrapper passes nil for it,
// unlike the editing actions.
TEST_F(NSTextViewTest, CompletionAndSpeechAreSentWithoutASender) {
  NSTextView view(RecordingText::make({"complete:", "startSpeaking:", "stopSpeaking:"}), true);
  view.Complete();
  view.StartSpeaking();
  view.StopSpeaking();
  EXPECT_EQ(RecordingText::log(), (std::vector<std::string>{"complete: nil", "startSpeaking: nil", "stopSpeaking: nil"}));
}

TEST_F(NSTextViewTest, ATextAreasTextViewEditsShowsAndWritesItsText) {
  AreaWindow w;
  NSTextView view(w.area);
  ASSERT_NE(view.Id(), nullptr);
  EXPECT_TRUE((objc::send<BOOL, "isKindOfClass:">(view.Id(), objc::cls<"NSTextView">())));
  // The qualified name selects the StringValue declared in NSText, whatever NSTextView itself
  // declares under that name.
  view.NSText::StringValue(std::string("Gullrake downloads\n"));
  // "Gullrake" and its space take indexes 0 to 8, so an empty range at 9 inserts just before
  // "downloads" and replaces nothing.
  view.ReplaceWithString(NSRange{9, 0}, "feeds and ");
  EXPECT_EQ(view.NSText::StringValue(), "Gullrake feeds and downloads\n");
  view.SetFont(std::make_shared<Cocoa::NSFont>(text_test::dejaVu(20, "DejaVuSans-Bold"), false), NSRange{0, 8});
  view.SetTextColor(std::make_shared<Cocoa::NSColor>(Color::FromHex(0xC81E1E), 1.0), NSRange{0, 8});
  auto rtf = view.RTFData(NSRange{0, 8});
  ASSERT_NE(rtf, nullptr);
  // The text now has 29 characters: 8 for the first word, 1 space, 10 inserted, 9 for "downloads"
  // and 1 line break. An empty range at 29 therefore appends the styled word.
  view.ReplaceWithRTF(NSRange{29, 0}, rtf);
  EXPECT_EQ(view.StringValue(), "Gullrake feeds and downloads\nGullrake");
  auto storage = view.TextStorage();
  ASSERT_NE(storage, nullptr);
  NSRange effective;
  // Index 31 lies in the appended word, which covers 29 to 36, so the bold font found there can
  // only have come through the RTF data.
  auto font = storage->AttributeAtIndex("NSFontAttributeName", 31, effective).As<Cocoa::NSFont>();
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->FontName(), "DejaVuSans-Bold");
  view.SelectedRange(NSRange{9, 5});
  EXPECT_EQ(view.SelectedRange().location, 9);
  EXPECT_EQ(view.SelectedRange().length, 5);
  view.MinSize(Cocoa::NSSize{30, 40});
  EXPECT_EQ(view.MinSize().width, 30);
  EXPECT_EQ(view.MinSize().height, 40);
  view.Editable(false);
  EXPECT_FALSE(view.Editable());
  EXPECT_FALSE(view.RulerVisible());
  appkit_test::screenshot(w.window, "NSTextView-from-TextArea.png");

  const auto file = testing_support::Sandbox::current().root() / "text.rtfd";
  EXPECT_TRUE(view.WriteRTFD(std::make_shared<FolderItem>(file), true));
  // The file is read into a second window's view, so the text compared must come from the file and
  // not from the view that wrote it.
  AreaWindow other;
  NSTextView reader(other.area);
  EXPECT_TRUE(reader.ReadRTFD(std::make_shared<FolderItem>(file)));
  EXPECT_EQ(reader.StringValue(), view.StringValue());
  // A null file is answered with False here, not with an exception.
  EXPECT_FALSE(view.ReadRTFD(nullptr));
  EXPECT_FALSE(view.WriteRTFD(nullptr, true));
}

// The direction is set once while the area is empty and once with text in it. The second time it
// has to reach the characters already there, which is why the paragraph style at index 1 is read
// from the storage.
TEST_F(NSTextViewTest, TheWritingDirectionOfTheTextAndOfNewText) {
  AreaWindow w;
  NSTextView view(w.area);
  view.BaseWritingDirection(1);
  EXPECT_EQ(view.BaseWritingDirection(), 1);
  view.NSText::StringValue(std::string("abc"));
  view.BaseWritingDirection(0);
  EXPECT_EQ(view.BaseWritingDirection(), 0);
  NSRange effective;
  // Only one message is sent to the style, so a plain object wrapper is enough to hold it.
  auto style = view.TextStorage()->AttributeAtIndex("NSParagraphStyleAttributeName", 1, effective).As<Cocoa::NSObject>();
  ASSERT_NE(style, nullptr);
  EXPECT_EQ((objc::send<long, "baseWritingDirection">(style->Id())), 0);
}

TEST_F(NSTextViewTest, ColoursAndAttributesAcceptOrRefuseNil) {
  AreaWindow w;
  NSTextView view(w.area);
  view.BackgroundColor(nullptr);
  // BackgroundColor accepts null where BacgroundColor raises. Both act on the same colour: what
  // one sets just below is read through the other.
  EXPECT_THROW(view.BacgroundColor(nullptr), NilObjectException);
  view.BacgroundColor(std::make_shared<Cocoa::NSColor>(Color::FromHex(0x0000FF), 1.0));
  EXPECT_EQ(view.BackgroundColor()->ColorValue(), Color::FromHex(0x0000FF));
  EXPECT_THROW(view.TypingAttributes(nullptr), NilObjectException);
  EXPECT_THROW(view.SelectedRanges(nullptr), NilObjectException);
  ASSERT_NE(view.TypingAttributes(), nullptr);
  ASSERT_NE(view.SelectedRanges(), nullptr);
  // With nothing selected the view still reports one range, an empty one, so the list isn't empty.
  EXPECT_EQ(view.SelectedRanges()->Count(), 1u);
  view.SelectionGranularity(1);
  EXPECT_EQ(view.SelectionGranularity(), 1);
  EXPECT_THROW(NSTextView(std::shared_ptr<TextArea>()), NilObjectException);
  // An area whose scroll view shows nothing gives a wrapper of nil.
  objc::send<void, "setDocumentView:">(w.area->Handle(), static_cast<::id>(nullptr));
  // This comes last because the area has just lost its text view, and the earlier checks need it.
  EXPECT_EQ(NSTextView(w.area).Id(), nullptr);
}

// A text view without a container, by Nil or by a wrapper of nil: its old container lets it go too,
// the pools drain, the window shows and closes, and a container set later that no layout manager
// owns is the view's, tied to it at both ends, also once the caller's wrapper of it is gone; untying
// either frees nothing the area still shows.
TEST_F(NSTextViewTest, ATextViewLeftWithoutAContainerLivesOn) {
  // A null pointer and a wrapper of nil must have the same effect, so the whole sequence runs once
  // for each, in a new window.
  for (const auto& none : {std::shared_ptr<Cocoa::NSTextContainer>(),
                           std::make_shared<Cocoa::NSTextContainer>(nullptr, false)}) {
    AreaWindow w;
    w.area->Text("some text");
    testing_support::Deallocations watch;
    ::id kept = nullptr;
    {
      // Each stage has a pool of its own. Temporary references end with it, so an object that
      // lives into the next stage is held by something lasting.
      objc::AutoreleasePool inner;
      NSTextView view(w.area);
      // The view is watched from before its container is taken away, so that the last stage can
      // show it was not freed in between.
      watch.watch(view.Id());
      auto old = view.TextContainer();
      ASSERT_NE(old, nullptr);
      view.TextContainer(none);
      EXPECT_EQ(view.TextContainer(), nullptr);
      // The view finds its storage by way of its container, so losing one means losing the other.
      EXPECT_EQ(view.TextStorage(), nullptr);
      EXPECT_EQ(old->TextView(), nullptr);
    }
    {
      objc::AutoreleasePool inner;
      // Draws at once, with the view lacking a container, which would bring out a stale pointer to
      // the old one.
      objc::send<void, "display">(w.window->Handle());
    }
    {
      objc::AutoreleasePool inner;
      NSTextView view(w.area);
      // The only C++ wrapper of this container ends with the block. After that the view alone has
      // to keep it alive.
      auto fresh = std::make_shared<Cocoa::NSTextContainer>(Cocoa::NSSize{300, 100});
      view.TextContainer(fresh);
      ASSERT_NE(view.TextContainer(), nullptr);
      EXPECT_EQ(view.TextContainer()->Id(), fresh->Id());
      ASSERT_NE(fresh->TextView(), nullptr);
      EXPECT_EQ(fresh->TextView()->Id(), view.Id());
    }
    {
      objc::AutoreleasePool inner;
      objc::send<void, "display">(w.window->Handle());
      NSTextView view(w.area);
      auto container = view.TextContainer();
      ASSERT_NE(container, nullptr);
      // A width of 300 identifies the container given in the previous stage, although its first
      // wrapper is gone.
      EXPECT_EQ(container->ContainerSize().width, 300);
      ASSERT_NE(container->TextView(), nullptr);
      EXPECT_EQ(container->TextView()->Id(), view.Id());
      // The address is kept only to ask the watcher about it. The container may be freed before
      // the question, so no message is sent through it.
      kept = watch.watch(container->Id());
      view.TextContainer(none);
      EXPECT_EQ(container->TextView(), nullptr);
    }
    {
      objc::AutoreleasePool inner;
      objc::send<void, "display">(w.window->Handle());
      NSTextView view(w.area);
      // The area still shows the view, so it must be alive even though its container is gone. The
      // container had no other holder and must have been freed when the previous stage ended.
      EXPECT_FALSE(watch.freed(view.Id()));
      EXPECT_EQ(view.TextContainer(), nullptr);
      EXPECT_TRUE(watch.freed(kept));
    }
  }
}

// A text network the program builds: storage, layout manager and container, the storage its owner.
struct BuiltNetwork {
  std::shared_ptr<Cocoa::NSTextStorage> storage =
      std::make_shared<Cocoa::NSTextStorage>(objc::send<::id, "new">(objc::cls<"NSTextStorage">()), true);
  std::shared_ptr<Cocoa::NSTextContainer> container = std::make_shared<Cocoa::NSTextContainer>(Cocoa::NSSize{200, 100});
  // The manager's wrapper ends with this constructor. The native manager lives on because the
  // storage holds it, and it in turn holds the container.
  BuiltNetwork() {
    auto manager = std::make_shared<Cocoa::NSLayoutManager>();
    storage->AddLayoutManager(manager);
    manager->AddTextContainer(container);
  }
};

// One turn of the run loop, without waiting: text edits hold their view until then.
void turnTheRunLoop() {
  objc::AutoreleasePool inner;
  // A limit in the distant past makes the run loop handle what is already due and return without
  // waiting for more.
  objc::send<BOOL, "runMode:beforeDate:">(objc::send<::id, "currentRunLoop">(objc::cls<"NSRunLoop">()),
                                          objc::string("NSDefaultRunLoopMode"),
                                          objc::send<::id, "distantPast">(objc::cls<"NSDate">()));
}

// Every road a text view is made by, edited or not, through every kind of container swap: once the
// program lets go of the view, its area or window and the networks it built, the view, its own
// network and every container it was given are freed.
TEST_F(NSTextViewTest, ATextViewIsFreedOnceLetGoWhateverContainersItWasGiven) {
  enum class Made { Standalone, WithAContainer, ByATextArea, InAWindow };
  // What one round does: remove the container, give a new one and remove that too; give a new one
  // straight over the old; or give the container of a newly built network. With zero rounds the
  // choice makes no difference.
  enum class Swap { NilFreshNil, FreshFresh, Network };
  struct Case {
    Made made;
    bool edited;
    Swap swap;
    int rounds;
    bool networksFirst = false;  // the program lets go of its networks before the view
  };
  // Each way of making a view, edited or not, gets 10 cases: one without a swap, 6 from three
  // swaps with 1 or 8 rounds, and 3 that drop the networks first. Four ways and two edit states
  // make 80. Eight rounds show a reference that piles up with repetition.
  std::vector<Case> cases;
  for (Made made : {Made::Standalone, Made::WithAContainer, Made::ByATextArea, Made::InAWindow})
    for (bool edited : {false, true}) {
      cases.push_back({made, edited, Swap::NilFreshNil, 0});
      for (Swap swap : {Swap::NilFreshNil, Swap::FreshFresh, Swap::Network})
        for (int rounds : {1, 8}) cases.push_back({made, edited, swap, rounds});
      // Zero rounds matter for the view made with a container: the network it was born with is let
      // go while the view lives.
      for (int rounds : {0, 1, 8}) cases.push_back({made, edited, Swap::Network, rounds, true});
    }
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "made " << static_cast<int>(c.made) << (c.edited ? ", edited" : "")
                                    << ", swap " << static_cast<int>(c.swap) << ", rounds " << c.rounds
                                    << (c.networksFirst ? ", networks let go first" : ""));
    // Declared outside the block so that it outlasts the view, the networks and the pool whose
    // effects it reports.
    testing_support::Deallocations watch;
    // The order matters to the failure message: index 0 is the view, 1 its first container, 2 its
    // first storage, and the containers and storages given later follow.
    std::vector<::id> watched;
    const auto watchIt = [&](::id object) { watched.push_back(watch.watch(object)); };
    {
      // Locals are destroyed in reverse order: the view first, then the networks, the area, the
      // window and last this pool. By default the view is therefore let go before the networks.
      objc::AutoreleasePool inner;
      std::optional<AreaWindow> window;
      std::shared_ptr<TextArea> area;
      std::vector<BuiltNetwork> networks;
      std::unique_ptr<NSTextView> view;
      const Cocoa::NSRect frame{{0, 0}, {200, 100}};
      switch (c.made) {
        case Made::Standalone:
          // A view made by a frame alone builds its own container, layout manager and storage, and
          // it comes back owned.
          view = std::make_unique<NSTextView>(
              objc::send<::id, "initWithFrame:">(objc::send<::id, "alloc">(objc::cls<"NSTextView">()), frame), true);
          break;
        case Made::WithAContainer:
          networks.emplace_back();
          view = std::make_unique<NSTextView>(objc::send<::id, "initWithFrame:textContainer:">(
                                                  objc::send<::id, "alloc">(objc::cls<"NSTextView">()), frame,
                                                  networks.back().container->Id()),
                                              true);
          break;
        case Made::ByATextArea:
          // This area is never put into a window, so only the area and the wrapper can be holding
          // the view.
          area = std::make_shared<TextArea>();
          view = std::make_unique<NSTextView>(area);
          break;
        case Made::InAWindow:
          window.emplace();
          view = std::make_unique<NSTextView>(window->area);
          break;
      }
      ASSERT_NE(view->Id(), nullptr);
      watchIt(view->Id());
      watchIt(view->TextContainer()->Id());
      watchIt(view->TextStorage()->Id());
      // An edit can leave work queued that holds the view until the run loop turns, so edited and
      // unedited views are separate cases.
      if (c.edited) view->NSText::StringValue(std::string("some text"));
      for (int round = 0; round < c.rounds; ++round) {
        // Without a pool for each round, the temporary references of every round would last until
        // the end of the block.
        objc::AutoreleasePool each;
        // The wrapper ends when the lambda returns, so the view is left responsible for a
        // container that no layout manager owns.
        const auto fresh = [&] {
          auto container = std::make_shared<Cocoa::NSTextContainer>(Cocoa::NSSize{200, 100});
          watchIt(container->Id());
          view->TextContainer(container);
        };
        switch (c.swap) {
          case Swap::NilFreshNil:
            view->TextContainer(nullptr);
            fresh();
            view->TextContainer(nullptr);
            break;
          case Swap::FreshFresh:
            fresh();
            break;
          case Swap::Network:
            // The network stays in the vector after the swap, so in the next round the view leaves
            // a container that its network still holds.
            networks.emplace_back();
            watchIt(networks.back().container->Id());
            watchIt(networks.back().storage->Id());
            view->TextContainer(networks.back().container);
            break;
        }
      }
      if (c.networksFirst) {
        objc::AutoreleasePool each;
        // Frees the networks while the view is in use. The view must survive this, and it may then
        // report no container or a living one, but not one that has been freed.
        networks.clear();
        EXPECT_FALSE(watch.freed(view->Id()));
        // Its container, if any, is one that still lives.
        if (auto container = view->TextContainer()) {
          EXPECT_FALSE(watch.freed(container->Id()));
        }
      }
    }
    // Runs after the block's pool has ended, since what the edits queued may still hold the view
    // at that point.
    turnTheRunLoop();
    for (std::size_t i = 0; i < watched.size(); ++i)
      EXPECT_TRUE(watch.freed(watched[i])) << "object " << i << " (0: the view) lives on";
  }
}

// A container shows one view at a time: given to a second view through its own setter, it leaves
// the first; a view freed while the program keeps its container leaves the container naming no view.
TEST_F(NSTextViewTest, AContainerGoesFromViewToViewAndOutlivesThem) {
  for (bool ofANetwork : {false, true}) {
    SCOPED_TRACE(ofANetwork ? "a network's container" : "a container no layout manager owns");
    testing_support::Deallocations watch;
    // Makes a view that belongs to no area or window, so the returned pointer is its only owner in
    // the program.
    const auto standalone = [&] {
      auto view = std::make_unique<NSTextView>(
          objc::send<::id, "initWithFrame:">(objc::send<::id, "alloc">(objc::cls<"NSTextView">()),
                                             Cocoa::NSRect{{0, 0}, {200, 100}}),
          true);
      watch.watch(view->Id());
      return view;
    };
    std::optional<BuiltNetwork> network;
    std::shared_ptr<Cocoa::NSTextContainer> container;
    if (ofANetwork) {
      network.emplace();
      // Shares the network's own wrapper. In this case the native container is also held through
      // the network's storage.
      container = network->container;
    } else {
      container = std::make_shared<Cocoa::NSTextContainer>(Cocoa::NSSize{200, 100});
    }
    watch.watch(container->Id());
    ::id first = nullptr;
    ::id second = nullptr;
    {
      objc::AutoreleasePool inner;
      auto a = standalone();
      auto b = standalone();
      first = a->Id();
      second = b->Id();
      a->TextContainer(container);
      ASSERT_NE(container->TextView(), nullptr);
      EXPECT_EQ(container->TextView()->Id(), first);
      // The temporary wrapper is made with false because b already owns this view; it only names
      // it for the call. Setting the view from the container's side must also clear the container
      // of a.
      container->TextView(std::make_shared<NSTextView>(second, false));
      EXPECT_EQ(a->TextContainer(), nullptr);
      ASSERT_NE(b->TextContainer(), nullptr);
      EXPECT_EQ(b->TextContainer()->Id(), container->Id());
      ASSERT_NE(container->TextView(), nullptr);
      EXPECT_EQ(container->TextView()->Id(), second);
    }
    turnTheRunLoop();
    EXPECT_TRUE(watch.freed(first));
    EXPECT_TRUE(watch.freed(second));
    // Stops the test if the container is gone, because the next line sends it a message.
    ASSERT_FALSE(watch.freed(container->Id()));
    EXPECT_EQ(container->TextView(), nullptr);
    // Saved before the wrapper is dropped, so there is still an address to ask the watcher about.
    const ::id kept = container->Id();
    {
      objc::AutoreleasePool inner;
      container.reset();
      // Both have to go: the network's storage would otherwise keep its container alive.
      network.reset();
    }
    EXPECT_TRUE(watch.freed(kept));
  }
}

// A text view left without a layout manager (no container, a container no layout manager owns) or
// with a layout manager that has no storage: every member answers or raises the framework's
// exception, and a network given to the view later works as before. Each state in a process of its own,
// so a crash names its state.
enum class Without { Container, LayoutManager, Storage };

class NSTextViewWithoutItsNetworkInAFreshProcess : public text_test::TextTest,
                                                   public testing::WithParamInterface<Without> {};

TEST_P(NSTextViewWithoutItsNetworkInAFreshProcess, EveryMemberAnswersOrRaisesAndANetworkGivenLaterWorks) {
  // The rest runs only where inAFreshProcess answers true; elsewhere the test ends here.
  if (!testing_support::inAFreshProcess()) return;
  AreaWindow w;
  w.area->Text("some text");
  NSTextView view(w.area);
  auto manager = std::make_shared<Cocoa::NSLayoutManager>();
  auto container = std::make_shared<Cocoa::NSTextContainer>(Cocoa::NSSize{100, 100});
  // The container that no manager owns is given as it is. For the state without storage the
  // manager takes it first, so that the chain breaks one link later.
  switch (GetParam()) {
    case Without::Container:
      view.TextContainer(nullptr);
      break;
    case Without::LayoutManager:
      view.TextContainer(container);
      break;
    case Without::Storage:
      manager->AddTextContainer(container);
      view.TextContainer(container);
      break;
  }
  // This is the common ground of the three states. If it fails, the member calls below would be
  // testing an ordinary view.
  ASSERT_EQ(view.TextStorage(), nullptr);
  const auto font = std::make_shared<Cocoa::NSFont>(text_test::dejaVu(12), false);
  const auto red = std::make_shared<Cocoa::NSColor>(Color::FromHex(0xC81E1E), 1.0);
  // WriteRTFD stands before ReadRTFD in the table, so reading meets whatever writing left at this
  // path.
  const auto file = std::make_shared<FolderItem>(testing_support::Sandbox::current().root() / "without.rtfd");
  const NSRange none{0, 0};
  // ShowGuessPanel opens a panel and StartSpeaking speaks: both are left out.
  const std::vector<std::pair<const char*, std::function<void()>>> members = {
      {"AlignCenter", [&] { view.AlignCenter(); }},
      {"AlignLeft", [&] { view.AlignLeft(); }},
      {"AlignRight", [&] { view.AlignRight(); }},
      {"ChangeFont", [&] { view.ChangeFont(); }},
      {"CheckSpelling", [&] { view.CheckSpelling(); }},
      {"Copy", [&] { view.Copy(); }},
      {"CopyFont", [&] { view.CopyFont(); }},
      {"CopyRuler", [&] { view.CopyRuler(); }},
      {"Cut", [&] { view.Cut(); }},
      {"Delete", [&] { view.Delete(); }},
      {"Paste", [&] { view.Paste(); }},
      {"PasteFont", [&] { view.PasteFont(); }},
      {"PasteRuler", [&] { view.PasteRuler(); }},
      {"SelectAll", [&] { view.SelectAll(); }},
      {"Subscript", [&] { view.Subscript(); }},
      {"Superscript", [&] { view.Superscript(); }},
      {"ToggleRuler", [&] { view.ToggleRuler(); }},
      {"Underline", [&] { view.Underline(); }},
      {"Unscript", [&] { view.Unscript(); }},
      {"SizeToFit", [&] { view.SizeToFit(); }},
      {"WriteRTFD", [&] { view.WriteRTFD(file, true); }},
      {"ReadRTFD", [&] { view.ReadRTFD(file); }},
      {"ReplaceWithRTF", [&] { view.ReplaceWithRTF(none, view.RTFData(none)); }},
      {"ReplaceWithRTFD", [&] { view.ReplaceWithRTFD(none, view.RTFDData(none)); }},
      {"ReplaceWithString", [&] { view.ReplaceWithString(none, "x"); }},
      {"RTFData", [&] { view.RTFData(NSRange{0, 3}); }},
      {"RTFDData", [&] { view.RTFDData(NSRange{0, 3}); }},
      {"ScrollRangeToVisible", [&] { view.ScrollRangeToVisible(NSRange{0, 3}); }},
      {"SetFont", [&] { view.SetFont(font, NSRange{0, 3}); }},
      {"SetTextColor", [&] { view.SetTextColor(red, NSRange{0, 3}); }},
      {"Alignment", [&] { view.Alignment(view.Alignment()); }},
      {"BackgroundColor", [&] { view.BackgroundColor(view.BackgroundColor()); }},
      {"BaseWritingDirection", [&] { view.BaseWritingDirection(view.BaseWritingDirection()); }},
      {"DrawsBackground", [&] { view.DrawsBackground(view.DrawsBackground()); }},
      {"Editable", [&] { view.Editable(view.Editable()); }},
      {"FieldEditor", [&] { view.FieldEditor(view.FieldEditor()); }},
      {"Font", [&] { view.Font(view.Font()); }},
      {"Font of a font", [&] { view.Font(font); }},
      {"HorizontallyResizable", [&] { view.HorizontallyResizable(view.HorizontallyResizable()); }},
      {"ImportsGraphics", [&] { view.ImportsGraphics(view.ImportsGraphics()); }},
      {"MaxSize", [&] { view.MaxSize(view.MaxSize()); }},
      {"MinSize", [&] { view.MinSize(view.MinSize()); }},
      {"RichText", [&] { view.RichText(view.RichText()); }},
      {"RulerVisible", [&] { view.RulerVisible(); }},
      {"Selectable", [&] { view.Selectable(view.Selectable()); }},
      {"SelectedRange", [&] { view.SelectedRange(view.SelectedRange()); }},
      {"SelectedRange of a range", [&] { view.SelectedRange(NSRange{1, 2}); }},
      {"StringValue", [&] { view.NSText::StringValue(view.StringValue()); }},
      {"StringValue of a text", [&] { view.NSText::StringValue(std::string("other text")); }},
      {"TextColor", [&] { view.TextColor(view.TextColor()); }},
      {"TextColor of a colour", [&] { view.TextColor(red); }},
      {"UsesFontPanel", [&] { view.UsesFontPanel(view.UsesFontPanel()); }},
      {"VerticallyResizable", [&] { view.VerticallyResizable(view.VerticallyResizable()); }},
      {"BreakUndoCoalescing", [&] { view.BreakUndoCoalescing(); }},
      {"Complete", [&] { view.Complete(); }},
      {"StopSpeaking", [&] { view.StopSpeaking(); }},
      {"BacgroundColor", [&] { view.BacgroundColor(red); }},
      {"SelectedRanges", [&] { view.SelectedRanges(view.SelectedRanges()); }},
      {"SelectionGranularity", [&] { view.SelectionGranularity(view.SelectionGranularity()); }},
      {"SelectionGranularity of a word", [&] { view.SelectionGranularity(1); }},
      {"TypingAttributes", [&] { view.TypingAttributes(view.TypingAttributes()); }},
      {"TypingAttributes of a dictionary",
       [&] {
         view.TypingAttributes(std::make_shared<Cocoa::NSDictionary>(
             objc::send<::id, "dictionary">(objc::cls<"NSDictionary">()), false));
       }},
      {"typing a letter", [&] { objc::send<void, "insertText:">(view.Id(), objc::string("q")); }},
      {"showing the window", [&] { objc::send<void, "display">(w.window->Handle()); }},
  };
  // The calls run in table order on the same view, so each one meets the effects of those before
  // it.
  for (const auto& [name, call] : members) {
    objc::AutoreleasePool each;
    // Printed first, so that a crash names its member.
    std::printf("calling %s\n", name);
    // Output still in the buffer would be lost in a crash, and with it the name just printed.
    std::fflush(stdout);
    // Only the framework's own exceptions are accepted. Any other C++ exception leaves the loop
    // and fails the test.
    try {
      call();
    } catch (const RuntimeException&) {
      // the framework's exception, as a failing native member raises
    }
  }
  if (GetParam() != Without::Storage) {
    // Nothing holds what a storage would: the view answers as an empty one.
    EXPECT_EQ(view.StringValue(), "");
    // The table tried to select {1, 2}, set a granularity of 1 and give typing attributes. None of
    // this may stick without a layout manager, so the answers are zeros and nulls.
    EXPECT_EQ(view.SelectedRange().location, 0);
    EXPECT_EQ(view.SelectedRange().length, 0);
    EXPECT_EQ(view.SelectionGranularity(), 0);
    EXPECT_EQ(view.TypingAttributes(), nullptr);
    EXPECT_EQ(view.Font(), nullptr);
  }
  // None of the calls may have given the view a storage behind the caller's back.
  EXPECT_EQ(view.TextStorage(), nullptr);
  BuiltNetwork network;
  view.TextContainer(network.container);
  view.NSText::StringValue(std::string("back again"));
  EXPECT_EQ(view.StringValue(), "back again");
  // Reading the storage directly shows that the text went into the network just given, not merely
  // into the view.
  EXPECT_EQ(network.storage->StringValue(), "back again");
  // "back again" has 10 characters, so {5, 5} selects "again" up to the end.
  view.SelectedRange(NSRange{5, 5});
  EXPECT_EQ(view.SelectedRange().location, 5);
  EXPECT_EQ(view.SelectedRange().length, 5);
  EXPECT_NE(view.TypingAttributes(), nullptr);
  appkit_test::screenshot(w.window, "NSTextView-network-given-back.png");
}

INSTANTIATE_TEST_SUITE_P(States, NSTextViewWithoutItsNetworkInAFreshProcess,
                         testing::Values(Without::Container, Without::LayoutManager, Without::Storage),
                         [](const testing::TestParamInfo<Without>& info) {
                           // The result becomes part of the test's name, where googletest allows
                           // only letters, digits and underscores, and it must differ for each
                           // state.
                           switch (info.param) {
                             case Without::Container: return "Container";
                             case Without::LayoutManager: return "LayoutManager";
                             case Without::Storage: return "Storage";
                           }
                           return "";
                         });

TEST_F(NSTextViewTest, StorageLayoutManagersAndContainersRefuseOrSendNil) {
  AreaWindow w;
  NSTextView view(w.area);
  auto storage = view.TextStorage();
  // A getter makes a new wrapper each time, so two results differ as pointers while their Ids
  // agree.
  auto again = view.TextStorage();
  EXPECT_NE(storage, again);
  EXPECT_EQ(storage->Id(), again->Id());
  auto container = view.TextContainer();
  ASSERT_NE(container, nullptr);
  // From here the links are followed from container to view, to manager and to storage, and must
  // lead back to the same native objects.
  EXPECT_EQ(container->TextView()->Id(), view.Id());
  auto manager = container->LayoutManager();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->TextStorage()->Id(), storage->Id());
  EXPECT_EQ(storage->LayoutManagers()->Count(), 1u);
  EXPECT_EQ(manager->TextContainers()->Count(), 1u);

  auto second = std::make_shared<Cocoa::NSTextContainer>(Cocoa::NSSize{100, 50});
  EXPECT_EQ(second->ContainerSize().width, 100);
  EXPECT_EQ(second->LayoutManager(), nullptr);
  EXPECT_EQ(second->TextView(), nullptr);
  // With one container in the list, 1 is the highest index for inserting and 0 the highest for
  // removing. So 5 and the removal at 1 are refused, the insertion at 1 appends, and after it the
  // removal at 1 is allowed.
  EXPECT_THROW(manager->InsertTextContainer(second, 5), OutOfBoundsException);
  EXPECT_THROW(manager->RemoveTextContainer(1), OutOfBoundsException);
  manager->InsertTextContainer(second, 1);
  EXPECT_EQ(manager->TextContainers()->Count(), 2u);
  manager->RemoveTextContainer(1);
  EXPECT_EQ(manager->TextContainers()->Count(), 1u);
  // Each call passes null where an object is required. The layout manager of a container is
  // different: the two calls after the loop accept null.
  for (auto refused : std::vector<std::function<void()>>{
           [&] { manager->AddTextContainer(nullptr); }, [&] { manager->InsertTextContainer(nullptr, 0); },
           [&] { manager->ReplaceTextStorage(nullptr); }, [&] { storage->AddLayoutManager(nullptr); },
           [&] { storage->RemoveLayoutManager(nullptr); }, [&] { second->TextView(nullptr); }})
    EXPECT_THROW(refused(), NilObjectException);
  second->LayoutManager(nullptr);
  second->ReplaceLayoutManager(nullptr);
  EXPECT_EQ(second->LayoutManager(), nullptr);

  // Filled with -1 so that the check below can tell whether the call wrote the remaining rectangle
  // at all.
  Cocoa::NSRect remaining{{-1, -1}, {-1, -1}};
  const Cocoa::NSRect line = second->LineFragmentRect(Cocoa::NSRect{{0, 0}, {500, 20}}, 0, 0, remaining);
  // The proposed line is 500 wide but the container only 100, so the width is cut to the container
  // less the padding on both sides. A padding of 5, for example, would leave 90.
  EXPECT_EQ(line.size.width, 100 - 2 * second->LineFragmentPadding());
  EXPECT_NE(remaining.size.width, -1);

  storage->EnsureAttributesAreFixedInRange(NSRange{0, 0});
  // A layout manager made alone has no storage, yet it keeps its own settings.
  Cocoa::NSLayoutManager own;
  ASSERT_NE(own.Id(), nullptr);
  EXPECT_EQ(own.TextStorage(), nullptr);
  own.ShowsInvisibleCharacters(true);
  EXPECT_TRUE(own.ShowsInvisibleCharacters());
}

}  // namespace
