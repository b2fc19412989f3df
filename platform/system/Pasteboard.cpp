// NSPasteboard's item and object members over GNUstep's type-and-data pasteboard: the items are
// one NSPasteboardItem holding every type, objects are strings, URLs and items; URLs travel as
// their absolute string under the URL type.
#include "platform/system/Installers.h"

#include "platform/framework/runtime/RuntimeException.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/Strings.h"
#include "platform/system/ShimSupport.h"

#include <map>
#include <string>

extern "C" id NSURLPboardType;
extern "C" id NSStringPboardType;

namespace systemshims {

namespace {

// The largest signed 64-bit value, which is what NSNotFound is on a 64-bit platform.
constexpr unsigned long kNotFound = 0x7fffffffffffffffUL;

// GNUstep hands the types out as a proxy of the pasteboard server: copied into a local array.
id typesOf(id pasteboard) {
  // A nil answer becomes an empty array, so callers can count and search the result without a
  // check of their own.
  id types = objc::send<id, "types">(pasteboard);
  return types == nullptr ? objc::send<id, "array">(objc::cls<"NSArray">())
                          : objc::send<id, "arrayWithArray:">(objc::cls<"NSArray">(), types);
}

// The items answered last for each pasteboard, so an item handed out can be found again.
std::map<std::string, id>& answeredItems() {
  // The key is the pasteboard's name, so two objects for the same named pasteboard share one
  // entry. Each stored array is owned by the map through the retain in pasteboardItems.
  static std::map<std::string, id> items;
  return items;
}

// Declaring an empty list of types drops the types declared before, and with them their contents.
// The change count is read afterwards so that it covers this clearing.
long clearContents(id self, SEL) {
  objc::send<int, "declareTypes:owner:">(self, objc::send<id, "array">(objc::cls<"NSArray">()), static_cast<id>(nullptr));
  return objc::send<int, "changeCount">(self);
}

// Gathers every type that has data into a single item, so the array holds one item or, when no
// type is declared, none. A pasteboard with a string and a URL therefore answers one item with two
// types, not two items.
id pasteboardItems(id self, SEL) {
  return objc::guard<id>(nullptr, [&] {
    id items = objc::send<id, "array">(objc::cls<"NSMutableArray">());
    id types = typesOf(self);
    const unsigned long count = objc::send<unsigned long, "count">(types);
    if (count > 0) {
      id item = objc::send<id, "autorelease">(objc::send<id, "init">(objc::send<id, "alloc">(objc::cls<"NSPasteboardItem">())));
      for (unsigned long index = 0; index < count; ++index) {
        id type = objc::send<id, "objectAtIndex:">(types, index);
        id data = objc::send<id, "dataForType:">(self, type);
        // A declared type may have no data to give, for instance when its owner supplies none;
        // such a type is left out of the item.
        if (data != nullptr) objc::send<BOOL, "setData:forType:">(item, data, type);
      }
      objc::send<void, "addObject:">(items, item);
    }
    // The first call for a name creates a nil entry here, and releasing nil does nothing. The new
    // array was made in this call, so it cannot be the one being released. Items from an earlier
    // call are no longer found once the entry is replaced.
    id& kept = answeredItems()[objc::text(objc::send<id, "name">(self))];
    objc::send<void, "release">(kept);
    kept = objc::send<id, "retain">(items);
    return items;
  });
}

// Compares by identity, not by equality, so only an item object from the latest pasteboardItems
// answer for this name is found. Since that array holds at most one item, the result is 0 or
// kNotFound.
unsigned long indexOfPasteboardItem(id self, SEL, id item) {
  auto kept = answeredItems().find(objc::text(objc::send<id, "name">(self)));
  if (item == nullptr || kept == answeredItems().end()) return kNotFound;
  return objc::send<unsigned long, "indexOfObjectIdenticalTo:">(kept->second, item);
}

// One held type out of the list is enough for YES; the list's order does not matter here.
BOOL canReadItem(id self, SEL, id types) {
  return objc::guard<BOOL>(NO, [&] { return objc::send<id, "availableTypeFromArray:">(self, types) != nullptr; });
}

// An object that is no pasteboard, or a pasteboard that cannot take a type, raises to the caller as
// the platform's own methods do; nil answers nothing, as a message to nil.
void requirePasteboard(id pasteboard, SEL s) {
  if (pasteboard != nullptr && !objc::responds(pasteboard, s)) objc::unanswered(pasteboard, s);
}

// Installed as a class method of NSURL and also called directly by objectsOf with a null self and
// selector, so it must not use either of them. It gives nil when the pasteboard holds no text
// under the URL type.
id urlFromPasteboard(id, SEL, id pasteboard) {
  return objc::passOn<id>([&]() -> id {
    requirePasteboard(pasteboard, objc::sel<"stringForType:">());
    id text = objc::send<id, "stringForType:">(pasteboard, NSURLPboardType);
    return text == nullptr ? nullptr : objc::send<id, "URLWithString:">(objc::cls<"NSURL">(), text);
  });
}

// Here self is the URL, not the pasteboard; writeObjects relies on that when it calls this
// directly with a null selector.
void writeURLToPasteboard(id self, SEL, id pasteboard) {
  objc::passOn<void>([&] {
    requirePasteboard(pasteboard, objc::sel<"addTypes:owner:">());
    // addTypes:owner: keeps the types already declared, where declareTypes:owner: would drop them.
    // The type has to be declared before the string is set, and the owner is nil because the
    // contents follow at once.
    objc::send<int, "addTypes:owner:">(pasteboard, objc::send<id, "arrayWithObject:">(objc::cls<"NSArray">(), NSURLPboardType),
                                        static_cast<id>(nullptr));
    objc::send<BOOL, "setString:forType:">(pasteboard, objc::send<id, "absoluteString">(self), NSURLPboardType);
  });
}

// A class that the runtime does not know arrives as null and matches no object, so the branches in
// writeObjects need no check for it.
bool isKind(id object, Class kind) { return kind != nullptr && objc::send<BOOL, "isKindOfClass:">(object, objc::asId(kind)); }

// The objects of the classes asked for, in the order of the classes; elements that are no class
// are passed over.
id objectsOf(id self, id classes) {
  // Every class asked for contributes what it can, not just the first that matches: for NSURL then
  // NSString on a pasteboard holding both, the result is the URL followed by the string.
  id found = objc::send<id, "array">(objc::cls<"NSMutableArray">());
  const unsigned long count = objc::send<unsigned long, "count">(classes);
  for (unsigned long index = 0; index < count; ++index) {
    id element = objc::send<id, "objectAtIndex:">(classes, index);
    // The class of a class object is a metaclass, while the class of an ordinary instance is not.
    // This test has to come before the cast to Class below, which would be invalid for an
    // instance.
    if (element == nullptr || !class_isMetaClass(object_getClass(element))) continue;
    // The name is compared exactly, so a subclass such as NSMutableString adds nothing.
    const std::string name = class_getName(reinterpret_cast<Class>(element));
    id object = nullptr;
    if (name == "NSURL") object = urlFromPasteboard(nullptr, nullptr, self);
    else if (name == "NSString") object = objc::send<id, "stringForType:">(self, NSStringPboardType);
    if (object != nullptr) objc::send<void, "addObject:">(found, object);
    // Items come as an array and are added one by one. This goes through pasteboardItems, so it
    // also replaces the items that indexOfPasteboardItem searches.
    if (name == "NSPasteboardItem") objc::send<void, "addObjectsFromArray:">(found, pasteboardItems(self, nullptr));
  }
  return found;
}

// An empty result is turned into nil, so callers can tell by nil alone that nothing was read. The
// options are not used.
id readObjects(id self, SEL, id classes, id) {
  return objc::guard<id>(nullptr, [&]() -> id {
    id found = objectsOf(self, classes);
    return objc::send<unsigned long, "count">(found) == 0 ? nullptr : found;
  });
}

// Performs the same read as readObjects and looks only at the count, so the two agree on what is
// readable. Asking for NSPasteboardItem here renews the kept items too.
BOOL canReadObject(id self, SEL, id classes, id) {
  return objc::guard<BOOL>(NO, [&] { return objc::send<unsigned long, "count">(objectsOf(self, classes)) > 0; });
}

// Forwards the instance message to the class method of the same name.
id typesFilterableTo(id, SEL, id type) {
  return objc::send<id, "typesFilterableTo:">(objc::cls<"NSPasteboard">(), type);
}

// Strings, URLs and items, added to what the pasteboard holds; NO when none could be written.
BOOL writeObjects(id self, SEL, id objects) {
  return objc::guard<BOOL>(NO, [&] {
    bool wrote = false;
    const unsigned long count = objc::send<unsigned long, "count">(objects);
    for (unsigned long index = 0; index < count; ++index) {
      id object = objc::send<id, "objectAtIndex:">(objects, index);
      if (isKind(object, objc::cls<"NSString">())) {
        // The type is added just before its contents, leaving whatever earlier objects wrote under
        // other types in place.
        objc::send<int, "addTypes:owner:">(self, objc::send<id, "arrayWithObject:">(objc::cls<"NSArray">(), NSStringPboardType),
                                            static_cast<id>(nullptr));
        // The call stands to the left of the || on purpose: with wrote first, a true value would
        // short-circuit and the remaining objects would never be written.
        wrote = objc::send<BOOL, "setString:forType:">(self, object, NSStringPboardType) || wrote;
      } else if (isKind(object, objc::cls<"NSURL">())) {
        // The URL writer returns no result, so a URL counts as written once the call comes back.
        writeURLToPasteboard(object, nullptr, self);
        wrote = true;
      } else if (isKind(object, objc::cls<"NSPasteboardItem">())) {
        id types = objc::send<id, "types">(object);
        // All of the item's types are declared in one step before the loop stores their data. The
        // list comes from the replaced types method below, which includes types set through
        // setData:forType:.
        objc::send<int, "addTypes:owner:">(self, types, static_cast<id>(nullptr));
        const unsigned long typeCount = objc::send<unsigned long, "count">(types);
        for (unsigned long each = 0; each < typeCount; ++each) {
          id type = objc::send<id, "objectAtIndex:">(types, each);
          wrote = objc::send<BOOL, "setData:forType:">(self, objc::send<id, "dataForType:">(object, type), type) || wrote;
        }
      }
    }
    return static_cast<BOOL>(wrote);
  });
}

// GNUstep takes contents only for a declared type; the original platform declares it on writing.
IMP platformSetData = nullptr;
// Each setter keeps its original in a variable of its own, because setDeclared takes the
// variable's address as a template argument. All stay null until declareOnWriting fills them.
IMP platformSetString = nullptr;
IMP platformSetPropertyList = nullptr;

// A type already declared is left alone, so writing it again does not disturb the declaration. For
// held types A and B, writing B adds nothing while writing C adds just C.
void declare(id self, id type) {
  if (type == nullptr || objc::send<BOOL, "containsObject:">(typesOf(self), type)) return;
  objc::send<int, "addTypes:owner:">(self, objc::send<id, "arrayWithObject:">(objc::cls<"NSArray">(), type),
                                     static_cast<id>(nullptr));
}

// A method implementation is a plain function with no room for captured state, so the template
// makes one function per kept original. The original is read through the pointer at call time,
// after installation has set it.
template <IMP* platform>
BOOL setDeclared(id self, SEL selector, id contents, id type) {
  return objc::passOn<BOOL>([&] {
    // Must come before the kept setter runs, which would otherwise meet an undeclared type.
    declare(self, type);
    return callImplementation<BOOL>(*platform, self, selector, contents, type);
  });
}

// Saves the original before replacing it and does so once. A second run would save setDeclared as
// its own original, and each write would then call itself without end. A class lacking the method
// is left unchanged.
void declareOnWriting(Class pasteboard, const char* name, IMP& platform, BOOL (*replacement)(id, SEL, id, id)) {
  Method method = class_getInstanceMethod(pasteboard, objc::selector(name));
  if (method == nullptr || platform != nullptr) return;
  platform = method_getImplementation(method);
  replaceMethod(pasteboard, name, replacement, "C@:@@");
}

// GNUstep's item raises for a type it does not hold: it answers nil instead.
IMP platformItemData = nullptr;

id itemDataForType(id self, SEL selector, id type) {
  return objc::guard<id>(nullptr, [&]() -> id {
    id data = nullptr;
    // The exception is caught right at the call, so an absent type is treated as an ordinary nil
    // answer.
    try {
      data = objc::callImplementation<id>(platformItemData, self, selector, type);
    } catch (const RuntimeException&) {
      data = nullptr;
    }
    return data;
  });
}

// GNUstep's item lists only the types of its data providers: the types of its data join them.
IMP platformItemTypes = nullptr;

// Starts from a mutable copy of GNUstep's list and appends the keys of the item's data. With
// providers for A and data for A and B, the answer is A, B: the check before adding keeps A from
// appearing twice.
id itemTypes(id self, SEL selector) {
  return objc::guard<id>(nullptr, [&]() -> id {
    id declared = callImplementation<id>(platformItemTypes, self, selector);
    id types = declared == nullptr ? objc::send<id, "array">(objc::cls<"NSMutableArray">())
                                   : objc::send<id, "arrayWithArray:">(objc::cls<"NSMutableArray">(), declared);
    // The data dictionary is read straight from the instance variable, found by name. If the class
    // has no variable of that name, or it is still nil, only the provider types are answered.
    Ivar map = class_getInstanceVariable(object_getClass(self), "_dataMap");
    id data = map == nullptr ? nullptr : *reinterpret_cast<id*>(reinterpret_cast<char*>(self) + ivar_getOffset(map));
    id keys = data == nullptr ? nullptr : objc::send<id, "allKeys">(data);
    const unsigned long count = keys == nullptr ? 0 : objc::send<unsigned long, "count">(keys);
    for (unsigned long index = 0; index < count; ++index) {
      id key = objc::send<id, "objectAtIndex:">(keys, index);
      if (!objc::send<BOOL, "containsObject:">(types, key)) objc::send<void, "addObject:">(types, key);
    }
    return types;
  });
}

// Puts `replacement` in place of the item's method, keeping GNUstep's in `platform`.
void replaceItemMethod(Class item, const char* name, IMP& platform, IMP replacement, const char* types) {
  // A missing class or method leaves everything as it is, and a filled platform variable stops a
  // second replacement from keeping the replacement itself.
  Method method = item == nullptr ? nullptr : class_getInstanceMethod(item, objc::selector(name));
  if (method == nullptr || platform != nullptr) return;
  platform = objc::putMethod(item, name, replacement, types);
}

}  // namespace

// Methods installed with addMethod yield to any that GNUstep already has, while the replaced ones
// take over regardless.
void installPasteboard() {
  Class pasteboard = objc::lookUpClass("NSPasteboard");
  addMethod(pasteboard, "clearContents", clearContents, "q@:");
  addMethod(pasteboard, "pasteboardItems", pasteboardItems, "@@:");
  addMethod(pasteboard, "indexOfPasteboardItem:", indexOfPasteboardItem, "Q@:@");
  addMethod(pasteboard, "canReadItemWithDataConformingToTypes:", canReadItem, "C@:@");
  addMethod(pasteboard, "canReadObjectForClasses:options:", canReadObject, "C@:@@");
  addMethod(pasteboard, "readObjectsForClasses:options:", readObjects, "@@:@@");
  addMethod(pasteboard, "typesFilterableTo:", typesFilterableTo, "@@:@");
  replaceMethod(pasteboard, "writeObjects:", writeObjects, "C@:@");
  declareOnWriting(pasteboard, "setData:forType:", platformSetData, setDeclared<&platformSetData>);
  declareOnWriting(pasteboard, "setString:forType:", platformSetString, setDeclared<&platformSetString>);
  declareOnWriting(pasteboard, "setPropertyList:forType:", platformSetPropertyList, setDeclared<&platformSetPropertyList>);
  Class item = objc::lookUpClass("NSPasteboardItem");
  replaceItemMethod(item, "dataForType:", platformItemData, objc::implementation(itemDataForType), "@@:@");
  replaceItemMethod(item, "types", platformItemTypes, objc::implementation(itemTypes), "@@:");
  Class url = objc::lookUpClass("NSURL");
  // A class method lives on the metaclass, so URLFromPasteboard: is put there and
  // writeToPasteboard: on the class itself.
  replaceMethod(metaclassOf(url), "URLFromPasteboard:", urlFromPasteboard, "@@:@");
  replaceMethod(url, "writeToPasteboard:", writeURLToPasteboard, "v@:@");
}

}  // namespace systemshims
