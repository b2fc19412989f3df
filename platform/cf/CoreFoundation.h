// The Core Foundation C API of the stand-in, over GNUstep Foundation.
#pragma once

#include "platform/cf/CFArray.h"
#include "platform/cf/CFAttributedString.h"
#include "platform/cf/CFBase.h"
#include "platform/cf/CFBoolean.h"
#include "platform/cf/CFBundle.h"
#include "platform/cf/CFData.h"
#include "platform/cf/CFDate.h"
#include "platform/cf/CFDictionary.h"
#include "platform/cf/CFError.h"
#include "platform/cf/CFNumber.h"
#include "platform/cf/CFPreferences.h"
#include "platform/cf/CFPropertyList.h"
#include "platform/cf/CFString.h"
#include "platform/cf/CFURL.h"
#include "platform/cf/CFUUID.h"
#include "platform/cf/CFWriteStream.h"
