/*
 * Checks the number, message and call stack that the native errors carry, and which of them a
 * handler for OSError catches. Cocoa::NSException takes its values from an NSError object, while
 * the other types are built from plain numbers and text. Codes are followed at full width through
 * construction, through NSError and through a catch by base class.
 */
#include "native/core/BadSystemException.h"
#include "native/core/MacOSError.h"
#include "native/core/NSException.h"
#include "native/core/durirezuException.h"
#include "native/core/Frameworks.h"
#include "native/foundation/NSError.h"

#include "platform/objc/Strings.h"
#include "tests/native/core/Retains.h"

#include <gtest/gtest.h>

namespace {

TEST(NSException, ReadsCodeDescriptionAndDomainWithoutKeepingARetain) {
  ::id key = objc::string(Cocoa::StringConstant("NSLocalizedDescriptionKey"));
  ::id description = objc::string("The thing broke.");
  ::id info = objc::send<::id, "dictionaryWithObjects:forKeys:count:">(objc::cls<"NSDictionary">(), &description, &key, 1UL);
  ::id domain = objc::send<::id, "retain">(objc::string("GRTestDomain"));
  ::id error = objc::send<::id, "initWithDomain:code:userInfo:">(objc::send<::id, "alloc">(objc::cls<"NSError">()),
                                                                 domain, 42L, info);
  // Both counts are taken once the error is built, because the error may hold the domain itself.
  // Any change after this point is due to the exception.
  const unsigned long errorRetains = native_test::retainCount(error);
  const unsigned long domainRetains = native_test::retainCount(domain);

  Cocoa::NSException e(error);
  EXPECT_EQ(e.ErrorNumber(), 42);
  EXPECT_EQ(e.Message(), "The thing broke.");
  EXPECT_EQ(e.Domain(), "GRTestDomain");
  EXPECT_EQ(native_test::retainCount(error), errorRetains);
  EXPECT_EQ(native_test::retainCount(domain), domainRetains);
  native_test::release(error);
  native_test::release(domain);

  Cocoa::NSException none(nullptr);
  EXPECT_EQ(none.ErrorNumber(), 0);
  EXPECT_EQ(none.Message(), "");
  EXPECT_EQ(none.Domain(), "");
}

TEST(NativeErrors, ConstructorsSetNumberAndMessage) {
  struct Case {
    const char* what;
    // Stored by value as the base type, which slices off the derived part. Number, message and
    // call stack must therefore live in RuntimeException to pass the checks below.
    RuntimeException error;
    int number;
    const char* message;
  };
  const Case cases[] = {
      {"MacOSError(code)", MacOSError(5), 5, ""},
      {"MacOSError(code, message)", MacOSError(-43, "File not found"), -43, "File not found"},
      {"MacOSError(message)", MacOSError("only text"), 0, "only text"},
      {"durirezuException", durirezuException("cannot build"), -1, "cannot build"},
      {"BadSystemException", BadSystemException("too old"), 0, "too old"},
      {"NSException", Cocoa::NSException(nullptr), 0, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.error.ErrorNumber(), c.number) << c.what;
    EXPECT_EQ(c.error.Message(), c.message) << c.what;
    EXPECT_FALSE(c.error.CallStack().empty()) << c.what << " records where it was made";
    EXPECT_EQ(c.error.CallStack(), c.error.Stack()) << c.what;
  }
}

// Really throws, so the answer comes from handler matching. The OSError handler has to stand
// first: a MacOSError is a RuntimeException too, and in the other order it would also answer
// false.
template <class Error, class... A>
bool isOSError(A... arguments) {
  try {
    throw Error(arguments...);
  } catch (const OSError&) {
    return true;
  } catch (const RuntimeException&) {
    return false;
  }
}

TEST(NativeErrors, CodesKeepAllSixtyFourBits) {
  // This is 1099511627783. Cut to 32 bits it would become 7, so narrowing at any step would show.
  constexpr std::int64_t wide = (std::int64_t{1} << 40) + 7;
  EXPECT_EQ(MacOSError(wide).ErrorNumber(), wide);
  EXPECT_EQ(MacOSError(-wide, "far below").ErrorNumber(), -wide);
  try {
    throw MacOSError(wide, "wide");
  } catch (const OSError& e) {
    EXPECT_EQ(e.ErrorNumber(), wide) << "also when caught as an OSError";
  }
  const Cocoa::NSError error("GRWide", wide, nullptr);
  EXPECT_EQ(Cocoa::NSException(error.Id()).ErrorNumber(), wide);
  // The temporary NSError lives to the end of the full expression, so its Id is still valid while
  // the exception reads it.
  EXPECT_EQ(Cocoa::NSException(Cocoa::NSError("GRNarrow", -5, nullptr).Id()).ErrorNumber(), -5);
}

TEST(NativeErrors, OnlyMacOSErrorIsAnOSError) {
  EXPECT_TRUE(isOSError<MacOSError>(1));
  EXPECT_FALSE(isOSError<durirezuException>("x"));
  EXPECT_FALSE(isOSError<BadSystemException>("x"));
  EXPECT_FALSE(isOSError<Cocoa::NSException>(nullptr));
}

}  // namespace
