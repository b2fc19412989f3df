// The class-level members the image representation classes share: the registry of representation
// classes, reading representations from files, URLs and pasteboards, and the image type lists.
// Each class declares them and defines them with GULLRAKE_DEFINE_IMAGE_REP_CLASS_MEMBERS(itself);
// they send to that class's ClassRef() and answer wrappers of that class.
#pragma once

#include "native/appkit/Wrapping.h"
#include "native/foundation/NSData.h"
#include "native/graphics/WrappedArrays.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/objc/Strings.h"

#include <memory>
#include <string>
#include <vector>

namespace Cocoa::imagerep {

// Turns the file's native path into the native string that the path-taking selectors expect. The
// file is dereferenced without a check, so the caller has to rule out nullptr first:
// CreatesWithFile returns an empty vector and CreateWithFile returns nullptr before either gets
// here. The pasteboard, URL and data members need no such early return, because idOf turns a null
// wrapper into nil and the message simply carries nil as its argument. A new member that takes a
// FolderItem needs the same early return before it calls this function.
inline ::id pathOf(const std::shared_ptr<FolderItem>& file) { return objc::string(file->NativePath()); }

// The classes held by a native array, in a vector. RegisteredImageRepClasses passes the platform's
// answer straight in, so the argument is whatever registeredImageRepClasses returned. The elements
// come out as bare Class values, where the members that return representations run their arrays
// through wrapEach and build a wrapper for each element. RegisterImageRepClass and
// UnregisterImageRepClass take the same bare Class, so a value from this vector can be handed back
// to them unchanged, for instance to unregister a class found in the list.
std::vector<Class> classesOf(::id array);

// The texts of a type list the class answers; empty where it has none.
template <objc::Name Selector>
std::vector<std::string> typeList(Class classObject) {
  // The selector is a template argument, so each type list is its own instantiation and the six
  // list members below differ only in the name they pass. sendIfAnswered asks the receiver before
  // it sends: a class without the selector, such as one that lacks imageTypes, yields nil instead
  // of raising for an unrecognised selector, and textsOf turns that nil into an empty vector. A
  // caller therefore cannot tell a missing list from an empty one. The Class goes in as an id,
  // because here the class object itself is the receiver.
  return textsOf(sendIfAnswered<::id, Selector>(objc::asId(classObject)));
}

}  // namespace Cocoa::imagerep

// Expand this inside namespace Cocoa, in one source file per class: the definitions are not
// inline, so a second expansion for the same class would define them twice. ClassForType and the
// type lists tolerate a class that lacks the selector; the other members send directly and need
// the class to answer. Plural members return an empty vector for a null file, singular ones
// nullptr. Each line but the last must end in a backslash, and a line comment inside would swallow
// the rest of the macro, since lines are joined before comments are removed. No semicolon is
// needed after the expansion.
#define GULLRAKE_DEFINE_IMAGE_REP_CLASS_MEMBERS(Wrapper)                                                        \
  bool Wrapper::CanInitWithData(const std::shared_ptr<NSData>& data) {                                          \
    return objc::send<BOOL, "canInitWithData:">(ClassRef(), idOf(data)) != 0;                                   \
  }                                                                                                             \
  bool Wrapper::CanInitWithPasteboard(const std::shared_ptr<NSObject>& pasteboard) {                            \
    return objc::send<BOOL, "canInitWithPasteboard:">(ClassRef(), idOf(pasteboard)) != 0;                       \
  }                                                                                                             \
  Class Wrapper::ClassForData(const std::shared_ptr<NSData>& data) {                                            \
    return objc::send<Class, "imageRepClassForData:">(ClassRef(), idOf(data));                                  \
  }                                                                                                             \
  Class Wrapper::ClassForFileType(const std::string& fileType) {                                                \
    return objc::send<Class, "imageRepClassForFileType:">(ClassRef(), objc::string(fileType));                  \
  }                                                                                                             \
  Class Wrapper::ClassForPasteboardType(const std::string& pasteboardType) {                                    \
    return objc::send<Class, "imageRepClassForPasteboardType:">(ClassRef(), objc::string(pasteboardType));      \
  }                                                                                                             \
  Class Wrapper::ClassForType(const std::string& typeIdentifier) {                                              \
    return sendIfAnswered<Class, "imageRepClassForType:">(objc::asId(ClassRef()), objc::string(typeIdentifier)); \
  }                                                                                                             \
  std::vector<std::shared_ptr<Wrapper>> Wrapper::CreatesWithFile(const std::shared_ptr<FolderItem>& file) {     \
    if (file == nullptr) return {};                                                                             \
    return wrapEach<Wrapper>(objc::send<::id, "imageRepsWithContentsOfFile:">(ClassRef(), imagerep::pathOf(file))); \
  }                                                                                                             \
  std::vector<std::shared_ptr<Wrapper>> Wrapper::CreatesWithPasteboard(const std::shared_ptr<NSObject>& pasteboard) { \
    return wrapEach<Wrapper>(objc::send<::id, "imageRepsWithPasteboard:">(ClassRef(), idOf(pasteboard)));      \
  }                                                                                                             \
  std::vector<std::shared_ptr<Wrapper>> Wrapper::CreatesWithURL(const std::shared_ptr<NSObject>& url) {         \
    return wrapEach<Wrapper>(objc::send<::id, "imageRepsWithContentsOfURL:">(ClassRef(), idOf(url)));          \
  }                                                                                                             \
  std::shared_ptr<Wrapper> Wrapper::CreateWithFile(const std::shared_ptr<FolderItem>& file) {                   \
    if (file == nullptr) return nullptr;                                                                        \
    return wrapOrNil<Wrapper>(objc::send<::id, "imageRepWithContentsOfFile:">(ClassRef(), imagerep::pathOf(file))); \
  }                                                                                                             \
  std::shared_ptr<Wrapper> Wrapper::CreateWithPasteboard(const std::shared_ptr<NSObject>& pasteboard) {         \
    return wrapOrNil<Wrapper>(objc::send<::id, "imageRepWithPasteboard:">(ClassRef(), idOf(pasteboard)));      \
  }                                                                                                             \
  std::shared_ptr<Wrapper> Wrapper::CreateWithURL(const std::shared_ptr<NSObject>& url) {                       \
    return wrapOrNil<Wrapper>(objc::send<::id, "imageRepWithContentsOfURL:">(ClassRef(), idOf(url)));          \
  }                                                                                                             \
  std::vector<Class> Wrapper::RegisteredImageRepClasses() {                                                     \
    return imagerep::classesOf(objc::send<::id, "registeredImageRepClasses">(ClassRef()));                     \
  }                                                                                                             \
  void Wrapper::RegisterImageRepClass(Class imageRepClass) {                                                    \
    objc::send<void, "registerImageRepClass:">(ClassRef(), imageRepClass);                                      \
  }                                                                                                             \
  void Wrapper::UnregisterImageRepClass(Class imageRepClass) {                                                  \
    objc::send<void, "unregisterImageRepClass:">(ClassRef(), imageRepClass);                                    \
  }                                                                                                             \
  std::vector<std::string> Wrapper::ImageFileTypes() { return imagerep::typeList<"imageFileTypes">(ClassRef()); } \
  std::vector<std::string> Wrapper::ImagePasteboardTypes() {                                                    \
    return imagerep::typeList<"imagePasteboardTypes">(ClassRef());                                              \
  }                                                                                                             \
  std::vector<std::string> Wrapper::ImageTypes() { return imagerep::typeList<"imageTypes">(ClassRef()); }        \
  std::vector<std::string> Wrapper::ImageUnfilteredFileTypes() {                                                \
    return imagerep::typeList<"imageUnfilteredFileTypes">(ClassRef());                                          \
  }                                                                                                             \
  std::vector<std::string> Wrapper::ImageUnfilteredPasteboardTypes() {                                          \
    return imagerep::typeList<"imageUnfilteredPasteboardTypes">(ClassRef());                                    \
  }                                                                                                             \
  std::vector<std::string> Wrapper::ImageUnfilteredTypes() {                                                    \
    return imagerep::typeList<"imageUnfilteredTypes">(ClassRef());                                              \
  }
