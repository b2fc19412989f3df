// HTTPSecureSocket: the classic socket with a choice of TLS. With Secure an http address is
// requested over https; Port is used when an http or https address names none (0: the scheme's own).
#pragma once

#include "platform/framework/net/HTTPSocket.h"

class HTTPSecureSocket : public HTTPSocket {
 public:
  bool Secure = false;
  int Port = 0;

 protected:
  std::string Prepared(const std::string& url) const override;
};
