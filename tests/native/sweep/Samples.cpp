/*
 * Builds an ordinary, filled object for each class that the sweep needs as a receiver or an
 * argument. The overloads of sampleOf are told apart by the tag Of<T> alone, so the tag's type
 * picks the object. Some samples are made from others: the enumerator comes from the array sample
 * and the error carries the dictionary sample. The URL sample also writes a file, through the
 * first entry of paths().
 */
#include "tests/native/sweep/Inputs.h"

#include "native/corefoundation/CFArray.h"
#include "native/corefoundation/CFDictionary.h"
#include "native/corefoundation/CFError.h"
#include "native/corefoundation/CFString.h"
#include "platform/cf/CFBoolean.h"
#include "platform/cf/CFPropertyList.h"

#include "native/foundation/NSArray.h"
#include "native/foundation/NSCalendar.h"
#include "native/foundation/NSCharacterSet.h"
#include "native/foundation/NSData.h"
#include "native/foundation/NSDictionary.h"
#include "native/foundation/NSEnumerator.h"
#include "native/foundation/NSError.h"
#include "native/foundation/NSIndexSet.h"
#include "native/foundation/NSLocale.h"
#include "native/foundation/NSMutableArray.h"
#include "native/foundation/NSMutableCharacterSet.h"
#include "native/foundation/NSMutableDictionary.h"
#include "native/foundation/NSMutableIndexSet.h"
#include "native/foundation/NSMutableString.h"
#include "native/foundation/NSNumber.h"
#include "native/foundation/NSSet.h"
#include "native/foundation/NSString.h"
#include "native/foundation/NSTimeZone.h"
#include "native/foundation/NSValue.h"
#include "native/services/NSURL.h"
#include "platform/framework/files/FolderItem.h"

namespace sweep {

namespace {

// The count matters outside this file too: ranges() in Sweep.cpp treats index 3 as the first one
// past the end. The vector is filled during static initialisation, so a sample must not be made
// from another file's static initialiser, which may run earlier.
const std::vector<std::string> three{"a", "b", "c"};

// Makes new string wrappers on each call, held as NSObject pointers so that they fit constructors
// taking a list of objects.
std::vector<std::shared_ptr<Cocoa::NSObject>> threeObjects() {
  std::vector<std::shared_ptr<Cocoa::NSObject>> all;
  for (const auto& text : three) all.push_back(std::make_shared<Cocoa::NSString>(text));
  return all;
}

}  // namespace

std::shared_ptr<MemoryBlock> sampleOf(Of<MemoryBlock>) { return std::make_shared<MemoryBlock>(16); }
std::shared_ptr<Cocoa::NSArray> sampleOf(Of<Cocoa::NSArray>) { return std::make_shared<Cocoa::NSArray>(three); }
std::shared_ptr<Cocoa::NSCalendar> sampleOf(Of<Cocoa::NSCalendar>) {
  return std::make_shared<Cocoa::NSCalendar>(std::string("gregorian"));
}
std::shared_ptr<Cocoa::NSCharacterSet> sampleOf(Of<Cocoa::NSCharacterSet>) {
  return Cocoa::NSCharacterSet::AlphanumericCharacterSet();
}
std::shared_ptr<Cocoa::NSData> sampleOf(Of<Cocoa::NSData>) { return std::make_shared<Cocoa::NSData>(std::string("abc")); }
std::shared_ptr<Cocoa::NSDictionary> sampleOf(Of<Cocoa::NSDictionary>) {
  // The two calls give separate objects with equal texts, so the key "a" maps to another "a" and
  // the lists have the same length.
  return std::make_shared<Cocoa::NSDictionary>(threeObjects(), threeObjects());
}
// The array's wrapper is a temporary that is gone after this statement. The native enumerator
// retains the collection it walks.
std::shared_ptr<Cocoa::NSEnumerator> sampleOf(Of<Cocoa::NSEnumerator>) { return sampleOf(Of<Cocoa::NSArray>{})->Enumerator(); }
std::shared_ptr<Cocoa::NSError> sampleOf(Of<Cocoa::NSError>) {
  return std::make_shared<Cocoa::NSError>("domain", 3, sampleOf(Of<Cocoa::NSDictionary>{}));
}
std::shared_ptr<Cocoa::NSIndexSet> sampleOf(Of<Cocoa::NSIndexSet>) {
  // The arguments are a location and a length, so the set holds the indexes 0, 1 and 2.
  return std::make_shared<Cocoa::NSIndexSet>(Cocoa::NSMakeRange(0, 3));
}
std::shared_ptr<Cocoa::NSLocale> sampleOf(Of<Cocoa::NSLocale>) { return std::make_shared<Cocoa::NSLocale>("en_US"); }
std::shared_ptr<Cocoa::NSMutableArray> sampleOf(Of<Cocoa::NSMutableArray>) {
  return std::make_shared<Cocoa::NSMutableArray>(three);
}
std::shared_ptr<Cocoa::NSMutableCharacterSet> sampleOf(Of<Cocoa::NSMutableCharacterSet>) {
  return Cocoa::NSMutableCharacterSet::AlphanumericCharacterSet();
}
std::shared_ptr<Cocoa::NSMutableDictionary> sampleOf(Of<Cocoa::NSMutableDictionary>) {
  return std::make_shared<Cocoa::NSMutableDictionary>(threeObjects(), threeObjects());
}
std::shared_ptr<Cocoa::NSMutableIndexSet> sampleOf(Of<Cocoa::NSMutableIndexSet>) {
  return std::make_shared<Cocoa::NSMutableIndexSet>(Cocoa::NSMakeRange(0, 3));
}
std::shared_ptr<Cocoa::NSMutableString> sampleOf(Of<Cocoa::NSMutableString>) {
  return std::make_shared<Cocoa::NSMutableString>(std::string("abc"));
}
// The braces fix the argument as a 64-bit integer, so the choice of constructor does not hang on
// how a plain int would convert.
std::shared_ptr<Cocoa::NSNumber> sampleOf(Of<Cocoa::NSNumber>) { return std::make_shared<Cocoa::NSNumber>(std::int64_t{2}); }
// The sample of the base class is a string wrapper, handed out through a pointer to the base.
std::shared_ptr<Cocoa::NSObject> sampleOf(Of<Cocoa::NSObject>) { return std::make_shared<Cocoa::NSString>(std::string("abc")); }
std::shared_ptr<Cocoa::NSSet> sampleOf(Of<Cocoa::NSSet>) { return std::make_shared<Cocoa::NSSet>(threeObjects()); }
std::shared_ptr<Cocoa::NSString> sampleOf(Of<Cocoa::NSString>) { return std::make_shared<Cocoa::NSString>(std::string("abc")); }
std::shared_ptr<Cocoa::NSTimeZone> sampleOf(Of<Cocoa::NSTimeZone>) {
  return std::make_shared<Cocoa::NSTimeZone>(std::string("UTC"));
}
// Location 1 and length 2 cover the indexes 1 and 2.
std::shared_ptr<Cocoa::NSValue> sampleOf(Of<Cocoa::NSValue>) { return Cocoa::NSValue::CreateWithRange(Cocoa::NSMakeRange(1, 2)); }
std::shared_ptr<Cocoa::NSURL> sampleOf(Of<Cocoa::NSURL>) {
  // Entry 0 of paths() is the existing file, and make() writes it before the URL is built.
  // Reordering that list would change what this URL points to.
  return Cocoa::NSURL::CreateWithFile(std::make_shared<FolderItem>(paths()[0].make()));
}
std::shared_ptr<CoreFoundation::CFArray> sampleOf(Of<CoreFoundation::CFArray>) {
  return std::make_shared<CoreFoundation::CFArray>(three);
}

std::shared_ptr<CoreFoundation::CFDictionary> sampleOf(Of<CoreFoundation::CFDictionary>) {
  // Keys and values are matched by position, so both lists grow together in the loop: "a" goes
  // with "aa", "b" with "bb" and "c" with "cc".
  std::vector<std::shared_ptr<CoreFoundation::CFType>> keys, values;
  for (const auto& text : three) {
    keys.push_back(std::make_shared<CoreFoundation::CFString>(text));
    values.push_back(std::make_shared<CoreFoundation::CFString>(text + text));
  }
  return std::make_shared<CoreFoundation::CFDictionary>(keys, values);
}
std::shared_ptr<CoreFoundation::CFError> sampleOf(Of<CoreFoundation::CFError>) {
  CFErrorRef error = nullptr;
  // A null object is not a property list type, so the call fails, returns no data that would need
  // a release, and stores the reason in error. That error belongs to the caller.
  CFPropertyListCreateData(nullptr, kCFNull, kCFPropertyListXMLFormat_v1_0, 0, &error);
  return std::make_shared<CoreFoundation::CFError>(error, true);
}
std::shared_ptr<Dictionary> sampleOf(Of<Dictionary>) {
  auto dictionary = std::make_shared<Dictionary>();
  // The doubled value differs from its key, so a mix-up of the two would show: "a" is stored with
  // "aa".
  for (const auto& text : three) dictionary->Value(Variant(text), Variant(text + text));
  return dictionary;
}

}  // namespace sweep
