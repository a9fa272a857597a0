#include "ui/box/ui_box_animation.h"

#include <algorithm>

#include "core/resources/ui_util.h"
#include "core/web/state/game_data.h"
#include "engine/animation/skeleton.h"
#include "engine/base/format.h"
#include "engine/templates/templates.h"
#include "engine/widgets/widget.h"

namespace tambrel {

namespace {

struct BoxOfType {
  BoxType type;
  const char* id;
};

constexpr BoxOfType kBoxes[] = {
    {BoxType::Shop, "BOX_SHOP_1"},         {BoxType::Shop2, "BOX_SHOP_3"},   {BoxType::Special, "BOX_SHOP_2"},
    {BoxType::Event1, "BOX_EVENT_1"},      {BoxType::Event2, "BOX_EVENT_2"}, {BoxType::Event3, "BOX_EVENT_3"},
    {BoxType::Event5, "BOX_EVENT_5"},      {BoxType::Boss, "BOX_BOSS"},      {BoxType::Challenge, "BOX_CHALLENGE"},
    {BoxType::Equipment, "BOX_EQUIPMENT"},
};

constexpr int kBestBossSkin = 5;
// Above the shade that the tutorial lays over the lobby.
constexpr int kTutorialSortingOrder = 10;

}  // namespace

DEFINE_COMPONENT(UIBoxAnimation) { OPTIONAL_FIELDS(targetSprite); }

void UIBoxAnimation::Init(BoxType boxType) {
  for (const auto& [id, box] : boxSkelAniDic) box->SetActive(false);

  if (boxType == BoxType::Championship) {
    SelectChampionshipBox();
  } else if (const auto box = std::ranges::find(kBoxes, boxType, &BoxOfType::type); box != std::end(kBoxes)) {
    skelAni = GetBoxSkelAnimation(box->id);
    if (boxType == BoxType::Boss) SetBossSkin(kBestBossSkin);
  }
  if (skelAni) skelAni->SetActive(true);
}

void UIBoxAnimation::SelectChampionshipBox() {
  const GameData& data = GameData::Get();
  skelAni =
      GetBoxSkelAnimation(Format("BOX_CHAMPIONSHIP_{0}", UIUtil::GetChampionshipLeagueStep(data.championshipLeague)));
  const int skin = UIUtil::GetChampionshipBoxSkin(data.championshipLeague);
  if (skin <= 0) return;
  SetSkin(skin);
  if (!data.IsCompletedTutorial("TUTO_CHAMP2")) SetSortingOrder(kTutorialSortingOrder);
}

Ref<Skeleton> UIBoxAnimation::GetBoxSkelAnimation(const std::string& boxId) {
  if (const auto cached = boxSkelAniDic.find(boxId); cached != boxSkelAniDic.end()) return cached->second;
  const std::string path = "Box/" + boxId;
  const Ref<Skeleton> box = Templates::Exists(path) ? Templates::Instantiate<Skeleton>(path, GetNode()) : nullptr;
  if (!box) return {};
  box->GetNode().ResetLocalPose();
  box->DrawBeside(targetSprite, 1);
  box->onComplete.Add({this, &UIBoxAnimation::OnCompleteAnimation});
  return boxSkelAniDic[boxId] = box;
}

void UIBoxAnimation::SetSkin(int skinNumber) { SetSkinNamed(Format("{0:D2}", skinNumber)); }

void UIBoxAnimation::SetBossSkin(int level) { SetSkinNamed(std::to_string(level)); }

void UIBoxAnimation::SetSkinNamed(std::string_view name) {
  if (skelAni && skelAni->HasSkin(name)) skelAni->SetSkin(name);
}

// The box that first took an order keeps every later one, whichever box is shown by then.
void UIBoxAnimation::SetSortingOrder(int order) {
  if (!tmpMeshRenderer && skelAni) tmpMeshRenderer = skelAni;
  if (!tmpMeshRenderer) return;
  tmpMeshRenderer->DrawBeside(targetSprite, 1, false);
  tmpMeshRenderer->sortingOrder = order;
}

void UIBoxAnimation::StartAnimation(std::string_view name, bool isLoop, float timeScale) {
  if (!skelAni || !skelAni->HasAnimation(name)) return;
  skelAni->timeScale = timeScale;
  skelAni->Play(name, isLoop);
}

void UIBoxAnimation::OnCompleteAnimation(std::string_view name) {
  if (name == "mini_open" || name == "shake") StartAnimation("idle", true);
}

}  // namespace tambrel
