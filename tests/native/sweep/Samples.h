// Ordinary objects of the classes whose inputs and receivers need more than a default value: three
// elements in the collections, "abc" in the texts.
#pragma once

#include <memory>

class MemoryBlock;
namespace CoreFoundation {
class CFArray;
class CFAttributedString;
class CFBoolean;
class CFBundle;
class CFData;
class CFDate;
class CFDictionary;
class CFError;
class CFMutableArray;
class CFMutableData;
class CFMutableDictionary;
class CFMutableString;
class CFNull;
class CFNumber;
class CFString;
class CFType;
class CFUUID;
}  // namespace CoreFoundation
class Application;
class BadSystemException;
class Control;
class PushButton;
class SegmentedControl;
class TextArea;
class Window;
class Dictionary;
class Tuple;
class durirezuException;
namespace FileManager {
class FSAliasRecord;
}
namespace NativeSubclass {
class DateExtended;
class DictionaryCaseSensitive;
}
namespace Cocoa {
class NotificationObserver;
class NSException;
}
namespace Cocoa {
class NSArray;
class NSCharacterSet;
class NSData;
class NSDictionary;
class NSEnumerator;
class NSError;
class NSIndexSet;
class NSLocale;
class NSMutableArray;
class NSMutableCharacterSet;
class NSMutableDictionary;
class NSMutableIndexSet;
class NSMutableString;
class NSNumber;
class NSObject;
class NSSet;
class NSString;
class NSTimeZone;
class NSURL;
class NSCalendar;
class NSValue;
}  // namespace Cocoa

namespace sweep {

template <class T>
struct Of;

std::shared_ptr<MemoryBlock> sampleOf(Of<MemoryBlock>);
std::shared_ptr<Cocoa::NSArray> sampleOf(Of<Cocoa::NSArray>);
std::shared_ptr<Cocoa::NSCalendar> sampleOf(Of<Cocoa::NSCalendar>);
std::shared_ptr<Cocoa::NSCharacterSet> sampleOf(Of<Cocoa::NSCharacterSet>);
std::shared_ptr<Cocoa::NSData> sampleOf(Of<Cocoa::NSData>);
std::shared_ptr<Cocoa::NSDictionary> sampleOf(Of<Cocoa::NSDictionary>);
std::shared_ptr<Cocoa::NSEnumerator> sampleOf(Of<Cocoa::NSEnumerator>);
std::shared_ptr<Cocoa::NSError> sampleOf(Of<Cocoa::NSError>);
std::shared_ptr<Cocoa::NSIndexSet> sampleOf(Of<Cocoa::NSIndexSet>);
std::shared_ptr<Cocoa::NSLocale> sampleOf(Of<Cocoa::NSLocale>);
std::shared_ptr<Cocoa::NSMutableArray> sampleOf(Of<Cocoa::NSMutableArray>);
std::shared_ptr<Cocoa::NSMutableCharacterSet> sampleOf(Of<Cocoa::NSMutableCharacterSet>);
std::shared_ptr<Cocoa::NSMutableDictionary> sampleOf(Of<Cocoa::NSMutableDictionary>);
std::shared_ptr<Cocoa::NSMutableIndexSet> sampleOf(Of<Cocoa::NSMutableIndexSet>);
std::shared_ptr<Cocoa::NSMutableString> sampleOf(Of<Cocoa::NSMutableString>);
std::shared_ptr<Cocoa::NSNumber> sampleOf(Of<Cocoa::NSNumber>);
std::shared_ptr<Cocoa::NSObject> sampleOf(Of<Cocoa::NSObject>);
std::shared_ptr<Cocoa::NSSet> sampleOf(Of<Cocoa::NSSet>);
std::shared_ptr<Cocoa::NSString> sampleOf(Of<Cocoa::NSString>);
std::shared_ptr<Cocoa::NSTimeZone> sampleOf(Of<Cocoa::NSTimeZone>);
std::shared_ptr<Cocoa::NSValue> sampleOf(Of<Cocoa::NSValue>);
// The file URL of a file holding an array of three texts.
std::shared_ptr<Cocoa::NSURL> sampleOf(Of<Cocoa::NSURL>);
std::shared_ptr<CoreFoundation::CFArray> sampleOf(Of<CoreFoundation::CFArray>);
// The native bridge core and the Core Foundation wrappers.
std::shared_ptr<CoreFoundation::CFAttributedString> sampleOf(Of<CoreFoundation::CFAttributedString>);
std::shared_ptr<CoreFoundation::CFBoolean> sampleOf(Of<CoreFoundation::CFBoolean>);
// The application's bundle.
std::shared_ptr<CoreFoundation::CFBundle> sampleOf(Of<CoreFoundation::CFBundle>);
std::shared_ptr<CoreFoundation::CFData> sampleOf(Of<CoreFoundation::CFData>);
std::shared_ptr<CoreFoundation::CFDate> sampleOf(Of<CoreFoundation::CFDate>);
std::shared_ptr<CoreFoundation::CFDictionary> sampleOf(Of<CoreFoundation::CFDictionary>);
// The error of writing a null value as a property list.
std::shared_ptr<CoreFoundation::CFError> sampleOf(Of<CoreFoundation::CFError>);
std::shared_ptr<CoreFoundation::CFMutableArray> sampleOf(Of<CoreFoundation::CFMutableArray>);
std::shared_ptr<CoreFoundation::CFMutableData> sampleOf(Of<CoreFoundation::CFMutableData>);
std::shared_ptr<CoreFoundation::CFMutableDictionary> sampleOf(Of<CoreFoundation::CFMutableDictionary>);
std::shared_ptr<CoreFoundation::CFMutableString> sampleOf(Of<CoreFoundation::CFMutableString>);
std::shared_ptr<CoreFoundation::CFNull> sampleOf(Of<CoreFoundation::CFNull>);
std::shared_ptr<CoreFoundation::CFNumber> sampleOf(Of<CoreFoundation::CFNumber>);
std::shared_ptr<CoreFoundation::CFString> sampleOf(Of<CoreFoundation::CFString>);
// The most specific wrapper of a string.
std::shared_ptr<CoreFoundation::CFType> sampleOf(Of<CoreFoundation::CFType>);
std::shared_ptr<CoreFoundation::CFUUID> sampleOf(Of<CoreFoundation::CFUUID>);
std::shared_ptr<Dictionary> sampleOf(Of<Dictionary>);
std::shared_ptr<NativeSubclass::DictionaryCaseSensitive> sampleOf(Of<NativeSubclass::DictionaryCaseSensitive>);
std::shared_ptr<NativeSubclass::DateExtended> sampleOf(Of<NativeSubclass::DateExtended>);
std::shared_ptr<Tuple> sampleOf(Of<Tuple>);
std::shared_ptr<BadSystemException> sampleOf(Of<BadSystemException>);
std::shared_ptr<durirezuException> sampleOf(Of<durirezuException>);
// An alias of the sweep's file.
std::shared_ptr<FileManager::FSAliasRecord> sampleOf(Of<FileManager::FSAliasRecord>);
// The exception of a native error with a domain, a code and a description.
std::shared_ptr<Cocoa::NSException> sampleOf(Of<Cocoa::NSException>);
// The application of the call's process, a window, and controls each on a window of its own (a
// control is a push button, a segmented control has three segments); made only in the call's
// process, which opens its own connection to the display.
std::shared_ptr<Application> sampleOf(Of<Application>);
std::shared_ptr<Control> sampleOf(Of<Control>);
std::shared_ptr<PushButton> sampleOf(Of<PushButton>);
std::shared_ptr<SegmentedControl> sampleOf(Of<SegmentedControl>);
std::shared_ptr<TextArea> sampleOf(Of<TextArea>);
std::shared_ptr<Window> sampleOf(Of<Window>);
template <>
inline constexpr bool sampleMadeInCall<Application> = true;
template <>
inline constexpr bool sampleMadeInCall<Control> = true;
template <>
inline constexpr bool sampleMadeInCall<PushButton> = true;
template <>
inline constexpr bool sampleMadeInCall<SegmentedControl> = true;
template <>
inline constexpr bool sampleMadeInCall<TextArea> = true;
template <>
inline constexpr bool sampleMadeInCall<Window> = true;
// An observer of the default notification centre.
std::shared_ptr<Cocoa::NotificationObserver> sampleOf(Of<Cocoa::NotificationObserver>);

}  // namespace sweep
