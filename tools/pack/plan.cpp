/*
 * Collects assets under unique names, together with the audio lists and the errors met on the way.
 * Planners call the Add methods from steps run by Try, which turns a ContentError into an entry in
 * the error list, so that planning goes on with the next step. Later stages should look at the
 * errors first, since a failed step leaves behind what it had added before it threw.
 */
#include "pack/plan.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/fault.h"

namespace tambrel::pack {

// The keys become members of the version file, so lists without sounds still appear there, empty.
// They are also the only names that AddToAudioList accepts.
std::map<std::string, std::vector<std::string>> Plan::EmptyAudioLists() {
  std::map<std::string, std::vector<std::string>> lists = {{"voices", {}}};
  for (const std::string use : {"lobby", "gamePlay", "story", "champ", "guild1", "bossCommon", "bossA", "bossB",
                                "bossC", "bossD", "bossE", "bossF"}) {
    lists[use + "AudioList"] = {};
  }
  return lists;
}

// The other ways to add an asset end here, so the checks on destination and name hold for them
// too. A refused asset leaves the plan unchanged.
void Plan::Add(const std::string& name, PlannedAsset asset) {
  if (asset.destination.kind == Destination::Kind::None) {
    throw ContentError(asset.origin, 0, "belongs below <feature>/builtin/ or <feature>/<name>.bundle/");
  }
  if (const auto taken = assets.find(name); taken != assets.end()) {
    throw ContentError(asset.origin, 0, fmt::format("\"{}\" is also made from {}", name, taken->second.origin));
  }
  assets.emplace(name, std::move(asset));
}

void Plan::Add(const Source& from, const std::string& name, std::string bytes) {
  Add(name, {from.destination, from.path, std::move(bytes)});
}

// The bytes stay empty until the asset is made, so a check that runs during planning cannot read
// them.
void Plan::AddMade(const Source& from, const std::string& name, std::string recipe, std::function<std::string()> make) {
  Add(name, {from.destination, from.path, {}, std::move(recipe), std::move(make)});
}

void Plan::AddToAudioList(const Source& from, int line, const std::string& list, const std::string& templateId) {
  const auto found = audioLists.find(list);
  if (found == audioLists.end()) from.Refuse(line, fmt::format("there is no audio list \"{}\"", list));
  // A template that is already in the list is passed over, so the order is that of first mention.
  if (std::ranges::find(found->second, templateId) == found->second.end()) found->second.push_back(templateId);
}

// Other exceptions pass through and end the run. The rest of a failed step is skipped, so work on
// several files needs a Try for each if all their errors are to be found.
void Plan::Try(const std::function<void()>& step) {
  try {
    step();
  } catch (const ContentError& error) {
    // A file that many include is still one error.
    if (std::ranges::find(errors, error.what()) == errors.end()) errors.emplace_back(error.what());
  }
}

}  // namespace tambrel::pack
