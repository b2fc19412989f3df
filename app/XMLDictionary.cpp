#include "app/XMLDictionary.h"

#include "app/XmlMarkup.h"
#include "platform/framework/files/BinaryStream.h"
#include "platform/framework/runtime/Date.h"
#include "platform/framework/runtime/Dictionary.h"
#include "platform/framework/runtime/EncodingFunctions.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/framework/runtime/MemoryBlock.h"
#include "platform/framework/runtime/TextFunctions.h"
#include "platform/framework/xml/XmlDocument.h"
#include "platform/framework/xml/XmlReader.h"

#include <cmath>
#include <ctime>
#include <exception>
#include <functional>
#include <limits>
#include <unordered_set>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr const char* kLineEnd = "\n";
constexpr const char* kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
constexpr int kBase64LineLength = 45;
constexpr double kSecondsFrom1904To1970 = 2082844800;
constexpr const char* kPlistDoctype =
    "<!DOCTYPE plist PUBLIC \"-//Apple Computer//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">";
constexpr const char* kXmldictDoctype =
    "<!DOCTYPE xmldict PUBLIC \"-//Gullrake//DTD XMLDICT 1.1//EN\" \"http://www.kestly.com/DTDs/XMLDictionary-1.1.dtd\">";

std::shared_ptr<Dictionary> asDictionary(const Variant& value) {
  return value.Type() == Variant::TypeObject ? value.As<Dictionary>() : nullptr;
}

bool isRootArray(const Dictionary& dictionary) { return dictionary.Count() == 1 && dictionary.HasKey("cfarray"); }

// Hours east of GMT of the local time zone at the date's moment.
double localOffset(const Date& date) {
  Date utc(date);
  utc.GMTOffset(0);
  auto seconds = static_cast<std::time_t>(std::floor(utc.TotalSeconds() - kSecondsFrom1904To1970));
  std::tm fields{};
  localtime_r(&seconds, &fields);
  return static_cast<double>(fields.tm_gmtoff) / 3600;
}

std::string dateText(const Date& date, bool plist) {
  Date copy(date);
  copy.GMTOffset(plist ? 0 : localOffset(date));
  // The reader takes four digits of year.
  if (copy.Year() < 0 || copy.Year() > 9999)
    throw UnsupportedFormatException("XMLDictionary: the year " + std::to_string(copy.Year()) + " has no four digits");
  std::string text = copy.SQLDateTime();
  if (!plist) return text;
  text[text.find(' ')] = 'T';
  return text + "Z";
}

std::shared_ptr<Date> readDate(std::string text) {
  const bool utc = !text.empty() && text.back() == 'Z';
  if (utc) text.pop_back();
  auto date = std::make_shared<Date>(2000, 1, 1, 0, 0, 0, 0.0);
  date->SQLDateTime(text);
  if (utc) {
    date->GMTOffset(localOffset(*date));
    return date;
  }
  return std::make_shared<Date>(date->Year(), date->Month(), date->Day(), date->Hour(), date->Minute(), date->Second());
}

Variant readInteger(const std::string& text) {
  const std::int64_t value = Variant(text).Int64Value();
  if (value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max())
    return Variant(static_cast<std::int32_t>(value));
  return Variant(value);
}

Variant readColor(const std::string& text) {
  const std::string digits = text.starts_with("#") ? text.substr(1) : text;
  const double value = Val("&h" + digits);
  if (!(std::fabs(value) < 0x1p63)) throw UnsupportedFormatException("XMLDictionary: the colour " + text + " does not fit 64 bits");
  return Variant(static_cast<std::int64_t>(value)).ColorValue();
}

// The item a saved reference designates; nil when it is not found.
Variant fileItem(const std::string& saveInfo) {
  if (auto item = FolderItem::FromSaveInfo(saveInfo)) return item;
  return nullptr;
}

std::string colorText(Color color) { return "#" + Variant(color).StringValue().substr(2); }

const char* rootName(bool plist) { return plist ? "plist" : "xmldict"; }
const char* rootVersion(bool plist) { return plist ? "1.0" : "1.1"; }
const char* doctype(bool plist) { return plist ? kPlistDoctype : kXmldictDoctype; }

bool closesOnOwnLine(std::string_view name) {
  return name == "dict" || name == "array" || name == "data" || name == "file";
}

// A line end and `level` tabs.
std::string indentation(int level) { return kLineEnd + std::string(static_cast<std::size_t>(level), '\t'); }

std::vector<std::string> base64Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  for (std::string& line : Split(EncodeBase64(bytes, kBase64LineLength), "\r\n"))
    if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

// An element other than a container: its name and what it holds.
struct Leaf {
  enum class Content { None, Text, Base64 };
  std::string_view name;
  Content content = Content::None;
  // The text, or the bytes whose Base64 lines the element holds.
  std::string text;
};

// The element of a value that is not a container.
Leaf leafOf(const Variant& value, bool plist) {
  using Content = Leaf::Content;
  switch (value.Type()) {
    case Variant::TypeBoolean: return {value.BooleanValue() ? "true" : "false", Content::None, {}};
    case Variant::TypeInt32:
    case Variant::TypeInt64: return {"integer", Content::Text, Str(value.Int64Value())};
    case Variant::TypeDouble: return {"real", Content::Text, Str(value.DoubleValue())};
    case Variant::TypeDate: return {"date", Content::Text, dateText(*value.DateValue(), plist)};
    case Variant::TypeString: return {"string", Content::Text, value.StringValue()};
    case Variant::TypeColor:
      if (!plist) return {"color", Content::Text, colorText(value.ColorValue())};
      break;
    case Variant::TypeObject:
      if (auto block = value.As<MemoryBlock>()) return {"data", Content::Base64, block->ToString()};
      if (auto item = value.As<FolderItem>(); item && !plist) return {"file", Content::Base64, item->SaveInfo()};
      break;
  }
  return {plist ? "false" : "null", Content::None, {}};
}

Leaf keyLeaf(const Variant& key) { return {"key", Leaf::Content::Text, key.StringValue()}; }

// A value as a container: the array or the dictionary it holds, else neither; looked at once.
struct Container {
  explicit Container(const Variant& value)
      : array(value.IsArray() ? value.ArrayValue() : nullptr), dictionary(array ? nullptr : asDictionary(value)) {}
  bool Holds() const { return array || dictionary; }
  const void* Identity() const { return array ? static_cast<const void*>(array.get()) : dictionary.get(); }
  std::size_t Count() const {
    return array ? array->Items.size() : dictionary ? static_cast<std::size_t>(dictionary->Count()) : 0;
  }

  std::shared_ptr<VariantArray> array;
  std::shared_ptr<Dictionary> dictionary;
};

// Calls `entry(key, value)` for each entry of a container at `depth` (the root dictionary is 1),
// the key nil where no key element is written; calls it for none when the container was met
// before.
template <typename Entry>
void forEachEntry(const Container& container, XMLDictionary::SeenSet& seen, int depth, Entry entry) {
  if (depth > XMLDictionary::MaxNesting)
    throw UnsupportedFormatException("XMLDictionary: a value is nested deeper than " +
                                     std::to_string(XMLDictionary::MaxNesting) + " containers");
  if (!seen.insert(container.Identity()).second) return;
  if (container.array) {
    for (const Variant& value : container.array->Items) entry(Variant(), value);
    return;
  }
  if (!container.dictionary) return;
  // The keys and values in their order, without a look-up per key.
  const Dictionary& dictionary = *container.dictionary;
  const bool skipKey = isRootArray(dictionary);
  const std::vector<Variant> keys = dictionary.Keys();
  const std::vector<Variant> values = dictionary.Values();
  for (std::size_t i = 0; i < keys.size(); ++i) entry(skipKey ? Variant() : keys[i], values[i]);
}

// Writes a container at `depth` into `node`.
void fill(const Variant& container, const std::shared_ptr<XmlNode>& node, XMLDictionary::SeenSet& seen, int level,
          int depth, bool plist);

// The element of a leaf whose entry is at `level`: its Base64 lines sit there too, at the level of
// the element's own tags.
std::shared_ptr<XmlNode> leafElement(XmlDocument& document, const Leaf& leaf, int level) {
  auto node = document.CreateElement(std::string(leaf.name));
  if (leaf.content == Leaf::Content::Text) node->AppendChild(document.CreateTextNode(XmlMarkup::ValidText(leaf.text)));
  if (leaf.content == Leaf::Content::Base64)
    for (const std::string& line : base64Lines(leaf.text))
      XMLDictionary::IndentNode(node->AppendChild(document.CreateTextNode(line)), level, false);
  return node;
}

// The element of one value held by an entry at `level`, in a container at `depth`.
std::shared_ptr<XmlNode> valueElement(XmlDocument& document, const Variant& value, XMLDictionary::SeenSet& seen,
                                      int level, int depth, bool plist) {
  if (!Container(value).Holds()) return leafElement(document, leafOf(value, plist), level);
  auto node = document.CreateElement(value.IsArray() ? "array" : "dict");
  fill(value, node, seen, level + 1, depth + 1, plist);
  return node;
}

void fill(const Variant& container, const std::shared_ptr<XmlNode>& node, XMLDictionary::SeenSet& seen, int level,
          int depth, bool plist) {
  auto document = node->OwnerDocument();
  forEachEntry(Container(container), seen, depth, [&](const Variant& key, const Variant& value) {
    if (!key.IsNull())
      XMLDictionary::IndentNode(node->AppendChild(leafElement(*document, keyLeaf(key), level)), level, false);
    auto element = node->AppendChild(valueElement(*document, value, seen, level, depth, plist));
    XMLDictionary::IndentNode(element, level, closesOnOwnLine(element->Name()));
  });
}

// Text handed to the file whenever this much has gathered.
constexpr std::size_t kFlushSize = 1 << 16;

// Writes a document's text in the order it reads, without its tree: the text of the tree
// ExportXML builds, as XmlMarkup writes it.
class TextWriter {
 public:
  // `flush` takes what has gathered, when there is one; otherwise the whole text stays in Text().
  TextWriter(bool plist, bool indent, std::function<void(std::string&)> flush)
      : plist_(plist), level_(indent ? 1 : -1000), flush_(std::move(flush)) {}

  void Document(const std::shared_ptr<Dictionary>& dictionary) {
    const bool rootArray = plist_ && isRootArray(*dictionary);
    const bool rootDict = plist_ && !rootArray;
    out_ += kDeclaration;
    out_ += kLineEnd;
    out_ += doctype(plist_);
    out_ += kLineEnd;
    if (rootArray) indent(0);
    out_ += std::string("<") + rootName(plist_) + " version=\"" + rootVersion(plist_) + "\">";
    if (rootDict) startTag("dict", 0);
    fill(Container(dictionary), level_, 1);
    if (rootDict) endTag("dict", 0);
    if (rootArray) indent(0);
    endTag(rootName(plist_), 0);
    out_ += kLineEnd;
  }

  std::string& Text() { return out_; }

 private:
  void indent(int level) {
    if (level < 0) return;
    out_ += kLineEnd;
    out_.append(static_cast<std::size_t>(level), '\t');
  }

  // A start tag on a line of its own at `level`.
  void startTag(std::string_view name, int level) {
    indent(level);
    out_ += '<';
    out_ += name;
    out_ += '>';
  }

  // An end tag on a line of its own at `level`.
  void endTag(std::string_view name, int level) {
    indent(level);
    out_ += "</";
    out_ += name;
    out_ += '>';
  }

  void emptyElement(std::string_view name) {
    out_ += '<';
    out_ += name;
    out_ += "/>";
  }

  // An element without children is an empty-element tag, as XmlMarkup writes it.
  void leafElement(const Leaf& leaf, int level) {
    const bool closing = closesOnOwnLine(leaf.name);
    std::vector<std::string> lines;
    if (leaf.content == Leaf::Content::Base64) lines = base64Lines(leaf.text);
    if (leaf.content == Leaf::Content::None || (level < 0 && lines.empty() && closing)) return emptyElement(leaf.name);
    startTag(leaf.name, -1);
    if (leaf.content == Leaf::Content::Text) XmlMarkup::AppendValidText(leaf.text, out_);
    for (const std::string& line : lines) {
      indent(level);
      out_ += line;
    }
    endTag(leaf.name, closing ? level : -1);
  }

  // A container held by an entry at `level`, itself at `depth`.
  void containerElement(const Container& container, int level, int depth) {
    const std::string_view name = container.array ? "array" : "dict";
    const bool filled = container.Count() > 0 && !seen_.contains(container.Identity());
    if (level < 0 && !filled) {
      emptyElement(name);
      fill(container, level + 1, depth);  // refuses it when it is too deep
      return;
    }
    startTag(name, -1);
    fill(container, level + 1, depth);
    endTag(name, level);
  }

  // The entries of a container at `depth`, each at `level`.
  void fill(const Container& container, int level, int depth) {
    forEachEntry(container, seen_, depth, [&](const Variant& key, const Variant& value) {
      if (!key.IsNull()) {
        indent(level);
        leafElement(keyLeaf(key), level);
      }
      indent(level);
      if (const Container inner(value); inner.Holds()) containerElement(inner, level, depth + 1);
      else leafElement(leafOf(value, plist_), level);
      if (flush_ && out_.size() >= kFlushSize) flush_(out_);
    });
  }

  bool plist_;
  int level_;
  std::function<void(std::string&)> flush_;
  std::string out_;
  XMLDictionary::SeenSet seen_;
};

bool isContainer(std::string_view name) { return name == "dict" || name == "array"; }

// The elements whose name alone gives their value.
bool isFlag(std::string_view name) { return name == "null" || name == "true" || name == "false"; }

// The value of an element other than a container, from its name and contents; false for an
// element of no known kind.
bool leafValue(std::string_view name, const std::string& contents, Variant& value) {
  if (name == "null") value = nullptr;
  else if (name == "true" || name == "false") value = name == "true";
  else if (name == "integer") value = readInteger(contents);
  else if (name == "real") value = Val(contents);
  else if (name == "date") value = readDate(contents);
  else if (name == "string") value = contents;
  else if (name == "data") value = std::make_shared<MemoryBlock>(DecodeBase64(contents));
  else if (name == "file") value = fileItem(DecodeBase64(contents));
  else if (name == "color") value = readColor(contents);
  else return false;
  return true;
}

// The highest version of the dialect whose root element has this name.
double highestVersion(std::string_view root) { return root == "plist" ? 1.0 : 1.1; }

// The deepest nesting of containers below `root`, counted without recursion.
int containerDepth(const std::shared_ptr<XmlNode>& root) {
  int deepest = 0;
  std::vector<std::pair<std::shared_ptr<XmlNode>, int>> pending = {{root, 0}};
  while (!pending.empty()) {
    auto [node, depth] = std::move(pending.back());
    pending.pop_back();
    if (node->Type() != XmlNodeType::Element) continue;
    if (isContainer(node->Name())) deepest = std::max(deepest, ++depth);
    if (deepest > XMLDictionary::MaxNesting) break;
    for (auto child = node->FirstChild(); child; child = child->NextSibling()) pending.emplace_back(child, depth);
  }
  return deepest;
}

bool versionAccepted(const XmlNode& root) { return Val(root.GetAttribute("version")) <= highestVersion(root.Name()); }

std::shared_ptr<XmlNode> firstElementChild(const XmlNode& node) {
  for (auto child = node.FirstChild(); child; child = child->NextSibling())
    if (child->Type() == XmlNodeType::Element) return child;
  return nullptr;
}

// The value of one element of a tree; false for an element of no known kind.
bool readValue(const std::shared_ptr<XmlNode>& element, const Variant& container, const Variant& key, Variant& value) {
  const std::string name = element->Name();
  if (name == "dict") {
    auto dictionary = asDictionary(XMLDictionary::StorageByKey(container, key));
    if (!dictionary) dictionary = std::make_shared<Dictionary>();
    XMLDictionary::ParseXML(element, dictionary, false);
    value = dictionary;
  } else if (name == "array") {
    auto array = std::make_shared<VariantArray>(VariantArray{Variant::TypeVariant, {}});
    XMLDictionary::ParseXML(element, array, false);
    value = array;
  } else {
    return leafValue(name, isFlag(name) ? std::string() : XMLDictionary::NodeContents(*element), value);
  }
  return true;
}

// A document refused for containers nested deeper than MaxNesting.
struct TooDeep {};

// Reads a document's entries from a reader into a dictionary of their own, as the walk of its
// tree would store them into the target; Merge then stores them into the target. A value that
// does not convert is remembered and its error raised by Merge, once the whole document has been
// read.
class DocumentReader {
 public:
  explicit DocumentReader(XmlReader& reader) : reader_(reader) {}

  // The entries into `entries`; false when the root is refused. XmlException when the text is not
  // well-formed.
  bool Read(const std::shared_ptr<Dictionary>& entries) {
    do {
      next();
    } while (reader_.Kind() != XmlReader::Node::StartTag);
    const bool empty = reader_.IsEmptyElement();
    const std::string name(reader_.Name());
    if (Val(reader_.Attribute("version")) > highestVersion(name)) return false;
    try {
      if (name == "plist") {
        if (empty || !readTop(entries)) return false;
      } else if (!empty) {
        readChildren(entries, isContainer(name) ? 1 : 0);
      }
    } catch (const TooDeep&) {
      return false;
    }
    while (reader_.Read()) {
    }
    return true;
  }

  // Stores the entries into the target (nothing to do when they were read into it): a dictionary
  // merges into one the target holds under its key unless, in the document, it followed another
  // value under that key. Raises the error of a value that did not convert.
  void Merge(const std::shared_ptr<Dictionary>& entries, const std::shared_ptr<Dictionary>& target) {
    if (deferred_) std::rethrow_exception(deferred_);
    if (entries != target && target) merge(*entries, target);
  }

 private:
  void merge(const Dictionary& entries, const std::shared_ptr<Dictionary>& target) {
    for (std::int64_t i = 0; i < entries.Count(); ++i) {
      const Variant key = entries.Key(i);
      const Variant value = entries.Value(key);
      auto read = asDictionary(value);
      auto held = asDictionary(XMLDictionary::StorageByKey(target, key));
      if (read && held && !replacing_.contains(read.get())) merge(*read, held);
      else target->Value(key, value);
    }
  }

  void next() {
    if (!reader_.Read()) throw XmlException("The document ends early");
  }

  // The plist root's first element, a dict or an array; false for any other.
  bool readTop(const std::shared_ptr<Dictionary>& entries) {
    do {
      next();
      if (reader_.Kind() == XmlReader::Node::EndTag) return false;
    } while (reader_.Kind() != XmlReader::Node::StartTag);
    if (reader_.Name() == "dict") {
      if (!reader_.IsEmptyElement()) readChildren(entries, 1);
      return true;
    }
    if (reader_.Name() != "array") return false;
    Variant value;
    readValue(entries, "cfarray", value, 0);
    XMLDictionary::StoreValue("cfarray", value, entries);
    return true;
  }

  // The children of the element the reader is on, a container at `depth`, up to its end tag.
  void readChildren(const Variant& container, int depth) {
    Variant key;
    for (next(); reader_.Kind() != XmlReader::Node::EndTag; next()) {
      if (reader_.Kind() != XmlReader::Node::StartTag) continue;
      if (reader_.Name() == "key" && key.IsNull()) {
        key = contents(depth, true);
        continue;
      }
      Variant value;
      if (readValue(container, key, value, depth)) XMLDictionary::StoreValue(key, value, container);
      key = nullptr;
    }
  }

  // The dictionary a "dict" element under `key` fills: the one the container holds there, or a
  // new one that replaces what it holds there.
  std::shared_ptr<Dictionary> dictionaryFor(const Variant& container, const Variant& key) {
    if (auto held = asDictionary(XMLDictionary::StorageByKey(container, key))) return held;
    auto dictionary = std::make_shared<Dictionary>();
    auto parent = asDictionary(container);
    if (parent && !key.IsNull() && parent->HasKey(key)) replacing_.insert(dictionary.get());
    return dictionary;
  }

  // The value of the element the reader is on, in a container at `depth`; the reader ends on its
  // last node. False for an element of no known kind.
  bool readValue(const Variant& container, const Variant& key, Variant& value, int depth) {
    const std::string name(reader_.Name());
    if (isContainer(name)) {
      if (depth + 1 > XMLDictionary::MaxNesting) throw TooDeep{};
      if (name == "dict") value = dictionaryFor(container, key);
      else value = std::make_shared<VariantArray>(VariantArray{Variant::TypeVariant, {}});
      if (!reader_.IsEmptyElement()) readChildren(value, depth + 1);
      return true;
    }
    const std::string text = contents(depth, !isFlag(name));
    try {
      return leafValue(name, text, value);
    } catch (...) {
      if (!deferred_) deferred_ = std::current_exception();
    }
    return true;
  }

  // The contents of the element the reader is on, in a container at `depth`: text as it is, any
  // other child as its markup ("" unless `collect`). The reader ends on its last node.
  std::string contents(int depth, bool collect) {
    std::string text;
    if (reader_.IsEmptyElement()) return text;
    // Whether each element open below it is a container.
    std::vector<bool> open;
    for (next(); reader_.Kind() != XmlReader::Node::EndTag || !open.empty(); next()) {
      const bool child = open.empty();
      switch (reader_.Kind()) {
        case XmlReader::Node::EndTag:
          if (open.back()) --depth;
          open.pop_back();
          break;
        case XmlReader::Node::Text:
          if (collect && child) text += reader_.Text();
          break;
        case XmlReader::Node::StartTag: {
          if (collect && child) text += reader_.OuterXml();
          const bool container = isContainer(reader_.Name());
          if (container && ++depth > XMLDictionary::MaxNesting) throw TooDeep{};
          if (!reader_.IsEmptyElement()) open.push_back(container);
          else if (container) --depth;
          break;
        }
        case XmlReader::Node::Other:
          if (collect && child) text += reader_.OuterXml();
          break;
      }
    }
    return text;
  }

  XmlReader& reader_;
  std::unordered_set<const Dictionary*> replacing_;
  std::exception_ptr deferred_;
};

// Reads the document into the target through entries of its own, or straight into an empty
// target, emptied again when the document is refused or a value does not convert.
bool load(const std::shared_ptr<Dictionary>& target, XmlReader& reader) {
  const bool direct = target && target->Count() == 0;
  auto entries = direct ? target : std::make_shared<Dictionary>();
  DocumentReader document(reader);
  try {
    if (document.Read(entries)) {
      document.Merge(entries, target);
      return true;
    }
  } catch (const XmlException&) {
  } catch (...) {
    if (direct) target->Clear();
    throw;
  }
  if (direct) target->Clear();
  return false;
}

}  // namespace

namespace XMLDictionary {

std::shared_ptr<XmlDocument> ExportXML(const std::shared_ptr<Dictionary>& dictionary, bool plist, bool indent) {
  if (!dictionary) throw NilObjectException("The dictionary is nil");
  auto document = std::make_shared<XmlDocument>();
  auto root = document->AppendChild(document->CreateElement(rootName(plist)));
  root->SetAttribute("version", rootVersion(plist));
  auto container = root;
  if (plist && !isRootArray(*dictionary)) container = root->AppendChild(document->CreateElement("dict"));
  ParseStorage(dictionary, container, plist, indent);
  IndentNode(root, 0, true);
  if (plist) IndentNode(container, 0, true);
  document->AppendChild(document->CreateTextNode(kLineEnd));
  return document;
}

std::string ExportXMLString(const std::shared_ptr<Dictionary>& dictionary, bool plist, bool indent) {
  std::string text = kDeclaration;
  XmlMarkup::Append(*ExportXML(dictionary, plist, indent), text);
  const std::size_t firstLineEnd = text.find(kLineEnd);
  text.insert(firstLineEnd == std::string::npos ? text.size() : firstLineEnd + 1, std::string(doctype(plist)) + kLineEnd);
  return text;
}

bool SaveXML(const std::shared_ptr<Dictionary>& dictionary, const FolderItem& file, bool plist, bool indent) {
  if (!dictionary) throw NilObjectException("The dictionary is nil");
  auto stream = file.CreateBinaryFile();
  if (!stream) return false;
  TextWriter writer(plist, indent, [&stream](std::string& text) {
    stream->Write(text);
    text.clear();
  });
  try {
    writer.Document(dictionary);
    stream->Write(writer.Text());
    stream->Close();
  } catch (const IOException&) {
    // The text went to a temporary sibling, removed with the stream: the file is as it was.
    return false;
  }
  return true;
}

void IndentNode(const std::shared_ptr<XmlNode>& node, int level, bool closing) {
  if (level < 0) return;
  auto document = node->OwnerDocument();
  const std::string text = indentation(level);
  node->Parent()->Insert(document->CreateTextNode(text), node);
  if (closing) node->AppendChild(document->CreateTextNode(text));
}

void ParseStorage(const Variant& container, const std::shared_ptr<XmlNode>& node, bool plist, bool indent) {
  SeenSet seen;
  ParseStorage(container, node, seen, indent ? 1 : -1000, plist);
}

void ParseStorage(const Variant& container, const std::shared_ptr<XmlNode>& node, SeenSet& seen, int level, bool plist) {
  fill(container, node, seen, level, 1, plist);
}

bool LoadXML(const std::shared_ptr<Dictionary>& target, const FolderItem& file) {
  std::unique_ptr<XmlReader> reader;
  try {
    reader = std::make_unique<XmlReader>(file.Path());
  } catch (const IOException&) {
    return false;
  }
  return load(target, *reader);
}

bool LoadXML(const std::shared_ptr<Dictionary>& target, const std::string& text) {
  std::unique_ptr<XmlReader> reader;
  try {
    reader = std::make_unique<XmlReader>(text);
  } catch (const XmlException&) {
    return false;
  }
  return load(target, *reader);
}

bool LoadXML(const std::shared_ptr<Dictionary>& target, const XmlDocument& document) {
  auto root = document.DocumentElement();
  if (!root || !versionAccepted(*root)) return false;
  if (root->Name() == "plist") {
    auto top = firstElementChild(*root);
    if (!top || !isContainer(top->Name()) || containerDepth(top) > MaxNesting) return false;
    ParseXML(top, target, true);
    return true;
  }
  if (containerDepth(root) > MaxNesting) return false;
  ParseXML(root, target, false);
  return true;
}

void ParseXML(const std::shared_ptr<XmlNode>& node, const Variant& container, bool top) {
  Variant key;
  std::shared_ptr<XmlNode> visit = node->FirstChild();
  if (top && node->Name() != "dict") {
    visit = node;
    key = "cf" + node->Name();
  }
  for (; visit; visit = visit->NextSibling()) {
    if (visit->Type() != XmlNodeType::Element) continue;
    if (visit->Name() == "key" && key.IsNull()) {
      key = NodeContents(*visit);
      continue;
    }
    Variant value;
    if (readValue(visit, container, key, value)) StoreValue(key, value, container);
    key = nullptr;
  }
}

std::string NodeContents(const XmlNode& node) {
  std::string contents;
  for (auto child = node.FirstChild(); child; child = child->NextSibling())
    contents += child->Type() == XmlNodeType::Text ? child->Value() : child->ToString();
  return contents;
}

std::int64_t StorageCount(const Variant& container) {
  if (container.IsArray()) return static_cast<std::int64_t>(container.ArrayValue()->Items.size());
  if (auto dictionary = asDictionary(container)) return dictionary->Count();
  return 0;
}

Variant StorageKey(const Variant& container, std::int64_t index) {
  if (auto dictionary = asDictionary(container)) return dictionary->Key(index);
  return nullptr;
}

Variant StorageValue(const Variant& container, std::int64_t index) {
  if (container.IsArray()) return container.ArrayValue()->Items.at(static_cast<std::size_t>(index));
  if (auto dictionary = asDictionary(container)) return dictionary->Value(dictionary->Key(index));
  return nullptr;
}

Variant StorageByKey(const Variant& container, const Variant& key) {
  auto dictionary = asDictionary(container);
  if (dictionary && !key.IsNull() && dictionary->HasKey(key)) return dictionary->Value(key);
  return nullptr;
}

void StoreValue(const Variant& key, const Variant& value, const Variant& container) {
  if (container.IsArray()) {
    container.ArrayValue()->Items.push_back(value);
  } else if (auto dictionary = asDictionary(container); dictionary && !key.IsNull()) {
    dictionary->Value(key, value);
  }
}

}  // namespace XMLDictionary
