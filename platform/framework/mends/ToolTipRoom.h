// GNUstep sizes a tool tip's panel to its text's measured width, which it rounds, and then draws
// the text wrapped to that width: the last letter goes to a second line the panel cuts off ("Searc"
// for "Search"). Tool tip panels are made a few points wider than asked.
#pragma once

namespace appkit {

void giveToolTipsRoom();

}  // namespace appkit
