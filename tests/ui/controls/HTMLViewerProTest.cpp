/*
 * Loads pages into the HTML viewer, from a local test server or from given text, and checks the
 * source it reports, the links it refuses and the status changes it keeps to itself. The fixture
 * shows a window filled by the viewer and collects the owner's events in lists. A subclass records
 * the status changes as they reach the viewer, so a test can tell those from the ones passed on to
 * the owner. Loading by URL finishes later, so the tests pump events until a completion or an
 * error arrives.
 */
#include "ui/controls/HTMLViewerPro.h"

#include "platform/framework/gui/Window.h"
#include "tests/platform/framework/GuiTesting.h"
#include "tests/platform/framework/TextPointer.h"
#include "tests/support/HttpServer.h"
#include "tests/ui/controls/Screenshot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

const std::string kDocument = "<html><head><title>Item</title></head><body><p>An <a href=\"file:///etc/passwd\">odd</a> "
                              "link and <a href=\"javascript:alert(1)\">a script</a>, and "
                              "<a href=\"next.html\">the next item</a>.</p></body></html>";

// The viewer with the status changes it takes for itself on record.
struct RecordingViewer : HTMLViewerPro {
  std::vector<std::string> taken;
  void Event_StatusChanged(const std::string& text) override {
    taken.push_back(text);
    // The call is passed on, so the viewer behaves as it would without the recording.
    HTMLViewerPro::Event_StatusChanged(text);
  }
};

// Makes a JSON string for the server's description: a"b becomes "a\"b". Line feeds, quotes and
// backslashes are escaped; other control characters go through as they are, so the text must not
// contain them.
std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

struct HTMLViewerProTest : testing::Test {
  // The served body has an XML declaration, a doctype and a comment ahead of the document, which
  // the reported source must drop. Being the first member, the server is destroyed after the
  // window and the viewer.
  testing_support::HttpServer server{R"({"/item.html": {"body": )" +
                                     quoted("<?xml version=\"1.0\"?>\n<!DOCTYPE html>\n<!-- fetched -->\n" + kDocument) +
                                     R"(, "headers": {"Content-Type": "text/html"}}})"};
  std::shared_ptr<Window> window = std::make_shared<Window>();
  std::shared_ptr<RecordingViewer> viewer = std::make_shared<RecordingViewer>();
  std::vector<std::string> statuses, completed, errors;

  void SetUp() override {
    gui_testing::app();
    window->Width(360);
    window->Height(160);
    viewer->SetBounds(0, 0, 360, 160);
    window->AddControl(viewer);
    viewer->StatusChanged = [this](const std::string& text) { statuses.push_back(text); };
    viewer->DocumentComplete = [this](const std::string& url) { completed.push_back(url); };
    viewer->Error = [this](int, const std::string& text) { errors.push_back(text); };
    window->Show();
  }
  void TearDown() override { window->Close(); }
};

TEST_F(HTMLViewerProTest, TheSourceIsTheFetchedDocumentFromItsRootElementOn) {
  EXPECT_EQ(viewer->Source(), "");
  viewer->LoadURL(server.url("/item.html"));
  // Waiting for an error too ends a failed load at once instead of at the timeout.
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return !completed.empty() || !errors.empty(); }));
  ASSERT_TRUE(errors.empty()) << errors[0];
  EXPECT_EQ(viewer->Title(), "Item");
  EXPECT_EQ(viewer->Source(), kDocument);
  EXPECT_EQ(viewer->Source(), kDocument) << "a second reading";
  EXPECT_TRUE(statuses.empty()) << "the status changes are the view's own";
  ui_testing::screenshot(*window, "htmlviewerpro-page.png");

  // The doctype has a declaration in brackets, so its first ">" does not end it; stopping there
  // would leave "]>" in the source. The byte order mark and the blank before it must go as well.
  viewer->LoadPage("\xEF\xBB\xBF <!DOCTYPE x [<!ENTITY e \"x\">]>\n<p>given</p>", std::string("http://example.org/"));
  EXPECT_EQ(viewer->Source(), "<p>given</p>");
}

TEST_F(HTMLViewerProTest, FileAndScriptLinksAreRefusedAndThePageStays) {
  viewer->LoadPage(kDocument, std::string("http://example.org/"));
  for (const char* link : {"file:///etc/passwd", "javascript:alert(1)"}) {
    // Cleared for each link, so that the count of one below belongs to this link alone.
    errors.clear();
    viewer->linkClicked(link, 0);
    EXPECT_EQ(errors.size(), 1u) << link;
    EXPECT_EQ(viewer->Source(), kDocument) << link;
  }
  EXPECT_EQ(server.requests().size(), 0u);
}

TEST_F(HTMLViewerProTest, TheViewerTakesTheStatusOfALinkUnderThePointerAndTheSourceStaysThePage) {
  viewer->LoadURL(server.url("/item.html"));
  ASSERT_TRUE(gui_testing::pumpUntil([&] { return !completed.empty() || !errors.empty(); }));
  ASSERT_TRUE(errors.empty()) << errors[0];
  // The event is handed straight to the window and handled before the call returns, so the list
  // holds just what this one move caused.
  auto move = [&](appkit::Point at) {
    viewer->taken.clear();
    objc::send<void, "sendEvent:">(window->Handle(), gui_testing::mouseEvent(window->Handle(), appkit::kMouseMoved, at));
    return viewer->taken;
  };
  using Taken = std::vector<std::string>;
  appkit::Point next = gui_testing::pointOverText(viewer->TextView(), "next item");
  // The relative link next.html is resolved against the loaded page's address, /item.html, before
  // it becomes the status.
  EXPECT_EQ(move(next), Taken{server.url("/next.html")});
  // This move leaves the link of the previous one, which is what produces the single empty status.
  EXPECT_EQ(move(gui_testing::pointOverText(viewer->TextView(), "link and")), Taken{""});
  EXPECT_TRUE(statuses.empty()) << "the owner sees no status change";
  EXPECT_EQ(viewer->Source(), kDocument);
}

}  // namespace
