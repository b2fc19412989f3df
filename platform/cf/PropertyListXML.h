// GNUstep's XML property-list writer writes each character beyond the Basic Multilingual Plane as
// the \UXXXX escapes of its two surrogates, and its reader gives back a lone surrogate. Patched
// here, the writer's XML holds such characters as themselves, in UTF-8, whoever asks for it (the
// user defaults' files included). Not part of the C API.
#pragma once

#include "platform/objc/Message.h"

namespace cf {

// Patches both of NSPropertyListSerialization's writers; later calls do nothing.
void installPropertyListWriter();

// The XML bytes with each escaped surrogate pair written as its character.
id withCharactersAsThemselves(id xml);

// Whether `read` has the shape of `tree` (arrays, dictionaries and their keys) with every text
// equal. Other values are compared at the precision the XML form keeps: whole seconds, 15 digits.
bool sameTexts(id tree, id read);

}  // namespace cf
