#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tambrel {

// One mapping of the process's address space, as the system lists it.
struct MemoryMapping {
  uintptr_t start = 0;
  uintptr_t end = 0;
  // As "r-xp": read, write, run, and private or shared.
  std::string rights;
  // A file, a name such as "[heap]", or nothing for anonymous memory.
  std::string path;
  size_t residentBytes = 0;
  // Pages of this process's own that were written to since they were mapped, and so exist nowhere else.
  size_t privateDirtyBytes = 0;
};

// The process's mappings in the order of their addresses; none where the system does not list them.
std::vector<MemoryMapping> ReadMemoryMappings();

// Makes large blocks go back to the system as soon as they are freed. Pictures, their decoded bands and the driver's
// copies of pages are large and come and go with screens; the C library would otherwise serve them from its heap
// once a few had been freed, and keep their memory for the process when a screen gives them back. Once is enough.
void GiveBackLargeBlocks();

// Puts the heap as it now stands and the program's code on large pages, where the system can.
//
// A frame paced to the display spends most of its time waiting, and a system that runs other work meanwhile leaves
// the processor with none of the game's page-table entries. Each small page that a frame then reads costs a walk of
// the tables before its first line arrives; what a frame reads is spread over the whole heap and the code, so on
// small pages that is a few thousand walks a frame, on large ones a dozen. Only stretches that the process has nearly
// all in memory already are moved, so that it adds next to no memory. It copies what is there, a few milliseconds
// for each ten megabytes, so it belongs at the end of a load, once what the coming frames read has been made and run.
void KeepOnLargePages();

// Lets go of the pages of the libraries' code that the process has read so far, keeping the program's own. Opening a
// display loads the GL driver and its shader compiler, and that reads much of the compiler's code that no frame runs;
// what the frames after it do run comes back page by page as they run it, from the copy that the system keeps of the
// file.
// Only code that was never written is let go, as the system may let it go itself when memory is short, so nothing is
// lost.
void GiveBackLibraryCode();

}  // namespace tambrel
