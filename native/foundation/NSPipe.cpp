/*
 * Makes native pipes and answers their two ends. NewPipe turns a nil answer into nullptr, whereas
 * the handle methods wrap whatever comes back, so their callers must test Id().
 */
#include "native/foundation/NSPipe.h"

#include "native/core/ClassNames.h"
#include "native/core/Wrapping.h"

namespace Cocoa {

std::shared_ptr<NSPipe> NSPipe::NewPipe() { return wrapOrNil<NSPipe>(objc::send<::id, "pipe">(NSClassFromString("NSPipe"))); }

std::shared_ptr<NSFileHandle> NSPipe::ReadHandle() const {
  return std::make_shared<NSFileHandle>(objc::send<::id, "fileHandleForReading">(Id()), false);
}

std::shared_ptr<NSFileHandle> NSPipe::WriteHandle() const {
  return std::make_shared<NSFileHandle>(objc::send<::id, "fileHandleForWriting">(Id()), false);
}

}  // namespace Cocoa
