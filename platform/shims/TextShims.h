// Text-system methods GNUstep lacks: -[NSAttributedString URLAtIndex:effectiveRange:],
// -[NSFont isVertical], -[NSFont verticalFont], the base writing direction of NSText, and the reading
// of HTML into styled strings, which GNUstep advertises but answers with nil.
#pragma once

namespace shims {

void installTextShims();

}  // namespace shims
