/*
 * Wraps a property-list value as a tree of nodes: an array or dictionary node holds its children
 * as nodes, and a child has a weak link to its parent plus its index or key there. A link counts
 * only while the parent's slot still holds that node; Parent() checks this and drops a stale link,
 * so code that moves nodes must keep slot and link in step. Assigning an existing node moves it,
 * while a plain value gets a new node.
 */
#include "sysinfo/MacPListBrowser.h"
#include "sysinfo/ObjectOf.h"

#include "native/core/DictionaryCaseSensitive.h"
#include "platform/framework/runtime/Exceptions.h"

namespace {

constexpr const char* kNotAnInitialValue =
    "If the root value is not an array or dictionary, specify the initial value to use instead.";
constexpr const char* kNotACreatableValue =
    "You can only create a MacPListBrowser from another MacPListBrowser, CFType, FolderItem, dictionary, array, "
    "string, number, date, boolean, or MemoryBlock.";
constexpr const char* kOwnChild = "Can't assign a MacPListBrowser as its own child.";
constexpr const char* kInvalidForArray =
    "Only a valid type (FolderItem, CFType, dictionary, array, string, number, boolean, date, or data) can be assigned "
    "to an array.";
constexpr const char* kInvalidForDictionary =
    "Only a valid type (FolderItem, CFType, dictionary, array, string, number, boolean, date, or data) can be assigned "
    "to a dictionary.";
constexpr const char* kEmptyKey = "Can't assign an empty key.";

}  // namespace

std::shared_ptr<MacPListBrowser> MacPListBrowser::New(ValueType type, bool caseSensitive) {
  // self() works only on a node that a shared_ptr owns, so the node gets its owner before
  // Constructor runs.
  std::shared_ptr<MacPListBrowser> node(new MacPListBrowser());
  node->Constructor(type, caseSensitive);
  return node;
}

std::shared_ptr<MacPListBrowser> MacPListBrowser::New(const Variant& value, bool caseSensitive) {
  std::shared_ptr<MacPListBrowser> node(new MacPListBrowser());
  node->Constructor(value, caseSensitive);
  return node;
}

void MacPListBrowser::Constructor(ValueType type, bool caseSensitive) {
  zCaseSensitive = caseSensitive;
  Variant value;
  if (type == ValueType::Dictionary)
    value = pMakeNewDictionary(caseSensitive);
  else if (type == ValueType::Array)
    value = std::make_shared<VariantArray>(VariantArray{Variant::TypeVariant, {}});
  else
    pRaiseError(kNotAnInitialValue);
  Constructor(value, nullptr, Variant(), caseSensitive);
}

void MacPListBrowser::Constructor(const Variant& value, bool caseSensitive) {
  Constructor(value, nullptr, Variant(), caseSensitive);
}

void MacPListBrowser::Constructor(const Variant& value, const std::shared_ptr<MacPListBrowser>& parent,
                                  const Variant& keyOrIndex, bool caseSensitive) {
  if (value.IsNull()) throw NilObjectException();
  zCaseSensitive = caseSensitive;
  // A node is unwrapped to its value, so that the new node does not wrap a node.
  if (auto node = sysinfo::objectOf<MacPListBrowser>(value))
    VariantValue(node->VariantValue());
  else if (!pIsValidValue(value))
    pRaiseError(kNotACreatableValue);
  else
    VariantValue(value);
  pSetParent(parent, keyOrIndex);
}

// Builds a node that points at this one but is not yet in its container. The caller must store it
// at `keyOrIndex` before anything calls Parent() on it, which would find a slot without it and
// drop the link.
std::shared_ptr<MacPListBrowser> MacPListBrowser::newChild(const Variant& value, const Variant& keyOrIndex) const {
  std::shared_ptr<MacPListBrowser> child(new MacPListBrowser());
  child->Constructor(value, self(), keyOrIndex, zCaseSensitive);
  return child;
}

void MacPListBrowser::pSetParent(const std::shared_ptr<MacPListBrowser>& parent, const Variant& keyOrIndex) {
  if (parent) {
    zParent = parent;
    zParentIndex = keyOrIndex;
  } else {
    zParent.reset();
    zParentIndex = Variant();
  }
}

// Looks up the slot the link names and accepts the parent only if that slot holds this very node.
// A node that was replaced, or whose parent has gone, thus becomes a root on the next call.
// Although const, the method then clears the link fields, so calling it halfway through a move can
// lose a link that was about to become valid.
std::shared_ptr<MacPListBrowser> MacPListBrowser::Parent() const {
  auto parent = zParent.lock();
  std::shared_ptr<MacPListBrowser> candidate;
  if (parent && parent->Type() == ValueType::Dictionary) {
    const std::string key = zParentIndex.StringValue();
    if (parent->HasKey(key)) candidate = parent->Child(key);
  } else if (parent && parent->Type() == ValueType::Array) {
    const std::int64_t index = zParentIndex.Int64Value();
    if (parent->IsValidIndex(index)) candidate = parent->Child(index);
  }
  if (candidate.get() == this) return parent;
  zParent.reset();
  zParentIndex = Variant();
  return nullptr;
}

std::shared_ptr<MacPListBrowser> MacPListBrowser::Root() const {
  auto current = self();
  while (auto parent = current->Parent()) current = parent;
  return current;
}

// A plain value answers -1, which tells it from an empty container with 0. Ubound() uses -1 for an
// empty array instead; three items give Count() 3 and Ubound() 2.
std::int64_t MacPListBrowser::Count() const {
  if (zIsArray) return static_cast<std::int64_t>(children().Items.size());
  if (zIsDictionary) return dictionary().Count();
  return -1;
}

std::int64_t MacPListBrowser::Ubound() const {
  pRaiseErrorIfNotArray("Ubound");
  return static_cast<std::int64_t>(children().Items.size()) - 1;
}

bool MacPListBrowser::IsValidIndex(std::int64_t index) const {
  pRaiseErrorIfNotArray("IsValidIndex");
  return index >= 0 && index <= Ubound();
}

// Answers false for a node that is no dictionary, whereas IsValidIndex() throws for one that is no
// array.
bool MacPListBrowser::HasKey(const std::string& key) const { return zIsDictionary && dictionary().HasKey(key); }

std::shared_ptr<MacPListBrowser> MacPListBrowser::Child(std::int64_t index) const {
  pRaiseErrorIfNotArray("Child with index");
  const auto& items = children().Items;
  if (index < 0 || index >= static_cast<std::int64_t>(items.size())) throw OutOfBoundsException();
  return items[static_cast<std::size_t>(index)].As<MacPListBrowser>();
}

std::shared_ptr<MacPListBrowser> MacPListBrowser::Child(const std::string& key) const {
  pRaiseErrorIfNotDictionary("Child with key");
  return dictionary().Value(key).As<MacPListBrowser>();
}

std::vector<std::string> MacPListBrowser::ChildrenKeys() const {
  pRaiseErrorIfNotDictionary("ChildrenKeys");
  std::vector<std::string> keys;
  for (const auto& key : dictionary().Keys()) keys.push_back(key.StringValue());
  return keys;
}

// Parent() has to run before zParentIndex is read, as it clears an outdated index. The result is
// -1 for a root and for a dictionary's child.
std::int64_t MacPListBrowser::Index() const {
  auto parent = Parent();
  return parent && parent->IsArray() ? zParentIndex.Int64Value() : -1;
}

std::string MacPListBrowser::Key() const {
  auto parent = Parent();
  return parent && parent->Type() == ValueType::Dictionary ? zParentIndex.StringValue() : std::string();
}

// Starts at this node, so it refuses the node itself as well as its ancestors. A cycle would keep
// Root() climbing for ever and make the containers own each other.
void MacPListBrowser::refuseCycle(const MacPListBrowser& node) const {
  for (auto ancestor = self(); ancestor; ancestor = ancestor->Parent())
    if (ancestor.get() == &node) pRaiseError(kOwnChild);
}

// Writes both sides of the link. An array slot must already exist, since it is indexed without a
// check.
void MacPListBrowser::adopt(const std::shared_ptr<MacPListBrowser>& node, const Variant& keyOrIndex) {
  node->pSetParent(self(), keyOrIndex);
  if (zIsArray)
    children().Items[static_cast<std::size_t>(keyOrIndex.Int64Value())] = Variant(node);
  else
    dictionary().Value(keyOrIndex, Variant(node));
}

void MacPListBrowser::Child(std::int64_t index, const Variant& value) {
  if (value.IsNull()) throw NilObjectException();
  pRaiseErrorIfNotArray("Child with index");
  if (index < 0 || index > Ubound()) throw OutOfBoundsException();
  if (auto node = sysinfo::objectOf<MacPListBrowser>(value)) {
    // Comes before the first change, so a refused node stays where it was.
    refuseCycle(*node);
    auto parent = node->Parent();
    if (parent.get() == this) {
      const std::int64_t oldIndex = node->Index();
      // A move within one array must not shorten it, so the old slot gets a new node built from
      // the same value: in [a, b], assigning a to index 1 leaves [new node with a's value, a].
      if (oldIndex != index)
        children().Items[static_cast<std::size_t>(oldIndex)] = Variant(newChild(node->VariantValue(), indexKey(oldIndex)));
    } else if (parent) {
      node->Isolate();
    }
    adopt(node, indexKey(index));
    return;
  }
  if (!pIsValidValue(value)) pRaiseError(kInvalidForArray);
  // The node that was in this slot is not told; its own Parent() finds the mismatch later and
  // drops the link.
  children().Items[static_cast<std::size_t>(index)] = Variant(newChild(value, indexKey(index)));
}

void MacPListBrowser::Child(const std::string& key, const Variant& value) {
  if (value.IsNull()) throw NilObjectException();
  pRaiseErrorIfNotDictionary("Child with key");
  if (key.empty()) pRaiseError(kEmptyKey);
  if (auto node = sysinfo::objectOf<MacPListBrowser>(value)) {
    refuseCycle(*node);
    auto parent = node->Parent();
    if (parent.get() == this) {
      const std::string oldKey = node->Key();
      // Unlike in an array, a move within one dictionary takes the old entry away: assigning the
      // node under "a" to "b" leaves nothing under "a".
      if (oldKey != key && dictionary().HasKey(oldKey)) dictionary().Remove(oldKey);
    } else if (parent) {
      node->Isolate();
    }
    adopt(node, key);
    return;
  }
  if (!pIsValidValue(value)) pRaiseError(kInvalidForDictionary);
  dictionary().Value(key, Variant(newChild(value, key)));
}

void MacPListBrowser::AppendChild(const Variant& value) {
  pRaiseErrorIfNotArray("AppendChild");
  const std::int64_t slot = Count();
  auto& items = children().Items;
  // Child() accepts only existing indices, so the slot is made first: with two items, slot is 2,
  // and Ubound() is 2 by the time Child() checks it.
  items.emplace_back();
  try {
    Child(slot, value);
  } catch (...) {
    // A refused value leaves no empty slot behind.
    items.erase(items.begin() + slot);
    throw;
  }
}

void MacPListBrowser::RemoveChild(std::int64_t index) {
  pRaiseErrorIfNotArray("RemoveChild with index");
  auto& items = children().Items;
  if (index < 0 || index >= static_cast<std::int64_t>(items.size())) throw OutOfBoundsException();
  // The link is cleared while the node can still be reached through its slot, as erasing the slot
  // may release its last owner.
  items[static_cast<std::size_t>(index)].As<MacPListBrowser>()->pSetParent(nullptr, Variant());
  items.erase(items.begin() + index);
  // The later items have moved down by one: removing index 0 from [a, b, c] puts b at 0 while its
  // link still says 1. Until this loop has corrected the links, a Parent() call on b would detach
  // it.
  for (auto i = static_cast<std::size_t>(index); i < items.size(); ++i)
    items[i].As<MacPListBrowser>()->zParentIndex = indexKey(static_cast<std::int64_t>(i));
}

void MacPListBrowser::RemoveChild(const std::string& key) {
  pRaiseErrorIfNotDictionary("RemoveChild with key");
  if (key.empty()) pRaiseError("No key specified.");
  dictionary().Value(key).As<MacPListBrowser>()->pSetParent(nullptr, Variant());
  dictionary().Remove(key);
}

// Renames by removing the node and adding it again. A key in use is refused, and that includes the
// key the node already has.
void MacPListBrowser::Key(const std::string& newKey) {
  if (newKey.empty()) pRaiseError(kEmptyKey);
  auto parent = Parent();
  if (!parent || parent->Type() != ValueType::Dictionary)
    pRaiseError("This MacPListBrowser is not a value within a dictionary.");
  if (parent->HasKey(newKey)) pRaiseError("The key \"" + newKey + "\" already exists.");
  // The parent may be the node's only owner, so this reference keeps it alive while it is in no
  // container.
  auto node = self();
  parent->RemoveChild(Key());
  parent->Child(newKey, Variant(node));
}

// Does nothing for a root. Key() or Index() is read before the removal starts, which clears the
// link they depend on.
void MacPListBrowser::Isolate() {
  auto parent = Parent();
  if (!parent) return;
  if (parent->IsDictionary())
    parent->RemoveChild(Key());
  else
    parent->RemoveChild(Index());
}

// Goes through the constructor that unwraps a node to its value and sets no parent, so the clone
// starts as a root.
std::shared_ptr<MacPListBrowser> MacPListBrowser::Clone() const {
  return New(Variant(self()), false);
}

// For a dictionary the class of the container decides; the stored flag answers for other nodes and
// is what newChild() passes on.
bool MacPListBrowser::CaseSensitive() const {
  if (zIsDictionary) return dynamic_cast<const NativeSubclass::DictionaryCaseSensitive*>(&dictionary()) != nullptr;
  return zCaseSensitive;
}

// The container's class fixes how it compares keys, so a change replaces the whole container. A
// reference got from dictionary() before must not be used afterwards.
void MacPListBrowser::CaseSensitive(bool value) {
  if (value != CaseSensitive() && zIsDictionary) {
    auto old = sysinfo::objectOf<Dictionary>(zValue);
    if (value) {
      auto sensitive = std::make_shared<NativeSubclass::DictionaryCaseSensitive>();
      sensitive->AssignDictionary(old);
      zValue = sensitive;
    } else {
      // The static cast holds because `value` is false here and differs from CaseSensitive(),
      // which has just found the container to be of that class.
      zValue = std::static_pointer_cast<NativeSubclass::DictionaryCaseSensitive>(old)->CloneAsDictionary();
    }
  }
  zCaseSensitive = value;
}

std::shared_ptr<Dictionary> MacPListBrowser::pMakeNewDictionary(bool caseSensitive) {
  if (caseSensitive) return std::make_shared<NativeSubclass::DictionaryCaseSensitive>();
  return std::make_shared<Dictionary>();
}

// Throws on every call, so callers need no return after it: the lines below a failed check do not
// run.
void MacPListBrowser::pRaiseError(const std::string& message) { throw RuntimeException(message); }

void MacPListBrowser::pRaiseErrorIfNotArray(const std::string& operation) const {
  if (!zIsArray) pRaiseError(operation + " can only be used with an array.");
}

void MacPListBrowser::pRaiseErrorIfNotDictionary(const std::string& operation) const {
  if (!zIsDictionary) pRaiseError(operation + " can only be used with a dictionary.");
}

void MacPListBrowser::pResetFlags() {
  zIsDictionary = false;
  zIsArray = false;
  zIsFolderItem = false;
  zCheckedForFolderItem = false;
}

Variant MacPListBrowser::indexKey(std::int64_t index) { return Variant(index); }

// Drops const so that const lookups can hand out nodes that may be changed. For a node without a
// shared_ptr owner, shared_from_this throws std::bad_weak_ptr.
std::shared_ptr<MacPListBrowser> MacPListBrowser::self() const {
  return std::const_pointer_cast<MacPListBrowser>(std::static_pointer_cast<const MacPListBrowser>(shared_from_this()));
}

// Dereferences without a check, so callers must first make sure that zIsArray is set.
VariantArray& MacPListBrowser::children() const { return *zValue.ArrayValue(); }

// Needs zIsDictionary in the same way. The temporary pointer ends with the statement, but zValue
// goes on owning the dictionary, so the reference stays valid until zValue is replaced.
Dictionary& MacPListBrowser::dictionary() const { return *sysinfo::objectOf<Dictionary>(zValue); }
