/*
 * Fills one cast cell from a code, choosing one of three pictures by the code's form and setting
 * the matching name. The cell is reused for different codes, so each refresh starts by hiding all
 * three pictures.
 */
#include "screens/episode/ui_episode_chapter_actor.h"

#include <string>

#include "core/resources/resource_manager.h"
#include "core/resources/text_data_manager.h"
#include "core/resources/ui_util.h"
#include "core/web/state/game_data.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture_image.h"

namespace tambrel {

DEFINE_COMPONENT(UIEpisodeChapterActor) { FIELDS(textureFace, sprNPC, sprBoss, lblName); }

void UIEpisodeChapterActor::RefreshData(std::string_view code) {
  textureFace->SetActive(false);
  sprNPC->SetActive(false);
  sprBoss->SetActive(false);
  if (Contains(code, "NPC")) {
    sprNPC->SetActive(true);
    sprNPC->SetSprite(UIUtil::GetNpcFaceSpriteName(code));
    lblName->SetText(UIUtil::GetNpcNameText(code));
  } else if (code.size() == 1) {
    sprBoss->SetActive(true);
    sprBoss->SetSprite(Format("Icon_Boss_{0}", code));
    lblName->SetText(TextDataManager::GetText(Format("TEXT_BOSS_NAME_{0}", code)));
  } else {
    // An object the player has not met yet shows the face of its bare id, in grey.
    const auto object = GameData::Get().GetObjectData(code);
    // An object missing from the player's data counts as not owned, the same as one that is not
    // open. For "C002", an owned object loads the face "C002_C1" in colour, and any other loads
    // "C002" in grey.
    const bool owned = object && object->isOpen;
    textureFace->SetActive(true);
    textureFace->texture = ResourceManager::GetFaceImage(owned ? std::string(code) + "_C1" : std::string(code));
    textureFace->SetGrey(!owned);
    lblName->SetText(UIUtil::GetObjectNameText(code));
  }
}

}  // namespace tambrel
