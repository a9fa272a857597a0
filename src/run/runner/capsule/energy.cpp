// A capsule's energy, and the row of cells that shows it.

#include <algorithm>
#include <cmath>

#include "core/app/math_datas.h"
#include "run/runner/capsule.h"
#include "run/stage/game_effect.h"

namespace tambrel {
namespace {

// The laid-out row is this wide in all, whatever the number of cells, so a higher limit makes each
// cell smaller.
constexpr float kGaugeWidth = 2.5f;
// These two are for a cell at scale 1.
constexpr float kCellPitch = 0.3f;
constexpr float kEndMargin = 0.06f;

}  // namespace

// Clamps first and lights the cells from the result, so stored energy and gauge agree. Energy is a
// fraction but cells are whole: 2.4 of 5 lights the first two cells.
void Capsule::SetEnergy(float energy) {
  SetHealth(std::clamp(energy, 0.0f, maxEnergy));
  const int litCount = MathDatas::RoundToInt(GetEnergy());
  for (int cell = 0; cell < std::ssize(energySprites); ++cell) energySprites[cell]->SetActive(cell < litCount);
}

void Capsule::AddEnergy(float change) {
  const float energy = GetEnergy() + change;
  // The old energy picks the cell, the last one lit before the loss: going from 5 to 3 twinkles
  // cell 5.
  if (change < 0) GaugeEffect(MathDatas::RoundToInt(GetEnergy()));
  // A gain of two twinkles both new cells: from 1 to 3 these are cells 2 and 3, one even and one
  // odd, so each gets an effect of its own.
  if (change == 2) GaugeEffect(MathDatas::RoundToInt(energy - 1));
  if (change > 0) GaugeEffect(MathDatas::RoundToInt(energy));
  SetEnergy(energy);
}

void Capsule::SetMaxEnergy(float energy) {
  maxEnergy = energy;
  // The order matters: the row must be back in template order before it is laid out again, and the
  // refill comes last because it switches the new cells on.
  ResetEnergyGague();
  InitEnergyGague();
  SetFullEnergy();
}

void Capsule::ResetEnergyGague() {
  if (!std::exchange(isGaugeLaidOut, false)) return;
  // In a laid-out row, index 1 is the template's middle cell and the last is the right end; those
  // between are clones. With five cells, 2 and 3 are destroyed.
  for (size_t cell = 2; cell + 1 < energySprites.size(); ++cell) energySprites[cell]->Destroy();
  energySprites = {energySprites[0], energySprites.back(), energySprites[1]};
}

void Capsule::InitEnergyGague() {
  const Ref<Node> middle = energySprites[2];
  while (std::ssize(energySprites) < std::ceil(maxEnergy)) energySprites.push_back(middle->Clone(middle->Parent()));
  // Moves the right end from index 1 to the back: left, right, middle, clones becomes left,
  // middle, clones, right.
  std::rotate(energySprites.begin() + 1, energySprites.begin() + 2, energySprites.end());
  isGaugeLaidOut = true;

  const float step = kGaugeWidth / maxEnergy;
  // Scale follows the pitch: a limit of 5 gives a step of 0.5 and a scale of about 1.67.
  const float scale = step / kCellPitch;
  const size_t last = energySprites.size() - 1;
  float x = scale * kEndMargin - kGaugeWidth / 2;
  for (size_t cell = 0; cell <= last; ++cell) {
    energySprites[cell]->SetLocalPosition(Vec3(x, 0, 0));
    energySprites[cell]->SetLocalScale(Vec3(cell == last ? -scale : scale, 1, 1));
    x += step + (cell == 0 || cell == last - 1 ? scale * kEndMargin : 0);
  }
}

// Two neighbouring cells can twinkle at once.
void Capsule::GaugeEffect(int slot) const {
  // Slots outside the row are ignored, such as slot 6 when a full row of five gains one more.
  if (slot < 1 || slot > std::ssize(energySprites)) return;
  const Effect effect = slot % 2 == 0 ? Effect::Battery2 : Effect::Battery1;
  EffectSlot(effect).GetNode().SetLocalPosition(energySprites[slot - 1]->LocalPosition());
  PlayEffect(effect);
}

}  // namespace tambrel
