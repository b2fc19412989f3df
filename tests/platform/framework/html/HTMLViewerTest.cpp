/*
 * Checks how HTML becomes styled text, first by the converter alone and then in a viewer shown in
 * a window. The converter tests parse strings directly and compare the plain text, the title and
 * the style of single runs. The viewer tests use a fixture with a local HTTP server: the viewer's
 * callbacks are recorded as short strings, which are compared in order, and the native text view
 * is read for the text and attributes it holds. A load by URL finishes later, so the fixture runs
 * the event loop until a closing event is recorded, while a page given as text is checked right
 * after the call.
 */
#include "platform/framework/html/HTMLText.h"
#include "platform/framework/html/HTMLViewer.h"
#include "platform/framework/runtime/TextEncoding.h"
#include "platform/framework/gui/Window.h"
#include "platform/objc/AutoreleasePool.h"
#include "tests/platform/framework/GuiTesting.h"
#include "tests/platform/framework/HTTPTestSupport.h"
#include "tests/platform/framework/TextPointer.h"
#include "tests/support/HttpServer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

extern "C" {
extern id NSLinkAttributeName;
extern id NSFontAttributeName;
}

namespace {

using testing_support::HttpServer;

// The title's double space and the line break inside the first paragraph must collapse, while the
// preformatted spaces must stay. SCRIPTRAN turns up in the shown text if a script runs or if its
// source is taken for content.
const char* kPage = R"(<!DOCTYPE html>
<html><head><title>Release  notes</title><style>p { color: red }</style>
<script>document.write("SCRIPTRAN"); window.status = "SCRIPTRAN";</script></head>
<body><h1>Version 2</h1>
<p>Fixed <b>crashes</b> and
   <i>hangs</i>.</p>
<ul><li>One</li><li>Two <a href="/more.html">more</a></li></ul>
<ol><li>First</li><li>Second</li></ol>
<p>Line<br>break <img src="x.png" alt="[logo]"> <a href="http://other.example/" target="_blank">out</a></p>
<pre>  keep   spaces</pre>
<script>alert("SCRIPTRAN")</script><noscript>No scripts here</noscript>
</body></html>)";

// The viewer's events as short texts, in order.
struct Events {
  std::vector<std::string> seen;
  // The handlers keep a pointer to this object, so it must stay where it is for as long as the
  // viewer can report events.
  void attach(HTMLViewer& viewer) {
    viewer.DocumentBegin = [this](const std::string& url) { seen.push_back("begin " + url); };
    viewer.DocumentComplete = [this](const std::string& url) { seen.push_back("complete " + url); };
    viewer.StatusChanged = [this](const std::string& text) { seen.push_back("status " + text); };
    viewer.TitleChanged = [this](const std::string& title) { seen.push_back("title " + title); };
    viewer.Error = [this](int number, const std::string&) { seen.push_back("error " + std::to_string(number)); };
  }
  bool finished() const {
    // Searching backwards from position 0 can match at the start alone, which makes this a prefix
    // test. Just the last entry counts, so an old "complete" left in the list would pass for the
    // end of a new load.
    return !seen.empty() && (seen.back().rfind("complete", 0) == 0 || seen.back().rfind("error", 0) == 0);
  }
};

// The value of `attribute` in the viewer's stored text at the first occurrence of `text`.
id attributeAt(HTMLViewer& viewer, id attribute, const std::string& text, unsigned long* index = nullptr) {
  id storage = objc::send<id, "textStorage">(viewer.TextView());
  std::string shown = objc::text(objc::send<id, "string">(storage));
  std::size_t byte = shown.find(text);
  // Text that is not shown gives null, as does text without the attribute, and leaves the index
  // unset.
  if (byte == std::string::npos) return nullptr;
  // The search gave an offset in UTF-8 bytes, but the storage counts UTF-16 units, so the text
  // before the match is measured as a native string. Each bullet takes 3 bytes but 1 unit: with
  // two of them before "more", the byte offset would be 4 too high.
  id prefix = objc::string(shown.substr(0, byte));
  unsigned long at = objc::send<unsigned long, "length">(prefix);
  if (index != nullptr) *index = at;
  return objc::send<id, "attribute:atIndex:effectiveRange:">(storage, attribute, at, static_cast<void*>(nullptr));
}

std::string shownText(HTMLViewer& viewer) { return objc::text(objc::send<id, "string">(viewer.TextView())); }

TEST(HTMLText, BlocksListsAndWhiteSpace) {
  HTMLText page(kPage, "http://127.0.0.1/notes/index.html");
  EXPECT_EQ(page.Title(), "Release notes");
  EXPECT_EQ(page.PlainText(),
            "Version 2\n\nFixed crashes and hangs.\n\n\u2022 One\n\u2022 Two more\n\n1. First\n2. Second\n\n"
            "Line\nbreak [logo] out\n\n  keep   spaces\n\nNo scripts here");
}

TEST(HTMLText, StylesAndLinks) {
  HTMLText page(kPage, "http://127.0.0.1/notes/index.html");
  // Finds the first run holding the whole text, so words that straddle a change of style are not
  // found.
  auto runOf = [&](const std::string& text) {
    for (const auto& run : page.Runs())
      if (run.text.find(text) != std::string::npos) return run.style;
    // This failure does not end the test; the default style lets the remaining checks run.
    ADD_FAILURE() << text;
    return HTMLText::Style{};
  };
  EXPECT_TRUE(runOf("Version 2").bold);
  EXPECT_GT(runOf("Version 2").size, runOf("Fixed").size);
  EXPECT_TRUE(runOf("crashes").bold);
  EXPECT_TRUE(runOf("hangs").italic);
  EXPECT_FALSE(runOf("Fixed").bold);
  EXPECT_TRUE(runOf("keep").monospace);
  // A path starting with a slash replaces the page's whole path, so /notes/ is gone from the
  // result.
  EXPECT_EQ(runOf("more").link, "http://127.0.0.1/more.html");
  EXPECT_EQ(runOf("out").link, "http://other.example/");
  EXPECT_EQ(runOf("out").linkTarget, "_blank");
  EXPECT_TRUE(runOf("One").link.empty());
}

TEST(HTMLText, MalformedAndEmptyInput) {
  EXPECT_EQ(HTMLText("", "").PlainText(), "");
  EXPECT_EQ(HTMLText("<p>unclosed <b>bold", "").PlainText(), "unclosed bold");
  EXPECT_EQ(HTMLText("caf\xc3\xa9 &amp; &lt;tag&gt;", "").PlainText(), "caf\xc3\xa9 & <tag>");
  // Bytes that are no UTF-8 are shown as replacement characters, with or without a declared charset.
  EXPECT_EQ(HTMLText("<p>a \xb9" "b</p>", "").PlainText(), "a \xEF\xBF\xBD" "b");
  // The literal is split after \xb9 because a hex escape swallows the hex digits that follow it,
  // and b is one.
  const HTMLText declared("<meta charset=\"utf-8\"><title>t\xff</title><p>a \xb9" "b</p>", "");
  EXPECT_EQ(TextEncoding::UTF8.Decode(declared.PlainText()), declared.PlainText());
  EXPECT_EQ(TextEncoding::UTF8.Decode(declared.Title()), declared.Title());
  // An external entity is never fetched or expanded.
  EXPECT_EQ(HTMLText("<!DOCTYPE x [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><p>&e;</p>", "").PlainText()
                .find("root:"), std::string::npos);
}

struct ViewerFixture : ::testing::Test {
  HttpServer server{R"({
    "/index.html": {"body": )" + nlohmannQuote(kPage) + R"(, "headers": {"Content-Type": "text/html"}},
    "/more.html": {"body": "<title>More</title><p>more text</p>"},
    "/missing": {"status": 404, "body": "<p>gone</p>"}
  })"};
  std::shared_ptr<Window> window = std::make_shared<Window>();
  std::shared_ptr<HTMLViewer> viewer = std::make_shared<HTMLViewer>();
  Events events;
  // Members are destroyed in reverse order, so the pool goes first, while the viewer and the
  // window still exist.
  objc::AutoreleasePool pool;

  // Makes a JSON string of the page for the server's configuration. Quotes, backslashes and
  // newlines are escaped and other characters copied as they are, so a page with tabs or other
  // control characters would not give valid JSON.
  static std::string nlohmannQuote(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
      if (c == '"' || c == '\\') out += '\\';
      if (c == '\n') {
        out += "\\n";
        continue;
      }
      out += c;
    }
    return out + "\"";
  }

  void SetUp() override {
    window->AddControl(viewer);
    window->Show();
    // Attached last, so the list starts with what happens after the window is shown.
    events.attach(*viewer);
  }
  void TearDown() override { window->Close(); }
  void load(const std::string& url) {
    viewer->LoadURL(url);
    // A failed assertion here leaves this helper alone; the calling test goes on.
    ASSERT_TRUE(http_test::runUntil([&] { return events.finished(); }));
  }
};

TEST_F(ViewerFixture, LoadsAPageWithItsTitleAndEventsInOrder) {
  std::string url = server.url("/index.html");
  load(url);
  EXPECT_EQ(events.seen, (std::vector<std::string>{"begin " + url, "status Loading " + url,
                                                   "title Release notes", "status Done", "complete " + url}));
  EXPECT_EQ(viewer->Title(), "Release notes");
  std::string shown = shownText(*viewer);
  EXPECT_NE(shown.find("Version 2"), std::string::npos);
  EXPECT_NE(shown.find("\u2022 Two more"), std::string::npos);
  EXPECT_EQ(shown.find("SCRIPTRAN"), std::string::npos);
  EXPECT_EQ(shown.find("color"), std::string::npos);
  id link = attributeAt(*viewer, NSLinkAttributeName, "more");
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(objc::text(link), server.url("/more.html"));
  EXPECT_NE(attributeAt(*viewer, NSFontAttributeName, "Version 2"), nullptr);
}

TEST_F(ViewerFixture, FailuresReportAnErrorStatus) {
  struct Case {
    std::string url;
    // An error of 0 means that the number is not checked, just that an error is reported.
    int error;
  } cases[] = {{server.url("/missing"), 404}, {http_test::refusedURL(), 0}, {"ftp://127.0.0.1/x", -1}};
  for (const Case& c : cases) {
    // Otherwise the previous case's closing error could end the next wait too early, and its
    // "begin" would still be in front.
    events.seen.clear();
    load(c.url);
    ASSERT_GE(events.seen.size(), 2u) << c.url;
    EXPECT_EQ(events.seen.front(), "begin " + c.url);
    // The status comes just before the closing error. The size check above keeps this unsigned
    // subtraction from wrapping round.
    EXPECT_EQ(events.seen[events.seen.size() - 2].rfind("status Error: ", 0), 0u) << c.url;
    if (c.error != 0) {
      EXPECT_EQ(events.seen.back(), "error " + std::to_string(c.error));
    }
    EXPECT_EQ(events.seen.back().rfind("error ", 0), 0u) << c.url;
  }
}

TEST_F(ViewerFixture, LinkClicksAreLoadRequests) {
  load(server.url("/index.html"));
  std::vector<std::string> asked;
  bool cancel = true;
  // The answer is read through a reference, so the test can first refuse a load and later allow it
  // by changing the variable.
  viewer->CancelLoad = [&](const std::string& url) {
    asked.push_back(url);
    return cancel;
  };
  // This viewer refuses what it is asked, so the click on the outside link is recorded without
  // loading it.
  auto hidden = std::make_shared<HTMLViewer>();
  std::vector<std::string> hiddenAsked;
  hidden->CancelLoad = [&](const std::string& url) {
    hiddenAsked.push_back(url);
    return true;
  };
  viewer->NewWindow = [&] { return hidden; };
  id delegate = objc::send<id, "delegate">(viewer->TextView());
  auto click = [&](const std::string& text) {
    unsigned long index = 0;
    id link = attributeAt(*viewer, NSLinkAttributeName, text, &index);
    ASSERT_NE(link, nullptr) << text;
    // Calls the delegate as the text view would on a click, so no pointer position is needed.
    BOOL handled = objc::send<BOOL, "textView:clickedOnLink:atIndex:">(delegate, viewer->TextView(), link, index);
    EXPECT_TRUE(handled);
  };

  click("out");  // a new window: the viewer NewWindow answers is asked
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(hiddenAsked, std::vector<std::string>{"http://other.example/"});

  // The first load's events would fail the emptiness check below, and their "complete" would end
  // the later wait at once.
  events.seen.clear();
  click("more");  // cancelled: nothing happens
  EXPECT_EQ(asked, std::vector<std::string>{server.url("/more.html")});
  EXPECT_TRUE(events.seen.empty());

  cancel = false;
  click("more");
  ASSERT_TRUE(http_test::runUntil([&] { return events.finished(); }));
  EXPECT_EQ(viewer->Title(), "More");
  EXPECT_EQ(shownText(*viewer), "more text");
}

TEST_F(ViewerFixture, LoadPageShowsTextAtItsLocation) {
  viewer->LoadPage(std::string("<p><a href=\"b.html\">next</a></p>"), std::string("file:///tmp/notes/a.html"));
  // The page has no title, which is still reported, as an empty one. Unlike a load by URL, there
  // is no "Loading" status.
  EXPECT_EQ(events.seen, (std::vector<std::string>{"begin file:///tmp/notes/a.html", "title ", "status Done",
                                                   "complete file:///tmp/notes/a.html"}));
  EXPECT_EQ(objc::text(attributeAt(*viewer, NSLinkAttributeName, "next")), "file:///tmp/notes/b.html");
  viewer->ExecuteJavaScript("window.status = 'x';");
  // Still the four events from above: the script's change of the status is not reported.
  EXPECT_EQ(events.seen.size(), 4u);
}

TEST_F(ViewerFixture, ThePointerOnALinkReportsItsAddressAndLeavingItAnEmptyStatus) {
  window->Width(400);
  window->Height(200);
  // Narrower than the window, so x = 290 is inside the view and x = 350 beside it but still in the
  // window.
  viewer->SetBounds(0, 0, 300, 120);
  viewer->LoadPage(std::string("<p>Plain words, then <a href=\"/one\">first</a> and <a href=\"two\">second</a>.</p>"),
                   std::string("http://example.org/a/"));
  gui_testing::pump();
  auto move = [&](appkit::Point at) {
    // Cleared before the event is sent, so the answer holds what this one move caused.
    events.seen.clear();
    objc::send<void, "sendEvent:">(window->Handle(), gui_testing::mouseEvent(window->Handle(), appkit::kMouseMoved, at));
    return events.seen;
  };
  using Seen = std::vector<std::string>;
  auto over = [&](const char* text) { return gui_testing::pointOverText(viewer->TextView(), text); };
  appkit::Point first = over("first"), second = over("second");
  // The order of the moves matters, since a status is reported when the link under the pointer
  // changes. Going back to "second" between the checks gives the next move a link to leave.
  EXPECT_EQ(move(over("Plain")), Seen{}) << "no link yet: no change";
  EXPECT_EQ(move(first), Seen{"status http://example.org/one"});
  EXPECT_EQ(move({first.x + 1, first.y}), Seen{}) << "still on the same link";
  EXPECT_EQ(move(over("and")), Seen{"status "});
  EXPECT_EQ(move(second), Seen{"status http://example.org/a/two"});
  EXPECT_EQ(move(first), Seen{"status http://example.org/one"}) << "from one link straight onto another";
  EXPECT_EQ(move({first.x, first.y - 60}), Seen{"status "}) << "below the text, inside the view";
  EXPECT_EQ(move(second), Seen{"status http://example.org/a/two"});
  EXPECT_EQ(move({290, second.y}), Seen{"status "}) << "past the end of the line";
  EXPECT_EQ(move(second), Seen{"status http://example.org/a/two"});
  EXPECT_EQ(move({350, second.y}), Seen{"status "}) << "out of the view";
  EXPECT_EQ(move(second), Seen{"status http://example.org/a/two"});
  viewer->LoadPage(std::string("<p>no links</p>"), std::string("http://example.org/"));
  // The pointer was last on "second". Had the viewer kept that link across the load, this move
  // would report an empty status.
  EXPECT_EQ(move({350, second.y}), Seen{}) << "a new page has no link under the pointer";
}

}  // namespace
