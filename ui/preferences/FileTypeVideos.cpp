/*
 * Defines twenty-eight shared pointers for video types and has FileTypeSet::Build fill them from
 * one table. Rows range from a single container format to a long list of rarer extensions, and
 * several repeat one format under different names. As some extensions stand in more than one row,
 * or in another set, an extension does not identify a single type.
 */
#include "ui/preferences/FileTypeVideos.h"

#include "platform/framework/files/FileType.h"
#include "ui/preferences/FileTypeSet.h"

namespace FileTypeVideos {

// Covers the sound-only .mka and the subtitle-only .mks as well as films, so this type does not
// prove that a file has a picture.
std::shared_ptr<FileType> pVideoMatroska;
// Includes sound-only extensions such as .oga, .opus and .spx; the last is also claimed by the
// Speex types of the sound set.
std::shared_ptr<FileType> pVideoOgg;
// Shares .qt with pVideoQuicktime, which covers the films themselves.
std::shared_ptr<FileType> pApplicationXQuicktimeplayer;
std::shared_ptr<FileType> pVideoRealplayer;
std::shared_ptr<FileType> pVideoMisc;
std::shared_ptr<FileType> pVideo3gpp;
std::shared_ptr<FileType> pVideo3gpp2;
// One of three names for .avi and .vfw, with pVideoMsvideo and pVideoXMsvideo; the three share
// their Mac codes.
std::shared_ptr<FileType> pVideoAvi;
std::shared_ptr<FileType> pVideoFlc;
// The type's own name is "video/flash", not "video/flv", and it takes .swf too.
std::shared_ptr<FileType> pVideoFlv;
std::shared_ptr<FileType> pVideoMp4;
// Close to pVideoXMpeg but not equal: .m2ts and .m2v are listed here alone, while .mqv is listed
// there. Both have the UTI "public.mpeg", as do the two MPEG rows of the sound set.
std::shared_ptr<FileType> pVideoMpeg;
std::shared_ptr<FileType> pVideoMsvideo;
std::shared_ptr<FileType> pVideoQuicktime;
std::shared_ptr<FileType> pVideoSdVideo;
std::shared_ptr<FileType> pVideoXDv;
std::shared_ptr<FileType> pVideoXM4v;
std::shared_ptr<FileType> pVideoXMpeg;
// This and the five "x-ms" types after it have the same nine extensions and Mac codes and differ
// in name. The list also holds .ass, which the subtitle type claims too.
std::shared_ptr<FileType> pVideoXMsAsf;
std::shared_ptr<FileType> pVideoXMsAsx;
std::shared_ptr<FileType> pVideoXMsWm;
std::shared_ptr<FileType> pVideoXMsWmv;
std::shared_ptr<FileType> pVideoXMsWmx;
std::shared_ptr<FileType> pVideoXMsWvx;
std::shared_ptr<FileType> pVideoXMsvideo;
std::shared_ptr<FileType> pVideoVob;
std::shared_ptr<FileType> pVideoBDMV;
std::shared_ptr<FileType> pVideoDvd;

void _Initialize() {
  // Build works down the rows in this order, after the miscellaneous set and before the sound set.
  FileTypeSet::Build({
      {&pVideoMatroska, "video/x-matroska", ".mkv;.mk3d;.mka;.mks", "MKV", "TVOD", nullptr},
      {&pVideoOgg, "video/ogg", ".ogg;.ogv;.oga;.ogx;.spx;.opus;.ogm", "OggS", "TVOD", nullptr},
      {&pApplicationXQuicktimeplayer, "application/x-quicktimeplayer", ".qtl;.qt", "qtlk", "TVOD", nullptr},
      {&pVideoRealplayer, "video/realplayer", ".ram;.rm;.rmvb;.ts;.strm", "????", "????", nullptr},
      {&pVideoMisc, "video/misc", ".divx;.h264;.iso;.img;.xvid;.3dsbs;.3dtab;.dvr-ms;.60d;.ajp;.avchd;.bik;.bix;.box;.cam;.dat;.dmf;.dv;.evo;.gvi;.gvp;.mjp;.mxf;.nsv;.nut;.movhd;.movx;.mpv2;.mpv;.omf;.ps;.vfw;.video;.viv;.vivo;.vro;.wrap;.wvx;.wx", "????", "????", nullptr},
      {&pVideo3gpp, "video/3gpp", ".3gp;.3gpp", "3gpp", "TVOD", nullptr},
      {&pVideo3gpp2, "video/3gpp2", ".3g2;.3gp2", "3gp2", "TVOD", nullptr},
      {&pVideoAvi, "video/avi", ".avi;.vfw;.avi", "VfW ", "TVOD", nullptr},
      {&pVideoFlc, "video/flc", ".flc;.fli;.cell;.flic;.flx", "FLI ", "TVOD", nullptr},
      {&pVideoFlv, "video/flash", ".flv;.swf", "FLV", "TVOD", nullptr},
      {&pVideoMp4, "video/mp4", ".mp4", "mpg4", "TVOD", nullptr},
      {&pVideoMpeg, "video/mpeg", ".mpe;.mpeg;.mpg;.m1s;.m1v;.m1a;.m75;.m15;.mp2;.mpm;.mpv;.mpa;.m2ts;.m2v", "MPEG", "TVOD", "public.mpeg"},
      {&pVideoMsvideo, "video/msvideo", ".avi;.vfw", "VfW ", "TVOD", nullptr},
      {&pVideoQuicktime, "video/quicktime", ".moov;.mov;.qt;.mqv;.movie", "MooV", "TVOD", "com.apple.quicktime-movie"},
      {&pVideoSdVideo, "video/sd-video", ".sdv", "sdv ", "TVOD", nullptr},
      {&pVideoXDv, "video/x-dv", ".dv;.dif", "dvc!", "TVOD", nullptr},
      {&pVideoXM4v, "video/x-m4v", ".m4v", "M4V ", "hook", nullptr},
      {&pVideoXMpeg, "video/x-mpeg", ".mpeg;.mpg;.m1s;.m1v;.m1a;.m75;.m15;.mp2;.mpm;.mpv;.mpa;.mpe;.mqv", "MPEG", "TVOD", "public.mpeg"},
      {&pVideoXMsAsf, "video/x-ms-asf", ".wmv;.wma;.wm;.asf;.ass;.wvx;.wmx;.wax;.asx", "ASF_", "TVOD", nullptr},
      {&pVideoXMsAsx, "video/x-ms-asx", ".wmv;.wma;.wm;.asf;.ass;.wvx;.wmx;.wax;.asx", "ASF_", "TVOD", nullptr},
      {&pVideoXMsWm, "video/x-ms-wm", ".wmv;.wma;.wm;.asf;.ass;.wvx;.wmx;.wax;.asx", "ASF_", "TVOD", nullptr},
      {&pVideoXMsWmv, "video/x-ms-wmv", ".wmv;.wma;.wm;.asf;.ass;.wvx;.wmx;.wax;.asx", "ASF_", "TVOD", nullptr},
      {&pVideoXMsWmx, "video/x-ms-wmx", ".wmv;.wma;.wm;.asf;.ass;.wvx;.wmx;.wax;.asx", "ASF_", "TVOD", nullptr},
      {&pVideoXMsWvx, "video/x-ms-wvx", ".wmv;.wma;.wm;.asf;.ass;.wvx;.wmx;.wax;.asx", "ASF_", "TVOD", nullptr},
      {&pVideoXMsvideo, "video/x-msvideo", ".vfw;.avi", "VfW ", "TVOD", nullptr},
      {&pVideoVob, "video/vob", ".vob", "VOD", "TVOD", nullptr},
      {&pVideoBDMV, "video/bdmv", ".bdmv", "BDMV", "TVOD", nullptr},
      {&pVideoDvd, "video/dvd", ".dvdmedia", "DVD", "TVOD", nullptr},
  });
}

}  // namespace FileTypeVideos
