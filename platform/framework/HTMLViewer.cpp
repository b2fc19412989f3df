/*
 * Shows HTML in a read-only text view inside a scroll view and fetches web pages through a socket.
 * LoadURL and LoadPage first ask Event_CancelLoad, then drop the request under way, record the
 * address and announce the start; a load ends in show or fail. Clicked links come back through one
 * shared delegate to linkClicked, which loads here or in another viewer.
 */
#include "platform/framework/HTMLViewer.h"

#include "platform/framework/AppKitTypes.h"
#include "platform/framework/ControlTarget.h"
#include "platform/framework/HTMLText.h"
#include "platform/framework/NetHTTPSocket.h"
#include "platform/framework/RedactURL.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/ClassBuilder.h"

namespace {

// The viewer is found from the text view's handle, which the constructor registers. Answering yes
// tells the text view that the click is dealt with; a missing viewer or link answers no. The link
// may be an NSURL or a string, and both become text.
BOOL clickedOnLink(id, SEL, id textView, id link, unsigned long index) {
  BOOL handled = appkit::no;
  objc::guard([&] {
    auto* viewer = dynamic_cast<HTMLViewer*>(RectControl::FromHandle(textView));
    if (viewer == nullptr || link == nullptr) return;
    bool isURL = objc::send<BOOL, "isKindOfClass:">(link, objc::cls<"NSURL">()) != 0;
    viewer->linkClicked(objc::text(isURL ? objc::send<id, "absoluteString">(link) : link), index);
    handled = appkit::yes;
  });
  return handled;
}

// One delegate can serve every viewer because the callback gets the text view it concerns. The
// static keeps it alive, as a text view does not retain its delegate.
id linkDelegate() {
  static id made = objc::send<id, "new">(
      objc::ClassBuilder("GRHTMLViewerDelegate", "NSObject")
          .method("textView:clickedOnLink:atIndex:", objc::implementation(clickedOnLink), "c@:@@L")
          .registerClass());
  return made;
}

bool isWebURL(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

}  // namespace

HTMLViewer::HTMLViewer() : RectControl(NewScrollView(300, 200)) {
  appkit::Size size = objc::send<appkit::Size, "contentSize">(Handle());
  textView_ = objc::send<id, "initWithFrame:">(appkit::alloc<"NSTextView">(), appkit::Rect{{0, 0}, size});
  objc::send<void, "setAutoresizingMask:">(textView_, appkit::kWidthSizable);
  objc::send<void, "setEditable:">(textView_, appkit::no);
  objc::send<void, "setDelegate:">(textView_, linkDelegate());
  objc::send<void, "setDocumentView:">(Handle(), textView_);
  // The scroll view retains its document view, so the reference from alloc is given up here.
  objc::send<void, "release">(textView_);
  registerHandle(textView_);
}

// The socket's callbacks capture this, so a request under way is cancelled before the viewer goes.
HTMLViewer::~HTMLViewer() {
  Cancel();
  objc::send<void, "setDelegate:">(textView_, static_cast<id>(nullptr));
}

void HTMLViewer::LoadURL(const std::string& url) {
  if (Event_CancelLoad(url)) return;
  Cancel();
  url_ = url;
  Event_DocumentBegin(url);
  if (!isWebURL(url)) return fail(-1, "Unsupported address: " + RedactURL(url));
  Event_StatusChanged("Loading " + RedactURL(url));
  socket_ = std::make_shared<Net::HTTPSocket>();
  socket_->On.PageReceived = [this](Net::HTTPSocket&, const std::string& address, int status,
                                    const std::string& content) {
    socket_.reset();
    // Only 200 to 299 is shown: a 404 ends in fail with error number 404, and the body sent with
    // it is dropped.
    if (status < 200 || status > 299) return fail(status, "HTTP status " + std::to_string(status));
    show(content, address);
  };
  socket_->On.Error = [this](Net::HTTPSocket&, const RuntimeException& error) {
    socket_.reset();
    fail(error.ErrorNumber(), error.Message());
  };
  socket_->Send("GET", url);
}

void HTMLViewer::LoadPage(const std::string& html, const std::string& baseURL) {
  if (Event_CancelLoad(baseURL)) return;
  Cancel();
  url_ = baseURL;
  Event_DocumentBegin(baseURL);
  show(html, baseURL);
}

void HTMLViewer::LoadPage(const std::string& html, const std::filesystem::path& file) {
  LoadPage(html, "file://" + std::filesystem::absolute(file).string());
}

void HTMLViewer::Cancel() {
  if (socket_ == nullptr) return;
  socket_->Disconnect();
  socket_.reset();
}

void HTMLViewer::ExecuteJavaScript(const std::string&) {}

// The target is read from the clicked character; the length check matters because
// attribute:atIndex: raises past the end. No target, "_self", "_top" and "_parent" load in this
// viewer. Another, such as "_blank", asks Event_NewWindow for a viewer, and a null answer leaves
// the click without effect.
void HTMLViewer::linkClicked(const std::string& url, unsigned long index) {
  id storage = objc::send<id, "textStorage">(textView_);
  std::string target;
  if (index < objc::send<unsigned long, "length">(storage)) {
    id value = objc::send<id, "attribute:atIndex:effectiveRange:">(storage, objc::string("GRLinkTarget"), index,
                                                                    static_cast<void*>(nullptr));
    if (value != nullptr) target = objc::text(value);
  }
  if (target.empty() || target == "_self" || target == "_top" || target == "_parent") return LoadURL(url);
  if (std::shared_ptr<HTMLViewer> viewer = Event_NewWindow()) viewer->LoadURL(url);
}

// Text and title are in place before the events go out, so their handlers see the new page.
void HTMLViewer::show(const std::string& html, const std::string& url) {
  HTMLText page(html, url);
  html_ = html;
  objc::send<void, "setAttributedString:">(objc::send<id, "textStorage">(textView_), page.AttributedString());
  title_ = page.Title();
  Event_TitleChanged(title_);
  Event_StatusChanged("Done");
  Event_DocumentComplete(url);
}

// The text view, html_ and title_ keep the previous page, while url_ already holds the address
// that failed.
void HTMLViewer::fail(int errorNumber, const std::string& description) {
  Event_StatusChanged("Error: " + description);
  Event_Error(errorNumber, description);
}
