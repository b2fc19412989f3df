/*
 * Builds an NSError from a code and a description, looking up the domain and the description key
 * at run time.
 */
#include "platform/cf/NewError.h"

#include "platform/cf/Bridge.h"
#include "platform/cf/Symbols.h"
#include "platform/objc/Strings.h"

namespace cf {

namespace {

// GNUstep's own values of its key constants, which differ from their names.
id foundationString(const char* name) {
  // The symbol is a variable holding a string object, so its address is read through once. Without
  // the symbol, the name itself serves as the string.
  void* address = dataSymbol(name);
  return address ? *static_cast<id*>(address) : objc::string(name);
}

}  // namespace

CFErrorRef newError(long code, const std::string& description) {
  id info = objc::send<id, "dictionaryWithObject:forKey:">(objc::cls<"NSDictionary">(), objc::string(description),
                                                          foundationString("NSLocalizedDescriptionKey"));
  id made = objc::send<id, "alloc">(objc::cls<"NSError">());
  return reference<CFErrorRef>(objc::send<id, "initWithDomain:code:userInfo:">(
      made, foundationString("NSCocoaErrorDomain"), code, info));
}

}  // namespace cf
