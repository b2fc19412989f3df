/*
 * Turns an HTML page into a title and a list of styled text runs, and those into plain text or an
 * NSAttributedString. libxml2 parses the page into a tree, which HTMLTextBuilder walks depth
 * first, passing the style by value so that a tag's effect ends with its element. Spacing and line
 * breaks are decided from the end of the last run, so text must be added in page order and no
 * stored run may be empty. Decoding and the trimming of the page's end follow the walk.
 */
#include "platform/framework/html/HTMLText.h"

#include "platform/framework/gui/AppKitTypes.h"
#include "platform/framework/runtime/AsciiCase.h"
#include "platform/framework/runtime/TextEncoding.h"

#include <libxml/HTMLparser.h>
#include <libxml/uri.h>

#include <algorithm>
#include <cstring>
#include <memory>

extern "C" {
extern id NSFontAttributeName;
extern id NSLinkAttributeName;
}

namespace {

// Indexed by heading level less one: h1 is 24, h6 is 12.
constexpr double kHeadingSizes[] = {24, 20, 16, 14, 13, 12};

std::string lower(const xmlChar* name) {
  return ascii::lowered(name != nullptr ? reinterpret_cast<const char*>(name) : "");
}

// A missing attribute and an empty one both give an empty string. xmlGetProp returns a copy, which
// has to be freed here.
std::string attribute(xmlNode* node, const char* name) {
  xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
  std::string text = value != nullptr ? reinterpret_cast<const char*>(value) : "";
  xmlFree(value);
  return text;
}

bool isOneOf(const std::string& name, std::initializer_list<const char*> names) {
  return std::any_of(names.begin(), names.end(), [&](const char* n) { return name == n; });
}

// Against a base ending in /docs/index.html, a/b.html becomes /docs/a/b.html. An href that libxml2
// cannot combine is kept as written.
std::string resolved(const std::string& href, const std::string& base) {
  if (base.empty()) return href;
  xmlChar* uri = xmlBuildURI(reinterpret_cast<const xmlChar*>(href.c_str()),
                             reinterpret_cast<const xmlChar*>(base.c_str()));
  std::string text = uri != nullptr ? reinterpret_cast<const char*>(uri) : href;
  xmlFree(uri);
  return text;
}

// Pages that name no character set are read as UTF-8 rather than libxml2's Latin-1.
const char* encodingFor(const std::string& html) {
  // Only the first 2048 bytes are searched. A null result leaves the choice to libxml2, which
  // looks for the page's own declaration.
  const std::string head = ascii::lowered(html.substr(0, 2048));
  return head.find("charset") == std::string::npos ? "UTF-8" : nullptr;
}

// Monospace wins over bold, so bold code gets the plain fixed-pitch font; italic is added to
// whichever font was chosen.
id font(const HTMLText::Style& style) {
  id made = style.monospace ? objc::send<id, "userFixedPitchFontOfSize:">(objc::cls<"NSFont">(), style.size)
            : style.bold    ? objc::send<id, "boldSystemFontOfSize:">(objc::cls<"NSFont">(), style.size)
                            : objc::send<id, "systemFontOfSize:">(objc::cls<"NSFont">(), style.size);
  if (made != nullptr && style.italic) {
    id manager = objc::send<id, "sharedFontManager">(objc::cls<"NSFontManager">());
    made = objc::send<id, "convertFont:toHaveTrait:">(manager, made, objc::NativeEnum{1} /* NSItalicFontMask */);
  }
  return made;
}

}  // namespace

// Good for a single walk. It writes straight into the HTMLText it refers to, which must outlive
// it.
class HTMLTextBuilder {
 public:
  HTMLTextBuilder(HTMLText& text, std::string base) : text_(text), base_(std::move(base)) {}

  // Siblings are taken in the loop and children by recursion through element. Other nodes, such as
  // comments, are passed over.
  void walk(xmlNode* node, HTMLText::Style style) {
    for (; node != nullptr; node = node->next) {
      if (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE) {
        append(reinterpret_cast<const char*>(node->content), style);
      } else if (node->type == XML_ELEMENT_NODE) {
        element(node, style);
      }
    }
  }

 private:
  void element(xmlNode* node, HTMLText::Style style) {
    std::string name = lower(node->name);
    if (isOneOf(name, {"script", "style", "noembed", "template", "iframe", "object"})) return;
    if (name == "title") {
      // The first title with any text wins; title text never enters the runs.
      if (text_.title_.empty()) text_.title_ = collapsed(contentOf(node));
      return;
    }
    if (name == "br") return raw("\n", style);
    // An image is shown by its alt text, and one without it adds nothing.
    if (name == "img") return append(attribute(node, "alt"), style);
    if (isOneOf(name, {"b", "strong", "th"})) style.bold = true;
    if (isOneOf(name, {"i", "em", "cite", "var"})) style.italic = true;
    if (isOneOf(name, {"code", "tt", "kbd", "samp"})) style.monospace = true;
    // The digit test keeps out hr, which also has two letters and starts with h.
    if (name.size() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '6') {
      style.bold = true;
      style.size = kHeadingSizes[name[1] - '1'];
    }
    // An anchor without an href is no link and keeps the surrounding style.
    if (name == "a" && !attribute(node, "href").empty()) {
      style.link = resolved(attribute(node, "href"), base_);
      style.linkTarget = attribute(node, "target");
    }
    bool paragraph = isOneOf(name, {"p", "h1", "h2", "h3", "h4", "h5", "h6", "pre", "blockquote", "ul", "ol",
                                    "table", "dl", "hr"});
    bool block = paragraph || isOneOf(name, {"div", "li", "tr", "dt", "dd", "section", "article", "header",
                                             "footer", "nav", "form", "address"});
    // A list inside another starts on a new line without an empty one before it. This must precede
    // the ++depth_ below, or an outermost list would count as nested.
    if (block) lineBreak(paragraph && !(isOneOf(name, {"ul", "ol"}) && depth_ > 0));
    if (name == "li") listItem(style);
    bool list = isOneOf(name, {"ul", "ol"});
    // The comma joins both steps under the if; the pairs after the walk undo them the same way.
    if (list) lists_.push_back(name == "ol" ? 1 : 0), ++depth_;
    if (name == "pre") ++pre_, style.monospace = true;
    walk(node->children, style);
    if (name == "pre") --pre_;
    if (list) lists_.pop_back(), --depth_;
    if (isOneOf(name, {"td", "th"})) raw("\t", style);
    // depth_ is back to its outer value here, so an outermost list is followed by an empty line,
    // while a paragraph or list inside a list is not.
    if (block) lineBreak(paragraph && depth_ == 0);
  }

  // Items are indented by one tab per enclosing list beyond the first. The number is used and then
  // advanced, giving 1., 2., 3.; an item outside any list gets a bullet and no tab.
  void listItem(const HTMLText::Style& style) {
    std::string mark(static_cast<std::size_t>(std::max(depth_ - 1, 0)), '\t');
    if (!lists_.empty() && lists_.back() > 0) {
      mark += std::to_string(lists_.back()++) + ". ";
    } else {
      mark += "\u2022 ";
    }
    raw(mark, style);
  }

  static std::string contentOf(xmlNode* node) {
    xmlChar* content = xmlNodeGetContent(node);
    std::string text = content != nullptr ? reinterpret_cast<const char*>(content) : "";
    xmlFree(content);
    return text;
  }

  // Leading and trailing white space goes and inner runs shrink to one space, so " A \n B " gives
  // "A B".
  static std::string collapsed(const std::string& text) {
    std::string out;
    for (char c : text) {
      if (ascii::isSpace(c)) {
        if (!out.empty() && out.back() != ' ') out += ' ';
      } else {
        out += c;
      }
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
  }

  // Text outside pre: runs of white space become one space, none at the start of a line.
  void append(const std::string& text, const HTMLText::Style& style) {
    if (pre_ > 0) return raw(text, style);
    std::string out;
    // Looks at what earlier elements left behind: after "one " the text " two" adds only "two".
    bool space = atLineStart() || lastIsSpace();
    for (char c : text) {
      if (ascii::isSpace(c)) {
        if (!space) out += ' ';
        space = true;
      } else {
        out += c;
        space = false;
      }
    }
    raw(out, style);
  }

  void raw(const std::string& text, const HTMLText::Style& style) {
    // Keeps empty runs out, as atLineStart, lastIsSpace and lineBreak read the last character
    // unchecked.
    if (text.empty()) return;
    auto& runs = text_.runs_;
    // Neighbouring text of equal style shares one run.
    if (!runs.empty() && runs.back().style == style) {
      runs.back().text += text;
    } else {
      runs.push_back({text, style});
    }
  }

  // Ends the line, and with `blank` leaves an empty line, unless the text already does.
  void lineBreak(bool blank) {
    trimTrailingSpace();
    // Nothing has been written yet, so the page does not begin with empty lines.
    if (text_.runs_.empty()) return;
    std::string& last = text_.runs_.back().text;
    if (last.back() != '\n') last += '\n';
    // With blank, "abc" becomes "abc\n\n", and text already ending in two line ends gains none.
    if (blank && (last.size() < 2 || last[last.size() - 2] != '\n')) last += '\n';
  }

  void trimTrailingSpace() {
    if (pre_ > 0 || text_.runs_.empty()) return;
    std::string& last = text_.runs_.back().text;
    while (!last.empty() && last.back() == ' ') last.pop_back();
    // Removes a run that held only spaces, so that no empty run remains.
    if (last.empty()) text_.runs_.pop_back();
  }

  bool atLineStart() const { return text_.runs_.empty() || text_.runs_.back().text.back() == '\n'; }
  bool lastIsSpace() const { return !text_.runs_.empty() && ascii::isSpace(text_.runs_.back().text.back()); }

  HTMLText& text_;
  std::string base_;
  std::vector<int> lists_;  // per open list: the next number, or 0 for bullets
  // The number of open lists, equal to lists_.size().
  int depth_ = 0;
  // A count rather than a flag, so that leaving an inner pre does not end the outer one.
  int pre_ = 0;
};

HTMLText::HTMLText(const std::string& html, const std::string& baseURL) {
  std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc(
      htmlReadMemory(html.data(), static_cast<int>(html.size()), baseURL.empty() ? nullptr : baseURL.c_str(),
                     encodingFor(html), HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING),
      xmlFreeDoc);
  // Without a document the title and runs stay empty.
  if (doc == nullptr) return;
  HTMLTextBuilder builder(*this, baseURL);
  builder.walk(xmlDocGetRootElement(doc.get()), Style{});
  // libxml2 passes bytes that are not UTF-8 through as they stand; shown text must be valid.
  title_ = TextEncoding::UTF8.Decode(title_, true);
  for (Run& run : runs_) run.text = TextEncoding::UTF8.Decode(run.text, true);
  const char* trailing = " \t\r\n";
  while (!runs_.empty() && runs_.back().text.find_last_not_of(trailing) == std::string::npos) runs_.pop_back();
  // The loop above ensures that a character to keep exists: in "Hi\n\n" it is at 1, so erasing
  // starts at 2.
  if (!runs_.empty()) runs_.back().text.erase(runs_.back().text.find_last_not_of(trailing) + 1);
}

std::string HTMLText::PlainText() const {
  std::string text;
  for (const Run& run : runs_) text += run.text;
  return text;
}

// The result is autoreleased; a caller that keeps it must retain it.
id HTMLText::AttributedString() const {
  id result = objc::send<id, "autorelease">(objc::send<id, "init">(appkit::alloc<"NSMutableAttributedString">()));
  for (const Run& run : runs_) {
    id attributes = objc::send<id, "dictionary">(objc::cls<"NSMutableDictionary">());
    // A dictionary refuses nil, so a run without a font goes without the attribute.
    if (id f = font(run.style)) objc::send<void, "setObject:forKey:">(attributes, f, NSFontAttributeName);
    if (!run.style.link.empty()) {
      objc::send<void, "setObject:forKey:">(attributes, objc::string(run.style.link), NSLinkAttributeName);
      objc::send<void, "setObject:forKey:">(attributes, objc::string(run.style.linkTarget), objc::string("GRLinkTarget"));
    }
    id piece = objc::send<id, "initWithString:attributes:">(appkit::alloc<"NSAttributedString">(),
                                                              objc::string(run.text), attributes);
    objc::send<void, "appendAttributedString:">(result, piece);
    // Appending copied the text and attributes, so the piece is no longer needed.
    objc::send<void, "release">(piece);
  }
  return result;
}
