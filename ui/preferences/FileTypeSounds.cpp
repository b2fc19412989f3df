/*
 * Defines forty shared pointers for sound types and fills them from one table through
 * FileTypeSet::Build. Many formats have two or more rows that differ in name, such as a plain form
 * and an "x-" form, because each type carries a single name. An extension can therefore belong to
 * several types, and some are shared with the video table. The pointers are null until _Initialize
 * runs.
 */
#include "ui/preferences/FileTypeSounds.h"

#include "platform/framework/files/FileType.h"
#include "ui/preferences/FileTypeSet.h"

namespace FileTypeSounds {

// Shares its extensions and Mac codes with pAudioMpeg3, pAudioXMp3 and pAudioXMpeg3; of these four
// it alone has a UTI.
std::shared_ptr<FileType> pMp3;
// The row with the UTI for .m4a; pAudioXM4a repeats the extension and Mac codes without one.
std::shared_ptr<FileType> pAudioM4a;
std::shared_ptr<FileType> pAudioM4b;
std::shared_ptr<FileType> pAudioM4p;
// This type, pAudioMidi and pAudioXMidi have the same four extensions and the same Mac codes and
// differ in name alone.
std::shared_ptr<FileType> pAudioMid;
std::shared_ptr<FileType> pAudioMidi;
// A broad type that also lists .mp3 and .swa, so .mp3 occurs in six rows: the four MP3 names, this
// one and pAudioXMpeg.
std::shared_ptr<FileType> pAudioMpeg;
std::shared_ptr<FileType> pAudioMpeg3;
// A playlist rather than sound data, like pAudioScpls below; each has an "x-" twin for the same
// extension.
std::shared_ptr<FileType> pAudioMpegurl;
std::shared_ptr<FileType> pAudioScpls;
// The .spx extension also stands in the Ogg row of the video table, which is built earlier.
std::shared_ptr<FileType> pAudioSpeex;
std::shared_ptr<FileType> pAudioVndQcelp;
std::shared_ptr<FileType> pAudioWav;
std::shared_ptr<FileType> pAudioXAac;
// Lists .cdda, the extension of audio CD tracks, beside the AIFF ones, as pAudioAiff does.
std::shared_ptr<FileType> pAudioXAiff;
std::shared_ptr<FileType> pAudioXAudible;
std::shared_ptr<FileType> pAudioXCaf;
std::shared_ptr<FileType> pAudioXGsm;
std::shared_ptr<FileType> pAudioXM4a;
std::shared_ptr<FileType> pAudioXM4b;
std::shared_ptr<FileType> pAudioXM4p;
std::shared_ptr<FileType> pAudioXMidi;
std::shared_ptr<FileType> pAudioXMp3;
// Repeats the extensions, Mac codes and UTI of pAudioMpeg, so a change to one row's list belongs
// in the other too.
std::shared_ptr<FileType> pAudioXMpeg;
std::shared_ptr<FileType> pAudioXMpeg3;
std::shared_ptr<FileType> pAudioXMpegurl;
std::shared_ptr<FileType> pAudioXMsWax;
std::shared_ptr<FileType> pAudioXMsWma;
// Of its extensions, .ram and .rm are also listed by pVideoRealplayer; .ra is found here alone.
std::shared_ptr<FileType> pAudioXPnRealaudio;
std::shared_ptr<FileType> pAudioXScpls;
std::shared_ptr<FileType> pAudioXSd2;
std::shared_ptr<FileType> pAudioXSpeex;
std::shared_ptr<FileType> pAudioXWav;
// Has the same extensions and Mac codes as FileTypeVideos::pVideo3gpp, since the container can
// hold either kind; pAudio3gpp2 pairs with pVideo3gpp2 likewise.
std::shared_ptr<FileType> pAudio3gpp;
std::shared_ptr<FileType> pAudio3gpp2;
std::shared_ptr<FileType> pAudioAac;
std::shared_ptr<FileType> pAudioAiff;
std::shared_ptr<FileType> pAudioAMR;
std::shared_ptr<FileType> pAudioAudible;
std::shared_ptr<FileType> pAudioBasic;

void _Initialize() {
  // Mac types and creators are four-character codes, so the trailing space in "Mp3 ", "M4A " or
  // "PLS " is part of the value and must stay.
  FileTypeSet::Build({
      {&pMp3, "audio/mp3", ".mp3;.swa", "Mp3 ", "TVOD", "public.mp3"},
      {&pAudioM4a, "audio/m4a", ".m4a", "M4A ", "hook", "public.mpeg-4-audio"},
      {&pAudioM4b, "audio/m4b", ".m4b", "M4B ", "hook", nullptr},
      {&pAudioM4p, "audio/m4p", ".m4p", "M4P ", "hook", "com.apple.protected-mpeg-4-audio"},
      {&pAudioMid, "audio/mid", ".mid;.midi;.smf;.kar", "Midi", "TVOD", nullptr},
      {&pAudioMidi, "audio/midi", ".mid;.midi;.smf;.kar", "Midi", "TVOD", nullptr},
      {&pAudioMpeg, "audio/mpeg", ".mpeg;.mpg;.m1s;.m1a;.mp2;.mpm;.mpa;.m2a;.mp3;.swa", "MPEG", "TVOD", "public.mpeg"},
      {&pAudioMpeg3, "audio/mpeg3", ".mp3;.swa", "Mp3 ", "TVOD", nullptr},
      {&pAudioMpegurl, "audio/mpegurl", ".m3u", "MP3U", "hook", nullptr},
      {&pAudioScpls, "audio/scpls", ".pls", "PLS ", "hook", nullptr},
      {&pAudioSpeex, "audio/speex", ".spx", "OggS", "TVOD", nullptr},
      {&pAudioVndQcelp, "audio/vnd.qcelp", ".qcp", "celp", "TVOD", nullptr},
      {&pAudioWav, "audio/wav", ".wav;.bwf", ".WAV", "TVOD", nullptr},
      {&pAudioXAac, "audio/x-aac", ".aac;.adts", "adts", "TVOD", nullptr},
      {&pAudioXAiff, "audio/x-aiff", ".aiff;.aif;.aifc;.cdda", "AIFF", "TVOD", nullptr},
      {&pAudioXAudible, "audio/x-audible", ".aa", "AUDB", "hook", nullptr},
      {&pAudioXCaf, "audio/x-caf", ".caf", "caff", "TVOD", nullptr},
      {&pAudioXGsm, "audio/x-gsm", ".gsm", "GSM ", "TVOD", nullptr},
      {&pAudioXM4a, "audio/x-m4a", ".m4a", "M4A ", "hook", nullptr},
      {&pAudioXM4b, "audio/x-m4b", ".m4b", "M4B ", "hook", nullptr},
      {&pAudioXM4p, "audio/x-m4p", ".m4p", "M4P ", "hook", nullptr},
      {&pAudioXMidi, "audio/x-midi", ".mid;.midi;.smf;.kar", "Midi", "TVOD", nullptr},
      {&pAudioXMp3, "audio/x-mp3", ".mp3;.swa", "Mp3 ", "TVOD", nullptr},
      {&pAudioXMpeg, "audio/x-mpeg", ".mpeg;.mpg;.m1s;.m1a;.mp2;.mpm;.mpa;.m2a;.mp3;.swa", "MPEG", "TVOD", "public.mpeg"},
      {&pAudioXMpeg3, "audio/x-mpeg3", ".mp3;.swa", "Mp3 ", "TVOD", nullptr},
      {&pAudioXMpegurl, "audio/x-mpegurl", ".m3u", "MP3U", "hook", nullptr},
      {&pAudioXMsWax, "audio/x-ms-wax", ".wmv;.wma;.wm;.asf;.ass;.wvx;.wmx;.wax;.asx", "ASF_", "TVOD", nullptr},
      {&pAudioXMsWma, "audio/x-ms-wma", ".wmv;.wma;.wm;.asf;.ass;.wvx;.wmx;.wax;.asx", "ASF_", "TVOD", nullptr},
      {&pAudioXPnRealaudio, "audio/x-pn-realaudio", ".ra;.ram;.rm", "PNRM", "PNst", nullptr},
      {&pAudioXScpls, "audio/x-scpls", ".pls", "PLS ", "hook", nullptr},
      {&pAudioXSd2, "audio/x-sd2", ".sd2", "Sd2f", "TVOD", nullptr},
      {&pAudioXSpeex, "audio/x-speex", ".spx", "OggS", "TVOD", nullptr},
      {&pAudioXWav, "audio/x-wav", ".wav;.bwf", ".WAV", "TVOD", nullptr},
      {&pAudio3gpp, "audio/3gpp", ".3gp;.3gpp", "3gpp", "TVOD", nullptr},
      {&pAudio3gpp2, "audio/3gpp2", ".3g2;.3gp2", "3gp2", "TVOD", nullptr},
      {&pAudioAac, "audio/aac", ".aac;.adts", "adts", "TVOD", nullptr},
      {&pAudioAiff, "audio/aiff", ".aiff;.aif;.aifc;.cdda", "AIFF", "TVOD", nullptr},
      {&pAudioAMR, "audio/AMR", ".AMR", "amr ", "TVOD", nullptr},
      {&pAudioAudible, "audio/audible", ".aa", "AUDB", "hook", nullptr},
      {&pAudioBasic, "audio/basic", ".ul;.au;.snd;.ulw", "ULAW", "TVOD", nullptr},
  });
}

}  // namespace FileTypeSounds
