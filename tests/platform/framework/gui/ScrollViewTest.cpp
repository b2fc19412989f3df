// The scrolled controls (lists, text areas, HTML viewers) show a scroller only while their document
// does not fit: the scroller is a column of the control's height that is not the document's white.
#include "platform/framework/html/HTMLViewer.h"
#include "platform/framework/gui/Listbox.h"
#include "platform/framework/gui/TextArea.h"
#include "platform/framework/gui/Window.h"
#include "tests/platform/framework/ClosesAtEnd.h"
#include "tests/platform/framework/GuiTesting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace {

// The columns of the view that are not white over at least half their height, its border aside:
// the scroller's slot and knob.
int scrollerColumns(id view) {
  gui_testing::Capture shot(view);
  int columns = 0;
  for (int x = 1; x < shot.width() - 1; ++x) {
    int tinted = 0;
    for (int y = 0; y < shot.height(); ++y) {
      const Color pixel = shot.at(x, y);
      tinted += std::min({pixel.Red, pixel.Green, pixel.Blue}) < 250;
    }
    columns += tinted * 2 >= shot.height();
  }
  return columns;
}

std::string lines(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "Line " + std::to_string(i) + "\n";
  return text;
}

std::string paragraphs(int count) {
  std::string html = "<html><body>";
  for (int i = 0; i < count; ++i) html += "<p>Paragraph " + std::to_string(i) + "</p>";
  return html + "</body></html>";
}

TEST(ScrolledViews, AnEmptyOrFittingViewShowsNoScrollerAndAnOverflowingOneDoes) {
  struct Case {
    std::string name;
    std::function<std::shared_ptr<RectControl>(int)> make;  // with content of that many lines
    int lines;
    bool scroller;
  };
  auto list = [](int count) {
    auto made = std::make_shared<Listbox>();
    for (int i = 0; i < count; ++i) made->AddRow("Row " + std::to_string(i));
    return made;
  };
  auto text = [](int count) {
    auto made = std::make_shared<TextArea>();
    made->Text(lines(count));
    return made;
  };
  auto page = [](int count) {
    auto made = std::make_shared<HTMLViewer>();
    made->LoadPage(count == 0 ? std::string() : paragraphs(count));
    return made;
  };
  const std::vector<Case> cases{{"empty list", list, 0, false},  {"fitting list", list, 3, false},
                                {"long list", list, 40, true},   {"empty text", text, 0, false},
                                {"fitting text", text, 3, false}, {"long text", text, 60, true},
                                {"empty page", page, 0, false},  {"fitting page", page, 2, false},
                                {"long page", page, 60, true}};
  for (const Case& c : cases) {
    auto window = std::make_shared<Window>();
    const gui_testing::ClosesAtEnd closingWindow{window};
    window->Width(300);
    window->Height(200);
    auto control = c.make(c.lines);
    control->SetBounds(0, 0, 240, 160);
    window->AddControl(control);
    window->Show();
    // No control keeps the keyboard: a list's focus ring would tint its edge columns.
    objc::send<BOOL, "makeFirstResponder:">(window->Handle(), window->Handle());
    gui_testing::pump();
    const int scroller = scrollerColumns(control->Handle());
    if (c.scroller) EXPECT_GE(scroller, 8) << c.name << ": its scroller shows";
    else EXPECT_EQ(scroller, 0) << c.name;
    window->Close();
  }
}

}  // namespace
