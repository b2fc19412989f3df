/*
 * Completes the caption first, so handlers of Open read the final text.
 */
#include "ui/controls/LabelFor.h"

void LabelFor::Event_Open() {
  Text(Text() + ":");
  Label::Event_Open();
}
