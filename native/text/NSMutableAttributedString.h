// A native editable styled string: attributes added, removed and set over ranges, text appended,
// inserted, replaced and deleted, and batches of edits. A range of length 0 given to the attribute
// and script members stands for the whole string.
#pragma once

#include "native/text/NSAttributedString.h"

namespace Cocoa {

class NSMutableString;
class NSString;

class NSMutableAttributedString : public NSAttributedString {
 public:
  NSMutableAttributedString(::id reference, bool hasOwnership);
  // New editable strings, empty or of `text` without attributes, owned by the wrapper.
  NSMutableAttributedString();
  explicit NSMutableAttributedString(const std::string& text);
  // A batch this wrapper opened and did not close is closed, so the string's edits are processed.
  ~NSMutableAttributedString() override;

  // A name of the form "NS…AttributeName" is the platform's constant of that name (False and
  // nothing sent when no framework exports it); "durirezu_Bold" and "durirezu_Italic" (letter case
  // ignored) give each font run of the range its bold or italic form (False when the range starts
  // outside the string or has no font); any other name is the key itself. The value is converted
  // first, for every name: TypeMismatchException for a value that has no native form.
  virtual bool AddAttribute(const std::string& name, const Variant& value, NSRange range);
  // NilObjectException for nullptr (also in the members below that take a string or dictionary).
  virtual void AppendAttributedString(const std::shared_ptr<NSAttributedString>& text);
  // Sends "beginEditing" unless this wrapper's batch is open already: batches do not nest.
  virtual void BeginEditing();
  virtual void DeleteCharactersInRange(NSRange range);
  // Always sends "endEditing"; the batch is closed afterwards.
  virtual void EndEditing();
  // Opens and closes a batch of its own when none is open, also when the platform raises.
  virtual void FixAttributes(NSRange range);
  virtual void InsertAttributedString(const std::shared_ptr<NSAttributedString>& text, std::int64_t index);
  // The name is resolved as AddAttribute resolves it (a pseudo-attribute removes nothing and
  // answers False); False and nothing sent for a constant name no framework exports.
  virtual bool RemoveAttribute(const std::string& name, NSRange range);
  virtual void ReplaceCharactersInRange(NSRange range, const std::shared_ptr<NSAttributedString>& text);
  virtual void ReplaceCharactersInRange(NSRange range, const std::shared_ptr<NSString>& text);
  virtual void SetAttributedString(const std::shared_ptr<NSAttributedString>& text);
  virtual void SetAttributes(const std::shared_ptr<NSDictionary>& attributes, NSRange range);
  virtual void Subscript(NSRange range);
  virtual void Superscript(NSRange range);
  virtual void Unscript(NSRange range);

  bool IsEditing() const { return IsEditing_; }
  std::shared_ptr<NSMutableString> MutableString() const;

 private:
  // The range itself, or the whole string for a range of length 0.
  NSRange settled(NSRange range) const;
  // The key a name stands for; empty when the name is a constant's that nothing exports.
  std::string keyOf(const std::string& name) const;
  bool applyTrait(unsigned int trait, NSRange range);
  // Runs `edit` inside a batch: the open one, or one of its own closed afterwards.
  template <class Edit>
  void inBatch(Edit edit);
  void script(NSRange range, void (*send)(::id, NSRange));

  bool IsEditing_ = false;
};

}  // namespace Cocoa
