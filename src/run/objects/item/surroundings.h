#pragma once

#include <string_view>

#include "core/app/audio/audio_manager.h"
#include "engine/base/random.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

// Short names, for an item's source files, of what it deals with all the time.
namespace tambrel::item {

inline float Now() { return StageClock::Get().time; }
inline GamePlay& Run() { return *GamePlay::Instance(); }
inline Player& LocalRunner() { return Run().LocalRunner(); }
inline const GameAbilityData& Abilities() { return LocalRunner().abilityData; }
inline MissionCounters& Counters() { return Run().counters; }
inline void PlaySound(std::string_view name) { Run().audioManager->PlaySound(name); }
inline Vec3 ToWorld(Vec3 stagePos) { return Run().GetNode().LocalToWorld(stagePos); }
// A whole number from 0 to 99, to hold against a chance.
inline float Roll() { return static_cast<float>(Random::Range(0, 100)); }
// From then on nothing that is collected counts.
inline bool HasBossStageEnded() { return GamePlay::IsStoryMode() && LocalRunner().isStoryEndTriggerFlag; }

}  // namespace tambrel::item
