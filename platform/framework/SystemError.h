// The framework's IOException for a failed system call: the message names the call's purpose and the
// path, the error number is the system's.
#pragma once

#include <cerrno>
#include <filesystem>
#include <string>

[[noreturn]] void throwIOException(const std::string& what, const std::filesystem::path& path, int error = errno);
