// Storing, reading and converting the values of MacPListBrowser nodes.
#include "sysinfo/MacPListBrowser.h"
#include "sysinfo/ObjectOf.h"

#include "native/core/FSAliasRecord.h"
#include "native/core/FileManager.h"
#include "native/corefoundation/CFArray.h"
#include "native/corefoundation/CFArrayExtension.h"
#include "native/corefoundation/CFDictionary.h"
#include "native/corefoundation/CFPropertyList.h"
#include "native/corefoundation/CFTypeFromVariant.h"
#include "platform/framework/runtime/Date.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/framework/runtime/MemoryBlock.h"
#include "sysinfo/PropertyListText.h"

#include <optional>

namespace {

// The existing file or folder that the alias bytes of a block stand for.
std::optional<std::filesystem::path> aliasTarget(const Variant& value) {
  // The cast gives null for anything but a byte block, so other values end here without a lookup.
  auto block = sysinfo::objectOf<MemoryBlock>(value);
  if (!block) return std::nullopt;
  std::vector<std::uint8_t> bytes(block->Data(), block->Data() + block->Size());
  return FileManager::GetFolderItemFromAliasData(bytes, {}, 1);
}

}  // namespace

// Arrays and numbers are recognised before the switch, so all numeric variants share the one type
// Number. FolderItem and Core Foundation objects come out as Other, although a node accepts them
// as input.
MacPListBrowser::ValueType MacPListBrowser::pValueTypeOfVariant(const Variant& value) {
  if (value.IsArray()) return ValueType::Array;
  if (value.IsNumeric()) return ValueType::Number;
  switch (value.Type()) {
    case Variant::TypeString:
      return ValueType::String;
    case Variant::TypeDate:
      return ValueType::Date;
    case Variant::TypeBoolean:
      return ValueType::Boolean;
    case Variant::TypeObject:
      if (sysinfo::objectOf<Dictionary>(value)) return ValueType::Dictionary;
      if (sysinfo::objectOf<MemoryBlock>(value)) return ValueType::Data;
      return ValueType::Other;
    default:
      return ValueType::Other;
  }
}

// The two object kinds that pValueTypeOfVariant calls Other are let through first, because the
// setter converts them before it stores anything.
bool MacPListBrowser::pIsValidValue(const Variant& value) const {
  if (sysinfo::objectOf<FolderItem>(value) || sysinfo::objectOf<CoreFoundation::CFPropertyList>(value)) return true;
  return pValueTypeOfVariant(value) != ValueType::Other;
}

// Conversion goes from the outside in: Core Foundation containers are handled directly, other
// property-list values become plain variants, and the plain value then passes through the folder
// item, dictionary and array tests. Only what is left is stored as a leaf.
void MacPListBrowser::VariantValue(const Variant& value) {
  if (value.IsNull()) throw NilObjectException();
  // The check runs before any field is touched, so a refused value leaves the old one in place.
  if (!pIsValidValue(value)) pRaiseError("This is not an acceptable type for a plist.");
  Variant plain = value;
  if (auto list = sysinfo::objectOf<CoreFoundation::CFPropertyList>(value)) {
    if (auto cfDictionary = std::dynamic_pointer_cast<CoreFoundation::CFDictionary>(list))
      return pSetValueFromCFDictionary(*cfDictionary);
    if (auto cfArray = std::dynamic_pointer_cast<CoreFoundation::CFArray>(list)) return pSetValueFromCFArray(*cfArray);
    plain = list->VariantValue();
  }
  if (auto item = sysinfo::objectOf<FolderItem>(plain)) return pSetValueFromFolderItem(*item);
  if (auto source = sysinfo::objectOf<Dictionary>(plain)) return pSetValueFromDictionary(*source);
  if (plain.IsArray()) {
    auto array = plain.ArrayValue();
    // An array with another element type, such as one of texts, passes the validity check above
    // but is refused here.
    if (array->ElementType != Variant::TypeVariant) throw TypeMismatchException("Type mismatch: an array of variants is expected");
    return pSetValueFromArray(*array);
  }
  pResetFlags();
  zValue = plain;
  zValueType = pValueTypeOfVariant(plain);
}

// The flags are reset before the new kind is written, so the reset cannot wipe it. Callers pass a
// container that is already complete.
void MacPListBrowser::storeContainer(Variant container, ValueType type) {
  pResetFlags();
  zValue = std::move(container);
  zValueType = type;
  zIsDictionary = type == ValueType::Dictionary;
  zIsArray = type == ValueType::Array;
}

// The children are built in a separate dictionary and stored last. If one nested value is refused,
// the exception leaves this node with its old content.
void MacPListBrowser::pSetValueFromDictionary(const Dictionary& source) {
  auto made = pMakeNewDictionary(zCaseSensitive);
  for (const auto& key : source.Keys()) {
    // Keys become text, so a numeric key 1 is stored as "1". Source keys that fall together in the
    // new dictionary leave one entry, with the value read last.
    const std::string text = key.StringValue();
    made->Value(text, Variant(newChild(source.Value(key), text)));
  }
  storeContainer(made, ValueType::Dictionary);
}

void MacPListBrowser::pSetValueFromCFDictionary(const CoreFoundation::CFDictionary& source) {
  auto made = pMakeNewDictionary(zCaseSensitive);
  for (const auto& key : source.Keys()) {
    const std::string text = key->VariantValue().StringValue();
    made->Value(text, Variant(newChild(Variant(source.Value(key.get())), text)));
  }
  storeContainer(made, ValueType::Dictionary);
}

// Each child is told its position as it is made, which must equal its place in Items: the third
// element gets index 2. As with dictionaries, the node changes only after the last child exists.
void MacPListBrowser::pSetValueFromArray(const VariantArray& source) {
  auto made = std::make_shared<VariantArray>(VariantArray{Variant::TypeVariant, {}});
  for (std::size_t i = 0; i < source.Items.size(); ++i)
    made->Items.emplace_back(newChild(source.Items[i], indexKey(static_cast<std::int64_t>(i))));
  storeContainer(made, ValueType::Array);
}

void MacPListBrowser::pSetValueFromCFArray(const CoreFoundation::CFArray& source) {
  auto made = std::make_shared<VariantArray>(VariantArray{Variant::TypeVariant, {}});
  for (std::int64_t i = 0; i < source.Count(); ++i)
    made->Items.emplace_back(newChild(Variant(CoreFoundation::CFArrayExtension::CFValue(&source, i)), indexKey(i)));
  storeContainer(made, ValueType::Array);
}

// A file is kept as the bytes of its alias record, so the node has type Data, and the two flags
// remember that it stands for a file.
void MacPListBrowser::pSetValueFromFolderItem(const FolderItem& item) {
  auto bytes = FileManager::FSAliasRecord(item.NativePath()).MemoryBlock();
  // Raised before the reset, so a failed conversion keeps the former value.
  if (!bytes) pRaiseError("Could not convert this FolderItem to an alias record.");
  pResetFlags();
  zValue = std::make_shared<MemoryBlock>(std::string(bytes->begin(), bytes->end()));
  zValueType = ValueType::Data;
  zIsFolderItem = true;
  // Marks the question as answered, so IsFolderItem does not resolve the alias again.
  zCheckedForFolderItem = true;
}

// Works from the leaves up: every container is rebuilt and filled with the results of its
// children. An array node holding 1 and a dictionary node gives a new array with 1 and a new
// dictionary.
Variant MacPListBrowser::VariantValue() const {
  if (zIsArray) {
    auto copy = std::make_shared<VariantArray>(VariantArray{Variant::TypeVariant, {}});
    for (const auto& child : children().Items) copy->Items.push_back(child.As<MacPListBrowser>()->VariantValue());
    return copy;
  }
  if (zIsDictionary) {
    auto copy = pMakeNewDictionary(CaseSensitive());
    const auto& own = dictionary();
    for (const auto& key : own.Keys()) copy->Value(key, own.Value(key).As<MacPListBrowser>()->VariantValue());
    return copy;
  }
  if (IsFolderItem()) {
    // The alias is resolved anew on each read, as IsFolderItem keeps only its yes or no. If the
    // target can no longer be found, the stored bytes are returned instead.
    if (auto target = aliasTarget(zValue)) return std::make_shared<FolderItem>(*target);
  }
  return zValue;
}

// Resolves the alias at most once per stored value and caches the answer in mutable fields. A file
// that appears or vanishes later does not change it.
bool MacPListBrowser::IsFolderItem() const {
  if (zCheckedForFolderItem) return zIsFolderItem;
  zCheckedForFolderItem = true;
  zIsFolderItem = zValueType == ValueType::Data && aliasTarget(zValue).has_value();
  return zIsFolderItem;
}

std::string MacPListBrowser::StringValue() const {
  if (zIsArray || zIsDictionary) return {};
  // Byte blocks are handled before the general conversion, so their content becomes the text.
  if (auto block = sysinfo::objectOf<MemoryBlock>(zValue)) return block->ToString();
  try {
    return zValue.StringValue();
  } catch (const TypeMismatchException&) {
    // A value without a text form.
    return {};
  }
}

// Goes through VariantValue, so each call rebuilds the whole subtree before converting it. The
// cast yields null both for a failed conversion and for a result that is no property-list type,
// and both raise the same error.
std::shared_ptr<CoreFoundation::CFPropertyList> MacPListBrowser::CFPropertyListValue() const {
  auto list = std::dynamic_pointer_cast<CoreFoundation::CFPropertyList>(CoreFoundation::CFTypeFromVariant(VariantValue()));
  if (!list) throw TypeMismatchException("Type mismatch: the value has no property-list form");
  return list;
}

// Catching the base class RuntimeException covers the type mismatch raised by CFPropertyListValue
// as well as errors of the serialisation.
std::string MacPListBrowser::PListStringValue() const {
  try {
    return CoreFoundation::XMLValue(CFPropertyListValue().get());
  } catch (const RuntimeException&) {
    // A value without a property-list form (TypeMismatchException) or a refused serialisation.
    return {};
  }
}

bool MacPListBrowser::SaveToFile(const std::shared_ptr<FolderItem>& file, bool binary) const {
  if (!file) return false;
  // The flag is inverted because WriteToFile asks for XML where this method asks for binary.
  // Unlike PListStringValue, this lets the exception through when the tree has no property-list
  // form.
  return CFPropertyListValue()->WriteToFile(file->NativePath(), !binary);
}

// The text is cut by CutPropertyListText before parsing, and the parsed list becomes the value of
// a new root.
std::shared_ptr<MacPListBrowser> MacPListBrowser::CreateFromPListString(const std::string& text, bool caseSensitive) {
  auto list = CoreFoundation::CFType::CreateFromPListString(sysinfo::CutPropertyListText(text), 2);
  if (!list) return nullptr;
  return New(Variant(list), caseSensitive);
}

std::shared_ptr<MacPListBrowser> MacPListBrowser::CreateFromPListFile(const std::shared_ptr<FolderItem>& file,
                                                                      bool caseSensitive) {
  // A missing file gives null here, before the parser is asked.
  if (!file || !file->Exists()) return nullptr;
  auto list = CoreFoundation::CFType::CreateFromPListFile(file->NativePath(), 2);
  if (!list) return nullptr;
  return New(Variant(list), caseSensitive);
}

// The node is the key and the value stays empty, so adding the same node twice leaves one entry.
// Calling this for two lists with one table merges them.
void MacPListBrowser::pArraryToDictionary(const Nodes& nodes, Dictionary& table) {
  for (const auto& node : nodes) table.Value(Variant(node), Variant());
}

// The list is sized by Count and then filled by key position, so former content is overwritten and
// none of it remains.
void MacPListBrowser::pDictionaryToArray(const Dictionary& table, Nodes& nodes) {
  nodes.resize(static_cast<std::size_t>(table.Count()));
  const auto keys = table.Keys();
  for (std::size_t i = 0; i < keys.size(); ++i) nodes[i] = keys[i].As<MacPListBrowser>();
}
