// A Ctrl or Alt chord types nothing into a text: GNUstep's text views inserted the control character
// the chord makes of a key (Ctrl+Shift+R as U+0012) when no menu took the chord.
#pragma once

class ChordKeys {
 public:
  // Takes such chords from every text view; later calls do nothing.
  static void Take();
};
