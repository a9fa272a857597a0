/*
 * Fills in the bytes of planned assets. One thread first looks up each recipe in the cache; what
 * is missing becomes a job, and the jobs then run in parallel. A failed job adds an error to the
 * plan and the others go on.
 */
#include "pack/making.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

#include "engine/base/fault.h"
#include "engine/base/files.h"
#include "engine/base/hash.h"

namespace tambrel::pack {
namespace {

// An asset that the cache lacks.
struct Job {
  std::string_view name;
  PlannedAsset* asset;
  Path cacheFile;
};

// Returns what went wrong, or nothing.
std::string Run(const Job& job) {
  try {
    // Needs no lock, since each job writes to its own asset.
    job.asset->bytes = job.asset->make();
  } catch (const ContentError& error) {
    return error.what();
  } catch (const std::exception& error) {
    return ContentError(job.asset->origin, 0, error.what()).what();
  }
  // The file appears whole or not at all, and whoever else writes it writes the same bytes.
  return WriteFile(job.cacheFile, job.asset->bytes) ? "" : job.cacheFile.string() + ": cannot be written";
}

// The shared counter hands out each index once. The threads join when the vector is destroyed, so
// this returns after all work is done.
void RunOnAllCores(size_t count, const std::function<void(size_t)>& work) {
  std::atomic<size_t> next = 0;
  // The core count may be reported as 0, hence the minimum of one.
  std::vector<std::jthread> workers(std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
  for (std::jthread& worker : workers) {
    worker = std::jthread([&] {
      for (size_t i = next++; i < count; i = next++) work(i);
    });
  }
}

}  // namespace

void MakeAssets(Plan& plan, const Path& cacheFolder, const Progress& progress) {
  std::vector<Job> jobs;
  for (auto& [name, asset] : plan.assets) {
    if (!asset.make) continue;
    const Path cacheFile = cacheFolder / ToHex(Sha256(asset.recipe));
    if (std::optional<std::string> cached = ReadFile(cacheFile)) {
      asset.bytes = std::move(*cached);
    } else {
      jobs.push_back({name, &asset, cacheFile});
    }
  }

  std::mutex mutex;
  size_t done = 0;
  RunOnAllCores(jobs.size(), [&](size_t i) {
    const std::string error = Run(jobs[i]);
    // Guards the errors, the count and the callback; the slow making stays outside.
    const std::scoped_lock lock(mutex);
    if (!error.empty()) plan.errors.push_back(error);
    if (progress) progress(++done, jobs.size(), jobs[i].name);
  });
}

}  // namespace tambrel::pack
