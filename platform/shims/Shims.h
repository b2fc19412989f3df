// Methods GNUstep lacks, added to its classes at start-up with the behaviour the original
// platform documents, so native code sends exactly what it sends there:
// -[NSRunLoop getCFRunLoop], -[NSString localizedStandardCompare:],
// -[NSCalendar minimumRangeOfUnit:], -[NSDateComponents isLeapMonth], -[NSError helpAnchor],
// +[NSTimeZone setAbbreviationDictionary:], +[NSTimeZone timeZoneDataVersion], the template flag
// of NSImage, its conversions from and to Core Graphics images and a removal of a nil
// representation that removes nothing, the text system's links, vertical fonts and writing
// direction; the classes NSUserNotification and NSUserNotificationCenter; a workspace
// notification center that connects to the distributed one only when it posts; toolbars whose
// flexible spaces fit their width, and toolbars that leave their identifier's group when their
// owner goes; mutable arrays and dictionaries read from a URL that are mutable.
#pragma once

namespace shims {

// Adds each method its class does not answer yet; later calls do nothing.
void install();

}  // namespace shims
