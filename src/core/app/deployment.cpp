/*
 * Keeps one copy of the client's server settings in the world's state, filled from a content file.
 * Current hands out that copy by reference, and UseServer edits it in place, so an address that
 * was copied out earlier keeps its old value.
 */
#include "core/app/deployment.h"

#include "engine/assets/assets.h"
#include "engine/base/fault.h"
#include "engine/base/json_record.h"
#include "engine/base/untrusted.h"
#include "engine/scene/world_state.h"

namespace tambrel {
namespace {

constexpr std::string_view kSettingsFile = "deployment.json";
// Where the local server has the bundle folder's "guide".
constexpr std::string_view kLocalGuideImages = "assets/1/guide/";

Deployment ReadSettings() {
  const std::optional<std::string> text = Assets::Current().Read(kSettingsFile);
  if (!text) return {};
  // A file that does not parse is reported and then treated like an absent one: the local salt
  // stands and the addresses are empty.
  const std::optional<Deployment> settings = FromJsonStrict<Deployment>(*text);
  if (!settings) ReportFault(ContentError(kSettingsFile, 0, "not a JSON object of texts").what());
  return settings.value_or(Deployment{});
}

struct DeploymentState {
  Deployment settings = ReadSettings();
};

}  // namespace

const Deployment& Deployment::Current() { return WorldState<DeploymentState>().settings; }

bool Deployment::UseServer(std::string_view address) {
  if (!IsWebAddress(address)) return false;
  const std::string base = std::string(address) + (address.ends_with('/') ? "" : "/");
  Deployment& settings = WorldState<DeploymentState>().settings;
  // The salt, the keys and the two optional page addresses keep what the file gave.
  settings.startAddressJa = settings.startAddressEn = settings.logHost = settings.communityPage = base;
  settings.guideImageBase = base + std::string(kLocalGuideImages);
  return true;
}

}  // namespace tambrel
