/*
 * Speech is mostly rendered into files in a sandbox folder, so the tests need no audio device, and
 * the resulting events are collected in a Heard record. A test wires the callbacks, starts
 * speaking, then serves events until the finish report arrives, and only then judges words, marks
 * and file contents. Further tests cover voice choice by locale, range checks, properties with
 * their errors, and delegate ownership. Some call the delegate directly with native messages to
 * fix exact arguments.
 */
#include "native/services/NSSpeechSynthesizer.h"

#include "native/core/WrapperFactory.h"
#include "native/core/durirezuException.h"
#include "native/foundation/NSArray.h"
#include "native/foundation/NSDictionary.h"
#include "native/foundation/NSNumber.h"
#include "native/services/NSURL.h"
#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/objc/AutoreleasePool.h"
#include "platform/objc/Strings.h"
#include "tests/support/Sandbox.h"
#include "tests/support/ServeUntil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

namespace {

using Cocoa::NSSpeechSynthesizer;

// Reads four bytes with the lowest first, starting from the highest so that each shift makes room
// for the next. Bytes 22 56 00 00 (hex) give 0x5622, which is 22050. The cast to unsigned char
// keeps bytes of 0x80 and above from being sign-extended into the upper bits. The caller must make
// sure that at + 3 lies inside the string.
std::uint32_t little32(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

::id delegateOf(::id native) { return objc::send<::id, "delegate">(native); }

// Looks for playback or capture device entries whose names start with pcmC. Passing an error code
// makes a missing directory yield an empty iteration instead of an exception, so a machine without
// /dev/snd gives false.
bool hasSoundCard() {
  std::error_code failed;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", failed))
    if (entry.path().filename().string().rfind("pcmC", 0) == 0) return true;
  return false;
}

// What a synthesizer's events reported, in order.
struct Heard {
  // One callback fills words and texts together, so the same index in both belongs to the same
  // event.
  std::vector<Cocoa::NSRange> words;
  std::vector<std::string> texts;
  std::vector<std::string> marks;
  int phonemes = 0;
  // A list rather than a flag, so that a second finish report would fail the comparisons with a
  // one-element vector.
  std::vector<bool> finished;
};

class SpeechSynthesizer : public ::testing::Test {
 protected:
  // The callbacks hold a reference to the record, so it must outlive the synthesizer. The tests
  // declare the record first, which makes it the later of the two to be destroyed.
  std::shared_ptr<NSSpeechSynthesizer> listening(Heard& heard) {
    auto speech = NSSpeechSynthesizer::Create();
    speech->WillSpeakWord = [&heard](Cocoa::NSRange range, const std::string& text) {
      heard.words.push_back(range);
      heard.texts.push_back(text);
    };
    speech->SyncMessage = [&heard](const std::string& mark) { heard.marks.push_back(mark); };
    speech->WillSpeakPhoneme = [&heard](std::int16_t) { ++heard.phonemes; };
    speech->FinishedSpeaking = [&heard](bool finished) { heard.finished.push_back(finished); };
    return speech;
  }
  std::shared_ptr<Cocoa::NSURL> urlOf(const std::string& name) {
    return Cocoa::NSURL::CreateWithFile(std::make_shared<FolderItem>(folder_ / name));
  }

  // Declared before the folder and created before the test body runs, so the objects autoreleased
  // in the body have a pool to go to.
  objc::AutoreleasePool pool_;
  std::filesystem::path folder_ = testing_support::Sandbox::current().makeFolder("speech");
};

TEST_F(SpeechSynthesizer, VoicesAreListedWithTheirAttributesAndAnEnglishDefault) {
  auto voices = NSSpeechSynthesizer::AvailableVoices();
  ASSERT_NE(voices, nullptr);
  const auto names = voices->StringValues();
  ASSERT_FALSE(names.empty());
  const std::string standard = NSSpeechSynthesizer::DefaultVoice();
  EXPECT_NE(std::find(names.begin(), names.end(), standard), names.end()) << standard;
  auto attributes = NSSpeechSynthesizer::AttributesForVoice(standard);
  ASSERT_NE(attributes, nullptr);
  auto converted = attributes->Operator_Convert();
  EXPECT_EQ(converted->Value("VoiceIdentifier").StringValue(), standard);
  // Comparing two letters accepts regional forms such as en-gb and en-us alike.
  EXPECT_EQ(converted->Value("VoiceLanguage").StringValue().substr(0, 2), "en");
  EXPECT_EQ(NSSpeechSynthesizer::AttributesForVoice("org.example.no-voice"), nullptr);
  EXPECT_EQ(NSSpeechSynthesizer::Create()->Voice(), standard);
}

TEST_F(SpeechSynthesizer, TheDefaultVoiceSpeaksTheDesktopsLanguage) {
  struct Case {
    const char* lcAll;
    const char* lang;
    const char* language;  // the default voice's first language
  };
  // The rows fix the order of precedence and the fallbacks. An empty LC_ALL counts as unset, so
  // LANG decides; in the last row a filled LC_ALL wins over de_DE. Encoding and modifier are
  // ignored, fr_CA falls back to fr-fr as its nearest voice, and the C locale gives en-gb.
  const Case cases[] = {
      {"", "de_DE.UTF-8", "de"},       {"", "pt_BR.UTF-8", "pt-br"}, {"", "en_US.UTF-8", "en-us"},
      {"", "en_GB.UTF-8", "en-gb"},    {"", "fr_CA.UTF-8@euro", "fr-fr"}, {"", "C.UTF-8", "en-gb"},
      {"it_IT.UTF-8", "de_DE", "it"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lcAll) + " " + c.lang);
    setenv("LC_ALL", c.lcAll, 1);
    setenv("LANG", c.lang, 1);
    // The default voice is asked for again after each change, so the answer has to follow the
    // environment at the time of the call and not a value kept from an earlier row.
    auto attributes = NSSpeechSynthesizer::AttributesForVoice(NSSpeechSynthesizer::DefaultVoice());
    ASSERT_NE(attributes, nullptr);
    EXPECT_EQ(attributes->Operator_Convert()->Value("VoiceLanguage").StringValue(), c.language);
  }
  // The environment belongs to the whole process, so it is put into a neutral state for the tests
  // that run afterwards.
  unsetenv("LC_ALL");
  setenv("LANG", "C.UTF-8", 1);
}

TEST_F(SpeechSynthesizer, SpeakingToAFileWritesAWavOfTheSpeechAndReportsEachWord) {
  Heard heard;
  auto speech = listening(heard);
  ASSERT_TRUE(speech->StartSpeakingStringToURL("Hello wide world", urlOf("hello.wav")));
  EXPECT_TRUE(speech->IsSpeaking());
  EXPECT_TRUE(NSSpeechSynthesizer::IsAnyApplicationSpeaking());
  // Speaking goes on after the start call returns, so the checks on words and file contents have
  // to wait for the finish report.
  ASSERT_TRUE(testing_support::serveUntil([&] { return !heard.finished.empty(); }));
  EXPECT_FALSE(speech->IsSpeaking());
  EXPECT_EQ(heard.finished, std::vector<bool>{true});
  ASSERT_EQ(heard.words.size(), 3u);
  // Location and length of each word. Hello takes 0 to 4 and a space 5, so wide starts at 6 with
  // length 4; its space is at 10, so world starts at 11.
  const std::int64_t expected[][2] = {{0, 5}, {6, 4}, {11, 5}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(heard.words[i].location, expected[i][0]);
    EXPECT_EQ(heard.words[i].length, expected[i][1]);
    EXPECT_EQ(heard.texts[i], "Hello wide world");
  }
  EXPECT_GT(heard.phonemes, 5);

  const std::string wav = testing_support::readFile(folder_ / "hello.wav");
  // The fixed offsets below need the full 44-byte header, and a size above 44 also proves that
  // there is sound after it.
  ASSERT_GT(wav.size(), 44u);
  EXPECT_EQ(wav.substr(0, 4), "RIFF");
  EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
  const std::uint32_t rate = little32(wav, 24);
  EXPECT_EQ(rate, 22050u);
  EXPECT_EQ(wav.substr(36, 4), "data");
  // Offset 40 holds the number of data bytes. At two bytes a sample and one channel, 44100 bytes
  // at a rate of 22050 make one second. The bounds are wide because the exact length depends on
  // the voice.
  const double seconds = static_cast<double>(little32(wav, 40)) / 2 / rate;
  EXPECT_GT(seconds, 0.4);
  EXPECT_LT(seconds, 5.0);
  // Header and data must account for the whole file, which fails if the size field was not brought
  // up to date after writing.
  EXPECT_EQ(little32(wav, 40) + 44, wav.size());
}

TEST_F(SpeechSynthesizer, WordRangesCountUtf16UnitsAndMarksArriveAsSyncMessages) {
  Heard heard;
  auto speech = listening(heard);
  ASSERT_TRUE(speech->StartSpeakingStringToURL("Grüße 😀 dir", urlOf("greeting.aiff")));
  ASSERT_TRUE(testing_support::serveUntil([&] { return !heard.finished.empty(); }));
  // Only the first and last word are checked, so the test holds whether or not the emoji is
  // reported as a word of its own.
  ASSERT_GE(heard.words.size(), 2u);
  EXPECT_EQ(heard.words.front().location, 0);
  EXPECT_EQ(heard.words.front().length, 5);
  // Grüße takes units 0 to 4, a space 5, the emoji 6 and 7, and a space 8, so dir starts at 9.
  // Counted in UTF-8 bytes it would start at 13.
  EXPECT_EQ(heard.words.back().location, 9);  // the emoji is two UTF-16 units
  EXPECT_EQ(heard.words.back().length, 3);
  // Bytes 8 to 11 name the form type. The same call wrote a WAV for a .wav name, so the extension
  // picks the format.
  EXPECT_EQ(testing_support::readFile(folder_ / "greeting.aiff").substr(0, 12).substr(8), "AIFF");

  Heard marked;
  auto withMarks = listening(marked);
  ASSERT_TRUE(withMarks->StartSpeakingStringToURL("<speak>One <mark name=\"half\"/> two</speak>", urlOf("marks.wav")));
  ASSERT_TRUE(testing_support::serveUntil([&] { return !marked.finished.empty(); }));
  EXPECT_EQ(marked.marks, std::vector<std::string>{"half"});
}

TEST_F(SpeechSynthesizer, StoppingEndsSpeakingUnfinishedAndPausingHoldsTheEvents) {
  Heard heard;
  auto speech = listening(heard);
  ASSERT_TRUE(speech->StartSpeakingStringToURL("one two three four five", urlOf("stop.wav")));
  // Pausing comes before any events are served, so no word can have been reported yet when the
  // list is checked.
  speech->PauseSpeakingAtBoundary(1);
  // The condition can never hold, so the result is ignored; the call just gives pending events a
  // chance to show up despite the pause.
  testing_support::serveUntil([] { return false; }, 0);
  EXPECT_TRUE(heard.words.empty());
  speech->ContinueSpeaking();
  // Waiting for the first word proves that speech resumed, and makes the stop below fall in the
  // middle of the text.
  ASSERT_TRUE(testing_support::serveUntil([&] { return !heard.words.empty(); }));
  speech->StopSpeaking();
  ASSERT_TRUE(testing_support::serveUntil([&] { return !heard.finished.empty(); }));
  // A stopped speech still reports its end, with false in place of true. Fewer than five words
  // show that the rest of the text was dropped.
  EXPECT_EQ(heard.finished, std::vector<bool>{false});
  EXPECT_LT(heard.words.size(), 5u);
}

TEST_F(SpeechSynthesizer, SpeakingAloudWithoutASoundCardAnswersFalseAtOnce) {
  if (hasSoundCard()) GTEST_SKIP() << "this machine has a sound card: speaking aloud would start";
  auto speech = NSSpeechSynthesizer::Create();
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(speech->StartSpeakingText("Nobody hears this"));
  // The time limit catches a refusal that comes only after waiting for a device.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  EXPECT_FALSE(speech->IsSpeaking());
}

TEST_F(SpeechSynthesizer, BoundariesAndVolumeAreCheckedBeforeAnythingIsSent) {
  auto speech = NSSpeechSynthesizer::Create();
  for (std::int64_t boundary : {0, 1, 2}) {
    EXPECT_NO_THROW(speech->PauseSpeakingAtBoundary(boundary));
    EXPECT_NO_THROW(speech->StopSpeakingAtBoundary(boundary));
  }
  // The nearest values outside the accepted 0 to 2, one on either side.
  for (std::int64_t boundary : {-1, 3}) {
    try {
      speech->StopSpeakingAtBoundary(boundary);
      // Reached only when nothing was thrown. It records the failure and lets the loop go on to
      // the next value.
      ADD_FAILURE() << boundary << " passed";
    } catch (const OutOfBoundsException& e) {
      EXPECT_EQ(e.Message(), "Boundary value must be in range 0-2.");
    }
    EXPECT_THROW(speech->PauseSpeakingAtBoundary(boundary), OutOfBoundsException);
  }
  speech->Volume(0.25);
  // NaN compares false with both limits, so a check of the form "below 0 or above 1" would let it
  // through.
  for (double volume : {1.01, -0.01, std::numeric_limits<double>::quiet_NaN()}) {
    try {
      speech->Volume(volume);
      ADD_FAILURE() << volume << " passed";
    } catch (const durirezuException& e) {
      EXPECT_EQ(e.Message(), "NSSpeechSynthesizer volume must be in range 0.0 to 1.0");
    }
  }
  // The refused values must leave the earlier 0.25 in place, so the check has to come before the
  // change.
  EXPECT_EQ(speech->Volume(), 0.25);
  speech->Volume(0.0);
  EXPECT_EQ(speech->Volume(), 0.0);
  speech->Volume(1.0);
  EXPECT_EQ(speech->Volume(), 1.0);
  speech->Rate(180.5);
  EXPECT_EQ(speech->Rate(), 180.5);
  speech->Rate(0.1);
  // The rate passes through single precision. 180.5 is exact there, but 0.1 comes back as about
  // 0.1000000015, so the expected value takes the same route.
  EXPECT_EQ(speech->Rate(), static_cast<double>(0.1f));
  EXPECT_THROW(speech->StartSpeakingStringToURL("x", nullptr), NilObjectException);
}

TEST_F(SpeechSynthesizer, PropertiesAreReadAndWrittenUnderTheirConstantsAndFailuresComeBackAsErrors) {
  auto speech = NSSpeechSynthesizer::Create();
  speech->Rate(200);
  auto rate = speech->ObjectForProperty("NSSpeechRateProperty");
  // The result holds either an object or an exception. The assertion guards the std::get below,
  // which throws if the other alternative is present.
  ASSERT_TRUE(std::holds_alternative<std::shared_ptr<Cocoa::NSObject>>(rate));
  auto number = std::dynamic_pointer_cast<Cocoa::NSNumber>(std::get<std::shared_ptr<Cocoa::NSObject>>(rate));
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->DoubleValue(), 200.0);

  // The error starts out filled, so finding it empty afterwards proves that a successful write
  // clears it.
  std::optional<Cocoa::NSException> error = Cocoa::NSException(nullptr);
  EXPECT_TRUE(speech->ObjectForProperty("NSSpeechVolumeProperty", 0.5, error));
  EXPECT_FALSE(error.has_value());
  EXPECT_EQ(speech->Volume(), 0.5);

  // A piece of a listed name is no listed name: it is sent as it is, and nothing answers it.
  for (const char* unknown : {"StatusProp", "GRNoSuchProperty"}) {
    SCOPED_TRACE(unknown);
    // Reading returns the failure as a value in the variant, while writing returns false and fills
    // the error argument.
    EXPECT_TRUE(std::holds_alternative<Cocoa::NSException>(speech->ObjectForProperty(unknown)));
    EXPECT_FALSE(speech->ObjectForProperty(unknown, 1, error));
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->ErrorNumber(), -50);
  }
}

TEST_F(SpeechSynthesizer, CallbacksReachOnlyTheirOwnSynthesizerWithTheirArgumentsConverted) {
  Heard firstHeard;
  Heard secondHeard;
  auto first = listening(firstHeard);
  auto second = listening(secondHeard);
  std::vector<std::string> errors;
  first->SpeechError = [&errors](const std::string& message, std::int64_t position, const std::string& text) {
    errors.push_back(message + "|" + std::to_string(position) + "|" + text);
  };
  std::vector<std::int16_t> opcodes;
  // Replaces the counting handler that listening installed, so the exact opcode can be compared.
  first->WillSpeakPhoneme = [&opcodes](std::int16_t opcode) { opcodes.push_back(opcode); };
  ::id delegate = first->GetDelegate();
  ASSERT_NE(delegate, nullptr);
  EXPECT_NE(delegate, second->GetDelegate());
  // The native index 0 reaches the handler as position 1, so positions count from one. The
  // argument order changes too: the native message passes the text before the error message, and
  // the handler gets the error message first.
  objc::send<void, "speechSynthesizer:didEncounterErrorAtIndex:ofString:message:">(
      delegate, first->Id(), 0UL, objc::string("the text"), objc::string("bad input"));
  objc::send<void, "speechSynthesizer:willSpeakPhoneme:">(delegate, first->Id(), static_cast<short>(-3));
  // A native boolean is a byte, and a nonzero value such as 2 must arrive as true.
  objc::send<void, "speechSynthesizer:didFinishSpeaking:">(delegate, first->Id(), static_cast<unsigned char>(2));
  EXPECT_EQ(errors, std::vector<std::string>{"bad input|1|the text"});
  EXPECT_EQ(opcodes, std::vector<std::int16_t>{-3});
  EXPECT_EQ(firstHeard.finished, std::vector<bool>{true});
  EXPECT_TRUE(secondHeard.finished.empty());
}

TEST_F(SpeechSynthesizer, AGoingWrapperTakesTheDelegateOffItsNativeSynthesizer) {
  auto speech = NSSpeechSynthesizer::Create();
  ::id native = objc::send<::id, "retain">(speech->Id());
  ASSERT_NE(delegateOf(native), nullptr);
  // Dropping the last reference runs the destructor, which must clear the delegate; otherwise the
  // native object would keep pointing at one that belongs to a wrapper that is gone.
  speech.reset();
  EXPECT_EQ(delegateOf(native), nullptr);
  // One the factory wraps has no delegate object of its own but clears the native one too.
  ::id stranger = objc::send<::id, "new">(objc::cls<"NSObject">());
  objc::send<void, "setDelegate:">(native, stranger);
  auto wrapped = Cocoa::NSObjectFromNSPtr(native, false, true);
  ASSERT_NE(std::dynamic_pointer_cast<NSSpeechSynthesizer>(wrapped), nullptr);
  wrapped.reset();
  EXPECT_EQ(delegateOf(native), nullptr);
  objc::send<void, "release">(stranger);
  objc::send<void, "release">(native);
}

}  // namespace
