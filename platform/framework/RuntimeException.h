// The framework's error: an error number, a message and the call stack recorded where it was made.
#pragma once

#include <exception>
#include <string>
#include <utility>
#include <vector>

class RuntimeException : public std::exception {
 public:
  explicit RuntimeException(std::string message = {}, int errorNumber = 0);

  int ErrorNumber() const { return errorNumber_; }
  const std::string& Message() const { return message_; }
  void Message(std::string message) { message_ = std::move(message); }
  // One frame text per entry, innermost first.
  const std::vector<std::string>& Stack() const { return stack_; }
  const char* what() const noexcept override { return message_.c_str(); }

 protected:
  // Adds `entry` as the outermost frame.
  void AppendStackEntry(std::string entry) { stack_.push_back(std::move(entry)); }

 private:
  std::string message_;
  int errorNumber_;
  std::vector<std::string> stack_;
};
