#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace tambrel {

class Image;
class Label;
class ParticleEmitter;
class Slider;
class SliderColors;
class UIEffect;

// The face of the skill button, which fills with the runner's skill points. A count skill is stored several times: its
// points fill a small second gauge, and it is this button that turns a full one into a charge.
class UIGameSkill final : public Component {
  COMPONENT(UIGameSkill, Component);

 public:
  void Init();
  void Update() override;

  // Of these two, only the run's first call counts.
  void SetActiveSkillBtn(const std::string& code, bool isCountSkill);
  void SetGuildBattleSkillBtn();
  void ChangeRelayRunSkillBtn(const std::string& code, float charge);

  // The gauge only rises to it; exactly 0 empties the button.
  void SetSkillBtnGauge(float charge);
  // The gauge rises so many times faster, until a higher charge comes.
  void SetFastSkillBtnGauge(float rate);
  void SetSkillCountGauge(float value);
  void SetSkillCount(int count);
  void RefreshSkillBar();
  void StartHuntingBoomerangSkillGague() { boomerangRefill.Restart(HuntingBoomerangSkillGagueProcess()); }

  void StartCandyWorldSkill();
  void EndCandyWorld() { ShowCandyFace(false); }

  // For a tutorial.
  void SetActiveSkillBtnArrow(bool isShown) { objArrow->SetActive(isShown); }
  void SkillActiveEffectOrderChange();
  // Slows the game towards a stop.
  Task TutorialTimerScaleProcess();

  Ref<Node> objTutoiral;
  Ref<Image> sprSkillbtn01;
  Ref<Slider> barSkillGauge;
  Ref<Slider> barSubSkillGauge;
  Ref<Label> lblSkillCount;
  Ref<UIEffect> effect_skill_on;
  Ref<UIEffect> effect_skill_off;

 private:
  // False when the button has its face already.
  bool BeginSetUp();
  void SetFace(std::string_view name, std::string_view firstLayer, std::string_view secondLayer);
  void ShowCandyFace(bool isShown);
  void ScaleFace(float scale);
  void ShowReady(bool isReady);
  Slider& ChargeGauge() const { return isUseSkillCount ? *barSubSkillGauge : *barSkillGauge; }
  void OnCharged();
  void VideoGuideSkill();
  Task SkillButtonScaleChangeProcess();
  Task HuntingBoomerangSkillGagueProcess();

  Ref<Image> sprSkillbtn02;
  Ref<Image> sprSkillbtn03;
  Ref<Node> objArrow;
  Ref<Image> sprSkillCountForeground;
  Ref<Image> sprSkillCountBackground;
  Ref<Image> spSubChargeForeground;
  Ref<SliderColors> uiSliderColors;
  // These go on while the game is stopped.
  std::vector<Ref<ParticleEmitter>> particleSystem;

  std::vector<Ref<ParticleEmitter>> skillActiceParticleSystem;
  std::string skillCode;
  bool isInit = false;
  bool isUseSkillCount = false;
  bool hasAnnouncedReady = false;
  float targetSkillGague = 0;
  float chargeRate = 1;
  // The charge at which a fast charge began; 0 without one.
  float targetFastSkillGauge = 0;
  TaskSlot pop{this};
  TaskSlot boomerangRefill{this};
};

}  // namespace tambrel
