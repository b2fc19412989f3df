// The framework's kinds of error. Each is a RuntimeException that callers can catch by kind.
#pragma once

#include "platform/framework/runtime/RuntimeException.h"

#include <string>
#include <utility>

// Defines one kind of error with its base's constructors. Clone copies the object as its own
// class, so a copy held as a RuntimeException can still be caught or tested by kind. A class
// derived from one of these needs its own Clone, or its copies would be cut down to the parent's
// kind.
#define GULLRAKE_EXCEPTION(Name, Base)                                                                    \
  class Name : public Base {                                                                              \
   public:                                                                                                \
    using Base::Base;                                                                                     \
    std::shared_ptr<RuntimeException> Clone() const override { return std::make_shared<Name>(*this); }    \
  };

// These kinds are siblings: a handler for IOException does not catch a NetworkException. The macro
// brings its own closing semicolon and is undefined after the list, so a new kind belongs above
// the #undef.
GULLRAKE_EXCEPTION(EndException, RuntimeException)
GULLRAKE_EXCEPTION(FunctionNotFoundException, RuntimeException)
GULLRAKE_EXCEPTION(IllegalCastException, RuntimeException)
GULLRAKE_EXCEPTION(InvalidArgumentException, RuntimeException)
GULLRAKE_EXCEPTION(InvalidParentException, RuntimeException)
GULLRAKE_EXCEPTION(IOException, RuntimeException)
GULLRAKE_EXCEPTION(JSONException, RuntimeException)
GULLRAKE_EXCEPTION(KeyNotFoundException, RuntimeException)
GULLRAKE_EXCEPTION(NetworkException, RuntimeException)
GULLRAKE_EXCEPTION(NilObjectException, RuntimeException)
GULLRAKE_EXCEPTION(OutOfBoundsException, RuntimeException)
GULLRAKE_EXCEPTION(OutOfMemoryException, RuntimeException)
GULLRAKE_EXCEPTION(RegExException, RuntimeException)
GULLRAKE_EXCEPTION(ShellNotAvailableException, RuntimeException)
GULLRAKE_EXCEPTION(ShellNotRunningException, RuntimeException)
GULLRAKE_EXCEPTION(StackOverflowException, RuntimeException)
GULLRAKE_EXCEPTION(TypeMismatchException, RuntimeException)
GULLRAKE_EXCEPTION(UnsupportedFormatException, RuntimeException)
GULLRAKE_EXCEPTION(UnsupportedOperationException, RuntimeException)

#undef GULLRAKE_EXCEPTION

// Malformed XML or a refused document; Line is the parser's line number (0 when none applies).
class XmlException : public RuntimeException {
 public:
  // Written out in full because the macro has no room for an extra field.
  explicit XmlException(std::string message = {}, int line = 0, int errorNumber = 0)
      : RuntimeException(std::move(message), errorNumber), line_(line) {}

  int Line() const { return line_; }
  // The copy constructor carries the line number along with the message.
  std::shared_ptr<RuntimeException> Clone() const override { return std::make_shared<XmlException>(*this); }

 private:
  int line_;
};
