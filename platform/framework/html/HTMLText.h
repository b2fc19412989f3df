// An HTML page turned into styled text: libxml2's HTML parser without network access, scripts and
// styles dropped, block elements as line breaks, list items with bullets or numbers, images as their
// alt text, links resolved against the page's location.
#pragma once

#include "platform/objc/Message.h"

#include <string>
#include <vector>

class HTMLText {
 public:
  struct Style {
    bool bold = false;
    bool italic = false;
    bool monospace = false;
    double size = 12;
    std::string link;
    std::string linkTarget;
    bool operator==(const Style&) const = default;
  };
  struct Run {
    std::string text;
    Style style;
  };

  HTMLText(const std::string& html, const std::string& baseURL);

  const std::string& Title() const { return title_; }
  const std::vector<Run>& Runs() const { return runs_; }
  std::string PlainText() const;
  // A new autoreleased NSAttributedString; links carry NSLinkAttributeName (an NSString) and
  // their target window name as the attribute "GRLinkTarget".
  id AttributedString() const;

 private:
  friend class HTMLTextBuilder;
  std::string title_;
  std::vector<Run> runs_;
};
