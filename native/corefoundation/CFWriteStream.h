// Write streams on files, byte blocks and sockets. A stream on a byte block writes into a buffer
// of its own, as large as the block was, and copies each write out into the block as far as the
// block now reaches, so resizing the block never leaves the stream writing freed memory.
#pragma once

#include "native/corefoundation/CFStream.h"
#include "platform/cf/CFWriteStream.h"

namespace CoreFoundation {

class CFURL;

class CFWriteStream : public CFStream {
 public:
  CFWriteStream(CFTypeRef reference, bool hasOwnership);
  // The write half of a pair on the connected socket.
  explicit CFWriteStream(CFSocketNativeHandle socket);
  // With append the stream is told to append before it can be opened. NilObjectException for a
  // Nil URL or block.
  CFWriteStream(const CFURL* url, bool append);
  explicit CFWriteStream(const std::shared_ptr<MemoryBlock>& data);
  ~CFWriteStream() override;

  void Close() override;
  std::shared_ptr<CFType> GetProperty(const std::string& key) const override;
  bool Open() override;
  bool SetProperty(const std::string& key, const std::shared_ptr<CFType>& value) override;
  // Whether a write would not wait.
  bool IsReady() const;
  // The bytes the platform took (maybe fewer than the text holds), 0 once a block is full, -1 on
  // an error.
  std::int64_t Write(const std::string& text);

  std::uint64_t Event_ClassID() const override { return ClassID(); }
  static std::uint64_t ClassID();

 protected:
  std::int64_t GetStatus() const override;

 private:
  CFWriteStream(const std::shared_ptr<MemoryBlock>& buffer, const std::shared_ptr<MemoryBlock>& target);
  CFWriteStreamRef stream() const { return static_cast<CFWriteStreamRef>(const_cast<void*>(Handle())); }

  // The caller's block that writes are copied out to, and how much has been written.
  std::shared_ptr<MemoryBlock> mTarget;
  std::size_t mWritten = 0;
};

}  // namespace CoreFoundation
