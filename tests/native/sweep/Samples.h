// Ordinary objects of the classes whose inputs and receivers need more than a default value: three
// elements in the collections, "abc" in the texts.
#pragma once

#include <memory>

class MemoryBlock;
namespace CoreFoundation {
class CFArray;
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

}  // namespace sweep
