// A JSON object (members in their order) or array, read from and written to JSON text.
// Nested objects and arrays are items of their own, shared by reference.
#pragma once

#include "platform/framework/xml/JSONValue.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class JSONItem {
 public:
  // An empty object.
  JSONItem() = default;
  // Load(text).
  explicit JSONItem(std::string_view text);

  // Replaces the content with the object or array of the text; an empty or white-space text
  // gives an empty object. JSONException for anything else, nesting deeper than 512 included.
  void Load(std::string_view text);

  bool IsArray() const { return isArray_; }
  // Members of an object, elements of an array.
  int Count() const;

  // Objects. Names compare byte for byte. TypeMismatchException on an array.
  bool HasName(const std::string& name) const;
  std::vector<std::string> Names() const;
  // KeyNotFoundException when there is no such member.
  JSONValue Value(const std::string& name) const;
  JSONValue Lookup(const std::string& name, const JSONValue& defaultValue) const;
  // The member's value in place, or nullptr when there is no such member.
  const JSONValue* Find(std::string_view name) const;
  JSONValue* Find(std::string_view name);
  // The member's object or array; TypeMismatchException when it is another kind of value.
  std::shared_ptr<JSONItem> Child(const std::string& name) const;
  // Replaces the value of a member in its place, or adds the member at the end.
  void SetValue(const std::string& name, const JSONValue& value);

  // Arrays, 0-based. TypeMismatchException on an object, OutOfBoundsException outside the array.
  JSONValue ValueAt(int index) const;
  std::shared_ptr<JSONItem> ChildAt(int index) const;
  void Append(const JSONValue& value);

  // ToString writes one line when Compact (the default), else indented by IndentSpacing spaces.
  bool Compact() const { return compact_; }
  void SetCompact(bool compact) { compact_ = compact; }
  int IndentSpacing() const { return indentSpacing_; }
  void SetIndentSpacing(int spaces) { indentSpacing_ = spaces; }
  std::string ToString() const;

 private:
  void requireKind(bool array) const;
  // Raises when `value` is this item or holds it, which would make the tree a cycle.
  void refuseCycle(const JSONValue& value) const;
  bool holds(const JSONItem* item) const;

  bool isArray_ = false;
  std::vector<std::pair<std::string, JSONValue>> members_;
  std::vector<JSONValue> elements_;
  bool compact_ = true;
  int indentSpacing_ = 2;
  friend struct JSONConversion;
};
