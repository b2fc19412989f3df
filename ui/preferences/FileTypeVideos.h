// The video file types. Each property holds its registered type once _Initialize has run.
#pragma once

#include <memory>

// Enough for copying and comparing the pointers; using the type itself takes FileType.h.
class FileType;

namespace FileTypeVideos {

// Null until _Initialize has reached the matching row. If an exception stops the table part-way,
// the pointers of the later rows stay null.
extern std::shared_ptr<FileType> pVideoMatroska;
extern std::shared_ptr<FileType> pVideoOgg;
extern std::shared_ptr<FileType> pApplicationXQuicktimeplayer;
extern std::shared_ptr<FileType> pVideoRealplayer;
// Test the more specific types before this one, because its extensions overlap several of them.
extern std::shared_ptr<FileType> pVideoMisc;
// Pairs with the sound type pAudio3gpp, a different object for the same extensions.
extern std::shared_ptr<FileType> pVideo3gpp;
extern std::shared_ptr<FileType> pVideo3gpp2;
extern std::shared_ptr<FileType> pVideoAvi;
extern std::shared_ptr<FileType> pVideoFlc;
extern std::shared_ptr<FileType> pVideoFlv;
extern std::shared_ptr<FileType> pVideoMp4;
extern std::shared_ptr<FileType> pVideoMpeg;
extern std::shared_ptr<FileType> pVideoMsvideo;
extern std::shared_ptr<FileType> pVideoQuicktime;
extern std::shared_ptr<FileType> pVideoSdVideo;
extern std::shared_ptr<FileType> pVideoXDv;
extern std::shared_ptr<FileType> pVideoXM4v;
extern std::shared_ptr<FileType> pVideoXMpeg;
// A type per name, not per format: a check for Windows Media has to consider this pointer and the
// five that follow.
extern std::shared_ptr<FileType> pVideoXMsAsf;
extern std::shared_ptr<FileType> pVideoXMsAsx;
extern std::shared_ptr<FileType> pVideoXMsWm;
extern std::shared_ptr<FileType> pVideoXMsWmv;
extern std::shared_ptr<FileType> pVideoXMsWmx;
extern std::shared_ptr<FileType> pVideoXMsWvx;
extern std::shared_ptr<FileType> pVideoXMsvideo;
extern std::shared_ptr<FileType> pVideoVob;
extern std::shared_ptr<FileType> pVideoBDMV;
extern std::shared_ptr<FileType> pVideoDvd;

// Builds and registers the types in order.
void _Initialize();

}  // namespace FileTypeVideos
