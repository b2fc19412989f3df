/*
 * Ties native class names to the C++ wrapper types the factory should build for them. Each string
 * has to be the exact native class name and the template argument the wrapper for that same class.
 */
#include "native/text/TextWrappers.h"

#include "native/core/WrapperFactory.h"
#include "native/text/NSAttributedString.h"
#include "native/text/NSFont.h"
#include "native/text/NSFontManager.h"
#include "native/text/NSMutableAttributedString.h"
#include "native/text/NSMutableParagraphStyle.h"
#include "native/text/NSText.h"

namespace Cocoa {

void RegisterTextWrappers() {
  RegisterWrapper<NSAttributedString>("NSAttributedString");
  RegisterWrapper<NSFont>("NSFont");
  RegisterWrapper<NSFontManager>("NSFontManager");
  RegisterWrapper<NSMutableAttributedString>("NSMutableAttributedString");
  RegisterWrapper<NSMutableParagraphStyle>("NSMutableParagraphStyle");
  RegisterWrapper<NSParagraphStyle>("NSParagraphStyle");
  RegisterWrapper<NSText>("NSText");
}

}  // namespace Cocoa
