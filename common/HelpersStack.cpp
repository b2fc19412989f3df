// Helpers: readable stack traces and exception names.
#include "common/Helpers.h"
#include "common/RegExExtensions.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/runtime/TextFunctions.h"

#include <cxxabi.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <utility>

namespace {

// Compares whole names, so a method whose name merely contains "main" is kept. It serves both raw
// frames and the symbols cut out of backtrace lines.
bool isStartupFrame(const std::string& frame) {
  // The program's own start-up frames, then those of the C run time.
  static const std::array<std::string, 7> frames = {"_NewAppInstance", "_Main",  "% main", "main",
                                                    "__libc_start_main", "__libc_start_call_main", "_start"};
  for (const auto& startup : frames)
    if (frame == startup) return true;
  return false;
}

template <typename Kind>
bool isA(const RuntimeException& error) {
  // The cast also succeeds for classes derived from Kind, which makes the order of the tests in
  // TypeOfException matter.
  return dynamic_cast<const Kind*>(&error) != nullptr;
}

bool holds(const std::string& text, char marker) { return text.find(marker) != std::string::npos; }

std::string without(std::string text, char marker) {
  std::erase(text, marker);
  return text;
}

// "Owner.Method%result%parameters" as a declaration.
std::string declaration(const std::vector<std::string>& fields) {
  // Needs at least three fields, which CleanMangledFunction checks before calling; further fields
  // are ignored. The markers $, =, *, # and ! inside the name steer the wording and are taken out
  // as they are handled.
  std::string name = fields[0];
  std::string result;
  if (!fields[1].empty()) {
    auto types = Helpers::ParseParams(fields[1]);
    // An empty field, or one whose codes yield no type, leaves the result empty, and the
    // declaration becomes a Sub.
    if (!types.empty()) result = types.back();
  }
  std::vector<std::string> parameters = Helpers::ParseParams(fields[2]);
  if (holds(name, '$')) {
    // "Strings.Twice$%s%s" becomes "Function Strings.Twice(Extends String) As String".
    if (!parameters.empty()) parameters.front() = "Extends " + parameters.front();
    name = without(name, '$');
  } else if (!parameters.empty() && StrComp(name.substr(0, name.find('.')), parameters.front()) == 0) {
    // A first parameter of the owner's own type is the object the method runs on, so it is not
    // listed: "Window.Close%%o<Window>" becomes "Sub Window.Close()".
    parameters.erase(parameters.begin());
  }
  // The markers for the last parameter come after the owner's object has been dropped, so that
  // object is never labelled in its place.
  if (holds(name, '=')) {
    if (!parameters.empty()) parameters.back() = "Assigns " + parameters.back();
    name = without(name, '=');
  }
  if (holds(name, '*')) {
    if (!parameters.empty()) parameters.back() = "ParamArray " + parameters.back();
    name = without(name, '*');
  }
  std::string kind = result.empty() ? "Sub" : "Function";
  if (holds(name, '#')) {
    // Sub or Function is settled from the result first; Event or Shared then goes in front of it.
    kind = "Event " + kind;
    name = without(name, '#');
  } else if (holds(name, '!')) {
    kind = "Shared " + kind;
    name = without(name, '!');
  }
  std::string text = kind + " " + name + "(" + Join(parameters, ", ") + ")";
  return result.empty() ? text : text + " As " + result;
}

// The symbol of a backtrace_symbols line demangled, "" when it has none or is a start-up frame.
std::string backtraceDeclaration(const std::string& frame) {
  // Group 1 is the text between the bracket and "+0x". A frame with an offset but no symbol,
  // "(+0x1f)", matches with an empty group and is dropped below.
  auto line = RegExExtensions::MatchWhole(frame, R"(.*\(([^()]*)\+0x[0-9a-fA-F]+\) \[0x[0-9a-fA-F]+\])");
  if (!line) return "";
  std::string symbol = line->SubExpressionString(1);
  if (symbol.empty() || isStartupFrame(symbol)) return "";
  int status = 0;
  // Given no buffer, __cxa_demangle allocates one with malloc, so the pointer must be released
  // with free and not with delete.
  std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(symbol.c_str(), nullptr, nullptr, &status),
                                                         &std::free);
  // A symbol that is not a mangled C++ name, such as that of a C function, fails to demangle and
  // is returned unchanged.
  return status == 0 && demangled ? std::string(demangled.get()) : symbol;
}

}  // namespace

namespace Helpers {

std::vector<std::string> CleanStack(const RuntimeException* error) {
  std::vector<std::string> declarations;
  if (error == nullptr) return declarations;
  for (const auto& frame : error->Stack()) {
    std::string text = CleanMangledFunction(frame);
    if (!text.empty()) declarations.push_back(std::move(text));
  }
  return declarations;
}

std::string CleanMangledFunction(const std::string& frame) {
  if (isStartupFrame(frame)) return "";
  std::vector<std::string> fields = Split(frame, "%");
  // Empty fields count as well, so "Window.Close%%" has three and is read as a method symbol
  // without result or parameters. Frames with fewer are tried as backtrace lines.
  return fields.size() >= 3 ? declaration(fields) : backtraceDeclaration(frame);
}

// Reads the codes one character at a time: a letter either names a complete type or sets the state
// in which the following characters are read. Array and reference marks stand before their type,
// so they are kept as positions in the output and applied at the end. "a1i4&s" gives "Int32()" and
// "ByRef String".
std::vector<std::string> ParseParams(const std::string& codes) {
  enum class State { Start, Signed, Unsigned, Object, Float, Array } state = State::Start;
  std::vector<std::string> output;
  std::vector<std::pair<std::size_t, int>> arrays;
  std::vector<std::size_t> byReference;
  std::string className;
  for (char c : codes) {
    switch (state) {
      case State::Start:
        switch (c) {
          case 'i': case 'I': state = State::Signed; break;
          case 'u': case 'U': state = State::Unsigned; break;
          case 'o': case 'O': state = State::Object; className.clear(); break;
          case 'f': case 'F': state = State::Float; break;
          case 'a': case 'A': state = State::Array; break;
          case 'b': case 'B': output.push_back("Boolean"); break;
          case 's': case 'S': output.push_back("String"); break;
          case 'c': case 'C': output.push_back("Color"); break;
          // The current size is the index that the next type will get.
          case '&': byReference.push_back(output.size()); break;
          default: break;
        }
        break;
      case State::Object:
        // The class name runs up to ">"; a name that is never closed adds nothing to the output.
        if (c == '>') {
          output.push_back(className);
          state = State::Start;
        } else if (c != '<') {
          className += c;
        }
        break;
      case State::Signed:
      case State::Unsigned:
        // The digit counts bytes and the type name counts bits: "i4" gives "Int32" and "u8" gives
        // "UInt64".
        output.push_back((state == State::Signed ? "Int" : "UInt") + std::to_string(8 * static_cast<int>(Val({c}))));
        state = State::Start;
        break;
      case State::Float:
        // A size other than 4 or 8 adds no type, but still ends the state.
        if (c == '4') output.push_back("Single");
        if (c == '8') output.push_back("Double");
        state = State::Start;
        break;
      case State::Array:
        arrays.emplace_back(output.size(), static_cast<int>(Val({c})));
        state = State::Start;
        break;
    }
  }
  // One dimension gives "()" and two give "(,)". The range test passes over a mark that no type
  // followed.
  for (auto [position, dimensions] : arrays)
    if (position < output.size()) output[position] += "(" + std::string(std::max(dimensions - 1, 0), ',') + ")";
  for (auto position : byReference)
    if (position < output.size()) output[position] = "ByRef " + output[position];
  return output;
}

// The first match wins and isA accepts derived classes, so a class derived from another listed one
// must be tested before it.
std::string TypeOfException(const RuntimeException& error) {
  if (isA<IllegalCastException>(error)) return "Illegal Cast Exception";
  if (isA<KeyNotFoundException>(error)) return "Key Not Found Exception";
  if (isA<OutOfBoundsException>(error)) return "Out Of Bounds Exception";
  if (isA<OutOfMemoryException>(error)) return "Out Of Memory Exception";
  if (isA<RegExException>(error)) return "RegEx Exception";
  if (isA<ShellNotAvailableException>(error)) return "Shell Not Available Exception";
  if (isA<ShellNotRunningException>(error)) return "Shell Not Running Exception";
  if (isA<StackOverflowException>(error)) return "Stack Overflow Exception";
  if (isA<TypeMismatchException>(error)) return "Type Mismatch Exception";
  if (isA<UnsupportedFormatException>(error)) return "Unsupported Format Exception";
  if (isA<InvalidParentException>(error)) return "Invalid Parent Exception";
  if (isA<EndException>(error)) return "End Exception";
  if (isA<NilObjectException>(error)) return "Nil Object Exception";
  return "";
}

}  // namespace Helpers
