/*
 * Keeps a socket signature as a raw platform record in a memory block, beside a wrapper that keeps
 * the record's address alive. The record holds only the bare reference, so the two members must
 * live together. The accessors read through record(), which raises when there is no block.
 */
#include "native/corefoundation/CFSocketSignature.h"

#include "native/corefoundation/CFSocket.h"
#include "platform/framework/runtime/Exceptions.h"

#include <cstring>

namespace CoreFoundation {

namespace {

std::shared_ptr<MemoryBlock> recordBlock(const ::CFSocketSignature& record) {
  auto block = std::make_shared<MemoryBlock>(sizeof(::CFSocketSignature));
  std::memcpy(block->Data(), &record, sizeof record);
  return block;
}

const ::CFSocketSignature& checked(const ::CFSocketSignature* record) {
  if (record == nullptr) throw NilObjectException("CFSocketSignature: the record is null.");
  return *record;
}

}  // namespace

CFSocketSignature::CFSocketSignature(std::int64_t protocolFamily, std::int64_t socketType, std::int64_t protocol,
                                     const std::shared_ptr<CFData>& address)
    : mData(recordBlock({static_cast<SInt32>(protocolFamily), static_cast<SInt32>(socketType),
                         static_cast<SInt32>(protocol),
                         address == nullptr ? nullptr : static_cast<CFDataRef>(address->Handle())})),
      mAddress(address) {}

// mData is declared before mAddress and so is built first; only then can the wrapper take the
// address out of the copied record. Swapping the declarations would break this.
CFSocketSignature::CFSocketSignature(const ::CFSocketSignature* record)
    : mData(recordBlock(checked(record))), mAddress(std::make_shared<CFData>(this->record().address, false)) {}

CFSocketSignature::CFSocketSignature(const std::string& path) : CFSocketSignature(1, 0, 0, CFSocket::UnixDomainAddress(path)) {}

const ::CFSocketSignature& CFSocketSignature::record() const {
  if (mData == nullptr) throw NilObjectException("CFSocketSignature: the signature has no record.");
  return *reinterpret_cast<const ::CFSocketSignature*>(mData->Data());
}

const void* CFSocketSignature::Reference() const { return &record(); }

std::shared_ptr<CFData> CFSocketSignature::address() const {
  // Read first, even when the held wrapper is returned, so that a signature without a record
  // raises here too.
  CFDataRef held = record().address;
  if (mAddress != nullptr && !mAddress->IsNULL()) return mAddress;
  return std::make_shared<CFData>(held, false);
}

}  // namespace CoreFoundation
