/*
 * Creates the ODSession and ODNode classes at run time and answers their queries with node names
 * computed from the name service configuration. The configuration text is reduced to a list of
 * sources, the sources become names, and the names are handed out as arrays or checked when a node
 * is requested. The file is read again for each such query, so an edit shows up without a restart.
 * A node's only state is its retained name, stored in an instance variable whose offset
 * installDirectoryService records, so installation must come before any node is made.
 */
#include "platform/system/DirectoryService.h"

#include "platform/system/Installers.h"

#include "platform/objc/CallbackGuard.h"
#include "platform/objc/Strings.h"
#include "platform/system/ShimSupport.h"

#include <algorithm>
#include <fstream>
#include <sstream>

extern "C" id NSLocalizedDescriptionKey;

namespace systemshims {

namespace {

constexpr const char* kNsswitch = "/etc/nsswitch.conf";
constexpr const char* kErrorDomain = "com.apple.OpenDirectory";
constexpr long kUnknownNodeName = 2000;
constexpr long kUnknownNodeType = 2001;
constexpr const char* kLocalNode = "/Local/Default";
constexpr const char* kSearchNode = "/Search";
constexpr const char* kContactsNode = "/Contacts";

Class nodeClass = nullptr;
// Zero until installation sets it. At zero, nameOf would address the start of the object, where
// its class pointer lies, and not the name.
std::ptrdiff_t nodeNameOffset = 0;

// Returns a reference so that the same helper reads and assigns the name. It does no reference
// counting: makeNode retains the string and deallocNode releases it.
id& nameOf(id node) { return *reinterpret_cast<id*>(reinterpret_cast<char*>(node) + nodeNameOffset); }

// A file that cannot be opened reads as empty text, which yields no sources and leaves just the
// fixed node names.
std::string readAll(const std::string& path) {
  std::ifstream in(path);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void reportNodeError(id* error, long code, const std::string& description) {
  if (error == nullptr) return;
  id info = objc::send<id, "dictionaryWithObject:forKey:">(objc::cls<"NSDictionary">(), objc::string(description),
                                                           NSLocalizedDescriptionKey);
  *error = objc::send<id, "errorWithDomain:code:userInfo:">(objc::cls<"NSError">(), objc::string(kErrorDomain), code, info);
}

id arrayOf(const std::vector<std::string>& texts) {
  id array = objc::send<id, "array">(objc::cls<"NSMutableArray">());
  for (const auto& text : texts) objc::send<void, "addObject:">(array, objc::string(text));
  return array;
}

id defaultSession(id self, SEL) {
  // The static is initialized on the first call and then shared, so later callers get the same
  // session. It is not autoreleased and lives on.
  static id session = objc::send<id, "init">(objc::send<id, "alloc">(self));
  return session;
}

id nodeNames(id, SEL, id*) {
  return objc::guard<id>(nullptr, [] { return arrayOf(DirectoryNodeNames(kNsswitch)); });
}

id makeNode(const std::string& name) {
  // The caller gets an autoreleased node, while the name is retained separately because the
  // instance variable is written directly, without a setter.
  id node = objc::send<id, "autorelease">(objc::send<id, "init">(objc::send<id, "alloc">(nodeClass)));
  nameOf(node) = objc::send<id, "retain">(objc::string(name));
  return node;
}

id nodeWithName(id, SEL, id, id name, id* error) {
  return objc::guard<id>(nullptr, [&]() -> id {
    const std::string wanted = objc::text(name);
    const auto names = DirectoryNodeNames(kNsswitch);
    // The match is exact and case-sensitive, against names read at this moment: "/nss/files" is
    // refused even when "/NSS/files" is listed.
    if (std::find(names.begin(), names.end(), wanted) == names.end()) {
      reportNodeError(error, kUnknownNodeName, "Unknown node name \"" + wanted + "\".");
      return nullptr;
    }
    return makeNode(wanted);
  });
}

// The node types: local nodes 0x2200, authentication 0x2201, contacts 0x2204.
id nodeWithType(id, SEL, id, unsigned int type, id* error) {
  return objc::guard<id>(nullptr, [&]() -> id {
    // These three nodes have fixed names, so the configuration file is not consulted here.
    switch (type) {
      case 0x2200: return makeNode(kLocalNode);
      case 0x2201: return makeNode(kSearchNode);
      case 0x2204: return makeNode(kContactsNode);
      default:
        // The type is printed in decimal, so 0x2202 appears as 8706 in the message.
        reportNodeError(error, kUnknownNodeType, "Unknown node type " + std::to_string(type) + ".");
        return nullptr;
    }
  });
}

id subnodeNames(id self, SEL, id*) {
  return objc::guard<id>(nullptr, [&] { return arrayOf(DirectorySubnodeNames(objc::text(nameOf(self)), kNsswitch)); });
}

id nodeName(id self, SEL) { return nameOf(self); }

void deallocNode(id self, SEL selector) {
  // The name must go first, because the inherited dealloc frees the object that holds the pointer.
  // The lookup then starts at NSObject, the superclass given at creation; sending dealloc to self
  // would enter this function again.
  objc::send<void, "release">(nameOf(self));
  objc_super parent{self, objc::lookUpClass("NSObject")};
  callImplementation<void>(objc_msg_lookup_super(&parent, selector), self, selector);
}

}  // namespace

// For the lines "passwd: files systemd" and "group: files [SUCCESS=merge] systemd" the result is
// files, systemd: the bracketed action is dropped and the repeats on the second line are not
// added.
std::vector<std::string> NameServiceSources(const std::string& nsswitch) {
  std::vector<std::string> sources;
  std::istringstream lines(nsswitch);
  for (std::string line; std::getline(lines, line);) {
    // Cuts a comment off the line. Without a '#', find gives npos and substr keeps the whole line.
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    std::string database;
    // A blank line fails the extraction and is skipped, as are other databases such as "hosts:".
    // The colon is part of the compared word.
    if (!(words >> database) || (database != "passwd:" && database != "group:")) continue;
    for (std::string source; words >> source;) {
      if (source.front() == '[') continue;
      if (std::find(sources.begin(), sources.end(), source) == sources.end()) sources.push_back(source);
    }
  }
  return sources;
}

std::vector<std::string> DirectoryNodeNames(const std::string& nsswitchPath) {
  std::vector<std::string> names{kLocalNode, kSearchNode, kContactsNode};
  for (const auto& source : NameServiceSources(readAll(nsswitchPath))) names.push_back("/NSS/" + source);
  return names;
}

std::vector<std::string> DirectorySubnodeNames(const std::string& node, const std::string& nsswitchPath) {
  // "/Search" does not list itself or the contacts node. For other nodes the list is empty, which
  // the caller sees as an empty array and not as nil.
  if (node != kSearchNode) return {};
  std::vector<std::string> names{kLocalNode};
  for (const auto& source : NameServiceSources(readAll(nsswitchPath))) names.push_back("/NSS/" + source);
  return names;
}

void installDirectoryService() {
  // An ODSession that already exists is left alone, which also makes a second call do nothing.
  if (objc::lookUpClass("ODSession") != nullptr) return;
  Class root = objc::lookUpClass("NSObject");
  Class session = objc_allocateClassPair(root, "ODSession", 0);
  Class node = objc_allocateClassPair(root, "ODNode", 0);
  if (session == nullptr || node == nullptr) return;
  class_addMethod(metaclassOf(session), objc::selector("defaultSession"), objc::implementation(defaultSession), "@@:");
  class_addMethod(session, objc::selector("nodeNamesAndReturnError:"), objc::implementation(nodeNames), "@@:^@");
  // Instance variables can be added only before the class is registered, unlike methods, which may
  // follow later. The alignment is a power of two: 3 means 8 bytes.
  class_addIvar(node, "_nodeName", sizeof(id), 3, "@");
  class_addMethod(node, objc::selector("subnodeNamesAndReturnError:"), objc::implementation(subnodeNames), "@@:^@");
  class_addMethod(node, objc::selector("nodeName"), objc::implementation(nodeName), "@@:");
  class_addMethod(node, objc::selector("dealloc"), objc::implementation(deallocNode), "v@:");
  objc_registerClassPair(session);
  objc_registerClassPair(node);
  class_addMethod(metaclassOf(node), objc::selector("nodeWithSession:name:error:"), objc::implementation(nodeWithName), "@@:@@^@");
  class_addMethod(metaclassOf(node), objc::selector("nodeWithSession:type:error:"), objc::implementation(nodeWithType), "@@:@I^@");
  // Set once the class is registered and its layout is settled. makeNode needs the class, and
  // nameOf needs the offset.
  nodeClass = node;
  nodeNameOffset = ivar_getOffset(class_getInstanceVariable(node, "_nodeName"));
}

}  // namespace systemshims
