// Dictionaries of values kept as XML: the property-list dialect (root "plist" 1.0), the only one the
// program writes, and the XMLDICT dialect (root "xmldict" 1.1). A property list whose root is an
// array is held as a dictionary whose one key is "cfarray".
//
// Dates are written in UTC with a trailing "Z" in the property-list dialect and in local time in
// XMLDICT; a "Z" read means UTC, digits without it local time. Text that XML 1.0 cannot carry is
// replaced by U+FFFD. Files are parsed without network, DTD or entities, and a document nested
// deeper than MaxNesting containers is refused. The writer raises UnsupportedFormatException for
// a value nested deeper than that (the root dictionary counts as one) and for a date whose year
// has not four digits.
#pragma once

#include "platform/framework/runtime/Variant.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>

class Dictionary;
class FolderItem;
class XmlDocument;
class XmlNode;

namespace XMLDictionary {

inline constexpr int MaxNesting = 100;

// The containers already written into one document, by identity.
using SeenSet = std::unordered_set<const void*>;

// Writer. `plist` chooses the property-list dialect, `indent` the indented layout. A nil
// dictionary raises NilObjectException. ExportXML builds the document tree, ExportXMLString
// serialises it.
std::shared_ptr<XmlDocument> ExportXML(const std::shared_ptr<Dictionary>& dictionary, bool plist, bool indent);
std::string ExportXMLString(const std::shared_ptr<Dictionary>& dictionary, bool plist, bool indent);
// Replaces the file whole with the text ExportXMLString gives, written straight into the file's
// replacement as it is made, without a tree; false, with the file as it was, when the file cannot
// be written (no permission, a full disk).
bool SaveXML(const std::shared_ptr<Dictionary>& dictionary, const FolderItem& file, bool plist, bool indent);
void IndentNode(const std::shared_ptr<XmlNode>& node, int level, bool closing);
void ParseStorage(const Variant& container, const std::shared_ptr<XmlNode>& node, bool plist, bool indent);
void ParseStorage(const Variant& container, const std::shared_ptr<XmlNode>& node, SeenSet& seen, int level, bool plist);

// Reader: merges the document's entries into `target`; false when the file cannot be opened, the
// text is not well-formed, or the root or its nesting is refused (the target is then unchanged).
// A file or a text is read as it is parsed, without its tree; a value that does not convert
// raises its error once the whole document has been read, the target unchanged. A document is
// walked with ParseXML, which stores each value as it reads it.
bool LoadXML(const std::shared_ptr<Dictionary>& target, const FolderItem& file);
bool LoadXML(const std::shared_ptr<Dictionary>& target, const std::string& text);
bool LoadXML(const std::shared_ptr<Dictionary>& target, const XmlDocument& document);
void ParseXML(const std::shared_ptr<XmlNode>& node, const Variant& container, bool top);
// Text nodes' text and the markup of any other child, concatenated.
std::string NodeContents(const XmlNode& node);

// Dictionaries and arrays alike.
std::int64_t StorageCount(const Variant& container);
Variant StorageKey(const Variant& container, std::int64_t index);
Variant StorageValue(const Variant& container, std::int64_t index);
Variant StorageByKey(const Variant& container, const Variant& key);
// Appends to an array; stores into a dictionary under a key that is not nil.
void StoreValue(const Variant& key, const Variant& value, const Variant& container);

}  // namespace XMLDictionary
