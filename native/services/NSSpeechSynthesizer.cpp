/*
 * Drives the native speech synthesizer and reports its progress through C++ handlers. Requests go
 * straight to the native object, or to its class for voices and for whether any application is
 * speaking, and are checked first where a range or a URL matters. Speech runs on after a start
 * method returns; its progress comes back as delegate messages, which pass through
 * Delegates::Quiet to a Handle method and then to the public handler. delegate_ links the two
 * directions: SetDelegate fills it and the destructor detaches it.
 */
#include "native/services/NSSpeechSynthesizer.h"

#include "native/core/ClassNames.h"
#include "native/core/Frameworks.h"
#include "native/core/MakeDelegateClass.h"
#include "native/core/WrapperFactory.h"
#include "native/core/Wrapping.h"
#include "native/core/durirezuException.h"
#include "native/foundation/NSArray.h"
#include "native/foundation/NSDictionary.h"
#include "native/foundation/NSObjectFromVariant.h"
#include "native/services/DelegateObjects.h"
#include "native/services/NSURL.h"
#include "native/services/ServiceWrappers.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/objc/Strings.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Cocoa {

namespace {

using Delegates = DelegateObjects<NSSpeechSynthesizer>;

// The names PropertyKey treats as constants; their order does not matter, as the search is linear.
// The array size must equal the number of names: a larger one would leave null pointers at the
// end, which cannot be compared with a string.
constexpr std::array<const char*, 44> propertyNames = {
    "NSSpeechStatusProperty", "NSSpeechErrorsProperty", "NSSpeechInputModeProperty", "NSSpeechCharacterModeProperty",
    "NSSpeechNumberModeProperty", "NSSpeechRateProperty", "NSSpeechPitchBaseProperty", "NSSpeechPitchModProperty",
    "NSSpeechVolumeProperty", "NSSpeechSynthesizerInfoProperty", "NSSpeechRecentSyncProperty",
    "NSSpeechPhonemeSymbolsProperty", "NSSpeechCurrentVoiceProperty", "NSSpeechCommandDelimiterProperty",
    "NSSpeechResetProperty", "NSSpeechOutputToFileURLProperty", "NSSpeechModeText", "NSSpeechModePhoneme",
    "NSSpeechModeNormal", "NSSpeechModeLiteral", "NSSpeechStatusOutputBusy", "NSSpeechStatusOutputPaused",
    "NSSpeechStatusNumberOfCharactersLeft", "NSSpeechStatusPhonemeCode", "NSSpeechErrorCount",
    "NSSpeechErrorOldestCode", "NSSpeechErrorOldestCharacterOffset", "NSSpeechErrorNewestCode",
    "NSSpeechErrorNewestCharacterOffset", "NSSpeechSynthesizerInfoIdentifier", "NSSpeechSynthesizerInfoVersion",
    "NSSpeechPhonemeInfoOpcode", "NSSpeechPhonemeInfoSymbol", "NSSpeechPhonemeInfoExample",
    "NSSpeechPhonemeInfoHiliteStart", "NSSpeechPhonemeInfoHiliteEnd", "NSSpeechCommandPrefix",
    "NSSpeechCommandSuffix", "NSSpeechDictionaryLocaleIdentifier", "NSSpeechDictionaryModificationDate",
    "NSSpeechDictionaryPronunciations", "NSSpeechDictionaryAbbreviations", "NSSpeechDictionaryEntrySpelling",
    "NSSpeechDictionaryEntryPhonemes"};

// Used for allocation and for the class-level queries alike, so the service wrappers are
// registered before any of them touches the native class.
Class nativeClass() {
  RegisterServiceWrappers();
  return NSClassFromString("NSSpeechSynthesizer");
}

// Accepts 0, 1 and 2; -1 and 3 raise. Callers check before they send, so a refused value leaves
// the speech untouched.
void checkBoundary(std::int64_t boundary) {
  if (boundary < 0 || boundary > 2) throw OutOfBoundsException("Boundary value must be in range 0-2.");
}

}  // namespace

// Quiet dispatch throughout; texts are converted only once the wrapper is found.
struct NSSpeechSynthesizer::Delegate {
  // The index comes before the two texts, in the order of the native selector; HandleSpeechError
  // rearranges them for its handler.
  static void Delegate_Error(::id delegate, SEL, ::id, std::int64_t index, ::id text, ::id message) {
    Delegates::Quiet(delegate, [&](NSSpeechSynthesizer& s) { s.HandleSpeechError(index, objc::text(text), objc::text(message)); });
  }
  static void delegate_SyncMessage(::id delegate, SEL, ::id, ::id message) {
    Delegates::Quiet(delegate, [&](NSSpeechSynthesizer& s) { s.HandleSyncMessage(objc::text(message)); });
  }
  static void Delegate_DidFinishSpeaking(::id delegate, SEL, ::id, unsigned char finished) {
    // The native flag is an unsigned char, matching "C" in the type string, and becomes a bool
    // here.
    Delegates::Quiet(delegate, [&](NSSpeechSynthesizer& s) { s.HandleDidFinishSpeaking(finished != 0); });
  }
  static void delegate_WillSpeakPhoneme(::id delegate, SEL, ::id, short opcode) {
    Delegates::Quiet(delegate, [&](NSSpeechSynthesizer& s) { s.HandleWillSpeakPhoneme(static_cast<std::int16_t>(opcode)); });
  }
  // The range is passed by value as a structure, which is why its type string spells out both
  // members.
  static void delegate_WillSpeakWord(::id delegate, SEL, ::id, NSRange range, ::id text) {
    Delegates::Quiet(delegate, [&](NSSpeechSynthesizer& s) { s.HandleWillSpeakWord(range, objc::text(text)); });
  }
};

::id NSSpeechSynthesizer::newNative() {
  // A nil voice asks for the system's default voice.
  return objc::send<::id, "initWithVoice:">(Allocate(nativeClass()), static_cast<::id>(nullptr));
}

NSSpeechSynthesizer::~NSSpeechSynthesizer() {
  // A wrapper made around some other object has no delegate to take off, and a destructor raises nothing.
  if (objc::responds(Id(), objc::sel<"setDelegate:">())) objc::send<void, "setDelegate:">(Id(), static_cast<::id>(nullptr));
  // By now the native synthesizer has been told to forget its delegate, so it no longer refers to
  // the object being detached.
  Delegates::Detach(Id(), delegate_);
}

Class NSSpeechSynthesizer::MakeDelegateClass(const std::string& className, const std::string& superclassName) {
  // The run-time calls these functions as the type strings describe them. In "v@:@Q@@" the parts
  // are a void result, self, selector, synthesizer, a 64-bit index and two objects; "s" is the
  // short phoneme opcode. A changed callback signature needs its string changed too.
  return Cocoa::MakeDelegateClass(
      className, superclassName,
      {{"speechSynthesizer:didEncounterErrorAtIndex:ofString:message:", objc::implementation(Delegate::Delegate_Error),
        "v@:@Q@@"},
       {"speechSynthesizer:didEncounterSyncMessage:", objc::implementation(Delegate::delegate_SyncMessage), "v@:@@"},
       {"speechSynthesizer:didFinishSpeaking:", objc::implementation(Delegate::Delegate_DidFinishSpeaking), "v@:@C"},
       {"speechSynthesizer:willSpeakPhoneme:", objc::implementation(Delegate::delegate_WillSpeakPhoneme), "v@:@s"},
       {"speechSynthesizer:willSpeakWord:ofString:", objc::implementation(Delegate::delegate_WillSpeakWord),
        "v@:@{_NSRange=QQ}@"}});
}

Class NSSpeechSynthesizer::DelegateClassID() {
  // Class names are shared by the whole process, so this name must differ from those of the other
  // delegate classes.
  return Delegates::ClassID([] { return MakeDelegateClass("durirezuNSSpeechsynthesizerDelegate", "NSObject"); });
}

void NSSpeechSynthesizer::SetDelegate() {
  // Needs a synthesizer already owned by a shared_ptr, since shared_from_this fails otherwise; it
  // therefore cannot be called from a constructor.
  delegate_ = Delegates::Install(std::static_pointer_cast<NSSpeechSynthesizer>(shared_from_this()), DelegateClassID());
}

::id NSSpeechSynthesizer::GetDelegate() const { return objc::send<::id, "delegate">(Id()); }

std::shared_ptr<NSArray> NSSpeechSynthesizer::AvailableVoices() {
  ::id voices = objc::send<::id, "availableVoices">(nativeClass());
  // A nil answer becomes nullptr rather than an empty array, so callers must test for it.
  return wrapOrNil<NSArray>(voices);
}

std::shared_ptr<NSDictionary> NSSpeechSynthesizer::AttributesForVoice(const std::string& voice) {
  ::id attributes = objc::send<::id, "attributesForVoice:">(nativeClass(), objc::string(voice));
  // Here too a nil answer gives nullptr.
  return wrapOrNil<NSDictionary>(attributes);
}

std::string NSSpeechSynthesizer::DefaultVoice() { return objc::text(objc::send<::id, "defaultVoice">(nativeClass())); }

bool NSSpeechSynthesizer::IsAnyApplicationSpeaking() {
  return objc::send<unsigned char, "isAnyApplicationSpeaking">(nativeClass()) != 0;
}

bool NSSpeechSynthesizer::StartSpeakingText(const std::string& text) {
  // True says that speaking has begun, not that it is finished; the end is reported by
  // FinishedSpeaking.
  return objc::send<unsigned char, "startSpeakingString:">(Id(), objc::string(text)) != 0;
}

bool NSSpeechSynthesizer::StartSpeakingStringToURL(const std::string& text, const std::shared_ptr<NSURL>& url) {
  // The check precedes url->Id(), which would otherwise be called through a null pointer.
  if (url == nullptr) throw NilObjectException("StartSpeakingStringToURL: the URL is Nil");
  return objc::send<unsigned char, "startSpeakingString:toURL:">(Id(), objc::string(text), url->Id()) != 0;
}

bool NSSpeechSynthesizer::IsSpeaking() const { return objc::send<unsigned char, "isSpeaking">(Id()) != 0; }

void NSSpeechSynthesizer::ContinueSpeaking() { objc::send<void, "continueSpeaking">(Id()); }

void NSSpeechSynthesizer::StopSpeaking() { objc::send<void, "stopSpeaking">(Id()); }

void NSSpeechSynthesizer::PauseSpeakingAtBoundary(std::int64_t boundary) {
  checkBoundary(boundary);
  objc::send<void, "pauseSpeakingAtBoundary:">(Id(), static_cast<objc::NativeEnum>(boundary));
}

void NSSpeechSynthesizer::StopSpeakingAtBoundary(std::int64_t boundary) {
  checkBoundary(boundary);
  objc::send<void, "stopSpeakingAtBoundary:">(Id(), static_cast<objc::NativeEnum>(boundary));
}

std::string NSSpeechSynthesizer::PhonemesFromText(const std::string& text) const {
  return objc::text(objc::send<::id, "phonemesFromText:">(Id(), objc::string(text)));
}

// A listed name, matched whole, stands for its constant's text; any other name is the key itself.
std::string NSSpeechSynthesizer::PropertyKey(const std::string& property) {
  // "NSSpeechRateProperty" is found and replaced by its constant's text, while "NSSpeechRate" is
  // only part of a listed name and is passed on unchanged.
  const bool listed = std::find(propertyNames.begin(), propertyNames.end(), property) != propertyNames.end();
  return listed ? StringConstant(property) : property;
}

NSSpeechSynthesizer::PropertyValue NSSpeechSynthesizer::ObjectForProperty(const std::string& property) const {
  ::id error = nullptr;
  ::id value = objc::send<::id, "objectForProperty:error:">(Id(), objc::string(PropertyKey(property)), &error);
  // Failure is judged by the missing value, not by the error pointer, so the exception may wrap
  // nil. The caller has to look at which kind of result it received.
  if (value == nullptr) return NSException(error);
  return NSObjectFromNSPtr(value, false, false);
}

bool NSSpeechSynthesizer::ObjectForProperty(const std::string& property, const Variant& value,
                                            std::optional<NSException>& error) {
  // Holding the converted object in a local keeps it alive until the native call has returned.
  const std::shared_ptr<NSObject> object = NSObjectFromVariant(value);
  ::id failure = nullptr;
  const bool set = objc::send<unsigned char, "setObject:forProperty:error:">(
                       Id(), idOf(object), objc::string(PropertyKey(property)),
                       &failure) != 0;
  // The flag returned by the native call decides the outcome. Success also clears an error left in
  // the caller's variable by an earlier call; failure replaces it.
  if (set) error.reset();
  else error.emplace(failure);
  return set;
}

double NSSpeechSynthesizer::Rate() const { return objc::send<float, "rate">(Id()); }

// The native rate is a float, so a value that a float cannot hold exactly reads back slightly
// changed: 180.5 returns as it was, 180.1 does not.
void NSSpeechSynthesizer::Rate(double value) { objc::send<void, "setRate:">(Id(), static_cast<float>(value)); }

std::string NSSpeechSynthesizer::Voice() const { return objc::text(objc::send<::id, "voice">(Id())); }

void NSSpeechSynthesizer::Voice(const std::string& identifier) {
  // The native method answers with a flag, so its type is stated although the result is not used;
  // Voice() tells which voice is in effect.
  objc::send<unsigned char, "setVoice:">(Id(), objc::string(identifier));
}

double NSSpeechSynthesizer::Volume() const { return objc::send<float, "volume">(Id()); }

void NSSpeechSynthesizer::Volume(double value) {
  // Written as a negated range test so that NaN is refused as well, since its comparisons are
  // false. Both ends are allowed: 0.0 and 1.0 pass, 1.01 raises. The test is made on the double,
  // before it is narrowed.
  if (!(value >= 0.0 && value <= 1.0)) throw durirezuException("NSSpeechSynthesizer volume must be in range 0.0 to 1.0");
  objc::send<void, "setVolume:">(Id(), static_cast<float>(value));
}

// Each handler is called through a copy, so that it may replace itself.
void NSSpeechSynthesizer::HandleDidFinishSpeaking(bool finished) {
  if (auto handler = FinishedSpeaking) handler(finished);
}

void NSSpeechSynthesizer::HandleSpeechError(std::int64_t index, const std::string& text, const std::string& message) {
  // The native index counts from 0 and the handler's position from 1, so an error at the first
  // character is reported as 1. The message comes first and the spoken text last.
  if (auto handler = SpeechError) handler(message, index + 1, text);
}

void NSSpeechSynthesizer::HandleSyncMessage(const std::string& message) {
  if (auto handler = SyncMessage) handler(message);
}

void NSSpeechSynthesizer::HandleWillSpeakPhoneme(std::int16_t opcode) {
  if (auto handler = WillSpeakPhoneme) handler(opcode);
}

void NSSpeechSynthesizer::HandleWillSpeakWord(NSRange range, const std::string& text) {
  // The range goes out as received, still counted from 0, unlike the position given to
  // SpeechError.
  if (auto handler = WillSpeakWord) handler(range, text);
}

}  // namespace Cocoa
