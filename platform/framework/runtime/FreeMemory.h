// The heap's free memory, given back to the system.
#pragma once

// Returns the pages the heap holds free, wherever they lie in it, to the system: memory freed
// after a large piece of work stops counting as resident.
void ReturnFreeMemory();
