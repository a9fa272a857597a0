#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/tables/parsing.h"
#include "run/runner/field_hit_box.h"
#include "run/runner/field_object.h"

namespace tambrel {

class CharacterAnimation;
class GameGlobalEffect;
class Hurdle;
class Player;
class ShieldDistortioner;
class Sprite;

// A place in the map that changes the run, once, when the runner reaches or touches it. The table in trigger/kinds.cpp
// says what each code does. Each heading below names the file in trigger/ that holds its operations.
class GameTrigger final : public FieldObject {
  COMPONENT(GameTrigger, FieldObject);

 public:
  enum class STATUS { IDLE, ACTIVATED };

  static constexpr float SCORE_TRG_TAP = 500;

  // --- firing ---

  // The options are copied. Nothing is kept from the last use.
  void Init(const std::string& code, float x, float y, const OptionDictionary& elementOptions);
  // With the local runner.
  void Refresh(Player& runner);
  void ActiveTrigger();
  void TriggerOff();
  STATUS GetStatus() const { return triggerStatus; }
  // Null when absent.
  const std::string* GetOptionValue(std::string_view key) const { return options.Find(key); }

  // Empty for a trigger that has never been decorated.
  Ref<CharacterAnimation> charAni;

  // --- gates ---

  // `type` is "GO" or "FINISH".
  static std::string GetDecoTriggerName(std::string_view type);

  // --- red_zone ---

  void RefreshSuvivalRedZoneSpeedTrigger(Hurdle& redZone);

  // --- extra_runners ---

  bool IsMultiTrigger() const { return state.onRemote != nullptr; }
  void RefreshMultiPlayer(Player& remote);

 private:
  // What fires it.
  enum class Rule { Reach, Touch, Shield, RedZone };
  using Step = void (GameTrigger::*)();
  // What every use begins with.
  struct State {
    Rule rule = Rule::Reach;
    // How far before the trigger the runner has reached it.
    float lead = 0;
    // Firing changes the status and no more.
    bool isNotActiveTrigger = false;
    bool isChangeSpeed = false;
    Step onFire = nullptr;
    // Each frame until it fires.
    Step onWait = nullptr;
    // For another runner who has reached it.
    void (GameTrigger::*onRemote)(Player&) = nullptr;
  };

  // --- What the template supplies ---
  Ref<Node> aniBody;
  Ref<Sprite> sprite;
  Ref<ShieldDistortioner> shieldDistortioner;
  std::vector<Ref<Node>> triggerEffects;

  // --- kinds ---
  void SetUpKind();

  // --- firing ---
  void CheckRule(Player& runner);
  bool Touches(Player& runner);
  void FireOnTouch(float reach);
  void SetCharAni(std::string_view code);
  void AdoptAnimation(Ref<CharacterAnimation> animation);
  void RecycleEffects();
  // Empty when absent.
  std::string OptionText(std::string_view key, std::string_view fallback = {}) const;
  bool IsOptionOn(std::string_view key) const;

  std::string triggerCode;
  OptionDictionary options;
  STATUS triggerStatus = STATUS::IDLE;
  State state;
  FieldHitBox hitBox;
  std::vector<Ref<GameGlobalEffect>> globalEffets;

  // --- gates ---
  void SetSpriteGoTrigger();
  void SetSpriteEndTrigger();
  void DecorateGate(std::string_view type, std::string_view spriteName);
  void PassGoGate();
  void PassEndGate();

  // The decoration that `charAni` shows.
  std::string gateName;

  // --- zones ---
  void ChangeZone();

  // --- runner_controls ---
  void LimitHeight();
  void StopRunner();
  void LockJump();
  void ChargeSkill();
  void SetUpShield() { state.rule = Rule::Shield; }
  void GiveShield(Player& runner);

  // --- scenery ---
  void ChangeBackground();
  void ShowBackgroundOverlay();
  void GoAboveGround();
  void GoUnderGround();
  void PlaySounds();

  // --- pico_alarm ---
  void SetUpPicoAlarm();
  void SoundPicoAlarm();

  // --- red_zone ---
  void ShowRedZone();
  void SetUpRedZoneSpeed() { state.rule = Rule::RedZone; }
  void ChangeRedZoneSpeed();

  // --- reverse ---
  void SetUpReverse();
  void StartReverseTriger();
  Task ReverseProcess();
  Task FollowEffectsProcess();

  TaskSlot reverse{this};
  TaskSlot followEffects{this};

  // --- story ---
  void SetUpText();
  void PlaceCrow();
  void DirectNpc();
  void ShowSpeechBubbles();
  void SetCinematicView();
  void RefreshEpisodeInfo();

  // --- tutorial ---
  void StartTutorial();
  void LockTutorialJump();
  void StopTutorialRainbow();
  void StartVideoGuide();
  void SetUpArrow();
  void RevealArrow();
  void LightArrow();
  void SetUpTap();
  void StartTapCheck();
  Task TuToTapCheckProcess();
  void ShowNiceTap();

  // --- extra_runners ---
  void DirectDummyPlayer();
  void SetUpDummyJump();
  void MakeDummyJump(Player& remote);
  void SetUpGuideTrail();
  void SwitchGuideTrail(Player& remote);

  // Those that have jumped here.
  std::vector<std::string> dummyCharList;

  // --- bosses ---
  void StartBoss();
  void SetUpBossBox();
  void SetBossBoxSkin();
  void SetBossBoxAni();
  void OnCompleteAnimation(std::string_view aniName);
  void ClearBossKills();

  bool isBoxListening = false;
};

}  // namespace tambrel
