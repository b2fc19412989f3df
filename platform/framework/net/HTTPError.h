// The platform's error numbers and messages for failed HTTP transfers.
//
//   curl result                                    number  meaning
//   URL_MALFORMAT                                  -1000   bad URL
//   OPERATION_TIMEDOUT                             -1001   timed out
//   UNSUPPORTED_PROTOCOL                           -1002   unsupported URL (also a redirect to another scheme)
//   UNSUPPORTED_PROTOCOL, redirects https only     -1022   redirected from https to an insecure address
//   COULDNT_RESOLVE_HOST, COULDNT_RESOLVE_PROXY    -1003   host not found
//   COULDNT_CONNECT                                -1004   cannot connect (-1009 when the network is unreachable)
//   PARTIAL_FILE, GOT_NOTHING, SEND/RECV_ERROR     -1005   connection lost
//   TOO_MANY_REDIRECTS                             -1007   too many redirects
//   WEIRD_SERVER_REPLY, BAD_CONTENT_ENCODING       -1011   bad server response
//   FILESIZE_EXCEEDED                              -1103   data too long
//   SSL_CONNECT_ERROR, SSL_CIPHER, SSL_CERTPROBLEM,
//   SSL_CACERT_BADFILE, SSL_ENGINE_*, SSL_SHUTDOWN  -1200   secure connection failed
//   PEER_FAILED_VERIFICATION, SSL_ISSUER_ERROR,
//   SSL_PINNEDPUBKEYNOTMATCH, SSL_INVALIDCERTSTATUS -1202   untrusted server certificate
//   ABORTED_BY_CALLBACK                            -999    cancelled
//   WRITE_ERROR                                    -3003   cannot write the file
//   WRITE_ERROR for ENOSPC or EDQUOT                 640   the disk is full (Foundation's out-of-space number)
//   anything else                                  -1      unknown
#pragma once

#include <string>

namespace Net {

inline constexpr int kErrorDiskFull = 640;

struct HTTPError {
  int number = 0;
  std::string message;
};

// `result` is a curl result code, `osError` the errno curl recorded for the connection (for a
// write error, that of the write);
// `secureRedirectsOnly`: the transfer began at https and its redirects were held to https.
HTTPError ErrorForTransfer(int result, long osError, bool secureRedirectsOnly = false);
// The message for one of the numbers above.
std::string MessageForError(int number);

}  // namespace Net
