/*
 * Asks a validator's undo manager about redo; a validator without one answers false.
 */
#include "native/menuitems/TableMenuItem.h"

bool CanRedo(id validator) {
  if (!objc::responds(validator, objc::sel<"undoManager">())) return false;
  return objc::send<BOOL, "canRedo">(objc::send<id, "undoManager">(validator)) != 0;
}
