#include "native/appkit/NSResponder.h"
