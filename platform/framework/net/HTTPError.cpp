/*
 * Turns a curl result, for some results together with an errno, into a number and its text.
 * ErrorForTransfer settles the https-only redirect case first, leaves the rest to numberFor and
 * then looks up the message. The two switches have to stay in step: a number added to the first
 * without a text in the second reads as an unknown error.
 */
#include "platform/framework/net/HTTPError.h"

#include <curl/curl.h>

#include <cerrno>

namespace Net {

namespace {

int numberFor(CURLcode result, long osError) {
  switch (result) {
    case CURLE_OK: return 0;
    case CURLE_URL_MALFORMAT: return -1000;
    case CURLE_OPERATION_TIMEDOUT: return -1001;
    case CURLE_UNSUPPORTED_PROTOCOL: return -1002;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return -1003;
    // The errno separates no network from no server: ENETUNREACH gives -1009, while ECONNREFUSED
    // gives -1004.
    case CURLE_COULDNT_CONNECT: return osError == ENETUNREACH || osError == ENETDOWN ? -1009 : -1004;
    case CURLE_PARTIAL_FILE:
    case CURLE_GOT_NOTHING:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR: return -1005;
    case CURLE_TOO_MANY_REDIRECTS: return -1007;
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_BAD_CONTENT_ENCODING: return -1011;
    case CURLE_FILESIZE_EXCEEDED: return -1103;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_SHUTDOWN_FAILED: return -1200;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS: return -1202;
    case CURLE_ABORTED_BY_CALLBACK: return -999;
    // A full disk or an exhausted quota gets its own number: ENOSPC gives 640, EACCES gives -3003.
    case CURLE_WRITE_ERROR: return osError == ENOSPC || osError == EDQUOT ? kErrorDiskFull : -3003;
    default: return -1;
  }
}

}  // namespace

// HTTPConnection also calls this directly, with 0 for an exchange that completed, hence the empty
// text, or with -3003 when a finished download could not be committed.
std::string MessageForError(int number) {
  switch (number) {
    case 0: return {};
    case -999: return "cancelled";
    case -1000: return "bad URL";
    case -1001: return "The request timed out.";
    case -1002: return "unsupported URL";
    case -1003: return "A server with the specified hostname could not be found.";
    case -1004: return "Could not connect to the server.";
    case -1005: return "The network connection was lost.";
    case -1007: return "too many HTTP redirects";
    case -1022: return "The server redirected to an insecure address, which was refused.";
    case -1009: return "The Internet connection appears to be offline.";
    case -1011: return "bad server response";
    case -1103: return "resource exceeds maximum size";
    case -1200: return "An SSL error has occurred and a secure connection to the server cannot be made.";
    case -1202: return "The certificate for this server is invalid.";
    case -3003: return "The file could not be written.";
    case kErrorDiskFull: return "The file could not be written: the disk is full.";
    default: return "An unknown error occurred.";
  }
}

// With secureRedirectsOnly, CURLE_UNSUPPORTED_PROTOCOL becomes -1022 instead of -1002; other
// results are numbered the same either way.
HTTPError ErrorForTransfer(int result, long osError, bool secureRedirectsOnly) {
  // An https address is supported: the scheme refused is that of a redirect.
  const int number = secureRedirectsOnly && result == CURLE_UNSUPPORTED_PROTOCOL
                         ? -1022
                         : numberFor(static_cast<CURLcode>(result), osError);
  return {number, MessageForError(number)};
}

}  // namespace Net
