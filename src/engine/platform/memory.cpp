#include "engine/platform/memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace tambrel {
namespace {

// Larger blocks get mappings of their own. A fixed value also stops the library from raising it each time one of
// them is freed, which is what would move them into the heap.
constexpr int kOwnMappingBytes = 256 << 10;
// Free memory at the top of the heap is kept up to this much. Fixing the threshold above also leaves this one at its
// small default, and then the passing blocks of every frame, ours and the GL driver's, shrink the heap and grow it
// again many times a frame, and each time the kernel pages the memory in anew.
constexpr int kKeptFreeHeapBytes = 16 << 20;

#if defined(__linux__)
// Asks the kernel to move a range into large pages now, whatever the system's setting for them. Older headers lack
// the name; an older kernel refuses it, and the range stays as it is.
constexpr int kMoveToLargePages = 25;
constexpr uintptr_t kLargePageBytes = 2 << 20;
constexpr uintptr_t kSmallPageBytes = 4 << 10;
constexpr int kSmallPagesInLarge = kLargePageBytes / kSmallPageBytes;
// The kernel fills the rest of a stretch, so a stretch is moved only when at most this many of its pages are unused.
constexpr int kMostUnused = kSmallPagesInLarge / 8;

// Whether the process itself has nearly all of a stretch's pages in memory. Its own page map is read, not what the
// system holds: of a file, such as the program's code, the system may keep every page while the process has mapped
// only those it ran.
bool IsMostlyInUse(uintptr_t stretch) {
  static const int pageMap = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
  constexpr uint64_t kInMemory = uint64_t{1} << 63;
  constexpr uint64_t kSwappedOut = uint64_t{1} << 62;
  uint64_t pages[kSmallPagesInLarge];
  const auto offset = static_cast<off_t>(stretch / kSmallPageBytes * sizeof(uint64_t));
  if (pageMap < 0 || pread(pageMap, pages, sizeof pages, offset) != static_cast<ssize_t>(sizeof pages)) return false;
  int unused = 0;
  for (const uint64_t page : pages) unused += !(page & (kInMemory | kSwappedOut));
  return unused <= kMostUnused;
}

// Moves each whole stretch of a large page within [start, end) that is nearly all in use.
void UseLargePages(uintptr_t start, uintptr_t end) {
  for (uintptr_t stretch = (start + kLargePageBytes - 1) & ~(kLargePageBytes - 1); stretch + kLargePageBytes <= end;
       stretch += kLargePageBytes) {
    // The kernel passes over a stretch that is large already.
    if (IsMostlyInUse(stretch)) madvise(reinterpret_cast<void*>(stretch), kLargePageBytes, kMoveToLargePages);
  }
}

// The program comes first in the list of loaded objects. Its code lies at the same place within a large page in the
// file as in memory (see the link options), which the kernel needs to map a file's pages large.
int UseLargePagesForProgramCode(dl_phdr_info* object, size_t, void*) {
  for (int i = 0; i < object->dlpi_phnum; ++i) {
    const ElfW(Phdr)& segment = object->dlpi_phdr[i];
    if (segment.p_type != PT_LOAD || !(segment.p_flags & PF_X)) continue;
    const uintptr_t start = object->dlpi_addr + segment.p_vaddr;
    UseLargePages(start, start + segment.p_memsz);
  }
  return 1;
}

// Where the heap began when the game started; below it lies only what the libraries made before. It is moved on to
// the edge of a large page, so that what the game makes first can lie on large pages too; the C library takes the
// step over as memory of someone else's, and the skipped pages are never touched.
const uintptr_t heapStart = [] {
  const uintptr_t now = reinterpret_cast<uintptr_t>(sbrk(0));
  const uintptr_t edge = (now + kLargePageBytes - 1) & ~(kLargePageBytes - 1);
  if (edge == now || sbrk(static_cast<intptr_t>(edge - now)) == reinterpret_cast<void*>(-1)) return now;
  return edge;
}();
#endif

}  // namespace

void GiveBackLargeBlocks() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
  mallopt(M_TRIM_THRESHOLD, kKeptFreeHeapBytes);
#endif
}

void KeepOnLargePages() {
#if defined(__linux__)
  UseLargePages(heapStart, reinterpret_cast<uintptr_t>(sbrk(0)));
  dl_iterate_phdr(UseLargePagesForProgramCode, nullptr);
#endif
}

std::vector<MemoryMapping> ReadMemoryMappings() {
  std::vector<MemoryMapping> mappings;
#if defined(__linux__)
  std::ifstream smaps("/proc/self/smaps");
  std::string line;
  while (std::getline(smaps, line)) {
    std::istringstream words(line);
    std::string first;
    words >> first;
    if (first.ends_with(':')) {
      if (mappings.empty()) continue;
      size_t kilobytes = 0;
      words >> kilobytes;
      if (first == "Rss:") mappings.back().residentBytes = kilobytes << 10;
      if (first == "Private_Dirty:") mappings.back().privateDirtyBytes = kilobytes << 10;
      continue;
    }
    // A mapping's own line: its range, rights, offset, device, inode and perhaps a path.
    MemoryMapping& mapping = mappings.emplace_back();
    std::string skipped;
    words >> mapping.rights >> skipped >> skipped >> skipped;
    std::getline(words >> std::ws, mapping.path);
    const size_t dash = first.find('-');
    mapping.start = std::stoull(first.substr(0, dash), nullptr, 16);
    mapping.end = std::stoull(first.substr(dash + 1), nullptr, 16);
  }
#endif
  return mappings;
}

void GiveBackLibraryCode() {
#if defined(__linux__)
  std::error_code ignored;
  const std::string program = std::filesystem::read_symlink("/proc/self/exe", ignored).string();
  for (const MemoryMapping& mapping : ReadMemoryMappings()) {
    // A page of code that was written to, as a relocation or a patch does, exists nowhere else.
    const bool isCode = mapping.rights == "r-xp" && mapping.path.starts_with('/') && mapping.path != program &&
                        mapping.privateDirtyBytes == 0;
    if (isCode) madvise(reinterpret_cast<void*>(mapping.start), mapping.end - mapping.start, MADV_DONTNEED);
  }
#endif
}

}  // namespace tambrel
