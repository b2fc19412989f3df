/*
 * Builds the updater's exception and supplies its ready-made messages. Each message is a constant
 * pairing a lookup key with an English default, and the static methods just call these constants
 * with the language asked for, so the text is looked up at each call.
 */
#include "update/TideException.h"

#include "app/LocalizableText.h"

#include <utility>

namespace Tide {

namespace {

constexpr LocalizableText kCantFindLibsFolder{"TideException.kErrorCantFindLibsFolder",
                                              "Can\u2019t locate this applications Libs folder."};
constexpr LocalizableText kImproperFunction{"TideException.kErrorImproperFunction",
                                            "This function cannot be used on this platform."};
constexpr LocalizableText kMissingUpdateURL{"TideException.kErrorMissingUpdateURL", "The update URL is missing."};

}  // namespace

TideException::TideException(std::string message, std::string source) : RuntimeException(std::move(message)) {
  // Added during construction, so the stack names the raising operation before the exception is
  // thrown.
  AppendStackEntry(std::move(source));
}

std::string TideException::kErrorCantFindLibsFolder(const std::string& language) {
  return kCantFindLibsFolder(language);
}

std::string TideException::kErrorImproperFunction(const std::string& language) { return kImproperFunction(language); }

std::string TideException::kErrorMissingUpdateURL(const std::string& language) { return kMissingUpdateURL(language); }

}  // namespace Tide
