// System calls shared by the file classes, failing with the framework's IOException: the message
// names the purpose and the path, the error number is the system's.
#pragma once

#include <cerrno>
#include <filesystem>
#include <string>

[[noreturn]] void throwIOException(const std::string& what, const std::filesystem::path& path, int error = errno);

// A descriptor for reading a file (not a folder: EISDIR).
int openForReading(const std::filesystem::path& file);
