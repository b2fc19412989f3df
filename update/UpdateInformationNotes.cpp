#include "platform/framework/files/FolderItem.h"
#include "platform/framework/gui/Graphics.h"
#include "platform/framework/gui/Picture.h"
#include "update/CompiledPattern.h"
#include "platform/framework/runtime/TextEncoding.h"
#include "platform/framework/runtime/TextFunctions.h"
#include "update/FileHelpers.h"
#include "update/HTTPSocketAsync.h"
#include "update/TideLocale.h"
#include "update/UpdateInformation.h"

#include <fstream>

namespace Tide {

namespace {

RegEx& rxURLSplitter() {
  static CompiledPattern pattern(R"((?mi-Us)\A\x20*(?|(?:(http[^\s]+)\x20*\R)|(?:<!--\s*(http[^\s]*)\s*-->))([\s\S]*))");
  return pattern.regex;
}

RegEx& rxCharSetFinder() {
  static CompiledPattern pattern(R"(<meta charset *= *["']([^"']+))");
  return pattern.regex;
}

const std::string& noInfoHTML() {
  static const std::string html = "<b>" + TideLocale::kNoUpdateInfoMessage() + "</b>";
  return html;
}

// The page's text in UTF-8, read in the character set its meta charset tag declares (else UTF-8).
std::string pageText(const std::string& content) {
  const auto declared = rxCharSetFinder().Search(DefineEncoding(content, TextEncoding::UTF8));
  const std::string name = declared ? Trim(declared->SubExpressionString(1)) : "";
  if (name.empty()) return content;
  try {
    return TextEncoding(name).Decode(content, true);
  } catch (const RuntimeException&) {
    return content;  // a set iconv does not know: UTF-8
  }
}

// The picture in `bytes` (PNG, TIFF, JPEG, GIF), or nil.
std::shared_ptr<Picture> decodePicture(const std::string& bytes) {
  const auto folder = GetTemporaryFolder();
  if (!folder) return nullptr;
  std::shared_ptr<Picture> picture;
  const auto file = folder->Child("picture");
  std::ofstream(file->Path(), std::ios::binary) << bytes;
  try {
    picture = Picture::Open(file->Path());
  } catch (const RuntimeException&) {
    picture = nullptr;
  }
  DeleteRecursive(folder);
  return picture;
}

}  // namespace

UpdateInformation::~UpdateInformation() {
  for (auto* socket : {&ImageSocket, &ReleaseNotesSocket}) {
    if (!*socket) continue;
    (*socket)->Disconnect();
    (*socket)->Events.PageReceived = nullptr;
  }
}

std::shared_ptr<HTTPSocketAsync> UpdateInformation::MakeSocket(
    void (UpdateInformation::*handler)(HTTPSocketAsync&, const std::string&, int, const std::string&)) {
  auto socket = std::make_shared<HTTPSocketAsync>();
  socket->Events.PageReceived = [this, handler](HTTPSocketAsync& sender, const std::string& url, int status,
                                                const std::string& content, bool) {
    (this->*handler)(sender, url, status, content);
  };
  return socket;
}

void UpdateInformation::ReleaseNotes(const std::string& notes) {
  mReleaseNotesFromURL.clear();
  std::string stored = notes;
  if (const auto split = rxURLSplitter().Search(notes)) {
    if (!ReleaseNotesSocket) ReleaseNotesSocket = MakeSocket(&UpdateInformation::ReleaseNotesSocket_PageReceived);
    ReleaseNotesSocket->Get(Trim(split->SubExpressionString(1)));
    stored = Trim(split->SubExpressionString(2));
  }
  mReleaseNotes = Trim(stored).empty() ? noInfoHTML() : stored;
}

std::string UpdateInformation::DisplayReleaseNotes() const {
  return mReleaseNotesFromURL.empty() ? mReleaseNotes : mReleaseNotesFromURL;
}

void UpdateInformation::ReleaseNotesSocket_PageReceived(HTTPSocketAsync&, const std::string&, int httpStatus,
                                                        const std::string& content) {
  if (httpStatus == 404 || Trim(content).empty()) return;
  const std::string text = pageText(content);
  if (Trim(text).empty()) return;
  mReleaseNotesFromURL = text;
  if (Events.ReleaseNotesReceived) Events.ReleaseNotesReceived(*this);
}

std::shared_ptr<Picture> UpdateInformation::Image() {
  if (mImage) return mImage;
  const std::string address = Trim(ImageURL);
  if (address.empty() || mImageRefused) return nullptr;
  try {
    if (!ImageSocket) ImageSocket = MakeSocket(&UpdateInformation::ImageSocket_PageReceived);
    ImageSocket->Get(address);
  } catch (const std::exception&) {
    return nullptr;
  }
  return mImage;
}

void UpdateInformation::ImageSocket_PageReceived(HTTPSocketAsync&, const std::string&, int httpStatus,
                                                 const std::string& content) {
  if (httpStatus == 404 || content.empty()) return;
  auto decoded = decodePicture(content);
  if (decoded && ImageScale > 1) {
    // The picture at its size in points: this display has one pixel per point.
    auto scaled = std::make_shared<Picture>(std::max(1, decoded->Width() / ImageScale),
                                            std::max(1, decoded->Height() / ImageScale));
    scaled->Graphics().DrawPicture(*decoded, 0, 0, scaled->Width(), scaled->Height());
    decoded = scaled;
  }
  mImage = decoded;
  mImageRefused = !decoded;
  if (Events.ImageReceived) Events.ImageReceived(*this);
}

}  // namespace Tide
