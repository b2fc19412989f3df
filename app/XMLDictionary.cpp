#include "app/XMLDictionary.h"

#include "app/XmlMarkup.h"
#include "platform/framework/BinaryStream.h"
#include "platform/framework/Date.h"
#include "platform/framework/Dictionary.h"
#include "platform/framework/EncodingFunctions.h"
#include "platform/framework/Exceptions.h"
#include "platform/framework/FolderItem.h"
#include "platform/framework/MemoryBlock.h"
#include "platform/framework/TextFunctions.h"
#include "platform/framework/TextInputStream.h"
#include "platform/framework/XmlDocument.h"

#include <cmath>
#include <ctime>
#include <limits>
#include <utility>
#include <vector>

namespace {

constexpr const char* kLineEnd = "\n";
constexpr int kBase64LineLength = 45;
constexpr double kSecondsFrom1904To1970 = 2082844800;
constexpr const char* kPlistDoctype =
    "<!DOCTYPE plist PUBLIC \"-//Apple Computer//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">";
constexpr const char* kXmldictDoctype =
    "<!DOCTYPE xmldict PUBLIC \"-//Gullrake//DTD XMLDICT 1.1//EN\" \"http://www.kestly.com/DTDs/XMLDictionary-1.1.dtd\">";

std::shared_ptr<Dictionary> asDictionary(const Variant& value) {
  return value.Type() == Variant::TypeObject ? value.As<Dictionary>() : nullptr;
}

const void* identity(const Variant& container) {
  if (container.IsArray()) return container.ArrayValue().get();
  return asDictionary(container).get();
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

// Writes a container at `depth` (the root dictionary is 1) into `node`.
void fill(const Variant& container, const std::shared_ptr<XmlNode>& node, XMLDictionary::SeenSet& seen, int level,
          int depth, bool plist);

class Writer {
 public:
  Writer(XmlDocument& document, XMLDictionary::SeenSet& seen, int depth, bool plist)
      : document_(document), seen_(seen), depth_(depth), plist_(plist) {}

  std::shared_ptr<XmlNode> element(const std::string& name) { return document_.CreateElement(name); }

  std::shared_ptr<XmlNode> textElement(const std::string& name, const std::string& text) {
    auto node = element(name);
    node->AppendChild(document_.CreateTextNode(XmlMarkup::ValidText(text)));
    return node;
  }

  // The Base64 lines, each at the level of the element's own tags.
  std::shared_ptr<XmlNode> base64Element(const std::string& name, const std::string& bytes, int level) {
    auto node = element(name);
    for (const std::string& line : Split(EncodeBase64(bytes, kBase64LineLength), "\r\n")) {
      if (line.empty()) continue;
      XMLDictionary::IndentNode(node->AppendChild(document_.CreateTextNode(line)), level, false);
    }
    return node;
  }

  // The element of one value; `level` is the level of the entry that holds it.
  std::shared_ptr<XmlNode> valueElement(const Variant& value, int level) {
    if (value.IsArray() || asDictionary(value)) {
      auto node = element(value.IsArray() ? "array" : "dict");
      fill(value, node, seen_, level + 1, depth_ + 1, plist_);
      return node;
    }
    switch (value.Type()) {
      case Variant::TypeBoolean: return element(value.BooleanValue() ? "true" : "false");
      case Variant::TypeInt32:
      case Variant::TypeInt64: return textElement("integer", Str(value.Int64Value()));
      case Variant::TypeDouble: return textElement("real", Str(value.DoubleValue()));
      case Variant::TypeDate: return textElement("date", dateText(*value.DateValue(), plist_));
      case Variant::TypeString: return textElement("string", value.StringValue());
      case Variant::TypeColor:
        if (!plist_) return textElement("color", colorText(value.ColorValue()));
        break;
      case Variant::TypeObject:
        if (auto block = value.As<MemoryBlock>()) return base64Element("data", block->ToString(), level);
        if (auto item = value.As<FolderItem>(); item && !plist_) return base64Element("file", item->SaveInfo(), level);
        break;
    }
    return element(plist_ ? "false" : "null");
  }

 private:
  XmlDocument& document_;
  XMLDictionary::SeenSet& seen_;
  int depth_;
  bool plist_;
};

bool closesOnOwnLine(const std::string& name) {
  return name == "dict" || name == "array" || name == "data" || name == "file";
}

void fill(const Variant& container, const std::shared_ptr<XmlNode>& node, XMLDictionary::SeenSet& seen, int level,
          int depth, bool plist) {
  if (depth > XMLDictionary::MaxNesting)
    throw UnsupportedFormatException("XMLDictionary: a value is nested deeper than " +
                                     std::to_string(XMLDictionary::MaxNesting) + " containers");
  if (!seen.insert(identity(container)).second) return;
  Writer writer(*node->OwnerDocument(), seen, depth, plist);
  auto dictionary = asDictionary(container);
  const bool skipKey = dictionary && isRootArray(*dictionary);
  const std::int64_t count = XMLDictionary::StorageCount(container);
  for (std::int64_t i = 0; i < count; ++i) {
    const Variant key = XMLDictionary::StorageKey(container, i);
    if (!key.IsNull() && !skipKey)
      XMLDictionary::IndentNode(node->AppendChild(writer.textElement("key", key.StringValue())), level, false);
    auto element = node->AppendChild(writer.valueElement(XMLDictionary::StorageValue(container, i), level));
    XMLDictionary::IndentNode(element, level, closesOnOwnLine(element->Name()));
  }
}

// The deepest nesting of containers below `root`, counted without recursion.
int containerDepth(const std::shared_ptr<XmlNode>& root) {
  int deepest = 0;
  std::vector<std::pair<std::shared_ptr<XmlNode>, int>> pending = {{root, 0}};
  while (!pending.empty()) {
    auto [node, depth] = std::move(pending.back());
    pending.pop_back();
    if (node->Type() != XmlNodeType::Element) continue;
    if (node->Name() == "dict" || node->Name() == "array") deepest = std::max(deepest, ++depth);
    if (deepest > XMLDictionary::MaxNesting) break;
    for (auto child = node->FirstChild(); child; child = child->NextSibling()) pending.emplace_back(child, depth);
  }
  return deepest;
}

bool versionAtMost(const XmlNode& root, double highest) { return Val(root.GetAttribute("version")) <= highest; }

std::shared_ptr<XmlNode> firstElementChild(const XmlNode& node) {
  for (auto child = node.FirstChild(); child; child = child->NextSibling())
    if (child->Type() == XmlNodeType::Element) return child;
  return nullptr;
}

// The value of one element; false for an element of no known kind.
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
  } else if (name == "null") {
    value = nullptr;
  } else if (name == "true" || name == "false") {
    value = name == "true";
  } else {
    const std::string contents = XMLDictionary::NodeContents(*element);
    if (name == "integer") value = readInteger(contents);
    else if (name == "real") value = Val(contents);
    else if (name == "date") value = readDate(contents);
    else if (name == "string") value = contents;
    else if (name == "data") value = std::make_shared<MemoryBlock>(DecodeBase64(contents));
    else if (name == "file") value = fileItem(DecodeBase64(contents));
    else if (name == "color") value = readColor(contents);
    else return false;
  }
  return true;
}

// The document of the text, its white space kept; nil when the text is not well-formed.
std::unique_ptr<XmlDocument> parsed(const std::string& text) {
  auto document = std::make_unique<XmlDocument>();
  document->SetPreserveWhitespace(true);
  try {
    document->LoadXml(text);
  } catch (const XmlException&) {
    return nullptr;
  }
  return document;
}

}  // namespace

namespace XMLDictionary {

std::shared_ptr<XmlDocument> ExportXML(const std::shared_ptr<Dictionary>& dictionary, bool plist, bool indent) {
  if (!dictionary) throw NilObjectException("The dictionary is nil");
  auto document = std::make_shared<XmlDocument>();
  auto root = document->AppendChild(document->CreateElement(plist ? "plist" : "xmldict"));
  root->SetAttribute("version", plist ? "1.0" : "1.1");
  auto container = root;
  if (plist && !isRootArray(*dictionary)) container = root->AppendChild(document->CreateElement("dict"));
  ParseStorage(dictionary, container, plist, indent);
  IndentNode(root, 0, true);
  if (plist) IndentNode(container, 0, true);
  document->AppendChild(document->CreateTextNode(kLineEnd));
  return document;
}

std::string ExportXMLString(const std::shared_ptr<Dictionary>& dictionary, bool plist, bool indent) {
  std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
  XmlMarkup::Append(*ExportXML(dictionary, plist, indent), text);
  const std::size_t firstLineEnd = text.find(kLineEnd);
  text.insert(firstLineEnd == std::string::npos ? text.size() : firstLineEnd + 1,
              std::string(plist ? kPlistDoctype : kXmldictDoctype) + kLineEnd);
  return text;
}

bool SaveXML(const std::shared_ptr<Dictionary>& dictionary, const FolderItem& file, bool plist, bool indent) {
  const std::string text = ExportXMLString(dictionary, plist, indent);
  if (text.empty()) return false;
  auto stream = file.CreateBinaryFile();
  if (!stream) return false;
  try {
    stream->Write(text);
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
  const std::string text = kLineEnd + std::string(static_cast<std::size_t>(level), '\t');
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
  auto stream = file.OpenAsTextFile();
  if (!stream) return false;
  // The text goes once it is parsed, before the entries are made.
  auto document = parsed(stream->ReadAll());
  stream->Close();
  return document && LoadXML(target, *document);
}

bool LoadXML(const std::shared_ptr<Dictionary>& target, const std::string& text) {
  auto document = parsed(text);
  return document && LoadXML(target, *document);
}

bool LoadXML(const std::shared_ptr<Dictionary>& target, const XmlDocument& document) {
  auto root = document.DocumentElement();
  if (!root) return false;
  if (root->Name() == "plist") {
    auto top = firstElementChild(*root);
    if (!top || (top->Name() != "dict" && top->Name() != "array") || !versionAtMost(*root, 1.0)) return false;
    if (containerDepth(top) > MaxNesting) return false;
    ParseXML(top, target, true);
    return true;
  }
  if (!versionAtMost(*root, 1.1) || containerDepth(root) > MaxNesting) return false;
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
