// GNUstep reads a URL's property list into an immutable array or dictionary and answers that also
// to an instance of the mutable subclass: -[NSMutableArray initWithContentsOfURL:] and
// -[NSMutableDictionary initWithContentsOfURL:] answer a mutable copy of it.
#pragma once

namespace appkit {

// Later calls do nothing.
void installMutableContents();

}  // namespace appkit
