// A network service of the local network's service discovery, made for publishing or for
// resolving; its outcomes arrive as events, which keep its state code:
// 0 made for resolving, 1 resolving (or stopped while not publishing), 2 resolved,
// 100 made for publishing or publishing failed, 101 publishing, 102 published, 103 stopped after publishing.
#pragma once

#include "native/core/NSObject.h"
#include "native/services/RunLoopScheduling.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Dictionary;
class MemoryBlock;

namespace Cocoa {

class NSData;
class NSDictionary;

class NSNetService : public NSObject {
 public:
  using NSObject::NSObject;
  // Takes its delegate object off the native service, which may outlive it.
  ~NSNetService() override;

  // Name, domain and type, in this order; nullptr when the platform makes no service. Raise
  // durirezuException when the delegate class cannot be made (the first time only).
  static std::shared_ptr<NSNetService> InitForPublishing(const std::string& name, const std::string& domain,
                                                         const std::string& type, std::int64_t port);
  static std::shared_ptr<NSNetService> InitForResolving(const std::string& name, const std::string& domain,
                                                        const std::string& type);

  // nullptr for nullptr, a wrapper of nil, or a nil answer.
  static std::shared_ptr<NSData> DataFromTXTRecordDictionary(const std::shared_ptr<NSDictionary>& dictionary);
  static std::shared_ptr<NSDictionary> DictionaryFromTXTRecordData(const std::shared_ptr<NSData>& data);
  // "192.168.1.20:8080" or "[::1]:80" from a socket address in either layout (BSD: length and
  // family bytes, 2 or 30; Linux: 16-bit family, 2 or 10); "" for another family or a short record.
  static std::string sockaddrToString(const MemoryBlock& address);

  std::int64_t State() const { return mState; }
  std::string Name() const;
  std::string Type() const;
  std::string Domain() const;
  std::string HostName() const;
  std::int64_t Port() const;
  // One text per socket address, in native order.
  std::vector<std::string> Addresses() const;
  ::id GetDelegate() const;

  // True allows renaming on a name conflict (options 0), false forbids it (options 1).
  void Publish(bool allowRenaming);
  void Resolve(double timeout);
  void Stop();
  // Only once resolved (state 2).
  void StartMonitoring();
  void StopMonitoring();
  // In the main run loop's default mode; removal undoes exactly that scheduling.
  void ScheduleInRunLoop();
  void RemoveFromRunLoop();
  // Installs a delegate object (again: the previous one goes).
  void SetDelegate();

  // The data the native service refused and this wrapper kept wins over the service's own.
  std::shared_ptr<NSData> TXTData() const;
  void TXTData(const std::shared_ptr<NSData>& data);
  // Empty, never nullptr, without a TXT record.
  std::shared_ptr<Dictionary> ServiceTXTDictionary() const;
  void ServiceTXTDictionary(const std::shared_ptr<Dictionary>& record);

  // Events, each with at most one handler.
  std::function<void(std::int64_t errorCode, std::int64_t errorDomain)> DidNotPublish;
  std::function<void(std::int64_t errorCode, std::int64_t errorDomain)> DidNotResolve;
  std::function<void()> DidPublish;
  std::function<void()> DidResolve;
  std::function<void()> DidStopPublishing;
  std::function<void()> DidStopResolving;
  std::function<void()> DidUpdateTXTRecord;
  std::function<void()> WillPublish;
  std::function<void()> WillResolve;

 private:
  struct Delegate;  // the run-time delegate class and its callbacks

  static std::shared_ptr<NSNetService> made(::id native, std::int64_t state);
  static Class DelegateClassID();
  static Class MakeDelegateClass(const std::string& className, const std::string& superclassName);

  void HandleDidNotPublish(const std::shared_ptr<Dictionary>& errorInfo);
  void HandleDidNotResolve(const std::shared_ptr<Dictionary>& errorInfo);
  void HandleDidPublish();
  void HandleDidResolve();
  void HandleDidStop();
  void HandleDidUpdateTXTRecord(::id data);
  void HandleWillPublish();
  void HandleWillResolve();

  std::int64_t mState = 0;
  std::shared_ptr<NSData> updatedData;
  ::id delegate_ = nullptr;
  RunLoopScheduling scheduling_;
};

// The error code and domain of a service or browser error dictionary, 0 where absent.
std::int64_t NetServicesErrorValue(const std::shared_ptr<Dictionary>& errorInfo, const std::string& constant);

}  // namespace Cocoa
