#include <algorithm>
#include <utility>

#include "run/objects/item.h"
#include "run/runner/player.h"
#include "run/stage/game_play.h"
#include "run/stage/stage_clock.h"

namespace tambrel {

void Player::InitKeepItems() {
  isReadyToKeepItems = false;
  keepItems.clear();
  if (isControllPlayer && GamePlay::IsChampionshipMulti()) controllPlayerMark->SetActive(true);
}

int Player::AddKeepItem(Ref<Item> item) {
  // The items hang where the mark does.
  controllPlayerMark->SetActive(false);
  const auto isSameType = [&](const Ref<Item>& kept) { return kept->GetItemType() == item->GetItemType(); };
  if (std::ranges::any_of(keepItems, isSameType)) return -1;
  keepItems.push_back(item);
  return static_cast<int>(keepItems.size()) - 1;
}

void Player::UseAllKeepItems() {
  if (!isReadyToKeepItems) return;
  // Taken out first: a giant item spends the kept items again as it starts.
  for (const Ref<Item>& item : std::exchange(keepItems, {})) item->Aquire();
  InitKeepItems();
}

void Player::SpendKeptItems() {
  if (keepItems.empty() || GamePlay::Instance()->IsCalculateZoneProcessing()) return;
  ReadyToKeepItems();
  UseAllKeepItems();
}

void Player::SetJumpGetItem(Ref<Item> item) {
  // The one before is gained now, if it is still waiting.
  if (jumpGetItem) isJumpGetItem = true;
  StartTask(JumpGetItemProcess(item));
}

Task Player::JumpGetItemProcess(Ref<Item> item) {
  co_await NextFrame();
  jumpGetItem = item;
  getItemTime = StageClock::Get().time + item->GetJumpItemDealy();
  isJumpGetItem = false;
  jumpItemGain.Restart(JumpGetItemGainProcess());
}

Task Player::JumpGetItemGainProcess() {
  co_await Until([this] { return isJumpGetItem; });
  jumpGetItem->StartAquire(this, false);
  isJumpGetItem = false;
}

void Player::OfferJumpItem() {
  if (getItemTime < StageClock::Get().time) isJumpGetItem = true;
}

}  // namespace tambrel
