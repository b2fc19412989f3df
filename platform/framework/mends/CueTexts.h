// GNUstep keeps a text field's cue text but never draws it: an empty field that is not being edited
// shows it in the disabled text colour.
#pragma once

namespace appkit {

// For every text field; later calls do nothing.
void drawCueTexts();

}  // namespace appkit
