/*
 * Follows the process's memory from frame to frame and writes to standard error what may explain a
 * rise. AfterFrame is meant to run once after each frame: it takes the decodes that GlTextures has
 * recorded since the last call, so that they can be tied to that frame, and gathers them in
 * sceneDecodes until the scene changes or the log is destroyed. Two marks that only rise, highMb
 * and peakMb, decide when a reading is worth writing. The environment is read once, in the
 * constructor, and when the log is off the other entry points return at once.
 */
#include "bench/memory_log.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "bench/game_steps.h"
#include "engine/platform/memory.h"
#include "engine/render/gl/textures.h"
#include "engine/scene/scenes.h"

namespace tambrel {
namespace {

// A smaller rise is no new high worth a line.
constexpr double kStepMb = 2;
constexpr size_t kLargestShown = 12;

// Counts in units of 1,048,576 bytes, so 3,145,728 bytes are 3.
double Mb(size_t bytes) { return static_cast<double>(bytes) / (1 << 20); }

const char* KindName(Texture::Kind kind) {
  switch (kind) {
    case Texture::Kind::Fixed: return "picture";
    case Texture::Kind::Updatable: return "updatable";
    case Texture::Kind::Target: return "target";
  }
  // Reached only by a value outside the enumeration. The switch has no default, so a compiler that
  // checks enum switches can point out a kind that was added and not named here.
  return "";
}

// The resident memory of each file that the process maps, of its heap and stack, and of its other anonymous regions
// together, largest first; and the largest of those regions one by one.
void WriteMappings() {
  std::map<std::string, size_t> byName;
  std::vector<std::pair<size_t, std::string>> anonymous;
  for (const MemoryMapping& mapping : ReadMemoryMappings()) {
    const std::string name = mapping.path.empty() ? "anonymous" : mapping.path;
    // A file is often mapped in several pieces, and their resident bytes add up under its path.
    byName[name] += mapping.residentBytes;
    if (mapping.path.empty()) {
      // Without a path, the address range is all that tells one such region from another.
      anonymous.emplace_back(mapping.residentBytes, fmt::format("{:x}-{:x}", mapping.start, mapping.end));
    }
  }
  std::vector<std::pair<size_t, std::string>> sorted;
  for (const auto& [mapped, bytes] : byName) sorted.emplace_back(bytes, mapped);
  std::ranges::sort(sorted, std::greater{});
  // The minimum keeps resize from growing a short list with empty entries: 5 stay 5, and 40 become
  // 12.
  sorted.resize(std::min(sorted.size(), kLargestShown));
  for (const auto& [bytes, mapped] : sorted) fmt::print(stderr, "  {:7.2f} MB resident in {}\n", Mb(bytes), mapped);
  std::ranges::sort(anonymous, std::greater{});
  anonymous.resize(std::min(anonymous.size(), kLargestShown));
  for (const auto& [bytes, where] : anonymous) fmt::print(stderr, "  {:7.2f} MB resident at {}\n", Mb(bytes), where);
}

}  // namespace

// Only the variable's presence counts: set to 0, it still turns the log on.
MemoryLog::MemoryLog() : isOn(std::getenv("TAMBREL_MEMORY_LOG") != nullptr) {
  if (isOn) GlTextures::KeepDecodes();
}

MemoryLog::~MemoryLog() {
  if (!isOn) return;
  // No scene change follows the last scene, so its decodes are written here, together with those
  // made since the last AfterFrame.
  const std::vector<GlTextures::Decoded> decoded = GlTextures::TakeDecodes();
  sceneDecodes.insert(sceneDecodes.end(), decoded.begin(), decoded.end());
  WriteDecodes();
}

void MemoryLog::AfterFrame() {
  if (!isOn) return;
  ++frame;
  // A failed reading counts as 0, which cannot pass the mark.
  const double resident = MemoryLine("VmRSS").value_or(0);
  const std::vector<GlTextures::Decoded> decoded = GlTextures::TakeDecodes();
  if (const std::string now(Scenes::CurrentName()); now != scene) {
    // Before the first named scene there is nothing to close. Decodes gathered until then stay in
    // the list and count towards that scene.
    if (!scene.empty()) WriteDecodes();
    scene = now;
    Write("scene", resident, false);
  }
  // After the check for a new scene, so that what was decoded in the frame of the change counts
  // for the scene that begins, not for the one just written.
  sceneDecodes.insert(sceneDecodes.end(), decoded.begin(), decoded.end());
  // Compared with the last high written, not with the last frame: from 100 MB, 101.5 writes
  // nothing and 102 writes a line and becomes the mark. A slow creep is therefore noticed too,
  // once it adds up.
  if (resident >= highMb + kStepMb) {
    highMb = resident;
    Write("high", resident, true);
  }
  // A high that the frame reached and left again: what it decoded is the likely cause.
  if (const double peak = MemoryLine("VmHWM").value_or(0); peak >= peakMb + kStepMb) {
    peakMb = peak;
    std::string names;
    for (const GlTextures::Decoded& decode : decoded) {
      // A picture named page with three levels from level 1 reads page@1x3.
      names += fmt::format(" {}@{}x{}", decode.held.name, decode.held.firstLevel, decode.held.levels);
    }
    fmt::print(stderr, "memory peak frame={} scene={} hwm={:.1f} rss={:.1f} decoded:{}\n", frame, scene, peak, resident,
               names.empty() ? " none" : names);
  }
}

void MemoryLog::Write(const char* why, double residentMb, bool withTextures) const {
  std::string line = fmt::format("memory {} frame={} scene={} rss={:.1f} textures={:.1f}", why, frame, scene,
                                 residentMb, Mb(GlTextures::HeldBytes()));
#if defined(__GLIBC__)
  // mallinfo2 has size_t fields, where the older mallinfo has int ones that overflow on a large
  // heap. Blocks that malloc mapped on their own are in hblkhd and not in the other two figures.
  const struct mallinfo2 heap = mallinfo2();
  line += fmt::format(" heap_in_use={:.1f} heap_free={:.1f} own_mappings={:.1f}", Mb(heap.uordblks), Mb(heap.fordblks),
                      Mb(heap.hblkhd));
#endif
  fmt::print(stderr, "{}\n", line);
  if (!withTextures) return;
  std::vector<GlTextures::Held> held = GlTextures::AllHeld();
  std::ranges::sort(held, [](const auto& a, const auto& b) { return a.bytes > b.bytes; });
  held.resize(std::min(held.size(), kLargestShown));
  for (const GlTextures::Held& texture : held) {
    fmt::print(stderr, "  {:7.2f} MB {} {}x{} {} from level {} x{} {}\n", Mb(texture.bytes), KindName(texture.kind),
               texture.width, texture.height, texture.format == Texture::Format::Rgba ? "rgba" : "r8",
               texture.firstLevel, texture.levels, texture.name);
  }
  WriteMappings();
}

// The pictures decoded while the scene that ends was shown: a page decoded more than once within one scene was given
// back while the scene still used it, and the second decode is a hitch that memory alone does not show.
void MemoryLog::WriteDecodes() {
  // Empties the member in the same step, so the next scene starts from nothing.
  const std::vector<GlTextures::Decoded> decodes = std::exchange(sceneDecodes, {});
  double total = 0;
  double longest = 0;
  std::map<std::string, int> times;
  for (const GlTextures::Decoded& decode : decodes) {
    total += decode.milliseconds;
    longest = std::max(longest, decode.milliseconds);
    // Counted by name alone, so a second decode of the same picture at other levels counts as a
    // repeat.
    ++times[decode.held.name];
  }
  std::string again;
  for (const auto& [name, count] : times) {
    if (count > 1) again += fmt::format(" {}x{}", name, count);
  }
  fmt::print(stderr, "memory decodes scene={} count={} ms={:.1f} longest_ms={:.1f} again:{}\n", scene, decodes.size(),
             total, longest, again.empty() ? " none" : again);
  for (const GlTextures::Decoded& decode : decodes) {
    // Each decode of a repeated picture gets its own line: one decoded three times is listed three
    // times, with the levels and time of each.
    if (times[decode.held.name] < 2) continue;
    fmt::print(stderr, "  {:7.2f} MB {:6.1f} ms from level {} x{} {}\n", Mb(decode.held.bytes), decode.milliseconds,
               decode.held.firstLevel, decode.held.levels, decode.held.name);
  }
}

}  // namespace tambrel
