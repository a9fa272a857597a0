/*
 * Shows a waiting character, pet or capsule and makes it swell and speak when it plays an emotion.
 * StartAnimation starts the growth; OnCompleteAnimation goes back to the default animation and
 * shrinks the preview again. Resizing and the curious emoticon have a task slot each, so one can
 * be stopped without the other.
 */
#include "screens/championship/ui_preview_championship_wating.h"

#include "run/runner/character_animation/character_animation.h"
#include "screens/lobby/voices.h"
#include "ui/interval.h"

namespace tambrel {

namespace {

constexpr int kEmoticonSortingOrder = 5;
constexpr float kEmoticonDelaySec = 0.15f;

// Matches anywhere in the name: "front_emotion_curious" is an emotion, "front_idle" is not.
bool IsEmotion(std::string_view aniName) { return aniName.find("emotion") != std::string_view::npos; }

// Two of the characters need it further from their heads.
Vec3 EmoticonPosition(std::string_view id) {
  if (id.starts_with("C002")) return {0.5f, 3, 0};
  if (id.starts_with("C005")) return {1, 3.27f, 0};
  return {0, 2.85f, 0};
}

}  // namespace

DEFINE_COMPONENT(UIPreviewChampionshipWating) {}

void UIPreviewChampionshipWating::LoadPreview(std::string previewId, bool withReflection) {
  if (previewId.empty()) return Disable();
  Base::LoadPreview(std::move(previewId), withReflection, {this, &UIPreviewChampionshipWating::OnCompleteAnimation});
  SetFloorReflect();
  // Reads id and not previewId, which has been moved from by now. An id that starts with K gets
  // size 10, one with P 15, others 20.
  const float size = id[0] == 'K' ? DEFAULT_CAPSULE_SIZE : id[0] == 'P' ? DEFAULT_PET_SIZE : DEFAULT_CHARACTER_SIZE;
  GetNode().SetLocalScale(Vec3(size));
  StartDefaultAnimation();
}

void UIPreviewChampionshipWating::StartAnimation(std::string_view aniName, bool isLoop) {
  Base::StartAnimation(aniName, isLoop);
  resize.Stop();
  if (IsEmotion(aniName)) {
    resize.Restart(ResizeProcess(MathDatas::EASING::OUTBACK, DEFAULT_CHARACTER_SIZE, GIANT_SIZE, GIANT_SEC));
  }
  PlayLobbyVoice(VoiceGroup(id, EmotionOf(aniName)));
  if (IsCharacter() && aniName == "front_emotion_curious") {
    ShowCuriousEmoticon();
  } else {
    HideEmoticon();
  }
}

void UIPreviewChampionshipWating::OnCompleteAnimation(std::string_view aniName) {
  if (!IsEmotion(aniName)) return;
  // This must come before the shrinking starts, because StartAnimation stops the resize slot.
  StartDefaultAnimation();
  resize.Restart(ResizeProcess(MathDatas::EASING::INBACK, GIANT_SIZE, DEFAULT_CHARACTER_SIZE, RECOVER_SEC));
}

Task UIPreviewChampionshipWating::ResizeProcess(MathDatas::EASING easing, float from, float to, float sec) {
  for (const Interval span(sec); span.IsRunning(); co_await NextFrame()) {
    GetNode().SetLocalScale(Vec3(MathDatas::Ease(easing, span.Elapsed(), from, to - from, 1, sec)));
  }
  GetNode().SetLocalScale(Vec3(to));
}

void UIPreviewChampionshipWating::ShowCuriousEmoticon() {
  // Loaded at the first use and then kept. After a failed load the next curious emotion tries
  // again.
  if (!emoticonAni) emoticonAni = LoadEmoticon();
  if (!emoticonAni) return;
  emoticonAni->SetSortingOrder(kEmoticonSortingOrder);
  emoticonAni->GetNode().SetLocalPosition(EmoticonPosition(id));
  curious.Restart(CuriousProcess());
}

Task UIPreviewChampionshipWating::CuriousProcess() {
  // Hidden during the delay, so that the end of an earlier run is not seen before the new one
  // starts.
  emoticonAni->SetActive(false);
  co_await Seconds(kEmoticonDelaySec);
  emoticonAni->StartAnimation("curious", false);
  // A skeleton ignores the name that it last played, so from the second time on it has to be rewound.
  emoticonAni->GetNowSkelAni()->SetTrackTime(0);
  emoticonAni->SetActive(true);
}

void UIPreviewChampionshipWating::HideEmoticon() {
  // Stopped before hiding, or a run still in its delay would show the emoticon again.
  curious.Stop();
  if (emoticonAni) emoticonAni->SetActive(false);
}

}  // namespace tambrel
