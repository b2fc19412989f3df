/*
 * Has malloc_trim release free heap memory, leaving no padding at the top.
 */
#include "platform/framework/runtime/FreeMemory.h"

#include <malloc.h>

void ReturnFreeMemory() { malloc_trim(0); }
