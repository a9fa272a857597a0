#include "bench/memory_log.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "bench/game_steps.h"
#include "engine/render/gl/textures.h"
#include "engine/scene/scenes.h"

namespace tambrel {
namespace {

// A smaller rise is no new high worth a line.
constexpr double kStepMb = 2;
constexpr size_t kLargestShown = 12;

double Mb(size_t bytes) { return static_cast<double>(bytes) / (1 << 20); }

const char* KindName(Texture::Kind kind) {
  switch (kind) {
    case Texture::Kind::Fixed: return "picture";
    case Texture::Kind::Updatable: return "updatable";
    case Texture::Kind::Target: return "target";
  }
  return "";
}

}  // namespace

MemoryLog::MemoryLog() : isOn(std::getenv("TAMBREL_MEMORY_LOG") != nullptr) {
  if (isOn) GlTextures::KeepDecodes();
}

MemoryLog::~MemoryLog() {
  if (isOn) WriteDecodes();
}

void MemoryLog::AfterFrame() {
  if (!isOn) return;
  ++frame;
  const double resident = MemoryLine("VmRSS").value_or(0);
  if (const std::string now(Scenes::CurrentName()); now != scene) {
    if (!scene.empty()) WriteDecodes();
    scene = now;
    Write("scene", resident, false);
  }
  if (resident >= highMb + kStepMb) {
    highMb = resident;
    Write("high", resident, true);
  }
}

void MemoryLog::Write(const char* why, double residentMb, bool withTextures) const {
  std::string line = fmt::format("memory {} frame={} scene={} rss={:.1f} textures={:.1f}", why, frame, scene,
                                 residentMb, Mb(GlTextures::HeldBytes()));
#if defined(__GLIBC__)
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
}

// The pictures decoded while the scene that ends was shown: a page decoded more than once within one scene was given
// back while the scene still used it, and the second decode is a hitch that memory alone does not show.
void MemoryLog::WriteDecodes() const {
  const std::vector<GlTextures::Decoded> decodes = GlTextures::TakeDecodes();
  double total = 0;
  double longest = 0;
  std::map<std::string, int> times;
  for (const GlTextures::Decoded& decode : decodes) {
    total += decode.milliseconds;
    longest = std::max(longest, decode.milliseconds);
    ++times[decode.held.name];
  }
  std::string again;
  for (const auto& [name, count] : times) {
    if (count > 1) again += fmt::format(" {}x{}", name, count);
  }
  fmt::print(stderr, "memory decodes scene={} count={} ms={:.1f} longest_ms={:.1f} again:{}\n", scene, decodes.size(),
             total, longest, again.empty() ? " none" : again);
  for (const GlTextures::Decoded& decode : decodes) {
    if (times[decode.held.name] < 2) continue;
    fmt::print(stderr, "  {:7.2f} MB {:6.1f} ms from level {} x{} {}\n", Mb(decode.held.bytes), decode.milliseconds,
               decode.held.firstLevel, decode.held.levels, decode.held.name);
  }
}

}  // namespace tambrel
