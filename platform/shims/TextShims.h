// Text-system methods GNUstep lacks: -[NSAttributedString URLAtIndex:effectiveRange:],
// -[NSFont isVertical], -[NSFont verticalFont] and the base writing direction of NSText.
#pragma once

namespace shims {

void installTextShims();

}  // namespace shims
