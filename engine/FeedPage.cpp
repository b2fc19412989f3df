#include "engine/FeedPage.h"

#include "common/DateManipulation.h"
#include "common/DatePro.h"
#include "common/Helpers.h"
#include "common/RegExExtensions.h"
#include "common/StringLib.h"
#include "platform/framework/runtime/AsciiCase.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/xml/JSONItem.h"
#include "platform/framework/runtime/MD5Digest.h"
#include "platform/framework/runtime/TextEncoding.h"
#include "platform/framework/runtime/TextFunctions.h"
#include "platform/framework/runtime/Utf8.h"
#include "platform/framework/xml/XmlDocument.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <exception>
#include <optional>
#include <set>
#include <stdexcept>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace {

void log(const std::string& message, const std::string& feedURL) {
  Helpers::Log("GurkSocket.ProcessPage :: " + message + " " + feedURL, Helpers::kDebug);
}

// The end of the XML declaration, or npos when the text does not start with one.
std::size_t declarationEnd(const std::string& text) {
  std::size_t start = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  if (text.compare(start, 5, "<?xml") != 0) return std::string::npos;
  return text.find("?>", start);
}

bool sameLetter(char a, char b) { return ascii::lower(a) == ascii::lower(b); }

// The byte position of `word` in `text`, ASCII letters compared ignoring case; npos when absent.
std::size_t find(const std::string& text, const std::string& word) {
  if (word.empty()) return 0;
  const auto first = static_cast<unsigned char>(word[0]);
  const std::string starts{ascii::lower(static_cast<char>(first)),
                           static_cast<char>(first >= 'a' && first <= 'z' ? first - 'a' + 'A' : first)};
  // A start that is no letter is found by the plain byte search.
  auto next = [&](std::size_t from) {
    return starts[0] == starts[1] ? text.find(starts[0], from) : text.find_first_of(starts, from);
  };
  for (std::size_t at = next(0); at != std::string::npos && at + word.size() <= text.size(); at = next(at + 1))
    if (std::equal(word.begin(), word.end(), text.begin() + static_cast<std::ptrdiff_t>(at), sameLetter)) return at;
  return std::string::npos;
}

// The value of `name="..."` or `name='...'` (name compared ignoring case) in `text`, or "".
std::string quotedValue(const std::string& text, const std::string& name) {
  std::size_t at = find(text, name);
  if (at == std::string::npos) return "";
  std::size_t equals = text.find('=', at + name.size());
  if (equals == std::string::npos) return "";
  std::size_t open = text.find_first_of("\"'", equals);
  if (open == std::string::npos) return "";
  std::size_t close = text.find(text[open], open + 1);
  return close == std::string::npos ? "" : text.substr(open + 1, close - open - 1);
}

std::string charsetOf(const std::string& bytes, const std::string& contentType) {
  std::size_t end = declarationEnd(bytes);
  if (end != std::string::npos) {
    std::string declared = quotedValue(bytes.substr(0, end), "encoding");
    if (!declared.empty()) return declared;
  }
  std::size_t at = find(contentType, "charset=");
  if (at == std::string::npos) return "";
  std::string charset = Trim(NthField(contentType.substr(at + 8), ";", 1));
  if (!charset.empty() && (charset.front() == '"' || charset.front() == '\'')) charset = quotedValue(contentType, "charset");
  return charset;
}

// Whether the name is `name`, ASCII letters compared ignoring case.
bool named(std::string_view elementName, std::string_view name) { return std::ranges::equal(elementName, name, sameLetter); }

// Charset names are ASCII: their letters compare without a collation.
bool namesUTF8(const std::string& charset) { return charset.empty() || named(charset, "UTF-8"); }

// Whether the charset is one that pages label as Latin-1 or ASCII but write in windows-1252, as
// browsers read them.
bool namesLatin1(const std::string& charset) {
  static const std::set<std::string> labels{"ansi_x3.4-1968", "ascii",      "cp819",      "csisolatin1",
                                            "ibm819",         "iso-8859-1", "iso-ir-100", "iso8859-1",
                                            "iso88591",       "iso_8859-1", "iso_8859-1:1987", "l1",
                                            "latin1",         "us-ascii"};
  return labels.contains(Lowercase(charset));
}

std::string decodeBytes(const std::string& bytes, const std::string& charset) {
  if (!namesUTF8(charset)) {
    try {
      if (namesLatin1(charset)) return TextEncoding::WindowsLatin1.Decode(bytes, true);
      return TextEncoding(charset).Decode(bytes, true);
    } catch (const std::exception&) {
      // An unknown charset: read as UTF-8.
    }
  }
  return TextEncoding::UTF8.Decode(bytes, true);
}

constexpr std::string_view kUTF8Declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// Whether the bytes are the page as DecodePage gives it: valid UTF-8 by their charset, with no XML
// declaration or the one DecodePage writes.
bool isDecoded(const std::string& bytes, const std::string& contentType) {
  const std::size_t end = declarationEnd(bytes);
  if (end != std::string::npos && std::string_view(bytes).substr(0, end + 2) != kUTF8Declaration) return false;
  return namesUTF8(charsetOf(bytes, contentType)) && utf8::IsValid(bytes);
}

// A value with the CDATA markers that survived decoding removed.
std::string withoutMarkers(std::string text) {
  if (text.find("<![CDATA[") == std::string::npos && text.find("]]>") == std::string::npos) return text;
  return ReplaceAll(ReplaceAll(text, "<![CDATA[", ""), "]]>", "");
}

// The valid UTF-8 text without the spaces around it when it then starts with `first` and ends
// with `last`; nothing otherwise.
std::optional<std::string_view> enclosedBy(const std::string& text, char first, char last) {
  std::string_view inside = utf8::TrimSpaces(text);
  if (inside.size() < 2 || inside.front() != first || inside.back() != last) return std::nullopt;
  return inside;
}

// What stands for the text of a CDATA section left out: a private-use character.
constexpr std::string_view kSectionMark = "\xEE\x80\x80";

// The items of an RSS page, read as its nodes come: the "item" children of the first element named
// channel without a prefix (in no namespace, or in a default one such as a page's root may
// declare), in document order; without one, those of the first child of the document's first
// child. An item's fields are its child elements, each read from its first child. Made with
// `keysOnly`, it reads only the items' keys, as the digests of their links.
class RSSReader : public XmlContentHandler {
 public:
  explicit RSSReader(bool keysOnly = false) : keysOnly_(keysOnly) {}
  // Reading keys only from a page whose CDATA sections stand for these texts, in order.
  explicit RSSReader(const std::vector<std::string_view>& sections) : keysOnly_(true), sections_(&sections) {}

  std::shared_ptr<Dictionary> Items() const { return channelDepth_ != 0 ? channel_ : fallback_; }
  // The keys in the order the item set holds them: a key met again keeps its first place.
  const std::vector<FeedPage::KeyDigest>& Keys() const { return channelDepth_ != 0 ? channelKeys_ : fallbackKeys_; }

  void StartElement(std::string_view name, const Attributes& attributes) override {
    ++depth_;
    if (depth_ == 1) {
      rootFirst_ = documentChildren_++ == 0;
    } else if (depth_ == 2 && !rootChildSeen_) {
      rootChildSeen_ = true;
      fallbackOpen_ = rootFirst_ && channelDepth_ == 0;
    }
    if (channelDepth_ == 0 && name == "channel") {
      channelDepth_ = depth_;
      // The items of the stand-in no longer count, nor the one being read.
      fallbackOpen_ = false;
      fallback_->Clear();
      fallbackKeys_.clear();
      fallbackHeads_.clear();
      itemDepth_ = 0;
    }
    if (itemDepth_ != 0) {
      if (depth_ == itemDepth_ + 1) startField(name, attributes);
      else if (depth_ == itemDepth_ + 2 && first_ == First::Awaited) first_ = First::InElement;
      return;
    }
    const bool inChannel = channelDepth_ != 0 && depth_ == channelDepth_ + 1 && !channelDone_;
    if (named(name, "item") && (inChannel || (fallbackOpen_ && depth_ == 3))) {
      itemDepth_ = depth_;
      toChannel_ = inChannel;
      if (keysOnly_) link_.clear();
      else item_ = std::make_shared<Dictionary>();
    }
  }

  void EndElement() override {
    if (itemDepth_ != 0) {
      if (depth_ == itemDepth_ + 2 && first_ == First::InElement) first_ = First::Read;
      else if (depth_ == itemDepth_ + 1) endField();
      else if (depth_ == itemDepth_) endItem();
    }
    if (depth_ == channelDepth_) channelDone_ = true;
    if (depth_ == 2) fallbackOpen_ = false;
    --depth_;
  }

  void Leaf(XmlNodeType type, std::string_view value) override {
    if (sections_ != nullptr && type == XmlNodeType::CDATASection)
      value = restored(value, itemDepth_ != 0 && depth_ > itemDepth_ && field_ != Field::Ignored);
    if (depth_ == 0) ++documentChildren_;
    if (depth_ == 1) rootChildSeen_ = true;
    if (itemDepth_ == 0 || depth_ <= itemDepth_) return;
    if (depth_ == itemDepth_ + 1 && first_ == First::Awaited) {
      if (field_ != Field::Ignored) value_ = value;
      first_ = First::Read;
    } else if (first_ == First::InElement && field_ != Field::Ignored &&
               (type == XmlNodeType::Text || type == XmlNodeType::CDATASection || type == XmlNodeType::EntityReference)) {
      // An element's value: the text of all its descendant text and CDATA.
      value_ += value;
    }
  }

 private:
  enum class Field { Ignored, Text, Date };
  // Of a field's first child: none yet, an element whose text is being gathered, or read.
  enum class First { Awaited, InElement, Read };

  void startField(std::string_view name, const Attributes& attributes) {
    field_ = Field::Ignored;
    first_ = First::Awaited;
    fieldName_ = name;
    value_.clear();
    if (keysOnly_) {
      if (named(name, "link")) field_ = Field::Text;
      return;
    }
    if (named(name, "title") || named(name, "link") || named(name, "description") || named(name, "magnetURI")) {
      field_ = Field::Text;
    } else if (named(name, "pubDate")) {
      field_ = Field::Date;
    } else if (named(name, "enclosure")) {
      std::string url = attributes.Value("url");
      if (url.empty()) return;
      item_->Value(fieldName_, withoutMarkers(std::move(url)));
      // The type the feed declares for the enclosure that counts.
      std::string type = attributes.Value("type");
      if (!type.empty()) item_->Value("enclosure_type", std::move(type));
      else if (item_->HasKey("enclosure_type")) item_->Remove("enclosure_type");
    }
  }

  void endField() {
    if (first_ != First::Read) return;
    if (keysOnly_) {
      if (field_ == Field::Text) link_ = withoutMarkers(std::move(value_));
    } else if (field_ == Field::Text) {
      item_->Value(fieldName_, withoutMarkers(std::move(value_)));
    } else if (field_ == Field::Date) {
      DatePro published;
      if (DateManipulation::ParseDateAndTime(value_, published)) item_->Value(fieldName_, published.ISO8601());
    }
  }

  void endItem() {
    itemDepth_ = 0;
    if (keysOnly_) return endKey();
    std::string link = item_->Lookup("link", "").StringValue();
    if (!link.empty()) (toChannel_ ? channel_ : fallback_)->Value(StringLib::StringMD5(link), std::move(item_));
  }

  // The texts the marks of adjacent sections stand for, when `wanted`.
  std::string_view restored(std::string_view marks, bool wanted) {
    restored_.clear();
    for (std::size_t at = 0; at < marks.size(); at += kSectionMark.size(), ++next_) {
      if (marks.substr(at, kSectionMark.size()) != kSectionMark || next_ == sections_->size())
        throw std::runtime_error("a section that stands for no text");
      if (wanted) appendRead((*sections_)[next_]);
    }
    return restored_;
  }

  // Appends the section's text as the parser reads it: a carriage return, alone or before a line
  // feed, as a line feed.
  void appendRead(std::string_view section) {
    for (std::size_t at = section.find('\r'); at != std::string_view::npos; at = section.find('\r')) {
      restored_.append(section.substr(0, at)).push_back('\n');
      section.remove_prefix(at + 1);
      if (section.starts_with('\n')) section.remove_prefix(1);
    }
    restored_.append(section);
  }

  void endKey() {
    if (link_.empty()) return;
    md5_.Process(link_);
    const std::string value = md5_.Value();
    FeedPage::KeyDigest digest{};
    std::copy(value.begin(), value.begin() + static_cast<std::ptrdiff_t>(digest.size()), digest.begin());
    auto& keys = toChannel_ ? channelKeys_ : fallbackKeys_;
    std::uint64_t head = 0;
    std::memcpy(&head, digest.data(), sizeof head);
    // Searched for only when a key read before begins with the same bytes: a page of thousands of
    // items is read in linear time.
    if ((toChannel_ ? channelHeads_ : fallbackHeads_).insert(head).second || std::ranges::find(keys, digest) == keys.end())
      keys.push_back(digest);
  }

  std::shared_ptr<Dictionary> channel_ = std::make_shared<Dictionary>();
  std::shared_ptr<Dictionary> fallback_ = std::make_shared<Dictionary>();
  int depth_ = 0;
  // The document's children so far, and whether the root is its first.
  int documentChildren_ = 0;
  bool rootFirst_ = false;
  bool rootChildSeen_ = false;
  // Whether the root's first child, the stand-in for a channel, is the open element at depth 2.
  bool fallbackOpen_ = false;
  int channelDepth_ = 0;
  bool channelDone_ = false;
  // The item being read (none at depth 0), into which set, and its field being read.
  int itemDepth_ = 0;
  std::shared_ptr<Dictionary> item_;
  // Whether the item goes to the channel's set, else to the stand-in's.
  bool toChannel_ = false;
  Field field_ = Field::Ignored;
  First first_ = First::Awaited;
  std::string fieldName_;
  std::string value_;
  // Reading keys only: the item's link so far, and the keys of each set.
  const bool keysOnly_;
  std::string link_;
  std::vector<FeedPage::KeyDigest> channelKeys_;
  std::vector<FeedPage::KeyDigest> fallbackKeys_;
  // The first eight bytes of each of those keys.
  std::unordered_set<std::uint64_t> channelHeads_;
  std::unordered_set<std::uint64_t> fallbackHeads_;
  MD5Digest md5_;
  // Of a shortened page: the texts of its sections, the next one's place, and the text of a run.
  const std::vector<std::string_view>* sections_ = nullptr;
  std::size_t next_ = 0;
  std::string restored_;
};

// Whether every character of the valid UTF-8 text is one XML allows: no control character but tab,
// line feed and carriage return, nor U+FFFE or U+FFFF.
bool allowedInXML(std::string_view text) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    const auto c = static_cast<unsigned char>(text[at]);
    if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return false;
    if (c == 0xEF && at + 2 < text.size() && text[at + 1] == '\xBF' && (text[at + 2] == '\xBE' || text[at + 2] == '\xBF'))
      return false;
  }
  return true;
}

// The longest text the parser reads as one section.
constexpr std::size_t kLongestSection = 10'000'000;

// A page with the text of each of its CDATA sections left out for a mark, and those texts in order:
// what the keys are read from, quicker to parse.
struct Shortened {
  std::string page;
  std::vector<std::string_view> sections;
};

// The page shortened, when it has sections and each is text the parser allows (so that the page is
// well-formed exactly when it was); none otherwise, or when it declares a document type.
std::optional<Shortened> shortened(const std::string& text) {
  const std::string_view page(text);
  constexpr std::size_t npos = std::string_view::npos;
  // The next markup from `from` that starts with '<' and `mark`.
  auto next = [page](char mark, std::size_t from) {
    for (std::size_t at = page.find(mark, from + 1); at != npos; at = page.find(mark, at + 1))
      if (page[at - 1] == '<') return at - 1;
    return npos;
  };
  auto past = [page](std::size_t from, std::string_view end) {
    const std::size_t at = page.find(end, from);
    return at == npos ? at : at + end.size();
  };
  Shortened result;
  std::size_t copied = 0;
  for (std::size_t bang = next('!', 0), ask = next('?', 0), at = 0; bang != npos || ask != npos;) {
    if (ask < bang) {
      at = past(ask + 2, "?>");
    } else if (page.substr(bang).starts_with("<![CDATA[")) {
      const std::size_t start = bang + 9, end = page.find("]]>", start);
      if (end == npos) return std::nullopt;
      const std::string_view section = page.substr(start, end - start);
      if (section.size() > kLongestSection || !allowedInXML(section)) return std::nullopt;
      if (result.page.empty()) result.page.reserve(page.size());
      result.page.append(page.substr(copied, start - copied)).append(kSectionMark);
      result.sections.push_back(section);
      copied = end;
      at = end + 3;
    } else if (page.substr(bang).starts_with("<!--")) {
      at = past(bang + 4, "-->");
    } else {
      return std::nullopt;
    }
    if (at == npos) return std::nullopt;
    if (bang < at) bang = next('!', at);
    if (ask < at) ask = next('?', at);
  }
  if (result.sections.empty()) return std::nullopt;
  result.page.append(page.substr(copied));
  return result;
}

void readRSS(const std::string& text, RSSReader& reader) {
  XmlDocument document;
  document.SetExpandInternalEntities(true);
  document.Read(text, reader);
}

// The page's text as ProcessPage reads it: the bytes themselves when they are that already.
const std::string& pageText(const std::string& bytes, const std::string& contentType, std::string& decoded) {
  return isDecoded(bytes, contentType) ? bytes : (decoded = FeedPage::DecodePage(bytes, contentType));
}

bool isRSS(const std::string& text) { return find(text, "<?xml") != std::string::npos || find(text, "<rss") != std::string::npos; }

// The text form of a JSON value: texts as they are, numbers and Booleans as JSON writes them,
// objects and arrays as their JSON text.
std::string textOf(const JSONValue& value) {
  switch (value.Type()) {
    case JSONValue::Kind::Null: return "";
    case JSONValue::Kind::Boolean: return value.BooleanValue() ? "true" : "false";
    case JSONValue::Kind::Integer: return std::to_string(value.IntegerValue());
    case JSONValue::Kind::Double: return Str(value.DoubleValue());
    case JSONValue::Kind::String: return value.StringValue();
    case JSONValue::Kind::Item: return value.ItemValue()->ToString();
  }
  return "";
}

// The value in a feed item's form; a text is taken out of the value.
Variant variantOf(JSONValue&& value) {
  switch (value.Type()) {
    case JSONValue::Kind::Boolean: return value.BooleanValue();
    case JSONValue::Kind::Integer: return value.IntegerValue();
    case JSONValue::Kind::Double: return value.DoubleValue();
    case JSONValue::Kind::String: return std::move(value).StringValue();
    default: return textOf(value);
  }
}

// The member in a feed item's form, taken out of the entry, when present and its text form is not
// empty.
std::optional<Variant> memberOf(JSONItem& entry, std::string_view member) {
  JSONValue* value = entry.Find(member);
  if (value == nullptr || value->IsNull() || (value->Type() == JSONValue::Kind::String && value->StringValue().empty()))
    return std::nullopt;
  return variantOf(std::move(*value));
}

// Of the entry's "attachments" array (JSON Feed 1.0 and 1.1), the first attachment that is a torrent
// by its type or its URL, else the first that has a URL; none without such.
JSONItem* chosenAttachment(const JSONItem& entry) {
  const JSONValue* list = entry.Find("attachments");
  if (list == nullptr || list->Type() != JSONValue::Kind::Item || !list->ItemValue()->IsArray()) return nullptr;
  JSONItem* first = nullptr;
  const JSONItem& attachments = *list->ItemValue();
  for (int index = 0; index < attachments.Count(); ++index) {
    const JSONValue value = attachments.ValueAt(index);
    if (value.Type() != JSONValue::Kind::Item || value.ItemValue()->IsArray()) continue;
    JSONItem* attachment = value.ItemValue().get();
    auto text = [&](std::string_view member) {
      const JSONValue* found = attachment->Find(member);
      return found != nullptr && found->Type() == JSONValue::Kind::String ? found->StringValue() : std::string();
    };
    const std::string url = text("url");
    if (url.empty()) continue;
    const std::string path = url.substr(0, url.find_first_of("?#"));
    if (SameText(NthField(text("mime_type"), ";", 1), "application/x-bittorrent") ||
        SameText(Right(path, 8), ".torrent"))
      return attachment;
    if (first == nullptr) first = attachment;
  }
  return first;
}

// Whether the value's text form is empty, read without a copy where it holds text.
bool isEmptyText(const Variant& value) {
  const std::string* held = value.HeldText();
  return held ? held->empty() : value.StringValue().empty();
}

// The feed item of an entry, whose values it takes.
std::shared_ptr<Dictionary> readEntry(JSONItem& entry) {
  auto item = std::make_shared<Dictionary>();
  // Stores the value, when there is one, under `key`.
  auto store = [&item](std::optional<Variant>&& value, const char* key) {
    if (value) item->Value(key, std::move(*value));
  };
  // Copies the member, when present and not empty, to `key`.
  auto copy = [&store](JSONItem& from, std::string_view member, const char* key) { store(memberOf(from, member), key); };
  copy(entry, "id", "id");
  copy(entry, "title", "title");
  copy(entry, "published", "pubDate");
  copy(entry, "date_published", "pubDate");
  copy(entry, "date_modified", "modified");
  // The description and its markup are stored in the order they are copied, after use.
  std::optional<Variant> description = memberOf(entry, "content");
  if (auto summary = memberOf(entry, "summary")) description = std::move(summary);
  std::optional<Variant> html = memberOf(entry, "content_html");
  std::optional<Variant> stripped;
  if ((!description || isEmptyText(*description)) && html) {
    const std::string* held = html->HeldText();
    const std::string markup = held ? std::string() : html->StringValue();
    if (const std::string& text = held ? *held : markup; !text.empty()) stripped = RegExExtensions::RemoveTags(text);
  }
  store(std::move(description), "description");
  store(std::move(html), "description_html");
  store(std::move(stripped), "description");
  copy(entry, "url", "link");
  copy(entry, "external_url", "url");
  copy(entry, "magnetURI", "magnetURI");
  copy(entry, "enclosure", "enclosure");
  if (JSONItem* chosen = chosenAttachment(entry)) {
    copy(*chosen, "url", "enclosure");
    copy(*chosen, "mime_type", "enclosure_type");
  }
  JSONValue* attachment = entry.Find("attachment");
  if (attachment != nullptr && attachment->Type() == JSONValue::Kind::Item && !attachment->ItemValue()->IsArray()) {
    copy(*attachment->ItemValue(), "url", "enclosure");
    copy(*attachment->ItemValue(), "mime_type", "enclosure_type");
  }
  return item;
}

void readJSON(std::string_view text, Dictionary& items) {
  JSONItem feed(text);
  if (feed.IsArray()) return;
  const JSONValue* list = feed.Find("items");
  if (list == nullptr || list->Type() != JSONValue::Kind::Item || !list->ItemValue()->IsArray()) return;
  const JSONItem& entries = *list->ItemValue();
  for (int index = 0; index < entries.Count(); ++index) {
    JSONValue entry = entries.ValueAt(index);
    if (entry.Type() != JSONValue::Kind::Item || entry.ItemValue()->IsArray()) continue;
    const JSONValue* id = entry.ItemValue()->Find("id");
    Variant key = StringLib::StringMD5(id ? textOf(*id) : std::string());
    items.Value(key, readEntry(*entry.ItemValue()));
  }
}

}  // namespace

namespace FeedPage {

std::string DecodePage(const std::string& bytes, const std::string& contentType) {
  std::string text = decodeBytes(bytes, charsetOf(bytes, contentType));
  std::size_t end = declarationEnd(text);
  if (end != std::string::npos) text.replace(0, end + 2, kUTF8Declaration);
  return text;
}

std::shared_ptr<Dictionary> ProcessPage(const std::string& feedURL, const std::string& bytes,
                                        const std::string& contentType) {
  auto items = std::make_shared<Dictionary>();
  try {
    std::string decoded;
    const std::string& text = pageText(bytes, contentType, decoded);
    if (isRSS(text)) {
      RSSReader reader;
      readRSS(text, reader);
      items = reader.Items();
    } else if (auto json = enclosedBy(text, '{', '}')) {
      readJSON(*json, *items);
    } else {
      Helpers::Log("GurkSocket.ProcessPage :: Invalid XML", Helpers::kDebug);
    }
  } catch (const XmlException&) {
    throw;
  } catch (const RuntimeException& error) {
    items->Clear();
    Helpers::Log("GurkSocket.ProcessPage :: Could not read feed " + feedURL, error, Helpers::kDebug);
  } catch (const std::exception& error) {
    items->Clear();
    log(std::string("Could not read feed (") + error.what() + ")", feedURL);
  }
  return items;
}

Stamp PageStamp(const std::string& bytes, const std::string& contentType) {
  const std::hash<std::string_view> hash;
  const std::size_t type = hash(contentType);
  // The type's hash mixed in as boost's hash_combine does.
  return {bytes.size(), hash(bytes) ^ (type + 0x9e3779b97f4a7c15 + (type << 6) + (type >> 2))};
}

std::optional<std::vector<KeyDigest>> PageKeys(const std::string& bytes, const std::string& contentType) {
  try {
    std::string decoded;
    const std::string& text = pageText(bytes, contentType, decoded);
    if (!isRSS(text)) return std::nullopt;
    if (const auto shorter = shortened(text)) {
      RSSReader reader(shorter->sections);
      readRSS(shorter->page, reader);
      return reader.Keys();
    }
    RSSReader reader(true);
    readRSS(text, reader);
    return reader.Keys();
  } catch (const std::exception&) {
    // ProcessPage tells what went wrong, malformed XML included.
    return std::nullopt;
  }
}

}  // namespace FeedPage
