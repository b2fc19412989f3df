// Sockets as Core Foundation names them: descriptors and signatures.
#pragma once

#include "platform/cf/CFBase.h"
#include "platform/cf/CFData.h"

CF_EXTERN_C_BEGIN

typedef int CFSocketNativeHandle;

// The far end of a connection: family, type and protocol as socket(2) takes them, and the address
// as data holding the system's socket address structure.
typedef struct {
  SInt32 protocolFamily;
  SInt32 socketType;
  SInt32 protocol;
  CFDataRef address;
} CFSocketSignature;

CF_EXTERN_C_END
