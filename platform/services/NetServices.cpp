/*
 * Puts Foundation's Bonjour classes on top of the Avahi daemon, reached over D-Bus.
 * installNetServices registers one subclass for services and one for browsers, then makes
 * allocation on the platform classes hand out instances of them. An object's state sits in a
 * record looked up by its id, with the path of the daemon's object at work, empty when there is
 * none. Publishing, resolving and searching post a step to the next run-loop pass; it asks the
 * daemon for an object and listens to its signals, which become delegate messages. A delegate may
 * drop the object while being told, so a record needed after such a message is looked up again.
 * Ending the work frees the daemon's object and empties the path.
 */
#include "platform/services/NetServices.h"

#include "platform/framework/loop/RunLoopTimer.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/ClassBuilder.h"
#include "platform/objc/Strings.h"
#include "platform/services/AvahiBus.h"
#include "platform/services/Records.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace services {

namespace {

// The numbers of Foundation's NSNetServicesError, which a delegate reads from the dictionary built
// by errorDictionary; they must stay equal to the platform's.
constexpr long unknownError = -72000;
constexpr long collisionError = -72001;
constexpr long notFoundError = -72002;
constexpr long timeoutError = -72007;
constexpr long errorDomain = 10;
constexpr const char* server = "org.freedesktop.Avahi.Server";
// Written with its final dot because searchForServices compares it with a type that has been
// through withFinalDot.
constexpr const char* allServiceTypes = "_services._dns-sd._udp.";

// Set once by the build functions and read whenever an instance is allocated, so each must be
// filled before allocWithZone is replaced.
Class serviceClass = nullptr;
Class browserClass = nullptr;

// Calls run after the current one has returned, one run-loop pass later, with the object kept alive.
class Later {
 public:
  // The owner is not retained here: its record holds this object, and a retain would form a cycle
  // that keeps the owner from ever being deallocated.
  explicit Later(id owner) : owner_(owner), timer_(std::make_unique<RunLoopTimer>([this] { run(); })) {}
  // Calls posted before the timer fires pile up and run in the order they came, in the same pass.
  void post(std::function<void()> call) {
    calls_.push_back(std::move(call));
    timer_->schedule(0, false);
  }
  void clear() { calls_.clear(); }

 private:
  void run() {
    // The queue is swapped out first, so a call that posts another one adds to the fresh queue for
    // a later pass and does not disturb the loop below.
    std::vector<std::function<void()>> calls;
    calls.swap(calls_);
    // A call may make the delegate give up its last reference to the owner, whose dealloc destroys
    // this object too. The retain holds both through the loop.
    objc::send<id, "retain">(owner_);
    for (const auto& call : calls) objc::guard(call);
    // Autorelease and not release: if this is the last reference, the owner and this object go
    // when the pool drains, after run has returned.
    objc::send<id, "autorelease">(owner_);
  }
  id owner_;
  std::unique_ptr<RunLoopTimer> timer_;
  std::vector<std::function<void()>> calls_;
};

// Foundation's names end in a dot and the daemon is given them without it: "_http._tcp." becomes
// "_http._tcp". One dot at most is removed, and an empty text stays empty.
std::string withoutFinalDot(std::string text) {
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

// The way back, for names reported to the application. An empty text stays empty and does not
// become ".", and a text that already ends in a dot is unchanged.
std::string withFinalDot(std::string text) {
  if (!text.empty() && text.back() != '.') text += '.';
  return text;
}

id errorDictionary(long code) {
  std::string codeKey = ConstantText("NSNetServicesErrorCode");
  std::string domainKey = ConstantText("NSNetServicesErrorDomain");
  // If the constant's text can't be had, the constant's own name serves as the key, so neither
  // entry is stored under an empty key.
  if (codeKey.empty()) codeKey = "NSNetServicesErrorCode";
  if (domainKey.empty()) domainKey = "NSNetServicesErrorDomain";
  id dictionary = objc::send<id, "dictionary">(objc::cls<"NSMutableDictionary">());
  objc::send<void, "setObject:forKey:">(dictionary, objc::send<id, "numberWithLong:">(objc::cls<"NSNumber">(), code),
                                        objc::string(codeKey));
  objc::send<void, "setObject:forKey:">(dictionary,
                                        objc::send<id, "numberWithLong:">(objc::cls<"NSNumber">(), errorDomain),
                                        objc::string(domainKey));
  return dictionary;
}

// The length is carried apart from the bytes, so zero bytes inside the data survive.
std::string bytesOf(id data) {
  const auto length = objc::send<unsigned long, "length">(data);
  std::string bytes(length, '\0');
  if (length > 0) objc::send<void, "getBytes:length:">(data, static_cast<void*>(bytes.data()), length);
  return bytes;
}

id dataOf(const std::string& bytes) {
  return objc::send<id, "dataWithBytes:length:">(objc::cls<"NSData">(), static_cast<const void*>(bytes.data()),
                                                 static_cast<unsigned long>(bytes.size()));
}

// A socket address in the host's layout, or "" for a text that is no address.
std::string socketAddress(const std::string& address, std::uint16_t port, std::int32_t interface) {
  // Zeroed first, so the fields not set below and the padding are zero in the bytes handed out.
  sockaddr_in v4{};
  if (inet_pton(AF_INET, address.c_str(), &v4.sin_addr) == 1) {
    v4.sin_family = AF_INET;
    // Ports are in network byte order in a socket address: 8080, which is 0x1F90, is stored as the
    // bytes 1F 90.
    v4.sin_port = htons(port);
    return std::string(reinterpret_cast<const char*>(&v4), sizeof v4);
  }
  sockaddr_in6 v6{};
  if (inet_pton(AF_INET6, address.c_str(), &v6.sin6_addr) == 1) {
    v6.sin6_family = AF_INET6;
    v6.sin6_port = htons(port);
    // A link-local IPv6 address can't be reached without its interface, so the index goes into the
    // scope. A negative index becomes 0, which means no scope.
    v6.sin6_scope_id = static_cast<std::uint32_t>(interface > 0 ? interface : 0);
    return std::string(reinterpret_cast<const char*>(&v6), sizeof v6);
  }
  return {};
}

// ---- services

struct ServiceRecord {
  // Domain and type are kept with their final dot. The name can change while publishing, when a
  // collision is settled by renaming.
  Retained domain, type, name, hostName, txt;
  // -1 until the service is given a port for publishing or a resolver reports one.
  long port = -1;
  id delegate = nullptr;  // not retained, as the platform does
  // Each element is a whole socket address in raw bytes, as socketAddress makes it, not readable
  // text.
  std::vector<std::string> addresses;
  // The entry group is at work while publishing and the resolver while resolving; the two are
  // independent, and an empty path means that side is idle.
  std::string group, resolver;  // the daemon's objects at work for the service
  bool allowRenaming = true;
  // Set by the first answer of a resolver, so that running out of time after it counts as a plain
  // stop and not as a failure.
  bool resolved = false;
  // Both call back with the bare object pointer, so they have to go with the record when the
  // object is deallocated.
  std::unique_ptr<Later> later;
  std::unique_ptr<RunLoopTimer> timeout;
};

using Services = Records<ServiceRecord>;

// Looks the record up at the moment of telling, so a delegate changed or cleared since the event
// was posted is respected. Without a record, or with a delegate that lacks the method, nothing is
// sent.
template <class... A>
void tellService(id self, SEL selector, A... arguments) {
  const ServiceRecord* record = Services::Of(self);
  if (record == nullptr || !objc::responds(record->delegate, selector)) return;
  objc::send<void>(record->delegate, selector, self, arguments...);
}

// For outcomes known while the application is still inside its own call, such as publish or stop:
// the delegate hears of them after that call has returned.
void laterTell(id self, const char* selector, id argument = nullptr) {
  ServiceRecord* record = Services::Of(self);
  if (record == nullptr) return;
  const SEL s = objc::selector(selector);
  // The argument is usually autoreleased and would be gone by the next pass; this retain is
  // balanced by the release after the telling.
  if (argument != nullptr) objc::send<id, "retain">(argument);
  record->later->post([self, s, argument] {
    if (argument != nullptr) tellService(self, s, argument);
    else tellService(self, s);
    objc::send<void, "release">(argument);
  });
}

// Frees the daemon's object at `path` that `owner` asked for; one of a connection that is gone
// (its path perhaps another's now) is only forgotten.
void freeObject(id owner, std::string& path, const char* interface) {
  if (path.empty()) return;
  // Forget has to be asked first: its answer tells whether the path is still this owner's, and
  // only then is Free sent. The path is emptied in both cases, so a second call does nothing.
  if (AvahiBus::Shared().Forget(path, owner)) AvahiBus::Shared().Call(path, interface, "Free", {});
  path.clear();
}

std::vector<std::string> txtEntriesOf(id data) {
  std::vector<std::string> entries;
  // TXTEntries leaves the entries read so far when it meets malformed data; they are dropped here,
  // so the daemon gets a whole record or an empty one.
  if (data != nullptr && !TXTEntries(bytesOf(data), entries)) entries.clear();
  return entries;
}

// Needs record.group to be a live entry group with nothing in it, either new or just reset. The
// two -1 values are Avahi's "any interface" and "any protocol".
bool addService(id self, ServiceRecord& record) {
  auto& bus = AvahiBus::Shared();
  const std::vector<BusValue> arguments = {
      Int32(-1), Int32(-1), UInt32(0), Text(objc::text(record.name.get())),
      Text(withoutFinalDot(objc::text(record.type.get()))), Text(withoutFinalDot(objc::text(record.domain.get()))),
      Text(""), UInt16(static_cast<std::uint16_t>(record.port)), ByteArrays(txtEntriesOf(record.txt.get()))};
  (void)self;
  // Commit is what starts the announcing, and it is skipped when AddService fails. True means that
  // the daemon took the request; success or a collision comes later as a StateChanged signal.
  return bus.Call(record.group, "org.freedesktop.Avahi.EntryGroup", "AddService", arguments) &&
         bus.Call(record.group, "org.freedesktop.Avahi.EntryGroup", "Commit", {});
}

// Frees the group before posting the message, so the path is already empty when the delegate hears
// of it and it can publish again from there.
void publishFailed(id self, long code) {
  if (ServiceRecord* record = Services::Of(self)) freeObject(self, record->group, "org.freedesktop.Avahi.EntryGroup");
  laterTell(self, "netService:didNotPublish:", errorDictionary(code));
}

// The entry group's states: 2 established, 3 a name collision, 4 failure.
void groupStateChanged(id self, std::int64_t state) {
  ServiceRecord* record = Services::Of(self);
  if (record == nullptr) return;
  // States other than 2, 3 and 4 are steps on the way and are passed over. State 3 has two
  // outcomes: after publish, whose options are 0, the service is renamed; with option bit 1 set it
  // fails with collisionError.
  if (state == 2) {
    tellService(self, objc::selector("netServiceDidPublish:"));
  } else if (state == 3 && record->allowRenaming) {
    auto alternative = AvahiBus::Shared().Call("/", server, "GetAlternativeServiceName", {Text(objc::text(record->name.get()))});
    if (!alternative || alternative->empty()) return publishFailed(self, collisionError);
    // The new name is stored before the service is added again, because addService reads it from
    // the record. The application then sees it through the name method.
    record->name = Retained(objc::string(alternative->front().text));
    // The group still holds the colliding entry, so it is emptied before the service goes in
    // again. The group and its listener stay, and a further collision comes back to this function
    // and is settled in the same way.
    if (!AvahiBus::Shared().Call(record->group, "org.freedesktop.Avahi.EntryGroup", "Reset", {}) ||
        !addService(self, *record))
      publishFailed(self, unknownError);
  } else if (state == 3 || state == 4) {
    publishFailed(self, state == 3 ? collisionError : unknownError);
  }
}

void startPublishing(id self) {
  ServiceRecord* record = Services::Of(self);
  if (record == nullptr) return;
  tellService(self, objc::selector("netServiceWillPublish:"));
  // The delegate may have released the service in netServiceWillPublish:, which would leave the
  // earlier pointer dangling.
  record = Services::Of(self);
  if (record == nullptr) return;
  auto& bus = AvahiBus::Shared();
  auto group = bus.Call("/", server, "EntryGroupNew", {});
  if (!group || group->empty()) return publishFailed(self, unknownError);
  record->group = group->front().text;
  // Listening starts before addService commits, so the state changes that follow the commit find a
  // listener.
  bus.Listen(record->group, self, [self](const std::string& member, const std::vector<BusValue>& arguments) {
    if (member == "StateChanged" && !arguments.empty()) groupStateChanged(self, arguments.front().number);
  });
  if (!addService(self, *record)) publishFailed(self, unknownError);
}

void publishWithOptions(id self, SEL, unsigned long options) {
  ServiceRecord* record = Services::Of(self);
  if (record == nullptr) return;
  // Bit 1 is Foundation's "no automatic renaming": options 0 give true, options 1 give false. It
  // is stored before the check below, so a service already at work takes the new choice too.
  record->allowRenaming = (options & 1) == 0;
  if (!record->group.empty()) return;
  // With no daemon the call still returns normally, and the failure arrives at the delegate on the
  // next pass.
  if (!AvahiBus::Shared().Available()) return laterTell(self, "netService:didNotPublish:", errorDictionary(unknownError));
  record->later->post([self] { startPublishing(self); });
}

void publish(id self, SEL) { publishWithOptions(self, nullptr, 0); }

void resolverFound(id self, const std::vector<BusValue>& a) {
  // Runs for each Found signal, and a resolver can send several, for instance one for IPv4 and one
  // for IPv6. Host, port and TXT data are replaced by the latest answer, while the addresses add
  // up.
  ServiceRecord* record = Services::Of(self);
  // interface, protocol, name, type, domain, host, address protocol, address, port, txt, flags
  if (record == nullptr || a.size() < 10) return;
  record->hostName = Retained(objc::string(withFinalDot(a[5].text)));
  record->port = static_cast<long>(a[8].number);
  const std::string address = socketAddress(a[7].text, static_cast<std::uint16_t>(a[8].number),
                                            static_cast<std::int32_t>(a[0].number));
  // A text that is no address adds nothing, but the delegate is still told, since host name and
  // port are known.
  if (!address.empty()) record->addresses.push_back(address);
  record->txt = Retained(dataOf(TXTData(a[9].byteArrays)));
  record->resolved = true;
  tellService(self, objc::selector("netServiceDidResolveAddress:"));
}

// Called when the timer runs out. An empty resolver path means the resolution has already ended by
// failure or by stop, and then nothing is told.
void stopResolving(id self, bool timedOut) {
  ServiceRecord* record = Services::Of(self);
  if (record == nullptr || record->resolver.empty()) return;
  freeObject(self, record->resolver, "org.freedesktop.Avahi.ServiceResolver");
  record->timeout->cancel();
  // With no answer so far the delegate hears didNotResolve and then didStop; after at least one
  // answer it hears didStop alone.
  if (timedOut && !record->resolved) tellService(self, objc::selector("netService:didNotResolve:"), errorDictionary(timeoutError));
  tellService(self, objc::selector("netServiceDidStop:"));
}

void startResolving(id self, double timeout) {
  ServiceRecord* record = Services::Of(self);
  if (record == nullptr) return;
  tellService(self, objc::selector("netServiceWillResolve:"));
  // Looked up again for the same reason as in startPublishing: the message before it may have
  // ended the service.
  record = Services::Of(self);
  if (record == nullptr) return;
  auto resolver = AvahiBus::Shared().Call(
      "/", server, "ServiceResolverNew",
      {Int32(-1), Int32(-1), Text(objc::text(record->name.get())), Text(withoutFinalDot(objc::text(record->type.get()))),
       Text(withoutFinalDot(objc::text(record->domain.get()))), Int32(-1), UInt32(0)});
  if (!resolver || resolver->empty())
    return tellService(self, objc::selector("netService:didNotResolve:"), errorDictionary(unknownError));
  record->resolver = resolver->front().text;
  AvahiBus::Shared().Listen(record->resolver, self, [self](const std::string& member, const std::vector<BusValue>& arguments) {
    if (member == "Found") resolverFound(self, arguments);
    else if (member == "Failure") {
      // The timer is left running here; when it fires, stopResolving finds the path empty and
      // returns.
      if (ServiceRecord* failed = Services::Of(self)) freeObject(self, failed->resolver, "org.freedesktop.Avahi.ServiceResolver");
      tellService(self, objc::selector("netService:didNotResolve:"), errorDictionary(notFoundError));
    }
  });
  // Zero or a negative timeout becomes 5 seconds, the same as plain resolve. Answers don't stop
  // the timer: the resolver goes on collecting addresses until the time is up or the service is
  // stopped.
  record->timeout->schedule(timeout > 0 ? timeout : 5, false);
}

void resolveWithTimeout(id self, SEL, double timeout) {
  ServiceRecord* record = Services::Of(self);
  // A resolution at work is left alone, with its addresses and its original timeout.
  if (record == nullptr || !record->resolver.empty()) return;
  // Addresses of an earlier resolution are dropped, since resolverFound only appends.
  record->addresses.clear();
  record->resolved = false;
  if (!AvahiBus::Shared().Available()) return laterTell(self, "netService:didNotResolve:", errorDictionary(unknownError));
  record->later->post([self, timeout] { startResolving(self, timeout); });
}

void resolve(id self, SEL) { resolveWithTimeout(self, nullptr, 5); }

void stopService(id self, SEL) {
  ServiceRecord* record = Services::Of(self);
  if (record == nullptr) return;
  // Publishing and resolving are ended separately, so a service doing both posts
  // netServiceDidStop: twice. An idle service posts nothing.
  if (!record->group.empty()) {
    freeObject(self, record->group, "org.freedesktop.Avahi.EntryGroup");
    laterTell(self, "netServiceDidStop:");
  }
  if (!record->resolver.empty()) {
    freeObject(self, record->resolver, "org.freedesktop.Avahi.ServiceResolver");
    record->timeout->cancel();
    laterTell(self, "netServiceDidStop:");
  }
}

// Shared by both initialisers; -1 as the port marks a service made for resolving. No superclass
// initialiser is run, as the record holds all the state.
id initService(id self, id domain, id type, id name, long port) {
  return objc::guard<id>(nullptr, [&]() -> id {
    if (type == nullptr || name == nullptr) {
      // No record exists yet, so the object is disposed of directly and the caller gets nil.
      deallocAsRoot(self, objc::selector("dealloc"));
      return nullptr;
    }
    ServiceRecord& record = Services::Make(self);
    // A nil or empty domain becomes "local.", and a given one such as "example" becomes
    // "example.".
    record.domain = Retained(objc::string(withFinalDot(objc::text(domain).empty() ? "local" : objc::text(domain))));
    record.type = Retained(objc::string(withFinalDot(objc::text(type))));
    record.name = Retained(name);
    record.port = port;
    record.later = std::make_unique<Later>(self);
    record.timeout = std::make_unique<RunLoopTimer>([self] { stopResolving(self, true); });
    return self;
  });
}

id initForPublishing(id self, SEL, id domain, id type, id name, int port) { return initService(self, domain, type, name, port); }

id initForResolving(id self, SEL, id domain, id type, id name) { return initService(self, domain, type, name, -1); }

void deallocService(id self, SEL s) {
  objc::guard([self] {
    if (ServiceRecord* record = Services::Of(self)) {
      // The daemon's objects are freed while the record still exists, because it holds their
      // paths. The delegate is told nothing.
      freeObject(self, record->group, "org.freedesktop.Avahi.EntryGroup");
      freeObject(self, record->resolver, "org.freedesktop.Avahi.ServiceResolver");
    }
    Services::Drop(self);
  });
  deallocAsRoot(self, s);
}

// One getter body for the object-valued fields, made for each by its member pointer. A field not
// yet known, such as the host name before resolving, is still empty.
template <Retained ServiceRecord::*Member>
id serviceObject(id self, SEL) {
  const ServiceRecord* record = Services::Of(self);
  return record == nullptr ? nullptr : (record->*Member).get();
}

long servicePort(id self, SEL) {
  const ServiceRecord* record = Services::Of(self);
  return record == nullptr ? -1 : record->port;
}

// Builds a new array at each call, so one fetched earlier doesn't grow when more addresses are
// found; it is empty until the first answer.
id serviceAddresses(id self, SEL) {
  const ServiceRecord* record = Services::Of(self);
  id addresses = objc::send<id, "array">(objc::cls<"NSMutableArray">());
  if (record != nullptr)
    for (const std::string& address : record->addresses) objc::send<void, "addObject:">(addresses, dataOf(address));
  return addresses;
}

BOOL setTXTRecordData(id self, SEL, id data) {
  return objc::guard<BOOL>(NO, [&]() -> BOOL {
    ServiceRecord* record = Services::Of(self);
    std::vector<std::string> entries;
    // Checked before anything is stored: malformed data gives NO and leaves the old record in
    // place. Nil is accepted and means no entries.
    if (record == nullptr || (data != nullptr && !TXTEntries(bytesOf(data), entries))) return NO;
    record->txt = Retained(data);
    // A service being published has its announcement updated in place; otherwise the data waits in
    // the record until addService reads it.
    if (!record->group.empty())
      AvahiBus::Shared().Call(record->group, "org.freedesktop.Avahi.EntryGroup", "UpdateServiceTxt",
                              {Int32(-1), Int32(-1), UInt32(0), Text(objc::text(record->name.get())),
                               Text(withoutFinalDot(objc::text(record->type.get()))),
                               Text(withoutFinalDot(objc::text(record->domain.get()))), ByteArrays(entries)});
    return YES;
  });
}

id serviceDelegate(id self, SEL) {
  const ServiceRecord* record = Services::Of(self);
  return record == nullptr ? nullptr : record->delegate;
}

void setServiceDelegate(id self, SEL, id delegate) {
  if (ServiceRecord* record = Services::Of(self)) record->delegate = delegate;
}

// Events come from the main run loop whatever the service is scheduled in.
void runLoopNothing(id, SEL, id, id) {}

void monitorNothing(id, SEL) {}

// TXT record data as a dictionary of data values; nil for data that is no TXT record.
id dictionaryFromTXTRecordData(id, SEL, id data) {
  return objc::guard<id>(nullptr, [data]() -> id {
    std::vector<std::string> entries;
    if (data == nullptr || !TXTEntries(bytesOf(data), entries)) return nullptr;
    id dictionary = objc::send<id, "dictionary">(objc::cls<"NSMutableDictionary">());
    for (const std::string& entry : entries) {
      // Split at the first equals sign, so "a=b=c" gives the key "a" and the value "b=c". "flag",
      // with no sign, is a key with empty data.
      const auto equals = entry.find('=');
      const std::string key = entry.substr(0, equals);
      id text = objc::string(key);
      // One entry without a usable key, such as "=x", makes the whole result nil, not just that
      // entry.
      if (key.empty() || objc::send<unsigned long, "length">(text) == 0) return nullptr;
      objc::send<void, "setObject:forKey:">(dictionary, dataOf(equals == std::string::npos ? "" : entry.substr(equals + 1)),
                                            text);
    }
    return dictionary;
  });
}

// ---- browsers

struct Found {
  Retained service;
  // Counts the interface and protocol pairs on which the service is currently seen.
  int sightings = 0;
};

struct BrowserRecord {
  id delegate = nullptr;
  std::string browser, interface;  // the daemon's browser object at work and its interface
  // Keyed by name, type and domain joined with line breaks; holds the services the delegate has
  // been told of and not yet told are gone.
  std::map<std::string, Found> services;
  std::unique_ptr<Later> later;
};

using Browsers = Records<BrowserRecord>;

template <class... A>
void tellBrowser(id self, const char* selector, A... arguments) {
  const BrowserRecord* record = Browsers::Of(self);
  const SEL s = objc::selector(selector);
  if (record == nullptr || !objc::responds(record->delegate, s)) return;
  objc::send<void>(record->delegate, s, self, arguments...);
}

void searchFailed(id self) {
  // The search may have failed before a browser object was made; the path is then empty and
  // freeObject does nothing.
  if (BrowserRecord* record = Browsers::Of(self)) freeObject(self, record->browser, record->interface.c_str());
  tellBrowser(self, "netServiceBrowser:didNotSearch:", errorDictionary(unknownError));
}

// One service seen on one more (or one fewer) interface and protocol; the delegate hears of the
// first sighting and of the last one going.
void serviceSighted(id self, const std::string& name, const std::string& type, const std::string& domain, bool added) {
  BrowserRecord* record = Browsers::Of(self);
  if (record == nullptr) return;
  const std::string key = name + "\n" + type + "\n" + domain;
  // Indexing creates an entry with a count of 0 for an unknown key, which the last branch below
  // removes again.
  Found& found = record->services[key];
  // Example: a service seen over IPv4 and then IPv6 goes 0 to 1, which is told, then 1 to 2, which
  // is not. The removals go 2 to 1 silently and 1 to 0 with a message.
  if (added && found.sightings++ == 0) {
    id service = objc::send<id, "initWithDomain:type:name:">(objc::send<id, "alloc">(serviceClass), objc::string(domain),
                                                             objc::string(type), objc::string(name));
    found.service = Retained(service);
    // The map's reference keeps the service from here on; this release gives up the one from
    // alloc.
    objc::send<void, "release">(service);
    tellBrowser(self, "netServiceBrowser:didFindService:moreComing:", service, static_cast<BOOL>(NO));
  } else if (!added && found.sightings > 0 && --found.sightings == 0) {
    // This copy holds the service after its entry is erased, so the delegate gets a living object,
    // the same one it was given when the service was found.
    const Retained service = found.service;
    record->services.erase(key);
    tellBrowser(self, "netServiceBrowser:didRemoveService:moreComing:", service.get(), static_cast<BOOL>(NO));
  } else if (!added && found.sightings == 0) {
    record->services.erase(key);
  }
}

// The two flags tell which kind of browser sent the signal, and so how its arguments are laid out;
// with both false it is a browser for services. Signals with too few arguments are ignored.
void browserSignal(id self, bool types, bool domains, const std::string& member, const std::vector<BusValue>& a) {
  const bool added = member == "ItemNew";
  if (member == "Failure") return searchFailed(self);
  if (!added && member != "ItemRemove") return;
  if (domains && a.size() >= 3) {
    tellBrowser(self, added ? "netServiceBrowser:didFindDomain:moreComing:" : "netServiceBrowser:didRemoveDomain:moreComing:",
                objc::string(withFinalDot(a[2].text)), static_cast<BOOL>(NO));
  } else if (types && a.size() >= 4) {
    // "_http._tcp" is reported as the service "_http" of the type "_tcp.".
    const std::string type = a[2].text;
    const auto dot = type.find('.');
    serviceSighted(self, type.substr(0, dot), withFinalDot(dot == std::string::npos ? "" : type.substr(dot + 1)),
                   withFinalDot(a[3].text), added);
  } else if (!types && !domains && a.size() >= 5) {
    serviceSighted(self, a[2].text, withFinalDot(a[3].text), withFinalDot(a[4].text), added);
  }
}

void stopBrowsing(id self, bool tell) {
  BrowserRecord* record = Browsers::Of(self);
  if (record == nullptr || record->browser.empty()) return;
  // The stored interface is needed because the three kinds of browser each have their own Free.
  freeObject(self, record->browser, record->interface.c_str());
  // Forgotten without any didRemoveService messages; a later search reports the same services as
  // new.
  record->services.clear();
  if (tell) record->later->post([self] { tellBrowser(self, "netServiceBrowserDidStopSearch:"); });
}

// Starts the daemon's browser `method` with `arguments`, answering through `interface`'s signals.
void startBrowsing(id self, const char* method, const char* interface, std::vector<BusValue> arguments, bool types,
                   bool domains) {
  // A browser runs one search at a time: the earlier one ends without
  // netServiceBrowserDidStopSearch:.
  stopBrowsing(self, false);
  BrowserRecord* record = Browsers::Of(self);
  if (record == nullptr) return;
  if (!AvahiBus::Shared().Available()) {
    record->later->post([self] { tellBrowser(self, "netServiceBrowser:didNotSearch:", errorDictionary(unknownError)); });
    return;
  }
  // The two names are captured as bare pointers and read one pass later, so callers must pass
  // string literals or other text that lasts. The arguments are copied.
  record->later->post([self, method, interface, arguments, types, domains] {
    tellBrowser(self, "netServiceBrowserWillSearch:");
    BrowserRecord* current = Browsers::Of(self);
    // The delegate may have released the browser in netServiceBrowserWillSearch:.
    if (current == nullptr) return;
    auto browser = AvahiBus::Shared().Call("/", server, method, arguments);
    if (!browser || browser->empty()) return searchFailed(self);
    current->browser = browser->front().text;
    // Stored beside the path, since freeing the object needs both.
    current->interface = interface;
    AvahiBus::Shared().Listen(current->browser, self, [self, types, domains](const std::string& member, const std::vector<BusValue>& a) {
      browserSignal(self, types, domains, member, a);
    });
  });
}

void searchForServices(id self, SEL, id type, id domain) {
  const std::string wanted = withFinalDot(objc::text(type));
  const std::string in = withoutFinalDot(objc::text(domain));
  // Asking for the list of service types needs a different browser of the daemon. The final dot
  // has been added by now, so the application may write it or leave it out.
  if (wanted == allServiceTypes)
    startBrowsing(self, "ServiceTypeBrowserNew", "org.freedesktop.Avahi.ServiceTypeBrowser",
                  {Int32(-1), Int32(-1), Text(in), UInt32(0)}, true, false);
  else
    startBrowsing(self, "ServiceBrowserNew", "org.freedesktop.Avahi.ServiceBrowser",
                  {Int32(-1), Int32(-1), Text(withoutFinalDot(wanted)), Text(in), UInt32(0)}, false, false);
}

void searchForDomains(id self, SEL) {
  startBrowsing(self, "DomainBrowserNew", "org.freedesktop.Avahi.DomainBrowser",
                {Int32(-1), Int32(-1), Text(""), Int32(0), UInt32(0)}, false, true);
}

void stopBrowser(id self, SEL) { stopBrowsing(self, true); }

id initBrowser(id self, SEL) {
  Browsers::Make(self).later = std::make_unique<Later>(self);
  return self;
}

void deallocBrowser(id self, SEL s) {
  objc::guard([self] {
    // Stops silently and before Drop, since the path to free is in the record.
    stopBrowsing(self, false);
    Browsers::Drop(self);
  });
  deallocAsRoot(self, s);
}

id browserDelegate(id self, SEL) {
  const BrowserRecord* record = Browsers::Of(self);
  return record == nullptr ? nullptr : record->delegate;
}

void setBrowserDelegate(id self, SEL, id delegate) {
  if (BrowserRecord* record = Browsers::Of(self)) record->delegate = delegate;
}

// Instances of the platform's classes are ours.
template <Class* Made>
id allocWithZone(id, SEL s, void* zone) {
  return AllocateInstance(*Made, s, zone);
}

void buildServiceClass(Class platform) {
  objc::ClassBuilder builder("GRAvahiNetService", "NSNetService");
  // In these type strings the first letter is the result, "@:" the object and selector, and the
  // rest the arguments. They must match the C++ signatures: "i" is the int port here, "q" the long
  // result of port.
  builder.method("initWithDomain:type:name:port:", objc::implementation(initForPublishing), "@@:@@@i");
  builder.method("initWithDomain:type:name:", objc::implementation(initForResolving), "@@:@@@");
  builder.method("dealloc", objc::implementation(deallocService), "v@:");
  builder.method("name", objc::implementation(serviceObject<&ServiceRecord::name>), "@@:");
  builder.method("type", objc::implementation(serviceObject<&ServiceRecord::type>), "@@:");
  builder.method("domain", objc::implementation(serviceObject<&ServiceRecord::domain>), "@@:");
  builder.method("hostName", objc::implementation(serviceObject<&ServiceRecord::hostName>), "@@:");
  builder.method("TXTRecordData", objc::implementation(serviceObject<&ServiceRecord::txt>), "@@:");
  builder.method("setTXTRecordData:", objc::implementation(setTXTRecordData), "C@:@");
  builder.method("port", objc::implementation(servicePort), "q@:");
  builder.method("addresses", objc::implementation(serviceAddresses), "@@:");
  builder.method("delegate", objc::implementation(serviceDelegate), "@@:");
  builder.method("setDelegate:", objc::implementation(setServiceDelegate), "v@:@");
  builder.method("publish", objc::implementation(publish), "v@:");
  builder.method("publishWithOptions:", objc::implementation(publishWithOptions), "v@:Q");
  builder.method("resolve", objc::implementation(resolve), "v@:");
  builder.method("resolveWithTimeout:", objc::implementation(resolveWithTimeout), "v@:d");
  builder.method("stop", objc::implementation(stopService), "v@:");
  builder.method("startMonitoring", objc::implementation(monitorNothing), "v@:");
  builder.method("stopMonitoring", objc::implementation(monitorNothing), "v@:");
  builder.method("scheduleInRunLoop:forMode:", objc::implementation(runLoopNothing), "v@:@@");
  builder.method("removeFromRunLoop:forMode:", objc::implementation(runLoopNothing), "v@:@@");
  serviceClass = builder.registerClass();
  // Comes after registerClass has filled serviceClass, which the replacement reads. From here on,
  // allocating an NSNetService gives an instance of the class built above.
  ReplaceClassMethod(platform, "allocWithZone:", objc::implementation(allocWithZone<&serviceClass>), "@@:^v");
  ReplaceClassMethod(platform, "dictionaryFromTXTRecordData:", objc::implementation(dictionaryFromTXTRecordData), "@@:@");
}

void buildBrowserClass(Class platform) {
  objc::ClassBuilder builder("GRAvahiNetServiceBrowser", "NSNetServiceBrowser");
  builder.method("init", objc::implementation(initBrowser), "@@:");
  builder.method("dealloc", objc::implementation(deallocBrowser), "v@:");
  builder.method("delegate", objc::implementation(browserDelegate), "@@:");
  builder.method("setDelegate:", objc::implementation(setBrowserDelegate), "v@:@");
  builder.method("searchForServicesOfType:inDomain:", objc::implementation(searchForServices), "v@:@@");
  builder.method("searchForBrowsableDomains", objc::implementation(searchForDomains), "v@:");
  builder.method("searchForRegistrationDomains", objc::implementation(searchForDomains), "v@:");
  builder.method("stop", objc::implementation(stopBrowser), "v@:");
  builder.method("scheduleInRunLoop:forMode:", objc::implementation(runLoopNothing), "v@:@@");
  builder.method("removeFromRunLoop:forMode:", objc::implementation(runLoopNothing), "v@:@@");
  browserClass = builder.registerClass();
  ReplaceClassMethod(platform, "allocWithZone:", objc::implementation(allocWithZone<&browserClass>), "@@:^v");
}

}  // namespace

// The data is a run of entries, each a length byte followed by that many bytes. The bytes 3,
// "a=1", 0 give one entry, "a=1", and the zero-length one is skipped. A length of 5 with 3 bytes
// left gives false. Empty data is valid and has no entries.
bool TXTEntries(const std::string& data, std::vector<std::string>& entries) {
  entries.clear();
  for (std::size_t at = 0; at < data.size();) {
    // Through unsigned char, as a plain char may be signed and would turn a length of 200 into a
    // negative number.
    const std::size_t length = static_cast<unsigned char>(data[at]);
    if (at + 1 + length > data.size()) return false;
    if (length > 0) entries.push_back(data.substr(at + 1, length));
    at += 1 + length;
  }
  return true;
}

std::string TXTData(const std::vector<std::string>& entries) {
  std::string data;
  for (const std::string& entry : entries) {
    // A length byte can't express more than 255, so a longer entry is left out whole and not cut.
    // Leaving out empty ones matches TXTEntries, which skips them when reading.
    if (entry.empty() || entry.size() > 255) continue;
    data.push_back(static_cast<char>(entry.size()));
    data += entry;
  }
  return data;
}

void installNetServices() {
  // The static makes the body run once, even with several threads calling; the result is kept, so
  // a run that found a class missing is not tried again.
  static const bool installed = [] {
    Class service = objc::lookUpClass("NSNetService");
    Class browser = objc::lookUpClass("NSNetServiceBrowser");
    // Both classes are looked up before either is changed, so services and browsers are replaced
    // together or not at all.
    if (service == nullptr || browser == nullptr) return false;
    buildServiceClass(service);
    buildBrowserClass(browser);
    return true;
  }();
  (void)installed;
}

}  // namespace services
