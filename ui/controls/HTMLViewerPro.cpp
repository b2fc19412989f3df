#include "ui/controls/HTMLViewerPro.h"

namespace {

// Past a byte-order mark, white space, an XML declaration, comments and the document type (with
// its internal subset), to the root element.
std::size_t rootStart(const std::string& html) {
  std::size_t at = html.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  for (;;) {
    at = html.find_first_not_of(" \t\r\n\f", at);
    if (at == std::string::npos) return html.size();
    std::string end;
    if (html.compare(at, 4, "<!--") == 0) end = "-->";
    else if (html.compare(at, 2, "<?") == 0) end = ">";
    else if (html.compare(at, 2, "<!") == 0) end = html.find('[', at) < html.find('>', at) ? "]>" : ">";
    if (end.empty()) return at;
    std::size_t close = html.find(end, at + 2);
    if (close == std::string::npos) return html.size();
    at = close + end.size();
  }
}

}  // namespace

// The viewer runs no scripts, so the source is the document it was given rather than a script's answer.
std::string HTMLViewerPro::Source() const {
  std::string html = HTML();
  return html.substr(rootStart(html));
}
