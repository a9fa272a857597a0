/*
 * Keeps two things for a guide: a window in stage time, held in memory, and a seen mark in the
 * device's key-value store. Meeting something in a practice run opens the window; the check then
 * answers true until the window ends or SetVideoGuideObjectCheck writes the mark. A seen guide
 * opens no new window while its mark is stored.
 */
#include "run/stage/video_guide_manager.h"

#include <array>

#include "core/app/game_options.h"
#include "engine/platform/key_value_store.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {
namespace {

// The guides of the run's things, which a reset forgets. A map's trigger may name others; they stay seen.
constexpr std::array<std::string_view, 37> kGuideObjectKeys{
    "G_FBALL",        "G_IBALL",        "G_FRING",        "G_PONG",         "G_MOVEL",        "G_RAINBOW",
    "G_ICEROAD",      "G_BLOCK",        "G_STONE",        "G_R001",         "G_R002",         "G_R003",
    "G_R004",         "G_R005",         "G_R006",         "G_R007",         "G_SHIELD",       "G_ENERGYITEM",
    "G_WARP",         "G_SCROLL",       "G_RESCUE",       "G_MON_1",        "G_MON_2",        "G_MON_3",
    "G_MON_4",        "G_GHOST",        "G_BUBBLE",       "G_CHARSKILL001", "G_CHARSKILL002", "G_CHARSKILL003",
    "G_CHARSKILL004", "G_CHARSKILL005", "G_CHARSKILL006", "G_CHARSKILL007", "G_ENERGY",       "G_CALCULATE",
    "G_RELAY",
};

constexpr int kSeen = 1;

float StageNow() { return StageClock::Get().time; }

bool IsGuidedRun() { return GamePlay::IsPracticeRunMode(); }

}  // namespace

DEFINE_COMPONENT(VideoGuideManager) {}

void VideoGuideManager::OnCreate() { ClaimInstance(*this); }

void VideoGuideManager::OnDestroy() {
  // Leaves the slot alone if another manager has claimed it since.
  if (Instance().Get() == this) InstanceSlot<VideoGuideManager>() = {};
}

void VideoGuideManager::DeleteAllGuideObjectKeys() {
  for (const std::string_view key : kGuideObjectKeys) KeyValueStore::DeleteKey(key);
}

bool VideoGuideManager::IsSeen(std::string_view guideId) { return KeyValueStore::GetInt(guideId, 0) == kSeen; }

void VideoGuideManager::StartVideoGuideObjectCheck(const std::string& guideId, float seconds) {
  if (!IsGuidedRun() || !GameOptions::IsVideoGuidePopupOn() || IsSeen(guideId)) return;
  objectDics[guideId] = StageNow() + seconds;
  StartTask(CloseWindowProcess(guideId, seconds));
}

// The id is taken by value, since the task outlives the call. Opened at 10 for 5 seconds and again
// at 12, the window ends at 17: the first task wakes at 15, finds 17 and leaves it.
Task VideoGuideManager::CloseWindowProcess(std::string guideId, float seconds) {
  co_await StageSeconds(seconds);
  // A later call may have moved the end on; its own task closes it then.
  float& end = objectDics[guideId];
  if (end <= StageNow()) end = 0;
}

bool VideoGuideManager::IsVideoGuideObjectsCheck(const std::string& guideId) const {
  if (!IsGuidedRun()) return false;
  const float* end = objectDics.Find(guideId);
  // Comparing with the clock is enough by itself, even on a frame where the closing task has not
  // yet run.
  return end && *end > StageNow() && !IsSeen(guideId);
}

void VideoGuideManager::SetVideoGuideObjectCheck(const std::string& guideId) { KeyValueStore::SetInt(guideId, kSeen); }

}  // namespace tambrel
