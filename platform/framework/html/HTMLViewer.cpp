/*
 * Shows HTML as styled text in a text view and turns clicks and pointer moves there into load
 * requests and status texts. Both ways of loading meet in show(), a fetch by way of its socket's
 * callbacks, while failures end in fail(). Two Objective-C classes registered at run time, a click
 * delegate and a text view subclass, find their viewer through RectControl::FromHandle, so the
 * text view has to be registered as a handle. A new load first cancels the running fetch, so the
 * viewer holds one socket at most.
 */
#include "platform/framework/html/HTMLViewer.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/gui/ControlTarget.h"
#include "platform/framework/gui/EventView.h"
#include "platform/framework/html/HTMLText.h"
#include "platform/framework/net/NetHTTPSocket.h"
#include "platform/framework/runtime/RedactURL.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/ClassBuilder.h"

namespace {

BOOL clickedOnLink(id, SEL, id textView, id link, unsigned long index) {
  // Stays NO when no viewer or link is found, which tells the text view that the click was not
  // handled.
  BOOL handled = appkit::no;
  objc::guard([&] {
    auto* viewer = dynamic_cast<HTMLViewer*>(RectControl::FromHandle(textView));
    if (viewer == nullptr || link == nullptr) return;
    // A link attribute may hold an NSURL or an NSString, and only the former answers
    // absoluteString.
    bool isURL = objc::send<BOOL, "isKindOfClass:">(link, objc::cls<"NSURL">()) != 0;
    viewer->linkClicked(objc::text(isURL ? objc::send<id, "absoluteString">(link) : link), index);
    handled = appkit::yes;
  });
  return handled;
}

// One delegate serves all viewers: it keeps no state, since each call names its text view. Text
// views do not retain their delegate, so the static keeps it alive.
id linkDelegate() {
  static id made = objc::send<id, "new">(
      objc::ClassBuilder("GRHTMLViewerDelegate", "NSObject")
          .method("textView:clickedOnLink:atIndex:", objc::implementation(clickedOnLink), "c@:@@L")
          .registerClass());
  return made;
}

extern "C" id NSLinkAttributeName;

template <class F>
void withViewer(id textView, F&& body) {
  objc::guard([&] {
    if (auto* viewer = dynamic_cast<HTMLViewer*>(RectControl::FromHandle(textView))) body(*viewer);
  });
}

// The address of the link drawn under `event`'s point in the text view, "" off every link.
std::string linkAt(id textView, id event) {
  appkit::Point inWindow = objc::send<appkit::Point, "locationInWindow">(event);
  // A nil view means that the point is in window coordinates.
  appkit::Point p = objc::send<appkit::Point, "convertPoint:fromView:">(textView, inWindow, static_cast<id>(nullptr));
  appkit::Rect visible = objc::send<appkit::Rect, "visibleRect">(textView);
  // Text scrolled out of sight is still laid out, so without this test a point outside the visible
  // part could hit a hidden link.
  if (p.x < visible.origin.x || p.y < visible.origin.y || p.x >= visible.origin.x + visible.size.width ||
      p.y >= visible.origin.y + visible.size.height)
    return {};
  appkit::Point origin = objc::send<appkit::Point, "textContainerOrigin">(textView);
  // The layout manager measures from the container's corner, not the view's: with an origin of (5,
  // 4), the view's point (25, 14) becomes (20, 10).
  appkit::Point inContainer{p.x - origin.x, p.y - origin.y};
  id layout = objc::send<id, "layoutManager">(textView);
  id container = objc::send<id, "textContainer">(textView);
  double fraction = 0;
  unsigned long glyph = objc::send<unsigned long, "glyphIndexForPoint:inTextContainer:fractionOfDistanceThroughGlyph:">(
      layout, inContainer, container, &fraction);
  // GNUstep counts glyphs in 4-byte integers.
  if (glyph >= objc::send<unsigned int, "numberOfGlyphs">(layout)) return {};
  // The nearest glyph answers also for a point past the end of a line or below the text.
  appkit::Rect box = objc::send<appkit::Rect, "boundingRectForGlyphRange:inTextContainer:">(
      layout, appkit::Range{glyph, 1}, container);
  // The far edges are excluded: a box at x 10 with width 8 takes 10 up to, but not including, 18.
  if (inContainer.x < box.origin.x || inContainer.x >= box.origin.x + box.size.width ||
      inContainer.y < box.origin.y || inContainer.y >= box.origin.y + box.size.height)
    return {};
  // Glyphs and characters need not match one to one (a ligature is one glyph for several
  // characters), and attributes are stored by character.
  unsigned long index =
      objc::send<unsigned int, "characterIndexForGlyphAtIndex:">(layout, static_cast<unsigned int>(glyph));
  id link = objc::send<id, "attribute:atIndex:effectiveRange:">(objc::send<id, "textStorage">(textView),
                                                                NSLinkAttributeName, index, static_cast<void*>(nullptr));
  if (link == nullptr) return {};
  bool isURL = objc::send<BOOL, "isKindOfClass:">(link, objc::cls<"NSURL">()) != 0;
  return objc::text(isURL ? objc::send<id, "absoluteString">(link) : link);
}

void textMouseMoved(id self, SEL s, id event) {
  objc::guard([&] { objc::sendSuper<void>(self, s, event); });
  withViewer(self, [&](HTMLViewer& viewer) { viewer.linkHovered(linkAt(self, event)); });
}
void textMouseExited(id self, SEL, id) {
  withViewer(self, [](HTMLViewer& viewer) { viewer.linkHovered({}); });
}
void textSetFrameSize(id self, SEL s, appkit::Size size) {
  // A tracking rectangle does not follow its view's size, so it is renewed once super has set the
  // new frame.
  objc::sendSuper<void>(self, s, size);
  objc::guard([self] { RenewTrackingRect(self); });
}
void textViewDidMoveToWindow(id self, SEL s) {
  objc::sendSuper<void>(self, s);
  objc::guard([self] { RenewTrackingRect(self); });
}
void textDealloc(id self, SEL s) {
  // Has to come before super's dealloc, after which self is gone.
  ForgetTrackingRect(self);
  objc::sendSuper<void>(self, s);
}

// A text view that reports the link under the pointer: mouse moves over it and its leaving.
Class hoverTextView() {
  static Class made = objc::ClassBuilder("GRHTMLTextView", "NSTextView")
                          .method("mouseMoved:", objc::implementation(textMouseMoved), "v@:@")
                          .method("mouseExited:", objc::implementation(textMouseExited), "v@:@")
                          .method("setFrameSize:", objc::implementation(textSetFrameSize), "v@:{_NSSize=dd}")
                          .method("viewDidMoveToWindow", objc::implementation(textViewDidMoveToWindow), "v@:")
                          .method("dealloc", objc::implementation(textDealloc), "v@:")
                          .registerClass();
  return made;
}

// With position 0, rfind can match only at the start, which makes it a prefix test.
bool isWebURL(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

}  // namespace

HTMLViewer::HTMLViewer() : RectControl(NewScrollView(300, 200)) {
  appkit::Size size = objc::send<appkit::Size, "contentSize">(Handle());
  textView_ = objc::send<id, "initWithFrame:">(objc::send<id, "alloc">(hoverTextView()), appkit::Rect{{0, 0}, size});
  objc::send<void, "setAutoresizingMask:">(textView_, appkit::kWidthSizable);
  objc::send<void, "setEditable:">(textView_, appkit::no);
  objc::send<void, "setDelegate:">(textView_, linkDelegate());
  objc::send<void, "setDocumentView:">(Handle(), textView_);
  // The scroll view retains its document view, so this gives up the reference from alloc;
  // textView_ is then a plain pointer that owns nothing.
  objc::send<void, "release">(textView_);
  // Handle() is the scroll view, but events arrive with the inner text view, which must lead to
  // this viewer too.
  registerHandle(textView_);
}

HTMLViewer::~HTMLViewer() {
  // The socket's callbacks capture this, so the fetch must end before the members go.
  Cancel();
  objc::send<void, "setDelegate:">(textView_, static_cast<id>(nullptr));
}

void HTMLViewer::LoadURL(const std::string& url) {
  // Asked before anything changes: a refused load leaves the running fetch and the current address
  // alone.
  if (Event_CancelLoad(url)) return;
  Cancel();
  url_ = url;
  Event_DocumentBegin(url);
  // DocumentBegin has already been raised here, so a refused address still gives a begin followed
  // by an error; -1 stands in for an HTTP status.
  if (!isWebURL(url)) return fail(-1, "Unsupported address: " + RedactURL(url));
  Event_StatusChanged("Loading " + RedactURL(url));
  socket_ = std::make_shared<Net::HTTPSocket>();
  socket_->On.PageReceived = [this](Net::HTTPSocket&, const std::string& address, int status,
                                    const std::string& content) {
    socket_.reset();
    if (status < 200 || status > 299) return fail(status, "HTTP status " + std::to_string(status));
    // Links resolve against the address the socket reports for the page, not the one requested.
    show(content, address);
  };
  socket_->On.Error = [this](Net::HTTPSocket&, const RuntimeException& error) {
    socket_.reset();
    fail(error.ErrorNumber(), error.Message());
  };
  // Sent last, when both callbacks are in place to take the outcome.
  socket_->Send("GET", url);
}

void HTMLViewer::LoadPage(const std::string& html, const std::string& baseURL) {
  if (Event_CancelLoad(baseURL)) return;
  Cancel();
  url_ = baseURL;
  Event_DocumentBegin(baseURL);
  // Nothing is fetched, so the remaining events are raised before this call returns.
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

void HTMLViewer::linkClicked(const std::string& url, unsigned long index) {
  id storage = objc::send<id, "textStorage">(textView_);
  std::string target;
  // Asking for an attribute past the end raises an Objective-C exception.
  if (index < objc::send<unsigned long, "length">(storage)) {
    id value = objc::send<id, "attribute:atIndex:effectiveRange:">(storage, objc::string("GRLinkTarget"), index,
                                                                    static_cast<void*>(nullptr));
    if (value != nullptr) target = objc::text(value);
  }
  // The viewer has no frames, so the names for the same, parent and top frame all mean this
  // viewer; others, such as "_blank", ask for a new one.
  if (target.empty() || target == "_self" || target == "_top" || target == "_parent") return LoadURL(url);
  // The pointer is dropped right after the call: unless the handler's side keeps the viewer, its
  // destructor cancels the load.
  if (std::shared_ptr<HTMLViewer> viewer = Event_NewWindow()) viewer->LoadURL(url);
}

void HTMLViewer::linkHovered(const std::string& url) {
  // Mouse moves come in streams; only a change of link is reported.
  if (url == hovered_) return;
  hovered_ = url;
  Event_StatusChanged(url);
}

void HTMLViewer::show(const std::string& html, const std::string& url) {
  HTMLText page(html, url);
  html_ = html;
  // Forgotten without an event, so that a link at the same address on the new page is reported
  // again.
  hovered_.clear();
  objc::send<void, "setAttributedString:">(objc::send<id, "textStorage">(textView_), page.AttributedString());
  title_ = page.Title();
  // Text, HTML and title are already replaced, so handlers that query the viewer see the new page.
  Event_TitleChanged(title_);
  Event_StatusChanged("Done");
  Event_DocumentComplete(url);
}

// Leaves the text, title and HTML of the previous page in place, though URL() already names the
// failed address.
void HTMLViewer::fail(int errorNumber, const std::string& description) {
  Event_StatusChanged("Error: " + description);
  Event_Error(errorNumber, description);
}
