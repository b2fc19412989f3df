// Written by tests/native/sweep/generate-members addServiceMembers Cocoa: every public member of the classes.
#include "tests/native/sweep/Sweep.h"

// Deprecated members are swept too.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

#include "tests/native/sweep/TextAndSystemSamples.h"
#include "native/services/NSNetService.h"
#include "native/services/NSNetServiceBrowser.h"
#include "native/services/NSSpeechSynthesizer.h"

// Registers the members of three Cocoa service classes: a network service, a browser for such
// services and a speech synthesizer. Each class has a block of its own, which lets the name c be
// used again for the next table entry. Within a block the constructor comes first, then static
// functions if there are some, then methods, each wrapped in a lambda that makes a single call and
// drops the result. A call that returns or raises the framework's RuntimeException passes; another
// exception, a crash or a hang counts as a fault when the table is run.
void addServiceMembers(sweep::Table& table) {
  using namespace Cocoa;
  {
    auto& c = table.of<Cocoa::NSNetService>("NSNetService", {"NSObject"});
    // The leading :: names the Objective-C runtime's global id type, whatever the using-directive
    // brings into scope. The object is destroyed as the lambda returns, so the destructor runs as
    // part of the same call.
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSNetService made{a0, a1}; });
    // With four parameters, label() in Sweep.cpp describes a case whose second argument is the
    // empty text as "(ordinary, empty text, ordinary, ordinary)".
    c.function("InitForPublishing", [](const std::string & a0, const std::string & a1, const std::string & a2, long a3) { (void)Cocoa::NSNetService::InitForPublishing(a0, a1, a2, a3); });
    c.function("InitForResolving", [](const std::string & a0, const std::string & a1, const std::string & a2) { (void)Cocoa::NSNetService::InitForResolving(a0, a1, a2); });
    // A shared_ptr parameter can be empty, so these two conversions can be called with null as
    // well as with an object.
    c.function("DataFromTXTRecordDictionary", [](const std::shared_ptr<NSDictionary> & a0) { (void)Cocoa::NSNetService::DataFromTXTRecordDictionary(a0); });
    c.function("DictionaryFromTXTRecordData", [](const std::shared_ptr<NSData> & a0) { (void)Cocoa::NSNetService::DictionaryFromTXTRecordData(a0); });
    // The block is taken by reference, so unlike the shared_ptr parameters it cannot be null. The
    // name keeps the member's lower-case spelling because Table::has compares names exactly.
    c.function("sockaddrToString", [](const MemoryBlock & a0) { (void)Cocoa::NSNetService::sockaddrToString(a0); });
    c.method("State", [](const Cocoa::NSNetService& self) { (void)self.State(); });
    c.method("Name", [](const Cocoa::NSNetService& self) { (void)self.Name(); });
    c.method("Type", [](const Cocoa::NSNetService& self) { (void)self.Type(); });
    c.method("Domain", [](const Cocoa::NSNetService& self) { (void)self.Domain(); });
    c.method("HostName", [](const Cocoa::NSNetService& self) { (void)self.HostName(); });
    c.method("Port", [](const Cocoa::NSNetService& self) { (void)self.Port(); });
    c.method("Addresses", [](const Cocoa::NSNetService& self) { (void)self.Addresses(); });
    c.method("GetDelegate", [](const Cocoa::NSNetService& self) { (void)self.GetDelegate(); });
    // The receiver is not const here because the member changes it. The call is made in a forked
    // child, so what it starts inside the process does not carry over into the test's own process.
    c.method("Publish", [](Cocoa::NSNetService& self, bool a0) { (void)self.Publish(a0); });
    c.method("Resolve", [](Cocoa::NSNetService& self, double a0) { (void)self.Resolve(a0); });
    // The lambda makes this one call only; it does not publish or resolve first.
    c.method("Stop", [](Cocoa::NSNetService& self) { (void)self.Stop(); });
    c.method("StartMonitoring", [](Cocoa::NSNetService& self) { (void)self.StartMonitoring(); });
    c.method("StopMonitoring", [](Cocoa::NSNetService& self) { (void)self.StopMonitoring(); });
    c.method("ScheduleInRunLoop", [](Cocoa::NSNetService& self) { (void)self.ScheduleInRunLoop(); });
    c.method("RemoveFromRunLoop", [](Cocoa::NSNetService& self) { (void)self.RemoveFromRunLoop(); });
    c.method("SetDelegate", [](Cocoa::NSNetService& self) { (void)self.SetDelegate(); });
    c.method("TXTData", [](const Cocoa::NSNetService& self) { (void)self.TXTData(); });
    // Reader and writer share one name and differ in the receiver's constness and the parameter.
    // As adjacent rows they count as one member, while the calls of both are added to the call
    // total.
    c.method("TXTData", [](Cocoa::NSNetService& self, const std::shared_ptr<NSData> & a0) { (void)self.TXTData(a0); });
    c.method("ServiceTXTDictionary", [](const Cocoa::NSNetService& self) { (void)self.ServiceTXTDictionary(); });
    // This overload takes the framework's Dictionary and not NSDictionary, so its ordinary
    // argument comes from a different sampleOf overload than that of DataFromTXTRecordDictionary.
    c.method("ServiceTXTDictionary", [](Cocoa::NSNetService& self, const std::shared_ptr<Dictionary> & a0) { (void)self.ServiceTXTDictionary(a0); });
  }
  {
    auto& c = table.of<Cocoa::NSNetServiceBrowser>("NSNetServiceBrowser", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSNetServiceBrowser made{a0, a1}; });
    c.method("SearchForAllServiceTypes", [](Cocoa::NSNetServiceBrowser& self, const std::string & a0) { (void)self.SearchForAllServiceTypes(a0); });
    c.method("SearchForBrowsableDomains", [](Cocoa::NSNetServiceBrowser& self) { (void)self.SearchForBrowsableDomains(); });
    c.method("SearchForServicesOfType", [](Cocoa::NSNetServiceBrowser& self, const std::string & a0, const std::string & a1) { (void)self.SearchForServicesOfType(a0, a1); });
    c.method("StopSearch", [](Cocoa::NSNetServiceBrowser& self) { (void)self.StopSearch(); });
  }
  {
    auto& c = table.of<Cocoa::NSSpeechSynthesizer>("NSSpeechSynthesizer", {"NSObject"});
    c.constructor("Constructor", [](::id a0, bool a1) { Cocoa::NSSpeechSynthesizer made{a0, a1}; });
    // There is neither a receiver nor a parameter, so label() yields "no arguments" and a fault
    // here starts with "NSSpeechSynthesizer::AvailableVoices no arguments".
    c.function("AvailableVoices", []() { (void)Cocoa::NSSpeechSynthesizer::AvailableVoices(); });
    c.function("AttributesForVoice", [](const std::string & a0) { (void)Cocoa::NSSpeechSynthesizer::AttributesForVoice(a0); });
    c.function("DefaultVoice", []() { (void)Cocoa::NSSpeechSynthesizer::DefaultVoice(); });
    c.function("IsAnyApplicationSpeaking", []() { (void)Cocoa::NSSpeechSynthesizer::IsAnyApplicationSpeaking(); });
    c.method("StartSpeakingText", [](Cocoa::NSSpeechSynthesizer& self, const std::string & a0) { (void)self.StartSpeakingText(a0); });
    c.method("StartSpeakingStringToURL", [](Cocoa::NSSpeechSynthesizer& self, const std::string & a0, const std::shared_ptr<NSURL> & a1) { (void)self.StartSpeakingStringToURL(a0, a1); });
    c.method("IsSpeaking", [](const Cocoa::NSSpeechSynthesizer& self) { (void)self.IsSpeaking(); });
    c.method("ContinueSpeaking", [](Cocoa::NSSpeechSynthesizer& self) { (void)self.ContinueSpeaking(); });
    c.method("StopSpeaking", [](Cocoa::NSSpeechSynthesizer& self) { (void)self.StopSpeaking(); });
    // The boundary is a plain long and not an enumeration, so numbers that match no boundary
    // compile and can be passed too.
    c.method("PauseSpeakingAtBoundary", [](Cocoa::NSSpeechSynthesizer& self, long a0) { (void)self.PauseSpeakingAtBoundary(a0); });
    c.method("StopSpeakingAtBoundary", [](Cocoa::NSSpeechSynthesizer& self, long a0) { (void)self.StopSpeakingAtBoundary(a0); });
    c.method("PhonemesFromText", [](const Cocoa::NSSpeechSynthesizer& self, const std::string & a0) { (void)self.PhonemesFromText(a0); });
    c.method("ObjectForProperty", [](const Cocoa::NSSpeechSynthesizer& self, const std::string & a0) { (void)self.ObjectForProperty(a0); });
    // The last parameter is a non-const reference that the member can write to, so the argument
    // has to be a real variable and not a temporary. An exception stored there is not thrown: for
    // judge() the call simply returned.
    c.method("ObjectForProperty", [](Cocoa::NSSpeechSynthesizer& self, const std::string & a0, const Variant & a1, std::optional<NSException> & a2) { (void)self.ObjectForProperty(a0, a1, a2); });
    c.method("GetDelegate", [](const Cocoa::NSSpeechSynthesizer& self) { (void)self.GetDelegate(); });
    c.method("Rate", [](const Cocoa::NSSpeechSynthesizer& self) { (void)self.Rate(); });
    // The double lets values such as negative numbers, infinities and NaN through to the setter;
    // the same holds for Volume.
    c.method("Rate", [](Cocoa::NSSpeechSynthesizer& self, double a0) { (void)self.Rate(a0); });
    c.method("Voice", [](const Cocoa::NSSpeechSynthesizer& self) { (void)self.Voice(); });
    c.method("Voice", [](Cocoa::NSSpeechSynthesizer& self, const std::string & a0) { (void)self.Voice(a0); });
    c.method("Volume", [](const Cocoa::NSSpeechSynthesizer& self) { (void)self.Volume(); });
    c.method("Volume", [](Cocoa::NSSpeechSynthesizer& self, double a0) { (void)self.Volume(a0); });
  }
}
