// GNUstep's text view keeps its selection, granularity, affinity and typing attributes in its layout
// manager's instance variables and reads them there unchecked: a view left without a layout manager
// (no container, or a container no layout manager owns) crashes on them. Here such a view answers
// them as a message to its missing network would, zero or nil, and its setters of them do nothing.
#pragma once

namespace appkit {

// Later calls do nothing.
void installTextViewsWithoutLayout();

}  // namespace appkit
