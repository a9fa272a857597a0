#include "run/stage/land_ring.h"

#include "run/stage/land.h"
#include "run/stage/map_data_manager.h"

namespace tambrel {
namespace {

// At three columns or more to a piece, this outlasts the longest stretch that is ever drawn at once.
constexpr size_t kPieceCount = 50;
// The pieces' shield distortions are refreshed in the order in which the pieces were set up; each asks for the memory
// of the one this far on.
constexpr size_t kShieldFetchAhead = 2;

}  // namespace

void LandRing::Reset(Ref<Land> firstPiece) {
  if (landObjs.empty()) landObjs.push_back(firstPiece);
  landObjectReadyIndex = 0;
  firstPiece->SetActive(false);
  firstPiece->Init();
}

void LandRing::Grow() {
  const Ref<Land> source = landObjs.at(0);
  while (landObjs.size() < kPieceCount) {
    landObjs.push_back(source->GetNode().Clone(source->GetNode().Parent())->GetComponent<Land>());
    landObjs.back()->Init();
  }
  for (const Ref<Land>& piece : landObjs) {
    piece->SetX(0);
    piece->SetY(0);
    piece->RenderPos();
  }
  for (size_t i = 0; i + kShieldFetchAhead < landObjs.size(); ++i) {
    landObjs[i]->SetLaterPiece(*landObjs[i + kShieldFetchAhead]);
  }
}

Land& LandRing::TakeNext() {
  if (++landObjectReadyIndex >= landObjs.size()) landObjectReadyIndex = 0;
  return *landObjs.at(landObjectReadyIndex);
}

void LandRing::SetSinkHole(int startIndex, int endIndex) {
  constexpr int kLastTile = 3;
  for (const Ref<Land>& piece : landObjs) {
    const int first = piece->GetMapIndex();
    if (first + kLastTile < startIndex || first > endIndex) continue;
    piece->SetActive(false);
    for (int index = first; index <= first + kLastTile; ++index) MapDataManager::Instance()->SetLandHole(index);
  }
}

void LandRing::HideLands() {
  for (const Ref<Land>& piece : landObjs) piece->SetActive(false);
}

void LandRing::ShowLands() {
  for (const Ref<Land>& piece : landObjs) piece->SetActive(true);
}

void LandRing::RemoveLands(int startIndex, int count) {
  for (const Ref<Land>& piece : landObjs) {
    if (piece->GetMapIndex() <= startIndex) continue;
    piece->SetActive(false);
    if (--count <= 0) return;
  }
}

void LandRing::ChangeAllLandsTheme(int themeCode) {
  const int special = Land::SpecialLandTheme();
  for (const Ref<Land>& piece : landObjs) piece->SetTheme(special >= 0 ? special : themeCode);
}

void LandRing::ChagneAllLandsColor(float brightness) {
  for (const Ref<Land>& piece : landObjs) piece->SetSpriteColor(brightness);
}

}  // namespace tambrel
