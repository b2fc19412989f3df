// A web page viewer without a web engine: LoadURL fetches http and https pages with Net::HTTPSocket,
// LoadPage shows given HTML; the page is shown as styled text (HTMLText) in a read-only NSTextView
// inside an NSScrollView (the Handle). No script ever runs.
//
// Every load first asks CancelLoad; a load that goes ahead raises DocumentBegin, StatusChanged with
// the progress, then TitleChanged and DocumentComplete, or Error for a refused connection or an
// answer that is not 2xx. A click on a link is a load request: a link with a target window asks
// NewWindow for the viewer to load it in (none: the click does nothing), otherwise this viewer
// loads it unless CancelLoad stops it. The pointer coming onto a link raises StatusChanged with the
// link's address, and leaving it (for text that is no link, or out of the view) with "".
#pragma once

#include "platform/framework/gui/RectControl.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Net {
class HTTPSocket;
}

class HTMLViewer : public RectControl {
 public:
  HTMLViewer();
  ~HTMLViewer() override;
  std::string typeName() const override { return "HTMLViewer"; }

  void LoadURL(const std::string& url);
  void LoadPage(const std::string& html, const std::string& baseURL = {});
  // The page's location is the file.
  void LoadPage(const std::string& html, const std::filesystem::path& file);
  // Stops a fetch in progress; nothing more is reported for it.
  void Cancel();
  // Scripts never run: the call has no effect.
  void ExecuteJavaScript(const std::string& script);

  std::string Title() const { return title_; }
  std::string URL() const { return url_; }
  // The HTML of the page on show, as fetched or given.
  std::string HTML() const { return html_; }
  // The NSTextView inside the scroll view.
  id TextView() const { return textView_; }

  std::function<bool(const std::string& url)> CancelLoad;
  std::function<void(const std::string& url)> DocumentBegin;
  std::function<void(const std::string& url)> DocumentComplete;
  std::function<void(int errorNumber, const std::string& description)> Error;
  std::function<std::shared_ptr<HTMLViewer>()> NewWindow;
  std::function<void(const std::string& text)> StatusChanged;
  std::function<void(const std::string& title)> TitleChanged;

  virtual bool Event_CancelLoad(const std::string& url) { return CancelLoad && CancelLoad(url); }
  virtual void Event_DocumentBegin(const std::string& url) {
    if (DocumentBegin) DocumentBegin(url);
  }
  virtual void Event_DocumentComplete(const std::string& url) {
    if (DocumentComplete) DocumentComplete(url);
  }
  virtual void Event_Error(int errorNumber, const std::string& description) {
    if (Error) Error(errorNumber, description);
  }
  virtual std::shared_ptr<HTMLViewer> Event_NewWindow() { return NewWindow ? NewWindow() : nullptr; }
  virtual void Event_StatusChanged(const std::string& text) {
    if (StatusChanged) StatusChanged(text);
  }
  virtual void Event_TitleChanged(const std::string& title) {
    if (TitleChanged) TitleChanged(title);
  }

  // From the text view's delegate: a click on the link at `index` of the shown text.
  void linkClicked(const std::string& url, unsigned long index);
  // From the text view: the pointer is over the link to `url` ("" for none).
  void linkHovered(const std::string& url);

 private:
  void show(const std::string& html, const std::string& url);
  void fail(int errorNumber, const std::string& description);

  id textView_;
  std::shared_ptr<Net::HTTPSocket> socket_;
  std::string title_;
  std::string url_;
  std::string html_;
  // The link under the pointer, "" for none.
  std::string hovered_;
};
