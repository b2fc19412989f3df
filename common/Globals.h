// The blocking file download and the conversion of received pages to text.
#pragma once

#include "platform/framework/files/FolderItem.h"
#include "platform/framework/net/HTTPSocket.h"
#include "platform/framework/runtime/MemoryBlock.h"

#include <memory>
#include <string>

namespace Globals {

constexpr int kDefaultTimeOut = 120;

// Fetches an http or https URL into `fileName` (empty: the URL's last path segment) in `folder`
// (nil: a private temporary folder) and waits until the transfer ends, the event loop running
// meanwhile. The URL's extension is appended when the name lacks it. The body goes to a hidden
// temporary file that takes the final name only after a whole 2xx answer; a target that already
// exists in a given folder is answered at once. `timeOut` is the inactivity limit in seconds (the
// "TimeOut" setting; below 1 the default). `socket` nil: one is made and handed back.
// A failure is announced as "<folder> Error: <code>" / "Connection Time Out" through the
// notification centre (NilObjectException before it is registered) and logged.
// Answers the target item, which exists only after a success, or nil when no target could be made.
std::shared_ptr<FolderItem> DownloadFile(const std::string& url, std::shared_ptr<FolderItem> folder,
                                         const std::string& fileName, std::shared_ptr<HTTPSocket>& socket,
                                         int timeOut = kDefaultTimeOut);

// The bytes as text: UTF-8 when they are valid UTF-8, else read as Windows Latin-1.
std::string MemoryBlockToText(const MemoryBlock& data);

}  // namespace Globals
