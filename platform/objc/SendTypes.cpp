/*
 * Checks the shapes that messages are sent with against what the runtime declares. During a send,
 * checkSend looks up the method and lets signatureFault compare result and arguments one by one,
 * then passes the text of a disagreement to the reporter. Apart from that, SendSiteRecord
 * constructors link the program's send sites into a list that sendSites hands out. A small parser
 * of type encodings stands before libobjc's sizing function in sizeOfType.
 */
#include "platform/objc/SendTypes.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <set>
#include <tuple>

namespace objc {

SendFaultReporter sendFaultReporter = nullptr;

namespace {

// Initialised with a constant, so it is ready before the first SendSiteRecord constructor runs,
// whatever order the files' statics are built in.
const SendSite* firstSite = nullptr;

// The test for the terminator is needed because strchr also finds the NUL at the end of its own
// list. "r*" comes back as "*".
const char* skipQualifiers(const char* encoding) {
  while (*encoding != '\0' && std::strchr("rnNoORVA", *encoding) != nullptr) ++encoding;
  return encoding;
}

const char* kindName(TypeKind kind) {
  switch (kind) {
    case TypeKind::Void: return "nothing";
    case TypeKind::Integer: return "integer";
    case TypeKind::Floating: return "floating point";
    case TypeKind::Object: return "object";
    case TypeKind::Pointer: return "pointer";
    case TypeKind::AnyPointer: return "untyped pointer";
    case TypeKind::Structure: return "structure";
  }
  return "?";
}

// An untyped pointer fits a declared object or pointer. Otherwise kind and size must both match: a
// 4-byte integer sent where "q" is declared fails against 8 bytes, while signedness makes no
// difference.
bool agree(TypeShape sent, TypeShape declared) {
  const bool pointers = declared.kind == TypeKind::Object || declared.kind == TypeKind::Pointer;
  if (sent.kind == TypeKind::AnyPointer) return pointers;
  return sent.kind == declared.kind && sent.size == declared.size;
}

std::string describe(TypeShape shape) {
  std::string text = kindName(shape.kind);
  if (shape.kind != TypeKind::Void) text += " of " + std::to_string(shape.size) + " bytes";
  return text;
}

std::string methodName(Class target, SEL s) {
  return std::string(class_isMetaClass(target) ? "+[" : "-[") + class_getName(target) + " " + sel_getName(s) + "]";
}

using Encoding = std::unique_ptr<char, decltype(&std::free)>;

// Where the one type starting at `at` ends, or npos when it is not a whole type libobjc can size.
std::size_t typeEnd(std::string_view text, std::size_t at);

// Past the member types of a structure or union up to its closing `close`, or npos.
std::size_t membersEnd(std::string_view text, std::size_t at, char close) {
  // Each round moves past one optional quoted name and one whole type. Running out of text before
  // `close` means the structure is unclosed, which gives npos.
  while (at < text.size() && text[at] != close) {
    if (text[at] == '"') {  // a member's name
      at = text.find('"', at + 1);
      if (at == std::string_view::npos) return at;
      ++at;
    }
    at = typeEnd(text, at);
    if (at == std::string_view::npos) return at;
  }
  return at < text.size() ? at + 1 : std::string_view::npos;
}

// Works by recursion through membersEnd for nested types. For "{_NSPoint=dd}" the name is skipped
// up to the '=' at 9, the two doubles move the position from 10 to 12, and the '}' there gives 13,
// the length of the text.
std::size_t typeEnd(std::string_view text, std::size_t at) {
  constexpr auto none = std::string_view::npos;
  if (at >= text.size()) return none;
  const char c = text[at++];
  if (std::strchr("cCsSiIlLqQfdDBv*#:%", c) != nullptr) return at;
  switch (c) {
    case '@':
      if (at < text.size() && text[at] == '?') return at + 1;  // a block
      if (at < text.size() && text[at] == '"') {                // an object of a named class
        const std::size_t close = text.find('"', at + 1);
        return close == none ? none : close + 1;
      }
      return at;
    case '^':
      if (at < text.size() && text[at] == '?') return at + 1;  // a function pointer
      // The type pointed to must be whole as well, so "^v" ends at 2 and a lone "^" is refused.
      return typeEnd(text, at);
    case 'j':  // a complex number: libobjc sizes those of number types only
      return at < text.size() && std::strchr("cCsSiIlLqQfdD", text[at]) != nullptr ? at + 1 : none;
    case '[': {
      const std::size_t digits = at;
      while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
      if (at == digits) return none;
      at = typeEnd(text, at);
      // A failed element type leaves npos here, which is larger than any size and so fails the
      // first test.
      return at < text.size() && text[at] == ']' ? at + 1 : none;
    }
    case '{':
    case '(': {
      const char close = c == '{' ? '}' : ')';
      // A bracket or quote inside the name also stops the scan, and the test for '=' below then
      // refuses the text.
      while (at < text.size() && text[at] != '=' && text[at] != close && std::strchr("{}()[]\"", text[at]) == nullptr)
        ++at;
      if (at >= text.size()) return none;
      if (text[at] == close) return at + 1;  // no members given
      if (text[at] != '=') return none;
      return membersEnd(text, at + 1, close);
    }
    default: return none;
  }
}

}  // namespace

std::optional<std::size_t> sizeOfType(std::string_view encoding) {
  const std::string text(encoding);
  const char* type = skipQualifiers(text.c_str());
  const auto start = static_cast<std::size_t>(type - text.c_str());
  // The type must end exactly where the text does: "ii" ends at 1 of 2 and gives nothing.
  if (typeEnd(text, start) != text.size()) return std::nullopt;
  return static_cast<std::size_t>(objc_sizeof_type(type));
}

TypeShape declaredShape(const char* encoding) {
  const char* type = skipQualifiers(encoding);
  // Called in the branches that need it, so the void and pointer cases never ask libobjc for a
  // size.
  const auto size = [type] { return static_cast<std::size_t>(objc_sizeof_type(type)); };
  switch (*type) {
    case 'v': return {TypeKind::Void, 0};
    case 'c': case 'C': case 's': case 'S': case 'i': case 'I': case 'l': case 'L':
    case 'q': case 'Q': case 'B': case 'b':
      return {TypeKind::Integer, size()};
    case 'f': case 'd': case 'D': return {TypeKind::Floating, size()};
    case '@': case '#': return {TypeKind::Object, sizeof(id)};
    case '{': case '(': return {TypeKind::Structure, size()};
    // Takes in "*", "^" and ":", so C strings, typed pointers and selectors count as pointers.
    default: return {TypeKind::Pointer, sizeof(void*)};
  }
}

std::optional<std::string> signatureFault(Class target, SEL s, Method method, const Signature& signature) {
  // The runtime counts the receiver and the selector as arguments, and the signature does not.
  const unsigned declaredArguments = method_getNumberOfArguments(method) - 2;
  if (declaredArguments != signature.arguments)
    return methodName(target, s) + ": argument count sent " + std::to_string(signature.arguments) + ", declared " +
           std::to_string(declaredArguments) + " (" + method_getTypeEncoding(method) + ")";
  // Shape 0 is the result, so there is one shape more than there are arguments. Argument 1 is the
  // runtime's argument 2, hence i + 1 in the lookup. The runtime's copies are malloc memory, which
  // Encoding frees.
  for (std::size_t i = 0; i <= signature.arguments; ++i) {
    Encoding encoding(i == 0 ? method_copyReturnType(method) : method_copyArgumentType(method, i + 1), &std::free);
    const TypeShape declared = declaredShape(encoding.get());
    if (agree(signature.shapes[i], declared)) continue;
    const std::string which = i == 0 ? "the result" : "argument " + std::to_string(i);
    return methodName(target, s) + ": " + which + " is sent as " + describe(signature.shapes[i]) + ", declared " +
           encoding.get() + ", " + describe(declared) + " (" + method_getTypeEncoding(method) + ")";
  }
  return std::nullopt;
}

TypeShape declaredResult(id receiver, SEL s) {
  if (receiver == nullptr || s == nullptr) return {TypeKind::Void, 0};
  Method method = class_getInstanceMethod(object_getClass(receiver), s);
  if (method == nullptr) return {TypeKind::Void, 0};
  Encoding encoding(method_copyReturnType(method), &std::free);
  return declaredShape(encoding.get());
}

// The site takes the old head as its `next` before the body makes it the new head. The list keeps
// the address of the member, so a record must stay where it was built for as long as the list is
// read.
SendSiteRecord::SendSiteRecord(const char* selector, Signature signature) : site{selector, signature, firstSite} {
  firstSite = &site;
}

const SendSite* sendSites() { return firstSite; }

void checkSentTypes(SendFaultReporter reporter) { sendFaultReporter = reporter; }

void checkSend(id receiver, SEL s, const Signature& signature) {
  // Never destroyed: messages are still sent while the process exits.
  static auto& guard = *new std::mutex;
  // The address of the shapes can stand for the signature because signatureShapes is an inline
  // variable, with one array per signature in the whole program.
  static auto& checked = *new std::set<std::tuple<Class, SEL, const TypeShape*>>;
  Class target = object_getClass(receiver);
  {
    // The lock ends before the lookup and the report, so a reporter that sends messages can come
    // back in here without a deadlock. The entry is already made by then, so the same send is not
    // checked twice.
    std::lock_guard lock(guard);
    if (!checked.emplace(target, s, signature.shapes).second) return;
  }
  Method method = class_getInstanceMethod(target, s);
  std::optional<std::string> fault;
  // A missing method is a fault only when the class also says that it does not respond.
  if (method != nullptr) fault = signatureFault(target, s, method, signature);
  else if (!class_respondsToSelector(target, s)) fault = methodName(target, s) + ": not answered";
  if (fault && sendFaultReporter != nullptr) sendFaultReporter(*fault);
}

}  // namespace objc
