// The framework's error: an error number, a message and the call stack recorded where it was made.
#pragma once

#include <exception>
#include <memory>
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
  const std::vector<std::string>& Stack() const { return named(); }
  // The same frames, under the name newer callers use.
  const std::vector<std::string>& CallStack() const { return named(); }
  const char* what() const noexcept override { return message_.c_str(); }
  // A copy of the same kind (each kind overrides it).
  virtual std::shared_ptr<RuntimeException> Clone() const { return std::make_shared<RuntimeException>(*this); }
  // The name of the error's kind as the program writes it: "NetworkException", "Tide.TideException".
  std::string TypeName() const;

 protected:
  // Adds `entry` as the outermost frame.
  void AppendStackEntry(std::string entry) {
    named();
    stack_.push_back(std::move(entry));
  }

 private:
  // The frames' texts, looked up when first asked for: most errors are handled without them.
  const std::vector<std::string>& named() const;

  std::string message_;
  int errorNumber_;
  std::vector<void*> frames_;
  mutable std::vector<std::string> stack_;
  mutable bool named_ = false;
};
