// A dictionary in which two text keys are one key only when their bytes in the dictionary's
// encoding are the same, so keys that differ in letter case are separate entries. The base
// dictionary holds each text key as the hexadecimal text of those bytes (which compares the
// same in any letter case) and every other key unchanged; keys are translated on the way in and
// back on the way out.
#pragma once

#include "platform/framework/runtime/Dictionary.h"
#include "platform/framework/runtime/Pair.h"
#include "platform/framework/runtime/TextEncoding.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace NativeSubclass {

class DictionaryCaseSensitive : public Dictionary {
 public:
  explicit DictionaryCaseSensitive(const TextEncoding& encoding = TextEncoding::UTF8);
  // The entries of `source` assigned as AssignDictionary does.
  DictionaryCaseSensitive(const std::shared_ptr<Dictionary>& source, const TextEncoding& encoding = TextEncoding::UTF8);
  [[deprecated("Constructor( dict, enc ) or AssignDictionary")]] static std::shared_ptr<DictionaryCaseSensitive>
  FromDictionary(const std::shared_ptr<Dictionary>& source, const TextEncoding& encoding = TextEncoding::UTF8);

  bool HasKey(const Variant& key) const override;
  Variant Value(const Variant& key) const override;
  void Value(const Variant& key, Variant value) override;
  Variant Lookup(const Variant& key, const Variant& defaultValue) const override;
  void Remove(const Variant& key) override;
  Variant Key(std::int64_t index) const override;
  // The keys in the base's order, text keys decoded.
  std::vector<Variant> Keys() const override;

  bool HasKeyStringKey(const std::string& key) const;
  Variant ValueStringKey(const std::string& key) const;
  void ValueStringKey(const std::string& key, const Variant& value);
  Variant LookupStringKey(const std::string& key, const Variant& defaultValue) const;
  void RemoveStringKey(const std::string& key);

  // The stored forms, untranslated.
  Variant RawKey(std::int64_t index) const;
  std::vector<Variant> RawKeys() const;
  Variant RawValue(const Variant& storedKey) const;
  void RawValue(const Variant& storedKey, const Variant& value);

  // Keys that are not text become empty texts.
  std::vector<std::string> KeysAsStringArray() const;
  // Raises RuntimeException "The key and value arrays must be of the same size." before storing
  // anything when the lengths differ; present keys take the later value.
  void AssignArrays(const std::vector<std::string>& keys, const std::vector<Variant>& values);
  void AssignArrays(const std::vector<Variant>& keys, const std::vector<Variant>& values);
  // A nullptr pair raises NilObjectException; the pairs before it stay assigned.
  void AssignPairs(const std::vector<std::shared_ptr<Pair>>& pairs);
  // Adds the entries of `source` (NilObjectException for nullptr). The stored forms of a
  // case-sensitive source in the same encoding are copied as they are; any other source's keys
  // are read decoded and encoded again in this dictionary's encoding.
  void AssignDictionary(const std::shared_ptr<Dictionary>& source);
  std::shared_ptr<DictionaryCaseSensitive> Clone() const;
  // An ordinary dictionary of the decoded keys: keys that differ only in letter case fall
  // together, the later one's value winning.
  std::shared_ptr<Dictionary> CloneAsDictionary() const;
  // The entries whose keys `other` does not have, by `other`'s own rules.
  std::shared_ptr<DictionaryCaseSensitive> ItemsNotIn(const std::shared_ptr<Dictionary>& other) const;

  // Text keys that hold `text`: letter case ignored, or byte for byte in the B forms. Prefixes
  // and suffixes are compared by whole characters. An empty `text` answers every key.
  std::vector<Variant> KeysThatContain(const std::string& text) const;
  std::vector<Variant> KeysThatContainB(const std::string& text) const;
  std::vector<Variant> KeysThatStartWith(const std::string& text) const;
  std::vector<Variant> KeysThatStartWithB(const std::string& text) const;
  std::vector<Variant> KeysThatEndWith(const std::string& text) const;
  std::vector<Variant> KeysThatEndWithB(const std::string& text) const;
  // Text keys in which the pattern finds a match; an empty pattern answers every key. Errors of
  // the pattern raise RegExException.
  std::vector<Variant> KeysThatMatchRegEx(const std::string& pattern, bool caseSensitive, bool greedy,
                                          bool matchEmpty) const;

  // The text of each element that is text, `replacement` for the others.
  static std::vector<std::string> VariantArrayToStringArray(const std::vector<Variant>& values,
                                                            const std::string& replacement);
  // The keys one a line, line feeds and carriage returns in them shown as \n and \r; for
  // inspection.
  std::string DebugKeys() const;

 protected:
  virtual std::string pEncodeStringKey(const std::string& key) const;
  virtual Variant pEncodeKey(const Variant& key) const;
  virtual Variant pDecodeKey(const Variant& storedKey) const;

  const TextEncoding zEncoding;

 private:
  void pAssignCSDictionary(const DictionaryCaseSensitive& source);
  std::vector<Variant> keysWhere(const std::string& text, const std::function<bool(const std::string&)>& keep) const;
};

}  // namespace NativeSubclass
