// The sound file types. Each property holds its registered type once _Initialize has run.
#pragma once

#include <memory>

// A forward declaration is enough to hold and copy the pointers; code that calls a member of the
// type needs FileType.h as well.
class FileType;

namespace FileTypeSounds {

// These are writable globals, because Build assigns them through their addresses. Code that runs
// before _Initialize, such as another global's initialiser, finds them null.
extern std::shared_ptr<FileType> pMp3;
extern std::shared_ptr<FileType> pAudioM4a;
extern std::shared_ptr<FileType> pAudioM4b;
extern std::shared_ptr<FileType> pAudioM4p;
// A separate object from pAudioMidi although both cover the same files, so comparing the pointers
// does not show that two types mean one format.
extern std::shared_ptr<FileType> pAudioMid;
extern std::shared_ptr<FileType> pAudioMidi;
extern std::shared_ptr<FileType> pAudioMpeg;
extern std::shared_ptr<FileType> pAudioMpeg3;
extern std::shared_ptr<FileType> pAudioMpegurl;
extern std::shared_ptr<FileType> pAudioScpls;
extern std::shared_ptr<FileType> pAudioSpeex;
extern std::shared_ptr<FileType> pAudioVndQcelp;
extern std::shared_ptr<FileType> pAudioWav;
// An X in the property matches the "x-" in the type's name: this one is "audio/x-aac", while
// pAudioAac is "audio/aac".
extern std::shared_ptr<FileType> pAudioXAac;
extern std::shared_ptr<FileType> pAudioXAiff;
extern std::shared_ptr<FileType> pAudioXAudible;
extern std::shared_ptr<FileType> pAudioXCaf;
extern std::shared_ptr<FileType> pAudioXGsm;
extern std::shared_ptr<FileType> pAudioXM4a;
extern std::shared_ptr<FileType> pAudioXM4b;
extern std::shared_ptr<FileType> pAudioXM4p;
extern std::shared_ptr<FileType> pAudioXMidi;
extern std::shared_ptr<FileType> pAudioXMp3;
extern std::shared_ptr<FileType> pAudioXMpeg;
extern std::shared_ptr<FileType> pAudioXMpeg3;
extern std::shared_ptr<FileType> pAudioXMpegurl;
extern std::shared_ptr<FileType> pAudioXMsWax;
extern std::shared_ptr<FileType> pAudioXMsWma;
extern std::shared_ptr<FileType> pAudioXPnRealaudio;
extern std::shared_ptr<FileType> pAudioXScpls;
extern std::shared_ptr<FileType> pAudioXSd2;
extern std::shared_ptr<FileType> pAudioXSpeex;
extern std::shared_ptr<FileType> pAudioXWav;
// Distinct from the video type for the same extensions; pick by what the file is used for, not by
// its extension.
extern std::shared_ptr<FileType> pAudio3gpp;
extern std::shared_ptr<FileType> pAudio3gpp2;
extern std::shared_ptr<FileType> pAudioAac;
extern std::shared_ptr<FileType> pAudioAiff;
extern std::shared_ptr<FileType> pAudioAMR;
extern std::shared_ptr<FileType> pAudioAudible;
extern std::shared_ptr<FileType> pAudioBasic;

// Builds and registers the types in order.
void _Initialize();

}  // namespace FileTypeSounds
