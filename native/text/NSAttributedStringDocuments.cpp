/*
 * Builds attributed strings from documents (HTML, RTF, RTFD, Doc, paths and URLs) and writes a
 * range of one back out as data or a file wrapper. A reader allocates an empty platform string
 * with newString, sends it the init message for its format and gives the answer to owned, which
 * turns nil into nullptr. Where document attributes or an error are also reported, an OutLocation
 * stands between the caller's variable and the platform, and its destructor stores the answer as
 * the method returns. The writers send to the wrapped string itself and wrap what comes back with
 * wrapOrNil.
 */
#include "native/text/NSAttributedString.h"

#include "native/appkit/Wrapping.h"
#include "native/core/FileManager.h"
#include "native/foundation/NSData.h"
#include "native/foundation/NSDictionary.h"
#include "native/foundation/NSError.h"
#include "native/services/NSURL.h"
#include "native/system/NSFileWrapper.h"
#include "native/text/NSTextAttachment.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/objc/Strings.h"

namespace Cocoa {

namespace {

// A caller's variable behind a platform out-location: the location starts with the variable's
// reference (nil for nullptr or a wrapper of nil), and whatever the platform leaves there goes back
// into the variable as a new wrapper; a location left nil leaves the variable as it was.
template <class Wrapper>
class OutLocation {
 public:
  // With seeded true the location starts from the caller's value, so the destructor rewraps that
  // value even if the platform writes nothing. With false it starts from nil, and only a value the
  // platform stores reaches the caller. The variable is held by reference and must outlive this
  // object.
  OutLocation(std::shared_ptr<Wrapper>& variable, bool seeded)
      : variable_(variable), location_(seeded ? idOf(variable) : nullptr) {}
  // The new wrapper is built before the assignment drops the old one, which matters when the
  // location still holds the seeded reference. The false marks a reference not owned here: by
  // Cocoa convention out-values are not handed over, unlike the init results that owned takes with
  // true.
  ~OutLocation() {
    if (location_ != nullptr) variable_ = std::make_shared<Wrapper>(location_, false);
  }
  // A copy would write to the same variable a second time when it is destroyed.
  OutLocation(const OutLocation&) = delete;
  OutLocation& operator=(const OutLocation&) = delete;
  ::id* operator&() { return &location_; }

 private:
  std::shared_ptr<Wrapper>& variable_;
  ::id location_;
};

using DocumentAttributes = OutLocation<NSDictionary>;
using ErrorLocation = OutLocation<NSError>;

// Meant for results of init messages, which belong to the caller by Cocoa convention; true passes
// that ownership to the wrapper. A failed init answers nil, which becomes nullptr here rather than
// a wrapper of nil.
std::shared_ptr<NSAttributedString> owned(::id string) {
  return string == nullptr ? nullptr : std::make_shared<NSAttributedString>(string, true);
}

::id newString() { return NSObject::Allocate("NSAttributedString"); }

// The reference of data a reader without out-locations requires.
::id requiredData(const std::shared_ptr<NSData>& data, const std::string& member) {
  // Throws NilObjectException for nullptr, while a wrapper of nil passes and is sent as nil.
  return requiredIdOf(data, member);
}

// Remote documents are not read: a URL that names no local file reads as nothing, without waiting
// on the network.
bool isLocal(const std::shared_ptr<NSURL>& url) {
  // The null test has to come first because url->Id() dereferences the pointer. A nullptr URL thus
  // counts as not local.
  return url != nullptr && objc::send<BOOL, "isFileURL">(url->Id());
}

::id readDocument(const std::shared_ptr<NSData>& data, const std::shared_ptr<NSDictionary>& options,
                  std::shared_ptr<NSDictionary>& documentAttributes, std::shared_ptr<NSError>& error) {
  // The attributes start from the caller's dictionary but the error starts from nil, so an old
  // error is neither shown to the platform nor rewrapped as if this read had failed. When no error
  // is reported the variable keeps its earlier value, so a non-null error alone does not prove
  // that this read failed.
  DocumentAttributes attributes(documentAttributes, true);
  ErrorLocation failure(error, false);
  // OutLocation overloads & to give the address of its inner ::id, which is what the platform
  // writes to. The result is computed first, then failure and attributes are destroyed in that
  // order, so both caller variables are up to date before NSObject receives the reference.
  return objc::send<::id, "initWithData:options:documentAttributes:error:">(newString(), idOf(data), idOf(options),
                                                                             &attributes, &failure);
}

}  // namespace

// The reference goes to NSObject as init returned it, without the nil test that owned makes; true
// hands over its ownership.
NSAttributedString::NSAttributedString(const std::shared_ptr<NSData>& data,
                                       const std::shared_ptr<NSDictionary>& options,
                                       std::shared_ptr<NSDictionary>& documentAttributes,
                                       std::shared_ptr<NSError>& error)
    : NSObject(readDocument(data, options, documentAttributes, error), true) {}

std::shared_ptr<NSAttributedString> NSAttributedString::CreateFromAttachment(
    const std::shared_ptr<NSTextAttachment>& attachment) {
  // This is a class method and not an init, so its answer is not owned by the caller and goes
  // through wrapOrNil.
  return wrapOrNil<NSAttributedString>(
      objc::send<::id, "attributedStringWithAttachment:">(ClassRef(), idOf(attachment)));
}

std::shared_ptr<NSAttributedString> NSAttributedString::CreateFromDocFormat(
    const std::shared_ptr<NSData>& data, std::shared_ptr<NSDictionary>& documentAttributes) {
  DocumentAttributes attributes(documentAttributes, true);
  // A nullptr data is sent as nil here. The NSData readers that take documentAttributes leave it
  // to the platform in this way, while those without it throw through requiredData.
  return owned(objc::send<::id, "initWithDocFormat:documentAttributes:">(newString(), idOf(data), &attributes));
}

std::shared_ptr<NSAttributedString> NSAttributedString::CreateFromFile(
    const std::shared_ptr<FolderItem>& file, std::shared_ptr<NSDictionary>& documentAttributes) {
  // Returns before the OutLocation exists, so documentAttributes keeps even its wrapper.
  if (file == nullptr) return nullptr;
  DocumentAttributes attributes(documentAttributes, true);
  // The message takes a POSIX path, so the item's native path is converted first.
  return owned(objc::send<::id, "initWithPath:documentAttributes:">(
      newString(), objc::string(FileManager::POSIXPath(file->NativePath())), &attributes));
}

std::shared_ptr<NSAttributedString> NSAttributedString::CreateFromHTML(
    const std::shared_ptr<NSData>& data, std::shared_ptr<NSDictionary>& documentAttributes) {
  DocumentAttributes attributes(documentAttributes, true);
  return owned(objc::send<::id, "initWithHTML:documentAttributes:">(newString(), idOf(data), &attributes));
}

std::shared_ptr<NSAttributedString> NSAttributedString::CreateFromHTML(
    const std::shared_ptr<NSData>& data, const std::shared_ptr<NSDictionary>& options,
    std::shared_ptr<NSDictionary>& documentAttributes) {
  DocumentAttributes attributes(documentAttributes, true);
  return owned(objc::send<::id, "initWithHTML:options:documentAttributes:">(newString(), idOf(data), idOf(options),
                                                                              &attributes));
}

// The data is checked in a statement of its own, so a nullptr throws before newString allocates
// anything.
std::shared_ptr<NSAttributedString> NSAttributedString::CreateFromHTML(const std::shared_ptr<NSData>& data,
                                                                       const std::shared_ptr<NSURL>& baseURL) {
  ::id html = requiredData(data, "CreateFromHTML");
  ::id* noAttributes = nullptr;
  // Both nullptr and a wrapper of nil count as no base URL and select the shorter message. Past
  // this test baseURL can be dereferenced.
  if (idOf(baseURL) == nullptr)
    return owned(objc::send<::id, "initWithHTML:documentAttributes:">(newString(), html, noAttributes));
  return owned(objc::send<::id, "initWithHTML:baseURL:documentAttributes:">(newString(), html, baseURL->Id(),
                                                                              noAttributes));
}

std::shared_ptr<NSAttributedString> NSAttributedString::CreateFromHTML(
    const std::shared_ptr<NSData>& data, const std::shared_ptr<NSURL>& baseURL,
    std::shared_ptr<NSDictionary>& documentAttributes) {
  DocumentAttributes attributes(documentAttributes, true);
  // Unlike the overload without documentAttributes, this one keeps the same message when there is
  // no base URL and sends nil for it.
  return owned(objc::send<::id, "initWithHTML:baseURL:documentAttributes:">(newString(), idOf(data), idOf(baseURL),
                                                                              &attributes));
}

std::shared_ptr<NSAttributedString> NSAttributedString::CreateFromRTF(const std::shared_ptr<NSData>& data) {
  ::id* noAttributes = nullptr;
  // noAttributes is a typed null: it gives send an argument of type ::id*, where a bare nullptr
  // would have type std::nullptr_t.
  return owned(objc::send<::id, "initWithRTF:documentAttributes:">(newString(), requiredData(data, "CreateFromRTF"),
                                                                     noAttributes));
}

std::shared_ptr<NSAttributedString> NSAttributedString::CreateFromRTF(
    const std::shared_ptr<NSData>& data, std::shared_ptr<NSDictionary>& documentAttributes) {
  DocumentAttributes attributes(documentAttributes, true);
  return owned(objc::send<::id, "initWithRTF:documentAttributes:">(newString(), idOf(data), &attributes));
}

std::shared_ptr<NSAttributedString> NSAttributedString::CreateFromRTFD(const std::shared_ptr<NSData>& data) {
  ::id* noAttributes = nullptr;
  return owned(objc::send<::id, "initWithRTFD:documentAttributes:">(
      newString(), requiredData(data, "CreateFromRTFD"), noAttributes));
}

std::shared_ptr<NSAttributedString> NSAttributedString::CreateFromRTFD(
    const std::shared_ptr<NSData>& data, std::shared_ptr<NSDictionary>& documentAttributes) {
  DocumentAttributes attributes(documentAttributes, true);
  return owned(objc::send<::id, "initWithRTFD:documentAttributes:">(newString(), idOf(data), &attributes));
}

std::shared_ptr<NSAttributedString> NSAttributedString::CreateFromRTFD(
    const std::shared_ptr<NSFileWrapper>& fileWrapper, std::shared_ptr<NSDictionary>& documentAttributes) {
  DocumentAttributes attributes(documentAttributes, true);
  // The document comes as a file wrapper instead of a block of data, hence a message of its own; a
  // nullptr wrapper is sent as nil.
  return owned(objc::send<::id, "initWithRTFDFileWrapper:documentAttributes:">(newString(), idOf(fileWrapper),
                                                                                 &attributes));
}

std::shared_ptr<NSAttributedString> NSAttributedString::CreateFromString_NoAttributes(const std::string& text) {
  // make_shared does not answer nullptr, so callers of the two CreateFromString methods need no
  // null test.
  return std::make_shared<NSAttributedString>(text);
}

std::shared_ptr<NSAttributedString> NSAttributedString::CreateFromString_WithAttributes(
    const std::string& text, const std::shared_ptr<NSDictionary>& attributes) {
  return std::make_shared<NSAttributedString>(text, attributes);
}

std::shared_ptr<NSAttributedString> NSAttributedString::CreateFromURL(
    const std::shared_ptr<NSURL>& url, std::shared_ptr<NSDictionary>& documentAttributes) {
  // Built before the locality test, so its destructor also runs on the early return: a dictionary
  // passed in comes back in a new wrapper of the same reference even when nothing is read.
  DocumentAttributes attributes(documentAttributes, true);
  if (!isLocal(url)) return nullptr;
  return owned(objc::send<::id, "initWithURL:documentAttributes:">(newString(), url->Id(), &attributes));
}

std::shared_ptr<NSAttributedString> NSAttributedString::CreateFromURL(
    const std::shared_ptr<NSURL>& url, const std::shared_ptr<NSDictionary>& options,
    std::shared_ptr<NSDictionary>& documentAttributes) {
  DocumentAttributes attributes(documentAttributes, true);
  if (!isLocal(url)) return nullptr;
  ::id* noError = nullptr;
  // The null error location tells the platform that no error is wanted, so a caller learns of a
  // failure only from the nullptr result.
  return owned(objc::send<::id, "initWithURL:options:documentAttributes:error:">(newString(), url->Id(), idOf(options),
                                                                                   &attributes, noError));
}

std::shared_ptr<NSData> NSAttributedString::Data(NSRange range, const std::shared_ptr<NSDictionary>& documentAttributes,
                                                 std::shared_ptr<NSError>& error) const {
  // Starts from nil, so error changes only if the platform reports one; otherwise it keeps what
  // the caller had in it.
  ErrorLocation failure(error, false);
  // The range is passed on without a bounds check here. It must lie within the string: with a
  // length of 10, a range at location 8 can cover at most 2.
  return wrapOrNil<NSData>(objc::send<::id, "dataFromRange:documentAttributes:error:">(
      Id(), range, idOf(documentAttributes), &failure));
}

std::shared_ptr<NSData> NSAttributedString::DocFormat(NSRange range,
                                                      const std::shared_ptr<NSDictionary>& documentAttributes) const {
  // There is no error location in this message, nor in those of RTF, RTFD and RTFDFileWrapper, so
  // nullptr is the only failure these methods can return.
  return wrapOrNil<NSData>(
      objc::send<::id, "docFormatFromRange:documentAttributes:">(Id(), range, idOf(documentAttributes)));
}

std::shared_ptr<NSFileWrapper> NSAttributedString::FileWrapper(NSRange range,
                                                               const std::shared_ptr<NSDictionary>& documentAttributes,
                                                               std::shared_ptr<NSError>& error) const {
  // Works as in Data: the error is stored in the caller's variable after the returned wrapper has
  // been built.
  ErrorLocation failure(error, false);
  return wrapOrNil<NSFileWrapper>(objc::send<::id, "fileWrapperFromRange:documentAttributes:error:">(
      Id(), range, idOf(documentAttributes), &failure));
}

std::shared_ptr<NSData> NSAttributedString::RTF(NSRange range,
                                                const std::shared_ptr<NSDictionary>& documentAttributes) const {
  return wrapOrNil<NSData>(objc::send<::id, "RTFFromRange:documentAttributes:">(Id(), range, idOf(documentAttributes)));
}

std::shared_ptr<NSData> NSAttributedString::RTFD(NSRange range,
                                                 const std::shared_ptr<NSDictionary>& documentAttributes) const {
  return wrapOrNil<NSData>(
      objc::send<::id, "RTFDFromRange:documentAttributes:">(Id(), range, idOf(documentAttributes)));
}

std::shared_ptr<NSFileWrapper> NSAttributedString::RTFDFileWrapper(
    NSRange range, const std::shared_ptr<NSDictionary>& documentAttributes) const {
  return wrapOrNil<NSFileWrapper>(
      objc::send<::id, "RTFDFileWrapperFromRange:documentAttributes:">(Id(), range, idOf(documentAttributes)));
}

}  // namespace Cocoa
