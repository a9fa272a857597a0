#include "engine/scene/schedule.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

namespace tambrel {
namespace {

constexpr void (Component::* kHooks[kPhaseCount])() = {&Component::FixedUpdate, &Component::Update, &Component::Animate,
                                                       &Component::LateUpdate};

// The components lie all over the heap and each hook's own reads come in between, so the walk would wait for every
// component in turn. Asking for those a few places ahead lets the waits overlap. What the walk reads of a component,
// the address of its class's hooks and its flags, lies in its first 17 bytes, which may cross a line. Asking for a
// component that has since been freed is harmless.
constexpr size_t kFetchAhead = 4;
constexpr size_t kFlagsOffset = 16;

void FetchAhead(const Component* component) {
  __builtin_prefetch(component);
  __builtin_prefetch(reinterpret_cast<const char*>(component) + kFlagsOffset);
}

// Each class keeps its hooks' addresses in a table of its own, which is one more wait before each kind of component's
// hook. Once a component's start has come, the table's entry is asked for too, a little later than the component.
// A pointer to a virtual member holds one more than the entry's offset in the table, whose address is the object's
// first word; for any other form of pointer nothing is asked for.
constexpr size_t kTableAhead = 2;

ptrdiff_t TableOffset(void (Component::*hook)()) {
  std::array<ptrdiff_t, 2> words{};
  if constexpr (sizeof(hook) == sizeof(words)) std::memcpy(words.data(), &hook, sizeof(hook));
  return (words[0] & 1) != 0 ? words[0] - 1 : -1;
}

void FetchTableEntry(const Component* component, ptrdiff_t offset) {
  const char* table = nullptr;
  std::memcpy(&table, static_cast<const void*>(component), sizeof(table));
  __builtin_prefetch(table + offset);
}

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
    members[phase].push_back({&component, component.GetObjectId()});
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
  std::vector<Member>& list = members[index];
  // Those that have dropped out are removed on the way; those added on the way wait for the next frame.
  const size_t count = list.size();
  for (size_t i = 0; i < std::min(kFetchAhead, count); ++i) FetchAhead(list[i].component);
  const ptrdiff_t tableOffset = TableOffset(kHooks[index]);
  size_t kept = 0;
  for (size_t i = 0; i < count; ++i) {
    if (i + kFetchAhead < count) FetchAhead(list[i + kFetchAhead].component);
    if (const size_t next = i + kTableAhead; tableOffset >= 0 && next < count && list[next].id.IsAlive()) {
      FetchTableEntry(list[next].component, tableOffset);
    }
    const Member member = list[i];
    if (!member.id.IsAlive()) continue;
    Component* component = member.component;
    if (component->live) {
      list[kept++] = member;
      component->RunHook(kHooks[index]);
    } else {
      component->scheduledPhases &= ~(1 << index);
    }
  }
  list.erase(list.begin() + kept, list.begin() + count);
}

}  // namespace tambrel
