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
#include "tests/support/Sandbox.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using Cocoa::NSRange;
using Cocoa::NSText;
using Cocoa::NSTextView;

class NSTextViewTest : public text_test::TextTest {};

// A window showing a text area, as the program's windows do.
struct AreaWindow {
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
  ~AreaWindow() { window->Close(); }
};

// A stand-in text object that records the actions it is sent and whether each came from itself.
struct RecordingText {
  static std::vector<std::string>& log() {
    static std::vector<std::string> sent;
    return sent;
  }
  static void action(::id self, SEL s, ::id sender) {
    log().push_back(std::string(sel_getName(s)) + (sender == self ? " self" : sender == nullptr ? " nil" : " other"));
  }
  static ::id make(const std::vector<const char*>& actions) {
    static int made = 0;
    objc::ClassBuilder builder("GullrakeRecordingText" + std::to_string(++made), "NSObject");
    for (const char* name : actions) builder.method(name, objc::implementation(action), "v@:@");
    log().clear();
    return objc::send<::id, "new">(builder.registerClass());
  }
};

TEST_F(NSTextViewTest, EachEditingActionIsSentWithTheTextObjectAsSender) {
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
  for (const auto& a : actions) (text.*a.member)();
  EXPECT_EQ(RecordingText::log(), expected);
}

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
  view.NSText::StringValue(std::string("Gullrake downloads\n"));
  view.ReplaceWithString(NSRange{9, 0}, "feeds and ");
  EXPECT_EQ(view.NSText::StringValue(), "Gullrake feeds and downloads\n");
  view.SetFont(std::make_shared<Cocoa::NSFont>(text_test::dejaVu(20, "DejaVuSans-Bold"), false), NSRange{0, 8});
  view.SetTextColor(std::make_shared<Cocoa::NSColor>(Color::FromHex(0xC81E1E), 1.0), NSRange{0, 8});
  auto rtf = view.RTFData(NSRange{0, 8});
  ASSERT_NE(rtf, nullptr);
  view.ReplaceWithRTF(NSRange{29, 0}, rtf);
  EXPECT_EQ(view.StringValue(), "Gullrake feeds and downloads\nGullrake");
  auto storage = view.TextStorage();
  ASSERT_NE(storage, nullptr);
  NSRange effective;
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
  AreaWindow other;
  NSTextView reader(other.area);
  EXPECT_TRUE(reader.ReadRTFD(std::make_shared<FolderItem>(file)));
  EXPECT_EQ(reader.StringValue(), view.StringValue());
  EXPECT_FALSE(view.ReadRTFD(nullptr));
  EXPECT_FALSE(view.WriteRTFD(nullptr, true));
}

TEST_F(NSTextViewTest, TheWritingDirectionOfTheTextAndOfNewText) {
  AreaWindow w;
  NSTextView view(w.area);
  view.BaseWritingDirection(1);
  EXPECT_EQ(view.BaseWritingDirection(), 1);
  view.NSText::StringValue(std::string("abc"));
  view.BaseWritingDirection(0);
  EXPECT_EQ(view.BaseWritingDirection(), 0);
  NSRange effective;
  auto style = view.TextStorage()->AttributeAtIndex("NSParagraphStyleAttributeName", 1, effective).As<Cocoa::NSObject>();
  ASSERT_NE(style, nullptr);
  EXPECT_EQ((objc::send<long, "baseWritingDirection">(style->Id())), 0);
}

TEST_F(NSTextViewTest, ColoursAndAttributesAcceptOrRefuseNil) {
  AreaWindow w;
  NSTextView view(w.area);
  view.BackgroundColor(nullptr);
  EXPECT_THROW(view.BacgroundColor(nullptr), NilObjectException);
  view.BacgroundColor(std::make_shared<Cocoa::NSColor>(Color::FromHex(0x0000FF), 1.0));
  EXPECT_EQ(view.BackgroundColor()->ColorValue(), Color::FromHex(0x0000FF));
  EXPECT_THROW(view.TypingAttributes(nullptr), NilObjectException);
  EXPECT_THROW(view.SelectedRanges(nullptr), NilObjectException);
  ASSERT_NE(view.TypingAttributes(), nullptr);
  ASSERT_NE(view.SelectedRanges(), nullptr);
  EXPECT_EQ(view.SelectedRanges()->Count(), 1u);
  view.SelectionGranularity(1);
  EXPECT_EQ(view.SelectionGranularity(), 1);
  EXPECT_THROW(NSTextView(std::shared_ptr<TextArea>()), NilObjectException);
  // An area whose scroll view shows nothing gives a wrapper of nil.
  objc::send<void, "setDocumentView:">(w.area->Handle(), static_cast<::id>(nullptr));
  EXPECT_EQ(NSTextView(w.area).Id(), nullptr);
}

// A text view without a container, by Nil or by a wrapper of nil: its old container lets it go too,
// the pools drain, the window shows and closes, and a container set later that no layout manager
// owns is the view's, tied to it at both ends, also once the caller's wrapper of it is gone.
unsigned long retainCount(::id object) { return objc::send<unsigned long, "retainCount">(object); }

TEST_F(NSTextViewTest, ATextViewLeftWithoutAContainerLivesOn) {
  for (const auto& none : {std::shared_ptr<Cocoa::NSTextContainer>(),
                           std::make_shared<Cocoa::NSTextContainer>(nullptr, false)}) {
    AreaWindow w;
    w.area->Text("some text");
    {
      objc::AutoreleasePool inner;
      NSTextView view(w.area);
      auto old = view.TextContainer();
      ASSERT_NE(old, nullptr);
      const auto owners = retainCount(view.Id());
      view.TextContainer(none);
      EXPECT_EQ(retainCount(view.Id()), owners);
      EXPECT_EQ(view.TextContainer(), nullptr);
      EXPECT_EQ(view.TextStorage(), nullptr);
      EXPECT_EQ(old->TextView(), nullptr);
    }
    {
      objc::AutoreleasePool inner;
      objc::send<void, "display">(w.window->Handle());
    }
    {
      objc::AutoreleasePool inner;
      NSTextView view(w.area);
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
      auto kept = view.TextContainer();
      ASSERT_NE(kept, nullptr);
      EXPECT_EQ(kept->ContainerSize().width, 300);
      ASSERT_NE(kept->TextView(), nullptr);
      EXPECT_EQ(kept->TextView()->Id(), view.Id());
      const auto owners = retainCount(view.Id());
      view.TextContainer(none);
      EXPECT_EQ(kept->TextView(), nullptr);
      EXPECT_EQ(retainCount(view.Id()), owners - 1);
    }
    {
      objc::AutoreleasePool inner;
      objc::send<void, "display">(w.window->Handle());
    }
  }
}

TEST_F(NSTextViewTest, StorageLayoutManagersAndContainersRefuseOrSendNil) {
  AreaWindow w;
  NSTextView view(w.area);
  auto storage = view.TextStorage();
  auto again = view.TextStorage();
  EXPECT_NE(storage, again);
  EXPECT_EQ(storage->Id(), again->Id());
  auto container = view.TextContainer();
  ASSERT_NE(container, nullptr);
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
  EXPECT_THROW(manager->InsertTextContainer(second, 5), OutOfBoundsException);
  EXPECT_THROW(manager->RemoveTextContainer(1), OutOfBoundsException);
  manager->InsertTextContainer(second, 1);
  EXPECT_EQ(manager->TextContainers()->Count(), 2u);
  manager->RemoveTextContainer(1);
  EXPECT_EQ(manager->TextContainers()->Count(), 1u);
  for (auto refused : std::vector<std::function<void()>>{
           [&] { manager->AddTextContainer(nullptr); }, [&] { manager->InsertTextContainer(nullptr, 0); },
           [&] { manager->ReplaceTextStorage(nullptr); }, [&] { storage->AddLayoutManager(nullptr); },
           [&] { storage->RemoveLayoutManager(nullptr); }, [&] { second->TextView(nullptr); }})
    EXPECT_THROW(refused(), NilObjectException);
  second->LayoutManager(nullptr);
  second->ReplaceLayoutManager(nullptr);
  EXPECT_EQ(second->LayoutManager(), nullptr);

  Cocoa::NSRect remaining{{-1, -1}, {-1, -1}};
  const Cocoa::NSRect line = second->LineFragmentRect(Cocoa::NSRect{{0, 0}, {500, 20}}, 0, 0, remaining);
  EXPECT_EQ(line.size.width, 100 - 2 * second->LineFragmentPadding());
  EXPECT_NE(remaining.size.width, -1);

  storage->EnsureAttributesAreFixedInRange(NSRange{0, 0});
  Cocoa::NSLayoutManager own;
  ASSERT_NE(own.Id(), nullptr);
  EXPECT_EQ(own.TextStorage(), nullptr);
  own.ShowsInvisibleCharacters(true);
  EXPECT_TRUE(own.ShowsInvisibleCharacters());
}

}  // namespace
