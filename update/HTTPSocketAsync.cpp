#include "update/HTTPSocketAsync.h"

#include "platform/framework/runtime/Exceptions.h"
#include "platform/framework/files/FolderItem.h"
#include "platform/framework/loop/Timer.h"
#include "platform/framework/runtime/Utf8.h"

#include <utility>

namespace Tide {

void HTTPSocketAsync::Get(const std::string& url) {
  Disconnect();
  SetSecure();
  Send("GET", url);
}

void HTTPSocketAsync::Get(const std::string& url, const std::shared_ptr<FolderItem>& file) {
  if (!file) throw NilObjectException("HTTPSocketAsync.Get: no file to download into");
  Disconnect();
  SetSecure();
  try {
    Send("GET", url, file->Path());
  } catch (const IOException& error) {
    failure_ = error.Clone();
    if (!failureTimer_) {
      failureTimer_ = std::make_shared<Timer>();
      failureTimer_->Period(0);
      failureTimer_->Action = [this] {
        const auto keep = weak_from_this().lock();  // the handler may let go of this socket
        if (const auto failure = std::exchange(failure_, nullptr)) Error(*failure);
      };
    }
    failureTimer_->Mode(Timer::Modes::Single);
  }
}

void HTTPSocketAsync::Disconnect() {
  failure_.reset();
  if (failureTimer_) failureTimer_->Mode(Timer::Modes::Off);
  Net::HTTPSocket::Disconnect();
}

void HTTPSocketAsync::SetSecure() {
  ValidateCertificates = true;
  MaximumRedirects = kMaximumRedirects;
  SecureRedirectsOnly = true;  // a redirect may not lower the scheme
  Username.clear();
  Password.clear();
  ClearRequestHeaders();
  RequestHeader("Cache-Control", "private, no-cache, max-age=0");
  RequestHeader("Pragma", "no-cache");
}

bool HTTPSocketAsync::AuthenticationRequired(const std::string& realm, std::string& name, std::string& password) {
  return Event_AuthenticationRequired(realm, name, password);
}

void HTTPSocketAsync::FileReceived(const std::string& url, int status, const std::filesystem::path& file) {
  Event_FileReceived(url, status, file);
}

void HTTPSocketAsync::PageReceived(const std::string& url, int status, const std::string& content) {
  Event_PageReceived(url, status, content);
}

bool HTTPSocketAsync::Event_AuthenticationRequired(const std::string& realm, std::string& name,
                                                   std::string& password) {
  if (Events.AuthenticationRequired) return Events.AuthenticationRequired(*this, realm, name, password);
  if (Username.empty()) return false;
  name = Username;
  password = Password;
  return true;
}

void HTTPSocketAsync::Event_FileReceived(const std::string& url, int status, const std::filesystem::path& file) {
  if (Events.FileReceived) Events.FileReceived(*this, url, status, std::make_shared<FolderItem>(file));
}

void HTTPSocketAsync::Event_PageReceived(const std::string& url, int status, const std::string& content) {
  std::u32string ignored;
  const bool utf8 = utf8::Decode(content, ignored, false);
  if (Events.PageReceived) Events.PageReceived(*this, url, status, content, utf8);
}

}  // namespace Tide
