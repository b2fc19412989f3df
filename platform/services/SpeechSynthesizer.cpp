/*
 * Speaks through espeak-ng behind the platform's NSSpeechSynthesizer interface. A start
 * synthesises the whole text at once, collecting samples and events; the samples go to a sound
 * file when a URL is given, and the events are then handed to the delegate one per timer firing.
 * Each instance keeps its voice, settings and event queue in a record made at init, while the
 * engine, its current voice and the synthesis in progress are shared by all instances, so
 * everything runs on the main thread. The installer registers a subclass and redirects allocation
 * of the platform's class to it.
 */
#include "platform/services/SpeechSynthesizer.h"

#include "platform/framework/runtime/AsciiCase.h"
#include "platform/framework/loop/RunLoopTimer.h"
#include "platform/framework/runtime/SymbolRegistry.h"
#include "platform/framework/runtime/Utf8.h"
#include "platform/objc/CallbackGuard.h"
#include "platform/objc/ClassBuilder.h"
#include "platform/objc/Strings.h"
#include "platform/services/Records.h"
#include "platform/services/SharedLibrary.h"
#include "platform/services/SoundFile.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace services {

namespace {

constexpr const char* voicePrefix = "org.espeak-ng.voice.";
// Words per minute, the unit of espeakRATE.
constexpr float defaultRate = 175.0f;

// Passed by value to the delegate as the native range, so the layout must stay two unsigned longs.
// It counts UTF-16 units, not bytes or characters.
struct Range {
  unsigned long location;
  unsigned long length;
};

// One thing to tell the delegate. The kind decides which field counts: range for Word, opcode for
// Phoneme, mark for Mark; the others keep their empty values.
struct Event {
  enum Kind { Word, Phoneme, Mark } kind;
  Range range{};
  short opcode = 0;
  std::string mark;
};

// The state of one synthesizer. While speaking is true, pending holds the events of the current
// text and next is the index of the first one not yet handed out. A pause leaves speaking true.
struct SpeechRecord {
  Retained voice;
  float rate = defaultRate;
  float volume = 1.0f;
  id delegate = nullptr;  // not retained, as the platform does
  Retained text;
  std::vector<Event> pending;
  std::size_t next = 0;
  bool speaking = false;
  bool paused = false;
  // The argument of the final didFinishSpeaking message: true for speech that ran through its
  // events, false after a stop.
  bool finishedWhole = true;
  // Drives deliverNext. Its callback holds the instance unretained, so the timer must go when the
  // record does.
  std::unique_ptr<RunLoopTimer> timer;
};

using Speeches = Records<SpeechRecord>;

// Null until the subclass is registered; allocWithZone hands out instances of it.
Class speechClass = nullptr;
// Instances of this process whose record says speaking. They are not retained, so dealloc has to
// take them out.
std::set<id> speakingNow;

// Keeps the record's flag and the shared set in step; changing the flag alone would make
// isAnyApplicationSpeaking answer wrongly.
void setSpeaking(id self, SpeechRecord& record, bool speaking) {
  record.speaking = speaking;
  if (speaking) speakingNow.insert(self);
  else speakingNow.erase(self);
}

// The functions of espeak-ng the synthesizer uses.
struct Espeak {
  decltype(espeak_Initialize)* initialize;
  decltype(espeak_ListVoices)* listVoices;
  decltype(espeak_SetVoiceByName)* setVoiceByName;
  decltype(espeak_SetParameter)* setParameter;
  decltype(espeak_SetSynthCallback)* setSynthCallback;
  decltype(espeak_Synth)* synth;
  decltype(espeak_Synchronize)* synchronize;
  decltype(espeak_TextToPhonemes)* textToPhonemes;
};

// espeak-ng, opened at the first use of speech; nullptr when it cannot be loaded.
const Espeak* espeak() {
  // Worked out once, so a failed load is remembered and not tried again.
  static const Espeak* loaded = []() -> const Espeak* {
    // Static because the function pointers below must stay usable after this initialiser returns.
    static SharedLibrary library("libespeak-ng.so.1");
    static const Espeak functions{library.function<decltype(espeak_Initialize)>("espeak_Initialize"),
                                  library.function<decltype(espeak_ListVoices)>("espeak_ListVoices"),
                                  library.function<decltype(espeak_SetVoiceByName)>("espeak_SetVoiceByName"),
                                  library.function<decltype(espeak_SetParameter)>("espeak_SetParameter"),
                                  library.function<decltype(espeak_SetSynthCallback)>("espeak_SetSynthCallback"),
                                  library.function<decltype(espeak_Synth)>("espeak_Synth"),
                                  library.function<decltype(espeak_Synchronize)>("espeak_Synchronize"),
                                  library.function<decltype(espeak_TextToPhonemes)>("espeak_TextToPhonemes")};
    // A library that lacks even one of the functions counts as absent, so callers test a single
    // pointer and not each function.
    const bool complete = functions.initialize && functions.listVoices && functions.setVoiceByName && functions.setParameter && functions.setSynthCallback && functions.synth && functions.synchronize && functions.textToPhonemes;
    return complete ? &functions : nullptr;
  }();
  return loaded;
}

int sampleRate = 0;  // 0 until espeak-ng answered, -1 when it cannot start

// Starts the engine at the first call and remembers the outcome. Code that dereferences espeak()
// relies on this having returned true.
bool engineReady() {
  if (sampleRate == 0) {
    // espeak_Initialize returns the sample rate in Hz. Synchronous output passes the samples to
    // the callback instead of a sound device, the phoneme flag is needed for phoneme events, and
    // DONT_EXIT keeps missing voice data from ending the process.
    sampleRate = espeak() == nullptr ? -1
                                     : espeak()->initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr,
                                                            espeakINITIALIZE_PHONEME_EVENTS | espeakINITIALIZE_DONT_EXIT);
    // A result of 0 would read as "not tried yet" and start the engine again at each call, so it
    // is stored as -1.
    if (sampleRate <= 0) sampleRate = -1;
  }
  return sampleRate > 0;
}

// espeak-ng's phoneme names, numbered as the opcodes of the callbacks; silence is 0.
short opcodeOf(const std::string& phoneme) {
  // The index is the opcode, so entries must not be reordered: "a" is 1 and "@" is 3. Case
  // matters, as "s" and "S" are different phonemes.
  static const char* const names[] = {"_",  "a",  "A:", "@",  "3",  "3:", "aI", "aU", "E",  "e@", "eI", "I",
                                      "i",  "i@", "i:", "0",  "O:", "OI", "oU", "U",  "u:", "U@", "V",  "a#",
                                      "b",  "d",  "D",  "dZ", "f",  "g",  "h",  "j",  "k",  "l",  "m",  "n",
                                      "N",  "p",  "r",  "s",  "S",  "t",  "T",  "tS", "v",  "w",  "z",  "Z"};
  for (std::size_t i = 0; i < std::size(names); ++i)
    if (phoneme == names[i]) return static_cast<short>(i);
  // A name not in the table is reported like silence.
  return 0;
}

// The UTF-16 offset of each character of the text, and one past the end.
std::vector<unsigned long> utf16Offsets(const std::string& text) {
  // The leading 0 makes back() valid and the result never empty, which rangeOf needs. For "a",
  // U+1F600, "b" the offsets are 0, 1, 3, 4.
  std::vector<unsigned long> offsets{0};
  for (char32_t c : utf8::Decode(text)) offsets.push_back(offsets.back() + (c >= 0x10000 ? 2 : 1));
  return offsets;
}

// What one synthesis yields. The offsets must be filled in before the engine runs, because collect
// turns word positions into ranges with them.
struct Synthesis {
  std::vector<short> samples;
  std::vector<Event> events;
  std::vector<unsigned long> offsets;
};

// espeak-ng counts characters from 1.
Range rangeOf(const Synthesis& synthesis, int position, int length) {
  // With offsets 0, 1, 3, 4, position 2 and length 1 give start 1 and end 2, so the range is
  // location 1, length 2: the surrogate pair. Positions and lengths past the text are cut to its
  // end, and a negative length counts as 0.
  const auto& offsets = synthesis.offsets;
  const std::size_t last = offsets.size() - 1;
  const std::size_t start = std::min<std::size_t>(position > 0 ? position - 1 : 0, last);
  const std::size_t end = std::min<std::size_t>(start + std::max(length, 0), last);
  return {offsets[start], offsets[end] - offsets[start]};
}

// What espeak-ng is synthesising now (synchronously, on the main thread).
Synthesis* current = nullptr;

// Called by espeak-ng during synth, possibly many times for one text. It copies all it needs,
// since the buffers belong to the engine; returning 0 lets synthesis go on.
int collect(short* samples, int count, espeak_EVENT* events) {
  Synthesis* synthesis = current;
  if (synthesis == nullptr) return 0;
  // At the end of synthesis the engine calls with null samples, though events may still come with
  // that call.
  if (samples != nullptr && count > 0) synthesis->samples.insert(synthesis->samples.end(), samples, samples + count);
  // The list ends with a terminator event, not a count. A phoneme name fills at most 8 bytes and
  // need not end in a zero byte, hence strnlen.
  for (espeak_EVENT* event = events; event != nullptr && event->type != espeakEVENT_LIST_TERMINATED; ++event) {
    if (event->type == espeakEVENT_WORD)
      synthesis->events.push_back({Event::Word, rangeOf(*synthesis, event->text_position, event->length), 0, {}});
    else if (event->type == espeakEVENT_PHONEME)
      synthesis->events.push_back(
          {Event::Phoneme, {}, opcodeOf(std::string(event->id.string, strnlen(event->id.string, 8))), {}});
    else if (event->type == espeakEVENT_MARK && event->id.name != nullptr)
      synthesis->events.push_back({Event::Mark, {}, 0, event->id.name});
  }
  return 0;
}

// "org.espeak-ng.voice.gmw.en" for espeak-ng's "gmw/en".
std::string voiceIdentifier(const espeak_VOICE& voice) {
  // Voices without an identifier go by their name.
  std::string name = voice.identifier == nullptr ? voice.name : voice.identifier;
  std::replace(name.begin(), name.end(), '/', '.');
  return voicePrefix + name;
}

// Dots cannot be turned back into slashes reliably, as a name may hold dots of its own; so each
// voice's identifier is built and compared. The voice returned belongs to espeak-ng.
const espeak_VOICE* findVoice(const std::string& identifier) {
  if (!engineReady()) return nullptr;
  for (const espeak_VOICE** voice = espeak()->listVoices(nullptr); voice != nullptr && *voice != nullptr; ++voice)
    if (voiceIdentifier(**voice) == identifier) return *voice;
  return nullptr;
}

struct VoiceLanguage {
  int priority;  // the lower, the more the voice is meant for the language
  std::string name;
};

// A voice's languages: each a priority byte and a name, the list ended by a zero priority.
std::vector<VoiceLanguage> languagesOf(const espeak_VOICE& voice) {
  std::vector<VoiceLanguage> languages;
  // An entry is the priority byte, the name and its zero byte. For "en" strlen gives 2, so the
  // step is 4 bytes. The unsigned cast keeps priorities above 127 from turning negative.
  for (const char* entry = voice.languages; entry != nullptr && *entry != 0; entry += std::strlen(entry + 1) + 2)
    languages.push_back({static_cast<unsigned char>(*entry), entry + 1});
  return languages;
}

// The desktop's language as a voice language ("de", "pt-br"): the first of LC_ALL, LC_MESSAGES and
// LANG that is set, without its encoding and modifier; "en" for none, C and POSIX.
std::string desktopLanguage() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // A variable set to the empty string counts as unset, and the next one is asked.
    if (value == nullptr || *value == '\0') continue;
    std::string tag(value);
    tag.erase(std::min(tag.find('.'), tag.find('@')));
    if (tag.empty() || tag == "C" || tag == "POSIX") return "en";
    // With "pt_BR.UTF-8" the tag is "pt_BR" here and becomes "pt-br", the spelling voiceFor
    // compares with exactly.
    for (char& c : tag) c = c == '_' ? '-' : ascii::lower(c);
    return tag;
  }
  return "en";
}

// The voice meant most for exactly that language; "" for none.
std::string voiceFor(const std::string& language) {
  // The engine must be ready, since espeak() is used unchecked. Of several voices with the same
  // priority the first listed wins, because the comparison is strict.
  std::string best;
  int bestPriority = std::numeric_limits<int>::max();
  for (const espeak_VOICE** voice = espeak()->listVoices(nullptr); voice != nullptr && *voice != nullptr; ++voice)
    for (const auto& [priority, name] : languagesOf(**voice))
      if (name == language && priority < bestPriority) {
        best = voiceIdentifier(**voice);
        bestPriority = priority;
      }
  return best;
}

// The voice of the desktop's language, else of its main language, else English.
std::string defaultVoiceIdentifier() {
  if (!engineReady()) return {};
  const std::string language = desktopLanguage();
  // For "pt-br" this tries "pt-br", "pt" and "en". A language without a region has no '-', so
  // substr returns it whole and it is simply tried twice.
  for (const std::string& wanted : {language, language.substr(0, language.find('-')), std::string("en")})
    if (std::string voice = voiceFor(wanted); !voice.empty()) return voice;
  return {};
}

// Makes the voice of that identifier espeak-ng's current one; false when there is none such.
bool useVoice(const std::string& identifier) {
  // findVoice returns null when the engine is not ready, so the call after && never reaches a null
  // espeak(). The engine gets its own identifier with slashes, not the dotted form.
  const espeak_VOICE* voice = findVoice(identifier);
  return voice != nullptr &&
         espeak()->setVoiceByName(voice->identifier != nullptr ? voice->identifier : voice->name) == EE_OK;
}

// Runs the engine over the whole text and fills `into`; on return the samples and events are
// complete. False when the engine, the record's voice or the synthesis itself fails.
bool synthesize(const SpeechRecord& record, const std::string& text, Synthesis& into) {
  if (!engineReady()) return false;
  if (!useVoice(objc::text(record.voice.get()))) return false;
  // Voice and parameters belong to the engine, not to an instance, so they are set again for each
  // text; another synthesizer may have changed them. The final 0 marks the value as absolute.
  espeak()->setParameter(espeakRATE, static_cast<int>(std::lround(std::clamp(record.rate, 80.0f, 450.0f))), 0);
  // espeak-ng takes 100 as full normal volume: 0.5 becomes 50.
  espeak()->setParameter(espeakVOLUME, static_cast<int>(std::lround(std::clamp(record.volume, 0.0f, 1.0f) * 100)), 0);
  espeak()->setSynthCallback(collect);
  // Has to precede synth, whose callback reads the offsets.
  into.offsets = utf16Offsets(text);
  unsigned int flags = espeakCHARS_UTF8;
  // Text that begins with "<speak" is read as markup, which is where mark events come from.
  // Leading white space is enough to have it read as plain text.
  if (text.rfind("<speak", 0) == 0) flags |= espeakSSML;
  current = &into;
  // The size includes the terminating zero byte, as espeak_Synth expects.
  const bool done = espeak()->synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, flags, nullptr, nullptr) == EE_OK &&
                    espeak()->synchronize() == EE_OK;
  // `into` is the caller's, often a local; the pointer must not outlast this call.
  current = nullptr;
  return done;
}

void sendFinished(id self, id delegate, bool finished) {
  if (objc::responds(delegate, objc::selector("speechSynthesizer:didFinishSpeaking:")))
    objc::send<void, "speechSynthesizer:didFinishSpeaking:">(delegate, self, static_cast<BOOL>(finished ? YES : NO));
}

// Hands the next event to the delegate, or the end once all are handed.
void deliverNext(id self) {
  objc::send<id, "retain">(self);  // a delegate may let the synthesizer go meanwhile
  objc::guard([self] {
    SpeechRecord* record = Speeches::Of(self);
    // A paused synthesizer returns without setting the timer again; continueSpeaking restarts the
    // chain.
    if (record == nullptr || !record->speaking || record->paused) return;
    id delegate = record->delegate;
    if (record->next >= record->pending.size()) {
      // Cleared before the delegate is told, so that it sees a synthesizer at rest and can start
      // new speech from within the message.
      setSpeaking(self, *record, false);
      sendFinished(self, delegate, record->finishedWhole);
      return;
    }
    // A copy, because the delegate may start or stop speech in the callback and so replace or
    // clear the vector.
    const Event event = record->pending[record->next++];
    id text = record->text.get();
    // Set before the delegate runs, so a pause or stop made in the callback is seen at the next
    // firing. An event the delegate has no method for just uses up its firing.
    record->timer->schedule(0, false);
    if (event.kind == Event::Word && objc::responds(delegate, objc::selector("speechSynthesizer:willSpeakWord:ofString:")))
      objc::send<void, "speechSynthesizer:willSpeakWord:ofString:">(delegate, self, event.range, text);
    else if (event.kind == Event::Phoneme && objc::responds(delegate, objc::selector("speechSynthesizer:willSpeakPhoneme:")))
      objc::send<void, "speechSynthesizer:willSpeakPhoneme:">(delegate, self, event.opcode);
    else if (event.kind == Event::Mark &&
             objc::responds(delegate, objc::selector("speechSynthesizer:didEncounterSyncMessage:")))
      objc::send<void, "speechSynthesizer:didEncounterSyncMessage:">(delegate, self, objc::string(event.mark));
  });
  // A plain release could destroy the instance here, and with it the timer whose callback is still
  // running.
  objc::send<id, "autorelease">(self);
}

// Common to both start methods; a null url means no file. The record changes only after synthesis
// and writing have succeeded, so a failed start leaves any speech under way as it was.
BOOL speak(id self, id string, id url) {
  return objc::guard<BOOL>(NO, [&]() -> BOOL {
    SpeechRecord* record = Speeches::Of(self);
    if (record == nullptr || string == nullptr) return NO;
    Synthesis synthesis;
    const std::string text = objc::text(string);
    if (!synthesize(*record, text, synthesis)) return NO;
    if (url != nullptr) {
      if (!objc::send<BOOL, "isFileURL">(url)) return NO;
      const std::filesystem::path file = objc::text(objc::send<id, "path">(url));
      // The comparison is exact: ".aif" and ".aiff" give AIFF, any other extension or none gives
      // WAV.
      const bool aiff = file.extension() == ".aif" || file.extension() == ".aiff";
      if (!WriteSoundFile(file, synthesis.samples, sampleRate, aiff ? SoundFormat::AIFF : SoundFormat::WAV)) return NO;
    }
    // A copy, since the caller's string may be mutable and the word ranges refer to the text as it
    // is now. The autorelease balances the copy's own reference; Retained adds the one kept.
    record->text = Retained(objc::send<id, "autorelease">(objc::send<id, "copy">(string)));
    record->pending = std::move(synthesis.events);
    record->next = 0;
    setSpeaking(self, *record, true);
    record->paused = false;
    record->finishedWhole = true;
    record->timer->schedule(0, false);
    return YES;
  });
}

// Playback needs a sound card; this machine may have none.
bool canPlay() {
  // ALSA names playback devices like "pcmC0D0p", while capture devices end in 'c'. If the
  // directory cannot be read, the iterator is already at its end and the answer is false.
  std::error_code failed;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", failed)) {
    const std::string name = entry.path().filename();
    if (name.rfind("pcmC", 0) == 0 && name.back() == 'p') return true;
  }
  return false;
}

BOOL startSpeaking(id self, SEL, id string) {
  if (!canPlay()) return NO;
  return speak(self, string, nullptr);
}

BOOL startSpeakingToURL(id self, SEL, id string, id url) {
  // Refused here, since speak would take a null url as a start without a file.
  if (url == nullptr) return NO;
  return speak(self, string, url);
}

// Empties the queue and leaves the ending to deliverNext, which finds nothing pending and sends
// didFinishSpeaking with NO. Until then isSpeaking still answers YES.
void stopNow(id self) {
  SpeechRecord* record = Speeches::Of(self);
  if (record == nullptr || !record->speaking) return;
  record->pending.clear();
  record->next = 0;
  // Otherwise deliverNext would return early and a synthesizer stopped during a pause would never
  // finish.
  record->paused = false;
  record->finishedWhole = false;
  record->timer->schedule(0, false);
}

void stopSpeaking(id self, SEL) { stopNow(self); }

// The boundary asked for has no effect; the stop is immediate.
void stopAtBoundary(id self, SEL, objc::NativeEnum) { stopNow(self); }

void pauseAtBoundary(id self, SEL, objc::NativeEnum) {
  // Pausing an idle synthesizer has no effect. The event being delivered is completed, and the
  // rest wait in the queue.
  if (SpeechRecord* record = Speeches::Of(self)) record->paused = record->speaking;
}

void continueSpeaking(id self, SEL) {
  SpeechRecord* record = Speeches::Of(self);
  if (record == nullptr || !record->paused) return;
  record->paused = false;
  record->timer->schedule(0, false);
}

BOOL isSpeaking(id self, SEL) {
  const SpeechRecord* record = Speeches::Of(self);
  return record != nullptr && record->speaking ? YES : NO;
}

id initWithVoice(id self, SEL, id voice) {
  return objc::guard<id>(nullptr, [&]() -> id {
    SpeechRecord& record = Speeches::Make(self);
    // Captures the instance unretained: a retain would form a cycle, and dealloc would never run.
    record.timer = std::make_unique<RunLoopTimer>([self] { deliverNext(self); });
    const std::string wanted = objc::text(voice);
    // A nil or unknown voice falls back to the default. Without an engine the default is empty,
    // and later starts answer NO because no voice matches.
    record.voice = Retained(objc::string(voice != nullptr && findVoice(wanted) != nullptr ? wanted : defaultVoiceIdentifier()));
    return self;
  });
}

id initPlain(id self, SEL) { return initWithVoice(self, nullptr, nullptr); }

// The record goes before the memory does, because records are keyed by address and a new instance
// could get the same one. The superclass's dealloc is passed over, as its init never ran.
void dealloc(id self, SEL s) {
  speakingNow.erase(self);
  Speeches::Drop(self);
  deallocAsRoot(self, s);
}

id voice(id self, SEL) {
  const SpeechRecord* record = Speeches::Of(self);
  return record == nullptr ? nullptr : record->voice.get();
}

BOOL setVoice(id self, SEL, id identifier) {
  SpeechRecord* record = Speeches::Of(self);
  // The voice is fixed while speech is under way, and an unknown identifier leaves the old one in
  // place.
  if (record == nullptr || record->speaking || findVoice(objc::text(identifier)) == nullptr) return NO;
  record->voice = Retained(identifier);
  return YES;
}

float rate(id self, SEL) {
  const SpeechRecord* record = Speeches::Of(self);
  return record == nullptr ? 0.0f : record->rate;
}

void setRate(id self, SEL, float value) {
  // Kept as given and limited at synthesis: 1000 reads back as 1000 but is spoken at 450. Speech
  // already started keeps its old rate.
  if (SpeechRecord* record = Speeches::Of(self)) record->rate = value;
}

float volume(id self, SEL) {
  const SpeechRecord* record = Speeches::Of(self);
  return record == nullptr ? 0.0f : record->volume;
}

void setVolume(id self, SEL, float value) {
  // NaN leaves the volume as it was.
  if (SpeechRecord* record = Speeches::Of(self)) record->volume = std::isnan(value) ? record->volume : value;
}

id delegate(id self, SEL) {
  const SpeechRecord* record = Speeches::Of(self);
  return record == nullptr ? nullptr : record->delegate;
}

void setDelegate(id self, SEL, id value) {
  // Looked up again for each event, so a new delegate gets the rest of a running speech. Whoever
  // sets it must clear it before the delegate is destroyed.
  if (SpeechRecord* record = Speeches::Of(self)) record->delegate = value;
}

id phonemesFromText(id self, SEL, id string) {
  return objc::guard<id>(nullptr, [self, string]() -> id {
    if (!engineReady()) return objc::string("");
    // espeak-ng translates only once a voice is chosen (before, it reads a translator it has not
    // made): the synthesizer's own.
    const SpeechRecord* record = Speeches::Of(self);
    if (!useVoice(record != nullptr ? objc::text(record->voice.get()) : defaultVoiceIdentifier()))
      return objc::string("");
    const std::string text = objc::text(string);
    const void* at = text.c_str();
    std::string phonemes;
    // Each call translates one clause and moves `at` past it, to null after the last. `at` points
    // into `text`, which must stay unchanged during the loop.
    while (at != nullptr) {
      const char* clause = espeak()->textToPhonemes(&at, espeakCHARS_UTF8, 0);
      if (clause == nullptr) break;
      std::string part = clause;
      // A clause of spaces alone finds npos, which erases all of it, and the clause is then
      // skipped so that no double space arises.
      part.erase(0, part.find_first_not_of(' '));
      if (part.empty()) continue;
      if (!phonemes.empty()) phonemes += ' ';
      phonemes += part;
    }
    return objc::string(phonemes);
  });
}

// Whether `key` is the text of the property constant `name` (one the platform exports).
bool isProperty(const std::string& key, const char* name) {
  const std::string text = ConstantText(name);
  // A constant that is not exported reads as empty and must not match an empty key.
  return !text.empty() && key == text;
}

void failWith(id* error) {
  // Callers may pass no place for the error.
  if (error == nullptr) return;
  id info = objc::send<id, "dictionary">(objc::cls<"NSDictionary">());
  *error = objc::send<id, "errorWithDomain:code:userInfo:">(objc::cls<"NSError">(), objc::string("NSOSStatusErrorDomain"),
                                                            static_cast<long>(-50), info);
}

id number(float value) { return objc::send<id, "numberWithFloat:">(objc::cls<"NSNumber">(), value); }

id objectForProperty(id self, SEL, id property, id* error) {
  return objc::guard<id>(nullptr, [&]() -> id {
    const SpeechRecord* record = Speeches::Of(self);
    const std::string key = objc::text(property);
    // Without a record, as with an unknown property, control falls through to the error.
    if (record != nullptr && isProperty(key, "NSSpeechRateProperty")) return number(record->rate);
    if (record != nullptr && isProperty(key, "NSSpeechVolumeProperty")) return number(record->volume);
    if (record != nullptr && isProperty(key, "NSSpeechCurrentVoiceProperty")) return record->voice.get();
    failWith(error);
    return nullptr;
  });
}

BOOL setObjectForProperty(id self, SEL, id value, id property, id* error) {
  return objc::guard<BOOL>(NO, [&]() -> BOOL {
    SpeechRecord* record = Speeches::Of(self);
    const std::string key = objc::text(property);
    // A value that is no NSNumber ends in the error, and so does the current voice, which can be
    // read as a property but not set as one.
    const bool numeric = objc::send<BOOL, "isKindOfClass:">(value, objc::cls<"NSNumber">());
    if (record != nullptr && numeric && isProperty(key, "NSSpeechRateProperty")) {
      record->rate = objc::send<float, "floatValue">(value);
      return YES;
    }
    if (record != nullptr && numeric && isProperty(key, "NSSpeechVolumeProperty")) {
      // Limited on storing, unlike setVolume, which keeps the value and leaves the limiting to
      // synthesis.
      record->volume = std::clamp(objc::send<float, "floatValue">(value), 0.0f, 1.0f);
      return YES;
    }
    failWith(error);
    return NO;
  });
}

id availableVoices(id, SEL) {
  return objc::guard<id>(nullptr, []() -> id {
    id voices = objc::send<id, "array">(objc::cls<"NSMutableArray">());
    // No engine means an empty array, not nil.
    if (!engineReady()) return voices;
    for (const espeak_VOICE** voice = espeak()->listVoices(nullptr); voice != nullptr && *voice != nullptr; ++voice)
      objc::send<void, "addObject:">(voices, objc::string(voiceIdentifier(**voice)));
    return voices;
  });
}

id attributesForVoice(id, SEL, id identifier) {
  return objc::guard<id>(nullptr, [identifier]() -> id {
    const espeak_VOICE* voice = findVoice(objc::text(identifier));
    if (voice == nullptr) return nullptr;
    const auto languages = languagesOf(*voice);
    // The first language listed stands for the voice; a voice without one gets empty language and
    // locale texts. "pt-br" gives the locale "pt_br".
    std::string language = languages.empty() ? "" : languages.front().name;
    std::string locale = language;
    std::replace(locale.begin(), locale.end(), '-', '_');
    const char* gender = voice->gender == 1 ? "VoiceGenderMale" : voice->gender == 2 ? "VoiceGenderFemale" : "VoiceGenderNeuter";
    id attributes = objc::send<id, "dictionary">(objc::cls<"NSMutableDictionary">());
    const std::pair<const char*, id> entries[] = {
        {"VoiceIdentifier", identifier},
        {"VoiceName", objc::string(voice->name)},
        {"VoiceLanguage", objc::string(language)},
        {"VoiceLocaleIdentifier", objc::string(locale)},
        {"VoiceGender", objc::string(gender)},
        {"VoiceAge", objc::send<id, "numberWithInt:">(objc::cls<"NSNumber">(), static_cast<int>(voice->age))}};
    for (const auto& [key, value] : entries) objc::send<void, "setObject:forKey:">(attributes, value, objc::string(key));
    return attributes;
  });
}

id defaultVoice(id, SEL) {
  const std::string identifier = defaultVoiceIdentifier();
  return identifier.empty() ? nullptr : objc::string(identifier);
}

// Covers the synthesizers of this process, not those of other programs.
BOOL isAnyApplicationSpeaking(id, SEL) { return speakingNow.empty() ? NO : YES; }

void initializeNothing(id, SEL) {}

// Instances of the platform's class are ours.
id allocWithZone(id, SEL s, void* zone) { return AllocateInstance(speechClass, s, zone); }

// The property constants this synthesizer answers, where GNUstep exports none: texts equal to their names.
void registerPropertyConstants() {
  // Static because the registry is given the address of each slot, which must hold for the life of
  // the process.
  static id texts[3];
  const char* names[] = {"NSSpeechRateProperty", "NSSpeechVolumeProperty", "NSSpeechCurrentVoiceProperty"};
  for (std::size_t i = 0; i < std::size(names); ++i) {
    // A constant the platform already exports is left alone.
    if (SymbolRegistry::Variable("Cocoa.framework", names[i]) != nullptr) continue;
    texts[i] = objc::send<id, "retain">(objc::string(names[i]));
    SymbolRegistry::Register(names[i], &texts[i]);
  }
}

}  // namespace

void installSpeechSynthesizer() {
  // The static runs the body once; a missing platform class is remembered too.
  static const bool installed = [] {
    registerPropertyConstants();
    Class platform = objc::lookUpClass("NSSpeechSynthesizer");
    if (platform == nullptr) return false;
    // GNUstep's class would look for its speech server on its first message.
    ReplaceInitialize(platform, objc::implementation(initializeNothing));
    objc::ClassBuilder builder("GREspeakSpeechSynthesizer", "NSSpeechSynthesizer");
    // The type strings give the result, self and selector, then the arguments, and must match the
    // C++ functions: "C@:@" returns a BOOL and takes one object.
    builder.method("init", objc::implementation(initPlain), "@@:");
    builder.method("initWithVoice:", objc::implementation(initWithVoice), "@@:@");
    builder.method("dealloc", objc::implementation(dealloc), "v@:");
    builder.method("startSpeakingString:", objc::implementation(startSpeaking), "C@:@");
    builder.method("startSpeakingString:toURL:", objc::implementation(startSpeakingToURL), "C@:@@");
    builder.method("stopSpeaking", objc::implementation(stopSpeaking), "v@:");
    builder.method("stopSpeakingAtBoundary:", objc::implementation(stopAtBoundary), "v@:I");
    builder.method("pauseSpeakingAtBoundary:", objc::implementation(pauseAtBoundary), "v@:I");
    builder.method("continueSpeaking", objc::implementation(continueSpeaking), "v@:");
    builder.method("isSpeaking", objc::implementation(isSpeaking), "C@:");
    builder.method("voice", objc::implementation(voice), "@@:");
    builder.method("setVoice:", objc::implementation(setVoice), "C@:@");
    builder.method("rate", objc::implementation(rate), "f@:");
    builder.method("setRate:", objc::implementation(setRate), "v@:f");
    builder.method("volume", objc::implementation(volume), "f@:");
    builder.method("setVolume:", objc::implementation(setVolume), "v@:f");
    builder.method("delegate", objc::implementation(delegate), "@@:");
    builder.method("setDelegate:", objc::implementation(setDelegate), "v@:@");
    builder.method("phonemesFromText:", objc::implementation(phonemesFromText), "@@:@");
    builder.method("objectForProperty:error:", objc::implementation(objectForProperty), "@@:@^@");
    builder.method("setObject:forProperty:error:", objc::implementation(setObjectForProperty), "C@:@@^@");
    speechClass = builder.registerClass();
    // ReplaceClassMethod messages the class and so runs its +initialize, which therefore had to be
    // replaced first. speechClass must also be set by now, as allocation uses it from here on.
    ReplaceClassMethod(platform, "allocWithZone:", objc::implementation(allocWithZone), "@@:^v");
    ReplaceClassMethod(platform, "availableVoices", objc::implementation(availableVoices), "@@:");
    ReplaceClassMethod(platform, "attributesForVoice:", objc::implementation(attributesForVoice), "@@:@");
    ReplaceClassMethod(platform, "defaultVoice", objc::implementation(defaultVoice), "@@:");
    ReplaceClassMethod(platform, "isAnyApplicationSpeaking", objc::implementation(isAnyApplicationSpeaking), "C@:");
    return true;
  }();
  (void)installed;
}

}  // namespace services
