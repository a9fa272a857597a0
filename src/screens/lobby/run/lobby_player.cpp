/*
 * Drives the lobby's runner, on foot or on a ride. A press enters Jump, which picks a move from
 * the ride's skill, whether the runner is in the air and how many leaps it has made; a release
 * enters SkipNowJump, which ends a held move. Refresh then applies the motion each frame. SetY
 * notices the ground and calls SetLand, which restores the leaps and the run animation. Rainbow
 * pieces in turn call back here, to show the dust and to leap off the tail.
 */
#include "screens/lobby/run/lobby_player.h"

#include "core/app/audio/audio_manager.h"
#include "core/web/state/game_data.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/scene/time.h"
#include "engine/templates/templates.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/costume_trail.h"
#include "screens/lobby/lobby.h"
#include "screens/lobby/run/lobby_game.h"

namespace tambrel {
namespace {

using Move = LobbyRideSkill::Move;
using Effect = LobbyGlobalEffectManager::Kind;

// After the move come the first and second leap speeds, then flight speeds and accelerations, up
// before down. R004 climbs from rest to 20 in 20 / 240 = 0.08 s, and after a release takes 38 / 80
// = 0.48 s to turn to -18.
constexpr LobbyRideSkill kRideSkills[] = {
    {"R001", Move::Glide},
    {"R002", Move::HardLanding, 83, 60},
    {"R003", Move::Rainbow},
    {"R004", Move::Fly, 55, 40, 20, -18, 240, -80},
    {"R005", Move::Fly, 55, 40, 20, -20, 220, -100},
    {"R006", Move::Fly, 55, 40, 20, -20, 220, -100},
    {"R007", Move::ThirdJump},
};

constexpr float kBaseSpeed = 25;
// The speed at which a run cycle plays at its own pace.
constexpr float CHAR_ANI_SPEED_BASE = 22;
constexpr float kRainbowSpeedRate = 2;
constexpr int kRainbowLength = 6;
constexpr float kThirdJumpPower = 40;
constexpr float kHardLandingSpeed = -150;
constexpr float kGlideSec = 1;
constexpr float kGlideSpeed = -2;
constexpr float kSpinSec = 0.32f;
constexpr float kTrailHeight = 2.94f;

// The awakened costumes that draw a trail behind the runner here, and how many of each character's do.
struct TrailCostumes {
  std::string_view character;
  int count;
};
constexpr TrailCostumes kTrailCostumes[] = {{"C001", 5}, {"C002", 4}, {"C003", 4}, {"C004", 4}, {"C005", 4}};
// The third-leap ride's awakening is read from this place in the list of rides.
constexpr size_t kThirdJumpRideIndex = 6;

constexpr int EFFECT_INDEX_JUMP2 = 0;
constexpr int EFFECT_INDEX_RAINBOW_DUST = 1;
constexpr std::string_view kRainbowSound = "SFX_RIDE_RAINBOWROAD";

AudioManager& Sounds() { return *Lobby::Instance()->audioManager; }

// The first matching character decides: C001_C5 passes, while C002_C5 fails because only four of
// that character's count. An ending that is no number fails too.
bool HasTrail(std::string_view costume) {
  for (const auto& [character, count] : kTrailCostumes) {
    const std::string prefix = std::string(character) + "_C";
    if (!costume.starts_with(prefix)) continue;
    const std::optional<int> number = ParseNumber<int>(costume.substr(prefix.size()));
    return number && *number >= 1 && *number <= count;
  }
  return false;
}

}  // namespace

DEFINE_COMPONENT(LobbyPlayer) { FIELDS(aniBody, ride); }

void LobbyPlayer::Show(Ref<CharacterAnimation> animation) {
  Init();
  isRide = false;
  skill = {};
  StopRotatingAnimationEffect();
  InitRideTransforms();
  ChangeCharAniObject(animation);
  // Any height below the ground will do: SetY lands the runner, which starts the run, and lifts it
  // to PLAYER_LAND_Y. The new animation must already be in place.
  SetY(-1);
  SetRareTrailEffect();
}

void LobbyPlayer::RideOn(std::string_view rideId, Ref<CharacterAnimation> animation) {
  StopRotatingAnimationEffect();
  ride->Init();
  ride->ChangeCharAniObject(animation);
  // Set before Run, so that Play animates the ride as well as its rider.
  isRide = true;
  skill = {};
  rideAwakenCount = 0;
  if (const auto owned = GameData::Get().GetRideData(rideId)) {
    const auto found = std::ranges::find(kRideSkills, owned->id, &LobbyRideSkill::rideId);
    if (found != std::end(kRideSkills)) skill = *found;
  }
  const auto& rides = GameData::Get().rideDataList;
  if (skill.move == Move::ThirdJump && rides.size() > kThirdJumpRideIndex && rides[kThirdJumpRideIndex]) {
    rideAwakenCount = rides[kThirdJumpRideIndex]->awakenCount;
  }
  Run();
  TrailEffectControlActive(false);
}

void LobbyPlayer::RideOff() {
  // Done while isRide still holds, so that the ride's angle is reset too.
  StopRotatingAnimationEffect();
  skill = {};
  rideAwakenCount = 0;
  isRide = false;
  ride->Disable();
  InitRideTransforms();
  Run();
  TrailEffectControlActive(true);
}

void LobbyPlayer::Refresh() {
  SetMoveDx(isRainbow ? kBaseSpeed * kRainbowSpeedRate : kBaseSpeed);
  RefreshMovingDatas();
  // A glide that has run its time ends just as if the screen had been released.
  if (glideEndTime && *glideEndTime < Time::Now()) SkipNowJump();
  RenderPos();
  if ((aniStatus == STATUS::JUMP_UP || aniStatus == STATUS::JUMP_UP2) && IsJustFall()) DropDownAnimation();
  if (isRide) RefreshRideTransforms();
}

void LobbyPlayer::SetY(float y) {
  // Strictly below: a leap starts at exactly PLAYER_LAND_Y, and its first step may still be there.
  // Counting that as a landing would cancel the leap.
  if (y < PLAYER_LAND_Y) SetLand();
  LobbyObject::SetY(std::max(y, PLAYER_LAND_Y));
}

void LobbyPlayer::SetLand() {
  LobbyObject::SetLand();
  jumpNum = 0;
  hasUsedAirMove = false;
  isFly = false;
  glideEndTime.reset();
  Run();
}

void LobbyPlayer::Run() { Play(STATUS::RUN, "run", true, (isRide ? 0.8f : 0.85f) * kBaseSpeed / CHAR_ANI_SPEED_BASE); }

void LobbyPlayer::DropDownAnimation() { Play(STATUS::JUMP_DOWN, "fall", true); }

// A rider holds the "boarding" pose while the ride plays the named animation. On foot the
// character plays it.
void LobbyPlayer::Play(STATUS status, std::string_view animation, bool isLoop, float timeScale) {
  aniStatus = status;
  StartAnimation(isRide ? "boarding" : animation, isLoop, timeScale);
  if (isRide) ride->StartAnimation(animation, isLoop, timeScale);
}

// A flying ride answers every press alike, on the ground or in the air, and counts no leaps. For
// the others the second leap comes before the ride's own move, which needs a third press.
void LobbyPlayer::Jump() {
  if (skill.move == Move::Fly) {
    SetAir();
    isFly = true;
    LockFlySpeed(skill.flyUpSpeed, skill.flyUpAcc);
  } else if (!IsAir()) {
    FirstJump();
  } else if (jumpNum <= 1) {
    SecondJump();
  } else if (skill.move == Move::Glide && !hasUsedAirMove) {
    StartGlide();
  } else if (skill.move == Move::HardLanding) {
    StartHardLanding();
  } else if (skill.move == Move::Rainbow && !hasUsedAirMove) {
    StartRainbow();
  } else if (skill.move == Move::ThirdJump && jumpNum == 2) {
    ThirdJump();
  }
}

// An ordinary leap is not cut short, as none of these branches applies to it. A flight is only
// turned downwards, and isFly stays set until the landing.
void LobbyPlayer::SkipNowJump() {
  if (glideEndTime) {
    glideEndTime.reset();
    UnlockDropSpeed();
    DropDownAnimation();
  }
  if (isFly) LockFlySpeed(skill.flyDownSpeed, skill.flyDownAcc);
  if (isRainbow) {
    StopRainbow();
    LobbyGame::Instance()->RemoveRainbow();
    DropDownAnimation();
  }
}

void LobbyPlayer::FirstJump() {
  jumpNum = 1;
  // LeapOffRainbow also comes here, in mid-air, so that leap gives back both the second leap and
  // the rainbow.
  hasUsedAirMove = false;
  SetJump(skill.jumpPower);
  Play(STATUS::JUMP_UP, "jump", false);
  LobbyGame::Instance()->Effects().StartEffect(Effect::JUMP, GetX() + 1.5f, GetY());
  Sounds().PlaySound("Chr_jump1");
}

void LobbyPlayer::SecondJump() {
  jumpNum = 2;
  SetJump(skill.secondJumpPower);
  Play(STATUS::JUMP_UP2, "jump_double", false);
  LobbyGame::Instance()->Effects().StartEffect(Effect::DOUBLE_JUMP, GetX(), GetY());
  if (skill.move == Move::ThirdJump) {
    StartAutoR007Bullet();
  } else {
    spin.Restart(Spin());
  }
  Sounds().PlaySound("Chr_jump2");
}

void LobbyPlayer::ThirdJump() {
  jumpNum = 3;
  SetJump(kThirdJumpPower);
  Play(STATUS::JUMP_UP2, "dash", true);
  LobbyGame::Instance()->Effects().StartEffect(Effect::DOUBLE_JUMP, GetX(), GetY());
  StartAutoR007Bullet();
  Sounds().PlaySound("Chr_jump1");
}

void LobbyPlayer::StartAutoR007Bullet() {
  constexpr int kSecondJumpChance = 20;
  constexpr int kAlwaysFromAwakening = 2;
  const bool isLucky = Random::Range(0, 100) < kSecondJumpChance;
  // jumpNum must be set before the call. A third leap always fires; a second does so for draws 0
  // to 19 of 100, or always from the second awakening.
  if (jumpNum < 3 && !isLucky && rideAwakenCount < kAlwaysFromAwakening) return;
  LobbyGame::Instance()->SetNewBullet(GetX() - 1.5f, GetY() + 4.5f, 4.5f * kBaseSpeed);
  Sounds().PlaySound("SFX_RIDE_R007");
}

void LobbyPlayer::StartGlide() {
  StopRotatingAnimationEffect();
  hasUsedAirMove = true;
  glideEndTime = Time::Now() + kGlideSec;
  // One second at -2 sinks the runner by 2 units while it covers 25.
  LockDropSpeed(kGlideSpeed);
  Play(STATUS::GLIDE, "glide", true);
  Sounds().PlaySound("SFX_RIDE_R001");
}

void LobbyPlayer::StartHardLanding() {
  StopRotatingAnimationEffect();
  jumpNum = 3;
  // A leap with a negative speed: gravity adds to it, and a fall of 8 units takes about 0.05 s.
  SetJump(kHardLandingSpeed);
  Play(STATUS::HARDLAND, "down_atk", true);
  Sounds().PlaySound("SFX_RIDE_R002");
}

void LobbyPlayer::StartRainbow() {
  StopRotatingAnimationEffect();
  jumpNum = 3;
  hasUsedAirMove = true;
  isRainbow = true;
  SetJump(0);
  // A locked speed of 0 is not the same as none: it holds the height until the tail or a release
  // ends the run.
  LockDropSpeed(0);
  Play(STATUS::RAINBOW_RUN, "run", true);
  LobbyGame::Instance()->MakeSkillRainbow(GetX(), GetY(), kRainbowLength);
  Sounds().PlayLoopSound(kRainbowSound);
}

void LobbyPlayer::RainbowDustEffectOn() { effectObjs.at(EFFECT_INDEX_RAINBOW_DUST)->SetActive(true); }

void LobbyPlayer::StopRainbow() {
  isRainbow = false;
  effectObjs.at(EFFECT_INDEX_RAINBOW_DUST)->SetActive(false);
  UnlockDropSpeed();
  // Checked by name, so that another loop which has since taken over is left playing.
  if (Sounds().IsLoopSoundPlaying(kRainbowSound)) Sounds().StopLoopSound();
}

// StopRainbow must come first. It unlocks the height by starting an arc of speed 0, which would
// otherwise replace the leap. The pieces stay in their pool's hands, as this is called while
// LobbyGame goes through them; they return once far enough behind.
void LobbyPlayer::LeapOffRainbow() {
  StopRainbow();
  FirstJump();
}

Task LobbyPlayer::Spin() {
  effectObjs.at(EFFECT_INDEX_JUMP2)->SetActive(true);
  for (const float start = Time::Now(); Time::Now() <= start + kSpinSec;) {
    SetRotate(Lerp(0.0f, -360.0f, (Time::Now() - start) / kSpinSec));
    co_await NextFrame();
  }
  StopRotatingAnimationEffect();
}

// Stopping the task matters as much as the angle, since a running spin would turn the body again
// on the next frame. Spin itself ends with this call, so nothing should follow it there.
void LobbyPlayer::StopRotatingAnimationEffect() {
  SetRotate(0);
  spin.Stop();
  effectObjs.at(EFFECT_INDEX_JUMP2)->SetActive(false);
}

void LobbyPlayer::SetRotate(float angle) {
  if (isRide) {
    ride->SetAngle(angle);
    SetAngleResourcePivotBody(angle);
  } else {
    SetAngle(angle);
  }
}

void LobbyPlayer::RefreshRideTransforms() {
  ride->SetX(GetX());
  ride->SetY(GetY());
  // The ride is moved before its seat is read; otherwise the rider would sit where the seat was a
  // frame ago. The rider keeps its own z.
  ride->RenderPos();
  SetAngleResourcePivotBody(ride->GetSeatAngle());
  aniBody->SetWorldPosition(Vec3(Vec2(ride->GetSeatPosition()), aniBody->WorldPosition().z));
}

void LobbyPlayer::InitRideTransforms() {
  aniBody->SetLocalPosition(0, 0, aniBody->LocalPosition().z);
  aniBody->SetLocalAngle(0);
}

// The old trail goes before the checks, so a costume without one does not inherit it. The
// costume's name gives the character in its first four letters, and that character must be owned
// and awakened at least once.
void LobbyPlayer::SetRareTrailEffect() {
  if (trailEffect) trailEffect->DestroyNow();
  const std::string& costume = charAni->GetNode().Name();
  const auto character = GameData::Get().GetCharacterData(costume.substr(0, 4));
  if (!character || character->awakenCount < 1 || !HasTrail(costume)) return;
  trailEffect = Templates::Instantiate(CostumeTrail::Of(costume).path, aniBody, true);
  if (trailEffect) trailEffect->SetLocalPosition(0, kTrailHeight);
}

void LobbyPlayer::TrailEffectControlActive(bool isShown) {
  if (trailEffect) trailEffect->SetActive(isShown);
}

}  // namespace tambrel
