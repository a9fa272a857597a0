// The character's voice. Each mood is a group of sounds, such as "C001_HAPPY".

#include <fmt/format.h>

#include "core/app/audio/audio_manager.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"

namespace tambrel {

void Player::Say(std::string_view mood, bool onlyControllPlayer) const {
  // Runners other than the controlled one stay silent when the caller asks for that one alone.
  if (onlyControllPlayer && !isControllPlayer) return;
  GamePlay::Instance()->audioManager->PlayRandomSound(fmt::format("{}_{}", baseCharCode, mood));
}

// These moods leave the second argument to the default of Say; CONFUSION and those after it take
// the choice from the caller.
void Player::PlaySound_Go() const { Say("GO"); }
void Player::PlaySound_IDLE() const { Say("IDLE"); }
void Player::PlaySound_SLIP() const { Say("SLIP"); }
void Player::PlaySound_DAMAGE() const { Say("DAMAGE"); }
void Player::PlaySound_SKILL() const { Say("SKILL"); }
void Player::PlaySound_RIDE() const { Say("RIDE"); }
void Player::PlaySound_LEAVE() const { Say("LEAVE"); }
void Player::PlaySound_CONFUSION(bool onlyControllPlayer) const { Say("CONFUSION", onlyControllPlayer); }
void Player::PlaySound_HAPPY(bool onlyControllPlayer) const { Say("HAPPY", onlyControllPlayer); }
void Player::PlaySound_CURIOUS(bool onlyControllPlayer) const { Say("CURIOUS", onlyControllPlayer); }
void Player::PlaySound_SPECIAL(bool onlyControllPlayer) const { Say("SPECIAL", onlyControllPlayer); }

// Fireball is asked first, so a runner with both abilities sounds the fireball, and one with
// neither makes no sound. The names are fixed, not groups that depend on the character.
void Player::PlaySound_Bullet() const {
  if (abilityData.IsAutoFireball()) {
    PlayOwnSound("SFX_FIREBALL");
  } else if (abilityData.IsAutoBubble()) {
    PlayOwnSound("SFX_RIDE_R006");
  }
}

}  // namespace tambrel
