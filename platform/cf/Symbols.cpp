/*
 * Finds the address of a function or a variable by its name. functionSymbol and dataSymbol look in
 * tables built into the program first and then ask the dynamic linker about everything loaded
 * globally. dataSymbol also translates a few names beforehand. librarySymbol uses no table: it
 * asks about a single library that is already loaded and accepts only what that library defines,
 * of the kind asked for. A null result means that the name was not found.
 */
#include "platform/cf/Symbols.h"

#include "platform/cf/CoreFoundation.h"

#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <map>

namespace cf {

namespace {

// Key and address come from the same word, so they cannot disagree, and a misspelt name does not
// compile. CF_FUNCTION(CFRetain) gives {"CFRetain", address of CFRetain}. Taking the address also
// makes the linker demand a definition of each listed function.
#define CF_FUNCTION(name) {#name, reinterpret_cast<void*>(&name)}
// The entry is the address of the variable, not its value, just as dlsym would give. For kCFNull
// the caller must read through the pointer to get the reference; for kCFTypeArrayCallBacks it
// points at the structure itself. The const is cast away only to fit the table's type, so nothing
// should be written through it.
#define CF_CONSTANT(name) {#name, const_cast<void*>(static_cast<const void*>(&name))}

const std::map<std::string, void*>& functions() {
  // Built at the first call, so no other static initialiser has to run earlier, and then kept for
  // the life of the process. The map sorts its keys, so the order of the lines is only for the
  // reader. A name listed twice would keep a single entry without any complaint.
  static const std::map<std::string, void*> table{
      CF_FUNCTION(CFAbsoluteTimeGetCurrent),
      CF_FUNCTION(CFArrayAppendValue),
      CF_FUNCTION(CFArrayCreate),
      CF_FUNCTION(CFArrayCreateCopy),
      CF_FUNCTION(CFArrayCreateMutable),
      CF_FUNCTION(CFArrayGetCount),
      CF_FUNCTION(CFArrayGetTypeID),
      CF_FUNCTION(CFArrayGetValueAtIndex),
      CF_FUNCTION(CFArrayGetValues),
      CF_FUNCTION(CFArraySetValueAtIndex),
      CF_FUNCTION(CFAttributedStringCreate),
      CF_FUNCTION(CFAttributedStringGetLength),
      CF_FUNCTION(CFAttributedStringGetString),
      CF_FUNCTION(CFAttributedStringGetTypeID),
      CF_FUNCTION(CFBooleanGetTypeID),
      CF_FUNCTION(CFBooleanGetValue),
      CF_FUNCTION(CFBundleCopyBundleURL),
      CF_FUNCTION(CFBundleCopyExecutableURL),
      CF_FUNCTION(CFBundleCopyPrivateFrameworksURL),
      CF_FUNCTION(CFBundleCopyResourcesDirectoryURL),
      CF_FUNCTION(CFBundleCopySupportFilesDirectoryURL),
      CF_FUNCTION(CFBundleCreate),
      CF_FUNCTION(CFBundleCreateBundlesFromDirectory),
      CF_FUNCTION(CFBundleGetBundleWithIdentifier),
      CF_FUNCTION(CFBundleGetDataPointerForName),
      CF_FUNCTION(CFBundleGetFunctionPointerForName),
      CF_FUNCTION(CFBundleGetIdentifier),
      CF_FUNCTION(CFBundleGetInfoDictionary),
      CF_FUNCTION(CFBundleGetMainBundle),
      CF_FUNCTION(CFBundleGetTypeID),
      CF_FUNCTION(CFBundleGetValueForInfoDictionaryKey),
      CF_FUNCTION(CFBundleLoadExecutableAndReturnError),
      CF_FUNCTION(CFCopyDescription),
      CF_FUNCTION(CFCopyTypeIDDescription),
      CF_FUNCTION(CFDataAppendBytes),
      CF_FUNCTION(CFDataCreate),
      CF_FUNCTION(CFDataCreateMutable),
      CF_FUNCTION(CFDataCreateMutableCopy),
      CF_FUNCTION(CFDataDeleteBytes),
      CF_FUNCTION(CFDataGetBytes),
      CF_FUNCTION(CFDataGetLength),
      CF_FUNCTION(CFDataGetTypeID),
      CF_FUNCTION(CFDataReplaceBytes),
      CF_FUNCTION(CFDateCompare),
      CF_FUNCTION(CFDateCreate),
      CF_FUNCTION(CFDateGetAbsoluteTime),
      CF_FUNCTION(CFDateGetTimeIntervalSinceDate),
      CF_FUNCTION(CFDateGetTypeID),
      CF_FUNCTION(CFDictionaryContainsKey),
      CF_FUNCTION(CFDictionaryContainsValue),
      CF_FUNCTION(CFDictionaryCreate),
      CF_FUNCTION(CFDictionaryCreateCopy),
      CF_FUNCTION(CFDictionaryCreateMutable),
      CF_FUNCTION(CFDictionaryCreateMutableCopy),
      CF_FUNCTION(CFDictionaryGetCount),
      CF_FUNCTION(CFDictionaryGetKeysAndValues),
      CF_FUNCTION(CFDictionaryGetTypeID),
      CF_FUNCTION(CFDictionaryGetValue),
      CF_FUNCTION(CFDictionaryGetValueIfPresent),
      CF_FUNCTION(CFDictionaryRemoveAllValues),
      CF_FUNCTION(CFDictionaryRemoveValue),
      CF_FUNCTION(CFDictionarySetValue),
      CF_FUNCTION(CFEqual),
      CF_FUNCTION(CFErrorCopyDescription),
      CF_FUNCTION(CFErrorGetCode),
      CF_FUNCTION(CFErrorGetDomain),
      CF_FUNCTION(CFErrorGetTypeID),
      CF_FUNCTION(CFGetRetainCount),
      CF_FUNCTION(CFGetTypeID),
      CF_FUNCTION(CFHash),
      CF_FUNCTION(CFLocaleGetSystem),
      CF_FUNCTION(CFNullGetTypeID),
      CF_FUNCTION(CFNumberCompare),
      CF_FUNCTION(CFNumberCreate),
      CF_FUNCTION(CFNumberGetType),
      CF_FUNCTION(CFNumberGetTypeID),
      CF_FUNCTION(CFNumberGetValue),
      CF_FUNCTION(CFNumberIsFloatType),
      CF_FUNCTION(CFPreferencesAppSynchronize),
      CF_FUNCTION(CFPreferencesCopyAppValue),
      CF_FUNCTION(CFPreferencesSetAppValue),
      CF_FUNCTION(CFPropertyListCreateData),
      CF_FUNCTION(CFPropertyListCreateFromXMLData),
      CF_FUNCTION(CFPropertyListCreateXMLData),
      CF_FUNCTION(CFPropertyListWrite),
      CF_FUNCTION(CFPropertyListWriteToStream),
      CF_FUNCTION(CFReadStreamClose),
      CF_FUNCTION(CFReadStreamCopyProperty),
      CF_FUNCTION(CFReadStreamCreateWithBytesNoCopy),
      CF_FUNCTION(CFReadStreamCreateWithFile),
      CF_FUNCTION(CFReadStreamGetStatus),
      CF_FUNCTION(CFReadStreamGetTypeID),
      CF_FUNCTION(CFReadStreamHasBytesAvailable),
      CF_FUNCTION(CFReadStreamOpen),
      CF_FUNCTION(CFReadStreamRead),
      CF_FUNCTION(CFReadStreamSetProperty),
      CF_FUNCTION(CFRelease),
      CF_FUNCTION(CFRetain),
      CF_FUNCTION(CFRunLoopAddSource),
      CF_FUNCTION(CFRunLoopContainsSource),
      CF_FUNCTION(CFRunLoopGetCurrent),
      CF_FUNCTION(CFRunLoopGetMain),
      CF_FUNCTION(CFRunLoopGetTypeID),
      CF_FUNCTION(CFRunLoopRemoveSource),
      CF_FUNCTION(CFRunLoopRunInMode),
      CF_FUNCTION(CFRunLoopSourceCreate),
      CF_FUNCTION(CFRunLoopSourceGetTypeID),
      CF_FUNCTION(CFRunLoopSourceInvalidate),
      CF_FUNCTION(CFRunLoopSourceIsValid),
      CF_FUNCTION(CFRunLoopSourceSignal),
      CF_FUNCTION(CFShow),
      CF_FUNCTION(CFStreamCreatePairWithPeerSocketSignature),
      CF_FUNCTION(CFStreamCreatePairWithSocket),
      CF_FUNCTION(CFStreamCreatePairWithSocketToHost),
      CF_FUNCTION(CFStringAppend),
      CF_FUNCTION(CFStringCompare),
      CF_FUNCTION(CFStringCompareWithOptions),
      CF_FUNCTION(CFStringCreateArrayWithFindResults),
      CF_FUNCTION(CFStringCreateMutable),
      CF_FUNCTION(CFStringCreateMutableCopy),
      CF_FUNCTION(CFStringCreateWithCString),
      CF_FUNCTION(CFStringFindWithOptions),
      CF_FUNCTION(CFStringGetCString),
      CF_FUNCTION(CFStringGetLength),
      CF_FUNCTION(CFStringGetMaximumSizeForEncoding),
      CF_FUNCTION(CFStringGetTypeID),
      CF_FUNCTION(CFStringInsert),
      CF_FUNCTION(CFStringLowercase),
      CF_FUNCTION(CFStringNormalize),
      CF_FUNCTION(CFStringTrim),
      CF_FUNCTION(CFStringTrimWhitespace),
      CF_FUNCTION(CFStringUppercase),
      CF_FUNCTION(CFURLCanBeDecomposed),
      CF_FUNCTION(CFURLCopyAbsoluteURL),
      CF_FUNCTION(CFURLCopyHostName),
      CF_FUNCTION(CFURLCopyNetLocation),
      CF_FUNCTION(CFURLCopyPassword),
      CF_FUNCTION(CFURLCopyQueryString),
      CF_FUNCTION(CFURLCopyResourcePropertyForKey),
      CF_FUNCTION(CFURLCopyScheme),
      CF_FUNCTION(CFURLCopyUserName),
      CF_FUNCTION(CFURLCreateBookmarkData),
      CF_FUNCTION(CFURLCreateBookmarkDataFromFile),
      CF_FUNCTION(CFURLCreateByResolvingBookmarkData),
      CF_FUNCTION(CFURLCreateCopyAppendingPathComponent),
      CF_FUNCTION(CFURLCreateFromFSRef),
      CF_FUNCTION(CFURLCreateWithFileSystemPath),
      CF_FUNCTION(CFURLCreateWithString),
      CF_FUNCTION(CFURLGetBaseURL),
      CF_FUNCTION(CFURLGetFileSystemRepresentation),
      CF_FUNCTION(CFURLGetPortNumber),
      CF_FUNCTION(CFURLGetString),
      CF_FUNCTION(CFURLGetTypeID),
      CF_FUNCTION(CFUUIDCreate),
      CF_FUNCTION(CFUUIDCreateFromString),
      CF_FUNCTION(CFUUIDCreateFromUUIDBytes),
      CF_FUNCTION(CFUUIDCreateString),
      CF_FUNCTION(CFUUIDGetTypeID),
      CF_FUNCTION(CFUUIDGetUUIDBytes),
      CF_FUNCTION(CFWriteStreamCanAcceptBytes),
      CF_FUNCTION(CFWriteStreamClose),
      CF_FUNCTION(CFWriteStreamCopyProperty),
      CF_FUNCTION(CFWriteStreamCreateWithBuffer),
      CF_FUNCTION(CFWriteStreamCreateWithFile),
      CF_FUNCTION(CFWriteStreamGetStatus),
      CF_FUNCTION(CFWriteStreamGetTypeID),
      CF_FUNCTION(CFWriteStreamOpen),
      CF_FUNCTION(CFWriteStreamSetProperty),
      CF_FUNCTION(CFWriteStreamWrite),
  };
  return table;
}

const std::map<std::string, void*>& constants() {
  // Since only addresses are stored, a constant that receives its value after this table is built
  // is still read correctly.
  static const std::map<std::string, void*> table{
      CF_CONSTANT(kCFAbsoluteTimeIntervalSince1904),
      CF_CONSTANT(kCFAllocatorNull),
      CF_CONSTANT(kCFBooleanFalse),
      CF_CONSTANT(kCFBooleanTrue),
      CF_CONSTANT(kCFNull),
      CF_CONSTANT(kCFNumberNaN),
      CF_CONSTANT(kCFNumberNegativeInfinity),
      CF_CONSTANT(kCFNumberPositiveInfinity),
      CF_CONSTANT(kCFPreferencesCurrentApplication),
      CF_CONSTANT(kCFStreamPropertyAppendToFile),
      CF_CONSTANT(kCFStreamPropertyDataWritten),
      CF_CONSTANT(kCFStreamPropertyFileCurrentOffset),
      CF_CONSTANT(kCFStreamPropertySocketNativeHandle),
      CF_CONSTANT(kCFStreamPropertySocketRemoteHostName),
      CF_CONSTANT(kCFStreamPropertySocketRemotePortNumber),
      CF_CONSTANT(kCFURLAttributeModificationDateKey),
      CF_CONSTANT(kCFURLContentAccessDateKey),
      CF_CONSTANT(kCFURLContentModificationDateKey),
      CF_CONSTANT(kCFURLCreationDateKey),
      CF_CONSTANT(kCFURLFileSizeKey),
      CF_CONSTANT(kCFURLHasHiddenExtensionKey),
      CF_CONSTANT(kCFURLIsAliasFileKey),
      CF_CONSTANT(kCFURLIsDirectoryKey),
      CF_CONSTANT(kCFURLIsExecutableKey),
      CF_CONSTANT(kCFURLIsHiddenKey),
      CF_CONSTANT(kCFURLIsMountTriggerKey),
      CF_CONSTANT(kCFURLIsPackageKey),
      CF_CONSTANT(kCFURLIsReadableKey),
      CF_CONSTANT(kCFURLIsRegularFileKey),
      CF_CONSTANT(kCFURLIsSymbolicLinkKey),
      CF_CONSTANT(kCFURLIsSystemImmutableKey),
      CF_CONSTANT(kCFURLIsUserImmutableKey),
      CF_CONSTANT(kCFURLIsVolumeKey),
      CF_CONSTANT(kCFURLIsWritableKey),
      CF_CONSTANT(kCFURLLabelNumberKey),
      CF_CONSTANT(kCFURLLinkCountKey),
      CF_CONSTANT(kCFURLLocalizedLabelKey),
      CF_CONSTANT(kCFURLLocalizedNameKey),
      CF_CONSTANT(kCFURLLocalizedTypeDescriptionKey),
      CF_CONSTANT(kCFURLNameKey),
      CF_CONSTANT(kCFURLParentDirectoryURLKey),
      CF_CONSTANT(kCFURLTotalFileAllocatedSizeKey),
      CF_CONSTANT(kCFURLTypeIdentifierKey),
      CF_CONSTANT(kCFURLVolumeURLKey),
      CF_CONSTANT(kCFTypeArrayCallBacks),
      CF_CONSTANT(kCFTypeDictionaryKeyCallBacks),
      CF_CONSTANT(kCFTypeDictionaryValueCallBacks),
  };
  return table;
}

#undef CF_FUNCTION
#undef CF_CONSTANT

// Constants that GNUstep exports under the Foundation name.
const std::map<std::string, std::string>& aliases() {
  // These names have no entry in constants(); dataSymbol swaps them for the names on the right,
  // which it then looks up in the ordinary way. Functions are not translated.
  static const std::map<std::string, std::string> table{
      {"kCFRunLoopDefaultMode", "NSDefaultRunLoopMode"},
      {"kCFRunLoopCommonModes", "NSRunLoopCommonModes"},
  };
  return table;
}

// The table wins over the dynamic linker, so a listed name gives this program's own definition
// even if it is not exported or another library has one of the same name.
void* find(const std::map<std::string, void*>& table, const std::string& name) {
  auto entry = table.find(name);
  if (entry != table.end()) return entry->second;
  // The linker does not say what kind of symbol it found. A name missing from the table is
  // therefore returned whether it is a function or a variable; only librarySymbol checks the kind.
  return name.empty() ? nullptr : dlsym(RTLD_DEFAULT, name.c_str());
}

}  // namespace

void* functionSymbol(const std::string& name) { return find(functions(), name); }

void* dataSymbol(const std::string& name) {
  // For kCFRunLoopDefaultMode the name becomes NSDefaultRunLoopMode, which constants() does not
  // hold, so find() gets it from the dynamic linker. A name without an alias is looked up as it
  // stands.
  auto alias = aliases().find(name);
  return find(constants(), alias == aliases().end() ? name : alias->second);
}

void* librarySymbol(const std::string& library, const std::string& name, bool data) {
  // RTLD_NOLOAD yields a handle only if the library is in the process already, so a lookup never
  // loads one or runs its initialisers. The handle still counts as a reference, which the dlclose
  // below gives back.
  void* handle = dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD);
  if (handle == nullptr) return nullptr;
  void* address = name.empty() ? nullptr : dlsym(handle, name.c_str());
  // dlsym also searches the library's dependencies: keep only what the library defines itself.
  link_map* own = nullptr;
  // Filled by dladdr1 with the object that really contains the address. If a library merely
  // depends on libc and is asked for malloc, dlsym succeeds, but the file name here is libc's and
  // differs from the library's own, so the answer is null.
  Dl_info info{};
  // The ELF entry tells variables from functions. With `data` true only STT_OBJECT passes; with it
  // false everything else does. It stays null when no symbol matches the address, which is why it
  // is tested before use. The order of the tests matters: each call fills what the later
  // comparisons read.
  ElfW(Sym)* symbol = nullptr;
  if (address != nullptr &&
      (dlinfo(handle, RTLD_DI_LINKMAP, &own) != 0 ||
       dladdr1(address, &info, reinterpret_cast<void**>(&symbol), RTLD_DL_SYMENT) == 0 || symbol == nullptr ||
       std::strcmp(info.dli_fname, own->l_name) != 0 ||
       (ELF64_ST_TYPE(symbol->st_info) == STT_OBJECT) != data))
    address = nullptr;
  // Done last, because the names and the symbol entry compared above belong to the loaded library.
  // The returned address stays good only while whoever loaded the library keeps it loaded.
  dlclose(handle);
  return address;
}

}  // namespace cf
