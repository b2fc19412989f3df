// The web view of the history window: the framework's viewer with the HTML of the page on show. It
// takes the viewer's status changes for itself: code that uses it receives none.
#pragma once

#include "platform/framework/html/HTMLViewer.h"

#include <string>

class HTMLViewerPro : public HTMLViewer {
 public:
  std::string typeName() const override { return "HTMLViewerPro"; }

  // The page's document as it was fetched, from its root element on (no declaration or document
  // type before it); empty with no page.
  std::string Source() const;

  void Event_StatusChanged(const std::string& text) override { CallbackData = text; }

 private:
  // The status text the view reported last.
  std::string CallbackData;
};
