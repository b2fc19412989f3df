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

#include "platform/framework/Variant.h"

#include <cstdint>
#include <memory>
#include <string>

class Dictionary;
class FolderItem;
class XmlDocument;

namespace XMLDictionary {

inline constexpr int MaxNesting = 100;

// Writer. `plist` chooses the property-list dialect, `indent` the indented layout. A nil
// dictionary raises NilObjectException. The text is written as it is made, without a document
// tree; ExportXML parses it into one.
std::shared_ptr<XmlDocument> ExportXML(const std::shared_ptr<Dictionary>& dictionary, bool plist, bool indent);
std::string ExportXMLString(const std::shared_ptr<Dictionary>& dictionary, bool plist, bool indent);
// Replaces the file whole, its text written straight into the file's replacement; false, with the
// file as it was, when the file cannot be written (no permission, a full disk).
bool SaveXML(const std::shared_ptr<Dictionary>& dictionary, const FolderItem& file, bool plist, bool indent);

// Reader: merges the document's entries into `target`; false when the file cannot be opened, the
// text is not well-formed, or the root or its nesting is refused (the target is then unchanged).
// The document is read as it is parsed, without its tree; a value that does not convert raises
// its error once the whole document has been read, the target unchanged.
bool LoadXML(const std::shared_ptr<Dictionary>& target, const FolderItem& file);
bool LoadXML(const std::shared_ptr<Dictionary>& target, const std::string& text);
bool LoadXML(const std::shared_ptr<Dictionary>& target, const XmlDocument& document);

// Dictionaries and arrays alike.
std::int64_t StorageCount(const Variant& container);
Variant StorageKey(const Variant& container, std::int64_t index);
Variant StorageValue(const Variant& container, std::int64_t index);
Variant StorageByKey(const Variant& container, const Variant& key);
// Appends to an array; stores into a dictionary under a key that is not nil.
void StoreValue(const Variant& key, const Variant& value, const Variant& container);

}  // namespace XMLDictionary
