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
#include "platform/framework/XmlDocument.h"
#include "platform/framework/XmlReader.h"

#include <cmath>
#include <ctime>
#include <exception>
#include <functional>
#include <limits>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

constexpr const char* kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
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

// Text handed to the file whenever this much has gathered.
constexpr std::size_t kFlushSize = 1 << 16;

// Writes a document's text in the order it reads: the layout is that of the tree in which the
// indentation of each node is a text node before it and, for the containers, data and file
// elements, one more as its last child; an element without children is an empty-element tag.
class TextWriter {
 public:
  // `flush` takes what has gathered, when there is one; otherwise the whole text stays in Text().
  TextWriter(bool plist, bool indent, std::function<void(std::string&)> flush)
      : plist_(plist), level_(indent ? 1 : -1000), flush_(std::move(flush)) {}

  void Document(const std::shared_ptr<Dictionary>& dictionary) {
    const bool rootArray = plist_ && isRootArray(*dictionary);
    out_ += kDeclaration;
    out_ += plist_ ? kPlistDoctype : kXmldictDoctype;
    out_ += rootArray ? "\n\n" : "\n";
    out_ += plist_ ? "<plist version=\"1.0\">" : "<xmldict version=\"1.1\">";
    if (plist_ && !rootArray) out_ += "\n<dict>";
    fill(dictionary, level_, 1);
    if (plist_ && !rootArray) out_ += "\n</dict>";
    out_ += rootArray ? "\n\n" : "\n";
    out_ += plist_ ? "</plist>\n" : "</xmldict>\n";
  }

  std::string& Text() { return out_; }

 private:
  void indent(int level) {
    if (level < 0) return;
    out_ += '\n';
    out_.append(static_cast<std::size_t>(level), '\t');
  }

  void tag(const char* name, const char* end = ">") {
    out_ += '<';
    out_ += name;
    out_ += end;
  }

  void endTag(const char* name) {
    out_ += "</";
    out_ += name;
    out_ += '>';
  }

  void emptyElement(const char* name) { tag(name, "/>"); }

  void textElement(const char* name, const std::string& text) {
    tag(name);
    XmlMarkup::AppendText(XmlMarkup::ValidText(text), out_);
    endTag(name);
  }

  // The Base64 lines, each at the level of the element's own tags.
  void base64Element(const char* name, const std::string& bytes, int level) {
    std::vector<std::string> lines;
    for (std::string& line : Split(EncodeBase64(bytes, kBase64LineLength), "\r\n"))
      if (!line.empty()) lines.push_back(std::move(line));
    if (level < 0 && lines.empty()) return emptyElement(name);
    tag(name);
    for (const std::string& line : lines) {
      indent(level);
      out_ += line;
    }
    indent(level);
    endTag(name);
  }

  // A container held by an entry at `level`, itself at `depth`.
  void containerElement(const Variant& container, int level, int depth) {
    const char* name = container.IsArray() ? "array" : "dict";
    const bool filled = XMLDictionary::StorageCount(container) > 0 && !seen_.contains(identity(container));
    if (level < 0 && !filled) {
      emptyElement(name);
      fill(container, level + 1, depth);  // refuses it when it is too deep
      return;
    }
    tag(name);
    fill(container, level + 1, depth);
    indent(level);
    endTag(name);
  }

  // The element of one value held by an entry at `level`, in a container at `depth`.
  void valueElement(const Variant& value, int level, int depth) {
    if (value.IsArray() || asDictionary(value)) return containerElement(value, level, depth + 1);
    switch (value.Type()) {
      case Variant::TypeBoolean: return emptyElement(value.BooleanValue() ? "true" : "false");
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
    emptyElement(plist_ ? "false" : "null");
  }

  // The entries of a container at `depth` (the root dictionary is 1), each at `level`.
  void fill(const Variant& container, int level, int depth) {
    if (depth > XMLDictionary::MaxNesting)
      throw UnsupportedFormatException("XMLDictionary: a value is nested deeper than " +
                                       std::to_string(XMLDictionary::MaxNesting) + " containers");
    if (!seen_.insert(identity(container)).second) return;
    auto dictionary = asDictionary(container);
    const bool skipKey = dictionary && isRootArray(*dictionary);
    const std::int64_t count = XMLDictionary::StorageCount(container);
    for (std::int64_t i = 0; i < count; ++i) {
      const Variant key = XMLDictionary::StorageKey(container, i);
      if (!key.IsNull() && !skipKey) {
        indent(level);
        textElement("key", key.StringValue());
      }
      indent(level);
      valueElement(XMLDictionary::StorageValue(container, i), level, depth);
      if (flush_ && out_.size() >= kFlushSize) flush_(out_);
    }
  }

  bool plist_;
  int level_;
  std::function<void(std::string&)> flush_;
  std::string out_;
  std::unordered_set<const void*> seen_;
};

bool isContainer(std::string_view name) { return name == "dict" || name == "array"; }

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
    const double version = Val(reader_.Attribute("version"));
    try {
      if (reader_.Name() == "plist") {
        if (version > 1.0 || empty || !readTop(entries)) return false;
      } else {
        if (version > 1.1) return false;
        if (!empty) readChildren(entries, isContainer(reader_.Name()) ? 1 : 0);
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
    const bool leaf = name == "null" || name == "true" || name == "false";
    const std::string text = contents(depth, !leaf);
    if (leaf) {
      if (name == "null") value = nullptr;
      else value = name == "true";
      return true;
    }
    try {
      if (name == "integer") value = readInteger(text);
      else if (name == "real") value = Val(text);
      else if (name == "date") value = readDate(text);
      else if (name == "string") value = text;
      else if (name == "data") value = std::make_shared<MemoryBlock>(DecodeBase64(text));
      else if (name == "file") value = fileItem(DecodeBase64(text));
      else if (name == "color") value = readColor(text);
      else return false;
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
  auto document = std::make_shared<XmlDocument>();
  document->SetPreserveWhitespace(true);
  document->LoadXml(ExportXMLString(dictionary, plist, indent));
  return document;
}

std::string ExportXMLString(const std::shared_ptr<Dictionary>& dictionary, bool plist, bool indent) {
  if (!dictionary) throw NilObjectException("The dictionary is nil");
  TextWriter writer(plist, indent, nullptr);
  writer.Document(dictionary);
  return std::move(writer.Text());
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
  return root && LoadXML(target, root->ToString());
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
