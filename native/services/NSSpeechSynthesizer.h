// The platform's speech synthesizer: speaks a text aloud or into a sound file, with a voice, rate
// and volume; the end of speaking, errors, marks, phonemes and words arrive as events on the main
// thread (for synthesizers made by Create).
#pragma once

#include "native/core/NSException.h"
#include "native/core/NSObject.h"
#include "native/core/NSRange.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace Cocoa {

class NSArray;
class NSDictionary;
class NSURL;

class NSSpeechSynthesizer : public NSObject {
 public:
  using NSObject::NSObject;
  // A read property's value, or the platform's error when it could not be read.
  using PropertyValue = std::variant<std::shared_ptr<NSObject>, NSException>;

  // A new synthesizer with the default voice, its delegate object installed. Raises
  // durirezuException when the delegate class cannot be made (the first time only).
  template <class Synthesizer = NSSpeechSynthesizer>
  static std::shared_ptr<Synthesizer> Create() {
    auto made = std::make_shared<Synthesizer>(newNative(), true);
    static_cast<NSSpeechSynthesizer&>(*made).SetDelegate();
    return made;
  }
  // Takes the delegate off the native synthesizer.
  ~NSSpeechSynthesizer() override;

  // nullptr for a nil answer.
  static std::shared_ptr<NSArray> AvailableVoices();
  static std::shared_ptr<NSDictionary> AttributesForVoice(const std::string& voice);
  // "" for a nil answer.
  static std::string DefaultVoice();
  static bool IsAnyApplicationSpeaking();

  // Whether speaking started.
  bool StartSpeakingText(const std::string& text);
  // A nullptr URL raises NilObjectException before anything is sent.
  bool StartSpeakingStringToURL(const std::string& text, const std::shared_ptr<NSURL>& url);
  bool IsSpeaking() const;
  void ContinueSpeaking();
  void StopSpeaking();
  // Boundaries 0 (immediate), 1 (word) and 2 (sentence); others raise OutOfBoundsException.
  void PauseSpeakingAtBoundary(std::int64_t boundary);
  void StopSpeakingAtBoundary(std::int64_t boundary);
  std::string PhonemesFromText(const std::string& text) const;
  // A listed property name is read under its platform constant's text, any other as given.
  PropertyValue ObjectForProperty(const std::string& property) const;
  // Sets error to the platform's error on failure, and back to nothing on success.
  bool ObjectForProperty(const std::string& property, const Variant& value, std::optional<NSException>& error);
  ::id GetDelegate() const;

  double Rate() const;
  void Rate(double value);
  std::string Voice() const;
  void Voice(const std::string& identifier);
  double Volume() const;
  // Outside 0.0 to 1.0, or not a number, raises durirezuException and sends nothing.
  void Volume(double value);

  // Events, each with at most one handler.
  std::function<void(bool finishedSpeaking)> FinishedSpeaking;
  std::function<void(const std::string& errorMessage, std::int64_t position, const std::string& text)> SpeechError;
  std::function<void(const std::string& syncMessage)> SyncMessage;
  std::function<void(std::int16_t opcode)> WillSpeakPhoneme;
  std::function<void(NSRange wordRange, const std::string& text)> WillSpeakWord;

 private:
  struct Delegate;  // the run-time delegate class and its callbacks

  static ::id newNative();
  static Class DelegateClassID();
  static Class MakeDelegateClass(const std::string& className, const std::string& superclassName);
  static std::string PropertyKey(const std::string& property);
  void SetDelegate();

  void HandleDidFinishSpeaking(bool finished);
  void HandleSpeechError(std::int64_t index, const std::string& text, const std::string& message);
  void HandleSyncMessage(const std::string& message);
  void HandleWillSpeakPhoneme(std::int16_t opcode);
  void HandleWillSpeakWord(NSRange range, const std::string& text);

  ::id delegate_ = nullptr;
};

}  // namespace Cocoa
