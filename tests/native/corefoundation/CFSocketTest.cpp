/*
 * Pins down the bytes of a local socket address and the way a signature record keeps, copies and
 * exposes such an address. The addresses come from CFSocket::UnixDomainAddress: some tests compare
 * their bytes, others hand them to a signature and then look at the platform record behind it.
 * Wrapper pointers, handles and retain counts are compared separately, because a copied record
 * gets its own wrapper but shares the address data.
 */
#include "native/corefoundation/CFSocket.h"
#include "native/corefoundation/CFSocketSignature.h"
#include "platform/framework/runtime/Exceptions.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using CoreFoundation::CFSocket;
using CoreFoundation::CFSocketSignature;

std::string bytesOf(const std::string& path) { return CFSocket::UnixDomainAddress(path)->Data()->ToString(); }

TEST(CFSocket, LocalAddressesHaveTheSystemsLayout) {
  using namespace std::string_literals;
  // The s suffix keeps the literal's full length, so embedded and trailing zero bytes are compared
  // too. Family 1 comes first as a little-endian 16-bit value, then the path and its terminator: 2
  // + 6 + 1 = 9 bytes here.
  EXPECT_EQ(bytesOf("/tmp/x"), "\x01\x00/tmp/x\x00"s);
  EXPECT_EQ(bytesOf(""), "\x01\x00\x00"s);
  // The path's UTF-8 bytes are counted.
  EXPECT_EQ(bytesOf("/\xC3\xA9"), "\x01\x00/\xC3\xA9\x00"s);
  // The path field of a Linux socket address has 108 bytes, so 107 characters and the terminating
  // zero fill it exactly.
  const std::string longest(107, 'p');
  EXPECT_EQ(bytesOf(longest), "\x01\x00"s.append(longest).append(1, '\0'));
}

TEST(CFSocket, APathTooLongForTheSystemIsRefused) {
  // With 108 characters there is no room left for the terminator.
  EXPECT_THROW(CFSocket::UnixDomainAddress(std::string(108, 'p')), InvalidArgumentException);
  EXPECT_THROW(CFSocket::UnixDomainAddress(std::string(253, 'p')), InvalidArgumentException);
  EXPECT_THROW(CFSocketSignature(std::string(108, 'p')), InvalidArgumentException);
}

TEST(CFSocketSignature, APathSignatureKeepsTheAddressItMade) {
  CFSocketSignature signature(std::string("/tmp/x"));
  EXPECT_EQ(signature.protocolFamily(), 1);
  EXPECT_EQ(signature.socketType(), 0);
  EXPECT_EQ(signature.protocol(), 0);
  auto address = signature.address();
  // Both calls must return the same wrapper, not just equal bytes, and the record below has to
  // point at the data that this wrapper holds.
  EXPECT_EQ(address, signature.address());
  EXPECT_EQ(address->Data()->ToString(), bytesOf("/tmp/x"));
  const auto* record = static_cast<const ::CFSocketSignature*>(signature.Reference());
  EXPECT_EQ(record->protocolFamily, 1);
  EXPECT_EQ(record->address, address->Handle());
}

TEST(CFSocketSignature, ValuesAreKeptAsTheirLow32BitsAndACopyOfTheRecordMatches) {
  auto address = CFSocket::UnixDomainAddress("/run/peer");
  // 4294967295 has all low 32 bits set, which reads as -1 when signed, and 2^32 + 2 keeps only the
  // 2.
  CFSocketSignature made(4294967295LL, (std::int64_t{1} << 32) + 2, 7, address);
  EXPECT_EQ(made.protocolFamily(), -1);
  EXPECT_EQ(made.socketType(), 2);
  EXPECT_EQ(made.protocol(), 7);

  CFSocketSignature copy(static_cast<const ::CFSocketSignature*>(made.Reference()));
  EXPECT_NE(copy.Reference(), made.Reference());
  EXPECT_EQ(copy.protocolFamily(), -1);
  EXPECT_EQ(copy.socketType(), 2);
  EXPECT_EQ(copy.protocol(), 7);
  EXPECT_NE(copy.address(), address);
  EXPECT_EQ(copy.address()->Handle(), address->Handle());
  // The copy holds its own retain on the address data.
  const auto before = address->RefCount();
  {
    // Building from the record adds one retain and leaving the scope gives it back, so a copy does
    // not depend on the life of the signature it was made from.
    CFSocketSignature another(static_cast<const ::CFSocketSignature*>(made.Reference()));
    EXPECT_EQ(address->RefCount(), before + 1);
  }
  EXPECT_EQ(address->RefCount(), before);
}

TEST(CFSocketSignature, WithoutARecordOrAnAddress) {
  CFSocketSignature empty;
  // Without a record, reading a field raises instead of returning a zero that could pass for a
  // real value.
  EXPECT_THROW(empty.Reference(), NilObjectException);
  EXPECT_THROW(empty.protocolFamily(), NilObjectException);
  EXPECT_THROW(empty.address(), NilObjectException);
  EXPECT_THROW(CFSocketSignature(static_cast<const ::CFSocketSignature*>(nullptr)), NilObjectException);

  // A null address is accepted and stored as null in the record. The getter still returns a
  // wrapper, so callers must test IsNULL and not the pointer.
  CFSocketSignature noAddress(2, 1, 0, nullptr);
  EXPECT_EQ(static_cast<const ::CFSocketSignature*>(noAddress.Reference())->address, nullptr);
  ASSERT_NE(noAddress.address(), nullptr);
  EXPECT_TRUE(noAddress.address()->IsNULL());
}

}  // namespace
