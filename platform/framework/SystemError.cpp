/*
 * Formats the failure: "cannot start", "foo" and ENOENT give "cannot start foo: No such file or
 * directory".
 */
#include "platform/framework/SystemError.h"

#include "platform/framework/Exceptions.h"

#include <cstring>

void throwIOException(const std::string& what, const std::filesystem::path& path, int error) {
  throw IOException(what + " " + path.string() + ": " + std::strerror(error), error);
}
