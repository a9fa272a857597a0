// Scripted acting: one animation and then a loop, with a swell and an emoticon on the start line.

#include "core/app/math_datas.h"
#include "core/resources/resource_manager.h"
#include "engine/base/strings.h"
#include "engine/scene/time.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/player.h"

namespace tambrel {
namespace {

constexpr float GIANT_SEC = 0.3f;
constexpr float RECOVER_SEC = 0.2f;
constexpr float GIANT_SIZE = 2;
constexpr float DEFAULT_SIZE = 1;

constexpr float kEmoticonDelaySec = 0.15f;
constexpr int kEmoticonSortingOrder = 5;

// Offsets are local to the character's node, so they grow with the swell: at scale 2 the default
// height of 2.85 sits 5.7 above the origin, in the units of that node's parent.
Vec3 EmoticonPlace(std::string_view charCode) {
  if (charCode == "C002") return {0.5f, 3.0f, 0};
  if (charCode == "C005") return {1.0f, 3.27f, 0};
  return {0, 2.85f, 0};
}

}  // namespace

void Player::StartAnimationProcess(std::string startAni, std::string endAni, bool isScaling) {
  // The coroutines started below use charAni without checking it again.
  if (!charAni) return;
  if (isScaling && startAni == "front_emotion_curious") {
    emoticon.Restart(StartEmotionCuriousProcess());
  } else if (emoticonAni) {
    emoticonAni->SetActive(false);
  }
  // Strings are taken by value and moved in, so the coroutine owns them across its suspensions.
  acting.Restart(TextBoxAniProcess(std::move(startAni), std::move(endAni), isScaling));
}

void Player::StopTextBoxAniProcess() { acting.Stop(); }

Task Player::TextBoxAniProcess(std::string startAni, std::string endAni, bool isScaling) {
  StartAnimation(startAni, false);
  if (isOpeningStatus && isScaling) {
    // With "front_emotion_curious" the swell runs alongside this task, which does not wait for it.
    Contains(startAni, "emotion") ? swell.Restart(SwellProcess(true)) : swell.Stop();
  }
  co_await NextFrame();
  co_await Until([this] { return charAni->IsAniEndTime(false); });

  StartAnimation(endAni, true);
  if (isOpeningStatus && isScaling) {
    swell.Restart(SwellProcess(false));
    HideEmoticon();
  }
}

// Growing eases from 1 by +1 over 0.3 s; shrinking eases from 2 by -1 over 0.2 s.
Task Player::SwellProcess(bool grows) {
  const auto ease = grows ? MathDatas::easeOutBack : MathDatas::easeInBack;
  const float totalSec = grows ? GIANT_SEC : RECOVER_SEC;
  const float from = grows ? DEFAULT_SIZE : GIANT_SIZE;
  const float to = grows ? GIANT_SIZE : DEFAULT_SIZE;
  for (const float start = Time::Now(); Time::Now() < start + totalSec; co_await NextFrame()) {
    charAni->GetNode().SetLocalScale(Vec3(ease(Time::Now() - start, from, to - from, 1, totalSec)));
  }
  // The loop exits once the time is up, usually between eased values, so the exact target is set
  // here.
  charAni->GetNode().SetLocalScale(Vec3(to));
}

Task Player::StartEmotionCuriousProcess() {
  if (!emoticonAni) {
    emoticonAni = ResourceManager::Instance()->GetCharacterAnimation("Emoticon");
    // A failed load leaves the pointer null, so the next call tries again.
    if (!emoticonAni) co_return;
    emoticonAni->GetNode().SetParent(charAni->GetNode());
    emoticonAni->GetNode().ResetLocalPose();
    emoticonAni->Init();
    emoticonAni->SetSortingOrder(kEmoticonSortingOrder);
  }
  emoticonAni->GetNode().SetLocalPosition(EmoticonPlace(baseCharCode));
  // Keeps an emoticon from an earlier run hidden during the delay.
  emoticonAni->SetActive(false);
  co_await Seconds(kEmoticonDelaySec);
  // The member is checked again because it may have changed while this coroutine was suspended.
  if (!emoticonAni) co_return;
  emoticonAni->StartAnimation("curious", false);
  // It may have played before.
  emoticonAni->GetNowSkelAni()->SetTrackTime(0);
  emoticonAni->SetActive(true);
}

void Player::HideEmoticon() {
  // Stopping comes first, so a pending delay cannot show the emoticon again after it is hidden.
  emoticon.Stop();
  if (emoticonAni) emoticonAni->SetActive(false);
}

}  // namespace tambrel
