/*
 * Keeps text keys apart by case by storing them in the base Dictionary as the hex of their encoded
 * bytes. Keys pass through pEncodeKey or pEncodeStringKey on the way in and through pDecodeKey on
 * the way out; keys of other types are stored as they are. The Raw methods skip this and deal in
 * stored keys, which lets dictionaries of the same encoding be copied without converting. The
 * KeysThat searches run over the decoded keys through keysWhere.
 */
#include "native/core/DictionaryCaseSensitive.h"

#include "platform/framework/runtime/EncodingFunctions.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/regex/RegEx.h"
#include "platform/framework/runtime/TextFunctions.h"
#include "platform/framework/runtime/Utf8.h"

#include <algorithm>
#include <string_view>

namespace NativeSubclass {

namespace {

// substr stops at the end of the text, so a prefix longer than the text compares unequal instead
// of reading past it.
bool startsWith(std::u32string_view text, std::u32string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// The size test must come first: the subtraction is unsigned and would wrap for a suffix longer
// than the text, making substr throw.
bool endsWith(std::u32string_view text, std::u32string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

bool isText(const Variant& value) { return value.Type() == Variant::TypeString; }

}  // namespace

DictionaryCaseSensitive::DictionaryCaseSensitive(const TextEncoding& encoding) : zEncoding(encoding) {}

DictionaryCaseSensitive::DictionaryCaseSensitive(const std::shared_ptr<Dictionary>& source, const TextEncoding& encoding)
    : zEncoding(encoding) {
  // zEncoding is already set by the initializer list, which matters because AssignDictionary
  // compares it and encodes keys with it.
  AssignDictionary(source);
}

std::shared_ptr<DictionaryCaseSensitive> DictionaryCaseSensitive::FromDictionary(const std::shared_ptr<Dictionary>& source,
                                                                                 const TextEncoding& encoding) {
  return std::make_shared<DictionaryCaseSensitive>(source, encoding);
}

// Letters that differ only in case have different bytes and so different hex digits. In UTF-8,
// "Ab" becomes 4162 and "ab" becomes 6162, which no case-blind comparison can confuse.
std::string DictionaryCaseSensitive::pEncodeStringKey(const std::string& key) const {
  return EncodeHex(zEncoding.Encode(key));
}

Variant DictionaryCaseSensitive::pEncodeKey(const Variant& key) const {
  return isText(key) ? Variant(pEncodeStringKey(key.StringValue())) : key;
}

// The inverse of pEncodeKey. DecodeHex gives back bare bytes, so the result has to be marked with
// zEncoding to be read as text again. Text is taken to be hex, so stored text keys must have been
// written in that form.
Variant DictionaryCaseSensitive::pDecodeKey(const Variant& storedKey) const {
  return isText(storedKey) ? Variant(DefineEncoding(DecodeHex(storedKey.StringValue()), zEncoding)) : storedKey;
}

bool DictionaryCaseSensitive::HasKey(const Variant& key) const { return Dictionary::HasKey(pEncodeKey(key)); }

Variant DictionaryCaseSensitive::Value(const Variant& key) const { return Dictionary::Value(pEncodeKey(key)); }

// Names the base method explicitly; an unqualified call would come back here and encode without
// end.
void DictionaryCaseSensitive::Value(const Variant& key, Variant value) { Dictionary::Value(pEncodeKey(key), std::move(value)); }

Variant DictionaryCaseSensitive::Lookup(const Variant& key, const Variant& defaultValue) const {
  return Dictionary::Lookup(pEncodeKey(key), defaultValue);
}

void DictionaryCaseSensitive::Remove(const Variant& key) { Dictionary::Remove(pEncodeKey(key)); }

Variant DictionaryCaseSensitive::Key(std::int64_t index) const { return pDecodeKey(Dictionary::Key(index)); }

std::vector<Variant> DictionaryCaseSensitive::Keys() const {
  std::vector<Variant> keys = Dictionary::Keys();
  // Works on the copy that the base returned; the stored keys keep their hex form. The order is
  // that of the base.
  for (Variant& key : keys) key = pDecodeKey(key);
  return keys;
}

// The StringKey methods take the text directly and skip the type test of pEncodeKey. They reach
// the same entries as the Variant methods do for a text key.
bool DictionaryCaseSensitive::HasKeyStringKey(const std::string& key) const {
  return Dictionary::HasKey(pEncodeStringKey(key));
}

Variant DictionaryCaseSensitive::ValueStringKey(const std::string& key) const {
  return Dictionary::Value(pEncodeStringKey(key));
}

void DictionaryCaseSensitive::ValueStringKey(const std::string& key, const Variant& value) {
  Dictionary::Value(pEncodeStringKey(key), value);
}

Variant DictionaryCaseSensitive::LookupStringKey(const std::string& key, const Variant& defaultValue) const {
  return Dictionary::Lookup(pEncodeStringKey(key), defaultValue);
}

void DictionaryCaseSensitive::RemoveStringKey(const std::string& key) { Dictionary::Remove(pEncodeStringKey(key)); }

// Gives the key in stored form, hex for text, fit for RawValue but not for Value, which would
// encode it a second time.
Variant DictionaryCaseSensitive::RawKey(std::int64_t index) const { return Dictionary::Key(index); }

std::vector<Variant> DictionaryCaseSensitive::RawKeys() const { return Dictionary::Keys(); }

Variant DictionaryCaseSensitive::RawValue(const Variant& storedKey) const { return Dictionary::Value(storedKey); }

// The key is stored untouched, so a text key must already be the hex of its bytes in zEncoding.
// Otherwise Value cannot find it by its plain text, and Keys decodes it to something else.
void DictionaryCaseSensitive::RawValue(const Variant& storedKey, const Variant& value) {
  Dictionary::Value(storedKey, value);
}

std::vector<std::string> DictionaryCaseSensitive::KeysAsStringArray() const {
  // A key that is not text becomes an empty string, so positions still agree with Keys.
  return VariantArrayToStringArray(Keys(), "");
}

void DictionaryCaseSensitive::AssignArrays(const std::vector<std::string>& keys, const std::vector<Variant>& values) {
  // Checked before the first write, so arrays of unequal size change nothing. Entries already
  // present are kept, and a repeated key ends with its last value.
  if (keys.size() != values.size()) throw RuntimeException("The key and value arrays must be of the same size.");
  for (std::size_t i = 0; i < keys.size(); ++i) Dictionary::Value(pEncodeStringKey(keys[i]), values[i]);
}

void DictionaryCaseSensitive::AssignArrays(const std::vector<Variant>& keys, const std::vector<Variant>& values) {
  if (keys.size() != values.size()) throw RuntimeException("The key and value arrays must be of the same size.");
  for (std::size_t i = 0; i < keys.size(); ++i) Dictionary::Value(pEncodeKey(keys[i]), values[i]);
}

void DictionaryCaseSensitive::AssignPairs(const std::vector<std::shared_ptr<Pair>>& pairs) {
  for (const std::shared_ptr<Pair>& pair : pairs) {
    // Found only when its turn comes: the pairs before a Nil one have been stored by then.
    if (pair == nullptr) throw NilObjectException("AssignPairs: a pair is Nil");
    Value(pair->Left, pair->Right);
  }
}

void DictionaryCaseSensitive::AssignDictionary(const std::shared_ptr<Dictionary>& source) {
  if (source == nullptr) throw NilObjectException("AssignDictionary: the source is Nil");
  const auto* caseSensitive = dynamic_cast<const DictionaryCaseSensitive*>(source.get());
  // Stored keys can be taken over as they are only if both sides turned text into bytes the same
  // way, which is judged by the encoding's name. Otherwise the keys are encoded anew by
  // AssignArrays. Neither path clears this dictionary first, so the source is merged into it.
  if (caseSensitive != nullptr && caseSensitive->zEncoding.Name() == zEncoding.Name())
    pAssignCSDictionary(*caseSensitive);
  else
    AssignArrays(source->Keys(), source->Values());
}

// The caller must make sure that both encodings are the same, since the hex is copied without a
// check. Keys and values are matched by index, so both lists must come from the source in the same
// order.
void DictionaryCaseSensitive::pAssignCSDictionary(const DictionaryCaseSensitive& source) {
  const std::vector<Variant> keys = source.RawKeys();
  const std::vector<Variant> values = source.Values();
  for (std::size_t i = 0; i < keys.size(); ++i) Dictionary::Value(keys[i], values[i]);
}

std::shared_ptr<DictionaryCaseSensitive> DictionaryCaseSensitive::Clone() const {
  // The copy gets the same encoding, which is what pAssignCSDictionary requires.
  auto copy = std::make_shared<DictionaryCaseSensitive>(zEncoding);
  copy->pAssignCSDictionary(*this);
  return copy;
}

std::shared_ptr<Dictionary> DictionaryCaseSensitive::CloneAsDictionary() const {
  auto plain = std::make_shared<Dictionary>();
  // The decoded keys are used, since a plain Dictionary would otherwise show the hex to its users.
  const std::vector<Variant> keys = Keys();
  const std::vector<Variant> values = Values();
  for (std::size_t i = 0; i < keys.size(); ++i) plain->Value(keys[i], values[i]);
  return plain;
}

std::shared_ptr<DictionaryCaseSensitive> DictionaryCaseSensitive::ItemsNotIn(const std::shared_ptr<Dictionary>& other) const {
  auto result = std::make_shared<DictionaryCaseSensitive>(zEncoding);
  const std::vector<Variant> keys = Keys();
  // Nil is refused only if there is a key to look up; an empty dictionary gives an empty result
  // even then.
  if (!keys.empty() && other == nullptr) throw NilObjectException("ItemsNotIn: the other dictionary is Nil");
  for (const Variant& key : keys)
    if (!other->HasKey(key)) result->Value(key, Value(key));
  return result;
}

// The filter shared by the KeysThat methods. An empty text keeps all keys, even those that are not
// text; with any other text, only text keys that pass keep remain. With the keys "Ab" and 5, an
// empty text gives both, and "A" can give only "Ab".
std::vector<Variant> DictionaryCaseSensitive::keysWhere(const std::string& text,
                                                        const std::function<bool(const std::string&)>& keep) const {
  std::vector<Variant> keys = Keys();
  if (text.empty()) return keys;
  // The type test stands first, so keep is called for text keys only.
  std::erase_if(keys, [&](const Variant& key) { return !isText(key) || !keep(key.StringValue()); });
  return keys;
}

std::vector<Variant> DictionaryCaseSensitive::KeysThatContain(const std::string& text) const {
  // InStr answers a position counted from 1, and 0 when the text does not occur.
  return keysWhere(text, [&](const std::string& key) { return InStr(key, text) > 0; });
}

std::vector<Variant> DictionaryCaseSensitive::KeysThatContainB(const std::string& text) const {
  return keysWhere(text, [&](const std::string& key) { return InStrB(key, text) > 0; });
}

std::vector<Variant> DictionaryCaseSensitive::KeysThatStartWith(const std::string& text) const {
  // The searched text is folded once here and each key in the lambda. Both sides must be folded,
  // or letters that differ in case would not match.
  const std::u32string prefix = utf8::Fold(text);
  return keysWhere(text, [&](const std::string& key) { return startsWith(utf8::Fold(key), prefix); });
}

std::vector<Variant> DictionaryCaseSensitive::KeysThatStartWithB(const std::string& text) const {
  // Compares the bytes without folding, so case counts.
  return keysWhere(text, [&](const std::string& key) { return key.starts_with(text); });
}

std::vector<Variant> DictionaryCaseSensitive::KeysThatEndWith(const std::string& text) const {
  // Folded like the keys, as in KeysThatStartWith.
  const std::u32string suffix = utf8::Fold(text);
  return keysWhere(text, [&](const std::string& key) { return endsWith(utf8::Fold(key), suffix); });
}

std::vector<Variant> DictionaryCaseSensitive::KeysThatEndWithB(const std::string& text) const {
  return keysWhere(text, [&](const std::string& key) { return key.ends_with(text); });
}

std::vector<Variant> DictionaryCaseSensitive::KeysThatMatchRegEx(const std::string& pattern, bool caseSensitive,
                                                                 bool greedy, bool matchEmpty) const {
  // One search object is set up before the filter runs and used for the keys in turn.
  RegEx search;
  search.SearchPattern = pattern;
  search.Options.CaseSensitive = caseSensitive;
  search.Options.Greedy = greedy;
  search.Options.MatchEmpty = matchEmpty;
  // The pattern doubles as the filter text, so an empty pattern keeps all keys and no search is
  // run.
  return keysWhere(pattern, [&](const std::string& key) {
    const std::shared_ptr<RegExMatch> match = search.Search(key);
    // The null test guards the count: a key without a match yields nullptr.
    return match != nullptr && match->SubExpressionCount() != 0;
  });
}

std::vector<std::string> DictionaryCaseSensitive::VariantArrayToStringArray(const std::vector<Variant>& values,
                                                                            const std::string& replacement) {
  std::vector<std::string> texts;
  texts.reserve(values.size());
  // One result for each value, so indexes stay in step with the input.
  for (const Variant& value : values) texts.push_back(isText(value) ? value.StringValue() : replacement);
  return texts;
}

std::string DictionaryCaseSensitive::DebugKeys() const {
  std::vector<std::string> keys = KeysAsStringArray();
  // Line breaks inside a key are written as \n and \r, because Join puts a real line break between
  // keys. A key of "a", a line feed and "b" thus stays on one line.
  for (std::string& key : keys) key = ReplaceAll(ReplaceAll(key, "\n", "\\n"), "\r", "\\r");
  return Join(keys, "\n");
}

}  // namespace NativeSubclass
