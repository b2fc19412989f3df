// One node of an in-memory property-list tree: a dictionary of child nodes under key texts, an
// array of child nodes, or a leaf holding one value (text, date, Boolean, byte block or number).
// A node owns its children; a child knows its parent only weakly and checks on every Parent read
// that the parent still holds it, so a displaced node becomes a root by itself. Errors of the class
// are RuntimeExceptions carrying the message.
#pragma once

#include "platform/framework/runtime/Dictionary.h"
#include "platform/framework/runtime/Object.h"
#include "platform/framework/runtime/Variant.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class FolderItem;
class RegEx;

namespace CoreFoundation {
class CFArray;
class CFDictionary;
class CFPropertyList;
}  // namespace CoreFoundation

class MacPListBrowser : public Object {
 public:
  enum class ValueType : std::int64_t { Dictionary = 0, Array = 1, String = 2, Date = 3, Boolean = 4, Data = 5, Number = 6, Other = 7 };
  enum class MatchType : std::int64_t { Contains = 0, Exact = 1, BeginsWith = 2, EndsWith = 3, RegEx = 4 };
  // Any value other than Default and Sensitive acts as Insensitive.
  enum class CaseSensitivity : std::int64_t { Default = 0, Sensitive = 1, Insensitive = 2 };

  using Nodes = std::vector<std::shared_ptr<MacPListBrowser>>;

  // An empty dictionary or array root; any other type raises the class's error.
  static std::shared_ptr<MacPListBrowser> New(ValueType type, bool caseSensitive = false);
  // A root holding the value (a node given as value is copied, never adopted).
  static std::shared_ptr<MacPListBrowser> New(const Variant& value, bool caseSensitive = false);

  // Structure: children by index and by key.
  virtual void AppendChild(const Variant& value);
  virtual std::shared_ptr<MacPListBrowser> Child(std::int64_t index) const;
  virtual void Child(std::int64_t index, const Variant& value);
  virtual std::shared_ptr<MacPListBrowser> Child(const std::string& key) const;
  virtual void Child(const std::string& key, const Variant& value);
  virtual std::vector<std::string> ChildrenKeys() const;
  virtual std::shared_ptr<MacPListBrowser> Clone() const;
  // Children; -1 for a leaf.
  virtual std::int64_t Count() const;
  virtual bool HasKey(const std::string& key) const;
  virtual std::int64_t Index() const;
  virtual bool IsArray() const { return zIsArray; }
  virtual bool IsDictionary() const { return zIsDictionary; }
  virtual void Isolate();
  virtual bool IsValidIndex(std::int64_t index) const;
  virtual void RemoveChild(std::int64_t index);
  virtual void RemoveChild(const std::string& key);
  virtual std::int64_t Ubound() const;

  bool CaseSensitive() const;
  void CaseSensitive(bool value);
  std::string Key() const;
  void Key(const std::string& newKey);
  std::shared_ptr<MacPListBrowser> Parent() const;
  std::shared_ptr<MacPListBrowser> Root() const;
  ValueType Type() const { return zValueType; }

  // Values and conversion.
  // A fresh copy of the subtree in framework values (dates and byte blocks are shared).
  Variant VariantValue() const;
  // Replaces the node's value; a failed assignment leaves the node as it was.
  void VariantValue(const Variant& value);
  // A leaf's value as text; "" for containers and values without a text form. Never raises.
  std::string StringValue() const;
  std::string XMLValue() const { return PListStringValue(); }
  virtual bool IsFolderItem() const;
  virtual std::shared_ptr<CoreFoundation::CFPropertyList> CFPropertyListValue() const;
  // The tree as XML property-list text; "" on any failure.
  virtual std::string PListStringValue() const;
  // Binary property list with `binary` true, XML with false; false for no file or a failed write.
  virtual bool SaveToFile(const std::shared_ptr<FolderItem>& file, bool binary) const;
  // Nil when the text or file holds no property list.
  static std::shared_ptr<MacPListBrowser> CreateFromPListString(const std::string& text, bool caseSensitive);
  static std::shared_ptr<MacPListBrowser> CreateFromPListFile(const std::shared_ptr<FolderItem>& file, bool caseSensitive);

  // Searches: matching nodes of the tree itself, in depth-first pre-order.
  virtual Nodes FindByKey(const std::string& keyPattern, MatchType matchType, bool recursive);
  virtual Nodes FindByKey(const std::string& keyPattern, MatchType matchType, CaseSensitivity caseChoice, bool recursive);
  virtual Nodes FindByKeyAndValue(const std::string& keyPattern, const Variant& value, MatchType matchType,
                                  CaseSensitivity caseChoice, bool sameKind, bool recursive);
  virtual Nodes FindByType(ValueType type, bool recursive);
  virtual Nodes FindByValue(const Variant& value, bool sameKind, bool recursive);

  // Sets of nodes by identity.
  static Nodes Union(const Nodes& first, const Nodes& second);
  static Nodes Intersection(const Nodes& first, const Nodes& second);
  // The nodes in exactly one of the lists.
  static Nodes Difference(const Nodes& first, const Nodes& second);
  // One line per leaf, an opening and a closing line per container, indented by depth.
  std::string PrettyText() const;

 protected:
  MacPListBrowser() = default;
  // The three constructors, run on a fresh node.
  void Constructor(ValueType type, bool caseSensitive);
  void Constructor(const Variant& value, bool caseSensitive);
  void Constructor(const Variant& value, const std::shared_ptr<MacPListBrowser>& parent, const Variant& keyOrIndex,
                   bool caseSensitive);
  // A new child of this node made by the protected constructor.
  std::shared_ptr<MacPListBrowser> newChild(const Variant& value, const Variant& keyOrIndex) const;

  virtual void pFindByKey(const std::string& keyPattern, MatchType matchType, bool caseSensitive, bool recursive,
                          RegEx* expression, Nodes& result);
  virtual void pFindByKeyAndValue(const std::string& keyPattern, const Variant& value, MatchType matchType,
                                  bool caseSensitive, bool sameKind, bool recursive, RegEx* expression, Nodes& result);
  virtual void pFindByType(ValueType type, bool recursive, Nodes& result);
  virtual void pFindByValue(const Variant& value, bool sameKind, bool recursive, Nodes& result);
  virtual void pPrettyText(std::vector<std::string>& lines, int level, const MacPListBrowser* parent) const;
  virtual void pSetParent(const std::shared_ptr<MacPListBrowser>& parent, const Variant& keyOrIndex);

 private:
  bool pIsValidValue(const Variant& value) const;
  static std::shared_ptr<Dictionary> pMakeNewDictionary(bool caseSensitive);
  [[noreturn]] static void pRaiseError(const std::string& message);
  void pRaiseErrorIfNotArray(const std::string& operation) const;
  void pRaiseErrorIfNotDictionary(const std::string& operation) const;
  void pResetFlags();
  static ValueType pValueTypeOfVariant(const Variant& value);
  void pSetValueFromArray(const VariantArray& source);
  void pSetValueFromCFArray(const CoreFoundation::CFArray& source);
  void pSetValueFromCFDictionary(const CoreFoundation::CFDictionary& source);
  void pSetValueFromDictionary(const Dictionary& source);
  void pSetValueFromFolderItem(const FolderItem& item);
  static bool pStringMatches(const std::string& text, const std::string& pattern, MatchType matchType, bool caseSensitive,
                             RegEx* expression);
  static void pArraryToDictionary(const Nodes& nodes, Dictionary& table);
  static void pDictionaryToArray(const Dictionary& table, Nodes& nodes);

  std::shared_ptr<MacPListBrowser> self() const;
  // The key of the child at an index: the index as a 64-bit integer.
  static Variant indexKey(std::int64_t index);
  // Stores a finished container and its kind.
  void storeContainer(Variant container, ValueType type);
  // The children of an array node, of a dictionary node.
  VariantArray& children() const;
  Dictionary& dictionary() const;
  // Raises the class's error when `node` is this node or one of its ancestors.
  void refuseCycle(const MacPListBrowser& node) const;
  // Puts `node` at an existing index or key (Algorithms of the child setters, step "n gets pSetParent").
  void adopt(const std::shared_ptr<MacPListBrowser>& node, const Variant& keyOrIndex);

  Variant zValue;
  ValueType zValueType = ValueType::Other;
  bool zIsDictionary = false;
  bool zIsArray = false;
  bool zCaseSensitive = false;
  // Cleared by Parent when the link no longer holds.
  mutable std::weak_ptr<MacPListBrowser> zParent;
  mutable Variant zParentIndex;
  mutable bool zIsFolderItem = false;
  mutable bool zCheckedForFolderItem = false;
};
