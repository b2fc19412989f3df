/*
 * Answers the calls that work on a reference of any type (retain, type id, equality, hash,
 * description) by sending messages to the object behind it. Type ids come from two places: an
 * ordered table that pairs ids with classes, searched first, and a map that gives any other class
 * an id the first time one of its objects is asked about. Equality and the description of an id
 * both build on these ids.
 */
#include "platform/cf/CFBase.h"

#include "platform/cf/Bridge.h"
#include "platform/cf/TypeIds.h"
#include "platform/objc/Strings.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// One row of the type table. The class is given as a function so that it is looked up or made only
// when a search reaches the row; a null function makes the class search skip the row.
struct Kind {
  cf::TypeId id;
  const char* description;
  Class (*type)();
};

template <objc::Name N>
Class named() {
  return objc::cls<N>();
}

// A class made by another stand-in: nil until it exists, so it is looked up again each time.
template <const char* Name>
Class madeLater() {
  return objc::lookUpClass(Name);
}

// Tested in this order: booleans (numbers in GNUstep) before numbers, mutable forms share their type.
// The tables are never destroyed: settings stores flush, and compare domain names, from their
// destructors at exit.
const std::vector<Kind>& kinds() {
  // The boolean row has no class because CFGetTypeID tests for booleans itself; the row supplies
  // the description. CFBundle has two rows because real bundles and pseudo-bundles have unrelated
  // classes but share one id.
  static const auto& table = *new std::vector<Kind>{
      {cf::kBooleanTypeId, "CFBoolean", nullptr},
      {cf::kNumberTypeId, "CFNumber", named<"NSNumber">},
      {cf::kStringTypeId, "CFString", named<"NSString">},
      {cf::kAttributedStringTypeId, "CFAttributedString", named<"NSAttributedString">},
      {cf::kArrayTypeId, "CFArray", named<"NSArray">},
      {cf::kDictionaryTypeId, "CFDictionary", named<"NSDictionary">},
      {cf::kDataTypeId, "CFData", named<"NSData">},
      {cf::kDateTypeId, "CFDate", named<"NSDate">},
      {cf::kNullTypeId, "CFNull", named<"NSNull">},
      {cf::kURLTypeId, "CFURL", named<"NSURL">},
      {cf::kUUIDTypeId, "CFUUID", named<"NSUUID">},
      {cf::kErrorTypeId, "CFError", named<"NSError">},
      {cf::kBundleTypeId, "CFBundle", named<"NSBundle">},
      {cf::kBundleTypeId, "CFBundle", cf::systemBundleClass},
      {cf::kLocaleTypeId, "CFLocale", named<"NSLocale">},
      {cf::kWriteStreamTypeId, "CFWriteStream", cf::writeStreamClass},
      {cf::kReadStreamTypeId, "CFReadStream", cf::readStreamClass},
      {cf::kRunLoopTypeId, "CFRunLoop", named<"NSRunLoop">},
      {cf::kRunLoopSourceTypeId, "CFRunLoopSource", cf::runLoopSourceClass},
      {cf::kImageTypeId, "CGImage", madeLater<cf::imageClassName>},
      {cf::kContextTypeId, "CGContext", madeLater<cf::contextClassName>},
      {cf::kColorSpaceTypeId, "CGColorSpace", madeLater<cf::colorSpaceClassName>},
      {cf::kColorTypeId, "CGColor", madeLater<cf::colorClassName>},
      {cf::kPathTypeId, "CGPath", madeLater<cf::pathClassName>},
      {cf::kFunctionTypeId, "CGFunction", madeLater<cf::functionClassName>},
      {cf::kShadingTypeId, "CGShading", madeLater<cf::shadingClassName>},
      {cf::kPatternTypeId, "CGPattern", madeLater<cf::patternClassName>},
      {cf::kDataProviderTypeId, "CGDataProvider", madeLater<cf::dataProviderClassName>},
      {cf::kPDFDocumentTypeId, "CGPDFDocument", madeLater<cf::pdfDocumentClassName>},
      {cf::kPDFPageTypeId, "CGPDFPage", madeLater<cf::pdfPageClassName>},
      {cf::kFontTypeId, "CGFont", madeLater<cf::fontClassName>},
  };
  return table;
}

// Ids handed out to classes that are no Core Foundation type, with the class names.
std::map<Class, CFTypeID>& classIds() {
  static auto& ids = *new std::map<Class, CFTypeID>();
  return ids;
}

// Filled by classId alongside the class map, so that an id can be turned back into a class name.
std::map<CFTypeID, std::string>& classNames() {
  static auto& names = *new std::map<CFTypeID, std::string>();
  return names;
}

CFTypeID classId(id value) {
  Class type = object_getClass(value);
  // The size is read before the insertion: the first class gets kFirstClassTypeId + 0, the second
  // + 1. Nothing is ever removed, so no id is given twice, and a class already present keeps its
  // id.
  auto [entry, added] = classIds().try_emplace(type, cf::kFirstClassTypeId + classIds().size());
  if (added) classNames()[entry->second] = class_getName(type);
  return entry->second;
}

}  // namespace

extern "C" {

namespace {
// Only the address counts: it makes an allocator reference that differs from the null default. It
// is no Objective-C object, so it must not be passed to CFRetain or CFRelease.
const char allocatorNull = 0;
}

const CFAllocatorRef kCFAllocatorNull = reinterpret_cast<CFAllocatorRef>(&allocatorNull);

CFTypeRef CFRetain(CFTypeRef object) { return cf::retained(cf::object(object)); }

void CFRelease(CFTypeRef object) { objc::send<void, "release">(cf::object(object)); }

CFIndex CFGetRetainCount(CFTypeRef object) {
  return static_cast<CFIndex>(objc::send<unsigned long, "retainCount">(cf::object(object)));
}

CFTypeID CFGetTypeID(CFTypeRef object) {
  id value = cf::object(object);
  if (value == nullptr) return 0;
  if (cf::isBoolean(value)) return cf::kBooleanTypeId;
  // The first matching row wins and subclasses match too, so a mutable string gets the id of
  // CFString. A class that does not exist yet is nil, which isKind answers with false.
  for (const Kind& kind : kinds())
    if (kind.type != nullptr && cf::isKind(value, kind.type())) return kind.id;
  return classId(value);
}

CFStringRef CFCopyTypeIDDescription(CFTypeID typeId) {
  for (const Kind& kind : kinds())
    if (kind.id == typeId) return cf::reference<CFStringRef>(cf::retained(objc::string(kind.description)));
  // Ids get into this map only through CFGetTypeID, so a class has no description here until one
  // of its objects has been asked for its type.
  auto name = classNames().find(typeId);
  if (name == classNames().end()) return nullptr;
  return cf::reference<CFStringRef>(cf::retained(objc::string(name->second)));
}

Boolean CFEqual(CFTypeRef first, CFTypeRef second) {
  // Two null references are equal; one null and one object are not.
  if (first == second) return true;
  // kCFBooleanTrue and the number 1 are both NSNumber objects, which isEqual: could call equal;
  // their type ids differ, so the answer is false before it is asked.
  if (first == nullptr || second == nullptr || CFGetTypeID(first) != CFGetTypeID(second)) return false;
  return objc::send<BOOL, "isEqual:">(cf::object(first), cf::object(second)) != 0;
}

CFHashCode CFHash(CFTypeRef object) { return objc::send<unsigned long, "hash">(cf::object(object)); }

CFStringRef CFCopyDescription(CFTypeRef object) {
  return cf::reference<CFStringRef>(cf::retained(objc::send<id, "description">(cf::object(object))));
}

void CFShow(CFTypeRef object) {
  std::string text = object == nullptr ? "(null)" : objc::text(cf::object(object));
  std::fprintf(stderr, "%s\n", text.c_str());
}

}  // extern "C"
