#include "engine/platform/memory.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "engine/base/files.h"
#include "engine/platform/temporary_folder.h"

namespace tambrel {
namespace {

constexpr size_t kPages = 4;

// Whether the process has the page in memory, as its own page map says; of a file, the system may keep it all the
// same.
bool IsMapped(const void* page) {
  const int pageMap = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
  uint64_t entry = 0;
  const auto offset = static_cast<off_t>(reinterpret_cast<uintptr_t>(page) / getpagesize() * sizeof entry);
  const bool isRead = pread(pageMap, &entry, sizeof entry, offset) == static_cast<ssize_t>(sizeof entry);
  close(pageMap);
  return isRead && (entry >> 63) != 0;
}

// Two copies of one file mapped as code, as a library's is: one only read, and one whose first page was written, as a
// relocation writes one. The first is let go and reads the same again from the file; the second keeps what was
// written.
TEST(MemoryTest, LibraryCodeIsLetGoUnlessItWasWritten) {
  const TemporaryFolder folder;
  const Path path = folder.GetPath() / "code";
  const size_t size = kPages * getpagesize();
  ASSERT_TRUE(WriteFile(path, std::string(size, '\xC3')));
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(file, 0);
  auto* read = static_cast<volatile char*>(mmap(nullptr, size, PROT_READ | PROT_EXEC, MAP_PRIVATE, file, 0));
  auto* written = static_cast<volatile char*>(mmap(nullptr, size, PROT_READ | PROT_EXEC, MAP_PRIVATE, file, 0));
  close(file);
  if (read == MAP_FAILED || written == MAP_FAILED) GTEST_SKIP() << "this folder's files cannot be mapped as code";
  for (size_t at = 0; at < size; at += getpagesize()) EXPECT_EQ(read[at], '\xC3');
  ASSERT_EQ(mprotect(const_cast<char*>(written), size, PROT_READ | PROT_WRITE), 0);
  written[0] = '\x90';
  ASSERT_EQ(mprotect(const_cast<char*>(written), size, PROT_READ | PROT_EXEC), 0);
  ASSERT_TRUE(IsMapped(const_cast<char*>(read)));

  GiveBackLibraryCode();

  for (size_t at = 0; at < size; at += getpagesize()) EXPECT_FALSE(IsMapped(const_cast<char*>(read + at))) << at;
  for (size_t at = 0; at < size; at += getpagesize()) EXPECT_EQ(read[at], '\xC3') << at;
  EXPECT_EQ(written[0], '\x90');
  EXPECT_TRUE(IsMapped(const_cast<char*>(written)));
  munmap(const_cast<char*>(read), size);
  munmap(const_cast<char*>(written), size);
}

}  // namespace
}  // namespace tambrel
