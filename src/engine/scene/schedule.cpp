#include "engine/scene/schedule.h"

namespace tambrel {
namespace {

constexpr void (Component::* kHooks[kPhaseCount])() = {&Component::FixedUpdate, &Component::Update, &Component::Animate,
                                                       &Component::LateUpdate};

}  // namespace

void Schedule::Add(Component& component) {
  if (!component.wasStarted) {
    starting.push_back(component);
    return;
  }
  for (int phase = 0; phase < kPhaseCount; ++phase) {
    const bool listed = (component.scheduledPhases >> phase & 1) != 0;
    if (listed || !component.GetComponentType().RunsIn(static_cast<Phase>(phase))) continue;
    component.scheduledPhases |= 1 << phase;
    members[phase].push_back(component);
  }
}

void Schedule::RunStarts() {
  for (size_t i = 0; i < starting.size(); ++i) {
    Component* component = starting[i].Get();
    if (!component || !component->live || component->wasStarted) continue;
    component->wasStarted = true;
    Add(*component);
    component->RunHook(&Component::OnStart);
  }
  starting.clear();
}

void Schedule::Run(Phase phase) {
  const int index = static_cast<int>(phase);
  std::vector<Ref<Component>>& list = members[index];
  // Those that have dropped out are removed on the way; those added on the way wait for the next frame.
  const size_t count = list.size();
  size_t kept = 0;
  for (size_t i = 0; i < count; ++i) {
    Component* component = list[i].Get();
    if (!component) continue;
    if (component->live) {
      list[kept++] = list[i];
      component->RunHook(kHooks[index]);
    } else {
      component->scheduledPhases &= ~(1 << index);
    }
  }
  list.erase(list.begin() + kept, list.begin() + count);
}

}  // namespace tambrel
