// A running application: the current one, one found by process identifier or bundle identifier,
// or one the workspace hands out. A wrapper of nil answers false, 0, "" or nullptr (BundleURL a
// URL wrapper of nil).
#pragma once

#include "native/core/NSObject.h"
#include "native/system/NSBundle.h"

#include <cstdint>
#include <memory>
#include <string>

class Dictionary;

namespace Cocoa {

class NSDate;
class NSImage;
class NSURL;

class NSRunningApplication : public NSObject {
 public:
  using NSObject::NSObject;

  enum class NSApplicationActivationPolicy : std::int64_t { Regular = 0, Accessory = 1, Prohibited = 2 };

  // nullptr when the platform finds none.
  static std::shared_ptr<NSRunningApplication> CurrentApplication();
  static std::shared_ptr<NSRunningApplication> RunningApplication(std::int64_t processIdentifier);
  // The first running application with the bundle identifier; nullptr when none runs.
  static std::shared_ptr<NSRunningApplication> RunningApplication(const std::string& bundleIdentifier);
  static void TerminateAutomaticallyTerminableApplications();

  // Activates with no options.
  bool Activate();
  bool ForceTerminate();
  void Hide();
  void Unhide();
  bool Terminate();
  // "Localized Name" and "NSRunningApplication object" (this wrapper).
  std::shared_ptr<Dictionary> Operator_Convert();

  NSApplicationActivationPolicy ActivationPolicy() const;
  bool Active() const;
  std::string BundleIdentifier() const;
  // Always a wrapper, around nil for an application without a bundle.
  std::shared_ptr<NSURL> BundleURL() const;
  NSBundle::NSBundleExecutableArchitecture ExecutableArchitecture() const;
  std::shared_ptr<NSURL> ExecutableURL() const;
  bool FinishedLaunching() const;
  bool Hidden() const;
  std::shared_ptr<NSImage> Icon() const;
  std::shared_ptr<NSDate> LaunchDate() const;
  std::string LocalizedName() const;
  bool OwnsMenuBar() const;
  std::int64_t ProcessIdentifier() const;
  bool Terminated() const;

 private:
  static Class ClassRef();
};

}  // namespace Cocoa
