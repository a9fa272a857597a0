/*
 * Draws one slot of the waiting room, either as a member's card or as a free or locked place.
 * SetData copies the member's record and fills the card; the ready, speech and preview refreshes
 * read that copy and do nothing without it, so SetData comes first. RefreshNotPlayer drops the
 * copy and shows the place as free or locked. A preview remembers the code it shows and is loaded
 * again only when the code differs.
 */
#include "screens/championship/ui_championship_wating_user.h"

#include "core/app/util.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "engine/animation/tween.h"
#include "engine/text/markup.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "screens/championship/ui_preview_championship_wating.h"
#include "ui/widgets/ui_face.h"

namespace tambrel {
namespace {

constexpr Vec3 kUserInfoPlace{0, 128, 0};
constexpr int kCharacterDrawOrder = 4;

}  // namespace

DEFINE_COMPONENT(UIChampionshipWatingUser) {
  FIELDS(lblID, lblLevel, lblGuild, lblSpeech, lblStage, lblStartStage, sprBgTop, sprBgBot, sprBgStartStage, sprSpeech,
         uiFace);
  FIELDS(goReady, goUserInfo, goSpeech, goRandom, goLock, tweenScale);
  FIELDS(uiPreviewCharacter, uiPreviewRide, uiPreviewPet, uiPreviewCapsule);
}

void UIChampionshipWatingUser::OnDestroy() { championshipWatingUserData.reset(); }

// Hides the card, the bubble and both place marks and drops the record. The previews are left
// alone, so filling the slot again with the same team does not reload them.
void UIChampionshipWatingUser::Init() {
  goUserInfo->SetActive(false);
  goSpeech->SetActive(false);
  goRandom->SetActive(false);
  goLock->SetActive(false);
  championshipWatingUserData.reset();
}

void UIChampionshipWatingUser::InitSpeech() {
  goUserInfo->SetLocalPosition(kUserInfoPlace);
  lblSpeech->SetText(TextDataManager::GetText("UI_CHAMPWAITING_INIT_CHAT_TEXT"));
  goReady->SetActive(false);
}

void UIChampionshipWatingUser::SetData(const ChampionshipWatingUserData& record) {
  Init();
  championshipWatingUserData = record;
  goUserInfo->SetActive(true);
  goSpeech->SetActive(true);
  // Names are chosen by players, so any markup in them is escaped and shows as plain characters.
  // The same goes for the guild name and for chat.
  lblID->SetText(EscapeMarkup(record.nickName));
  lblLevel->SetText(Format("Rank.{0:D1}", record.accountLevel));
  lblGuild->SetText(record.guildName.empty() ? TextDataManager::GetText("TEXT_GUILD_NOT_EXIST")
                                             : EscapeMarkup(record.guildName));
  uiFace->SetData(record.photoUrl, record.id, false);
  lblStage->SetText(TextDataManager::GetText("UI_CHAMPWAITING_START_STAGE"));
  lblStartStage->SetText(std::to_string(record.startStage));
  // Reads the record stored above, as does the colouring after it.
  RefreshReady();
  RefreshWidgetsColor();
}

void UIChampionshipWatingUser::RefreshNotPlayer() {
  // Clearing the ids matters as much as hiding: with the old id kept, RefreshPreview would take
  // the same character coming back as unchanged and leave it hidden. Without a record the previews
  // need no clearing.
  if (championshipWatingUserData) {
    for (const auto& preview : {uiPreviewCharacter, uiPreviewRide, uiPreviewPet, uiPreviewCapsule}) {
      preview->id.clear();
      preview->SetActive(false);
    }
    championshipWatingUserData.reset();
  }
  goUserInfo->SetActive(false);
  goSpeech->SetActive(false);
  // Free is the default, which stands when there is no room data. RefreshLockSlot corrects it, but
  // only if the card is already hidden, so this order must stay.
  goRandom->SetActive(true);
  goLock->SetActive(false);
  RefreshLockSlot();
}

void UIChampionshipWatingUser::RefreshLockSlot() {
  const auto& room = GameData::Get().championshipPartyRoomData;
  // A slot with a member keeps its card whatever the lock says.
  if (!room || goUserInfo->IsActiveSelf()) return;
  goLock->SetActive(room->roomLock);
  goRandom->SetActive(!room->roomLock);
}

void UIChampionshipWatingUser::RefreshReady() {
  if (!championshipWatingUserData) return;
  goReady->SetActive(championshipWatingUserData->isReady);
  SetSpeechColor();
}

void UIChampionshipWatingUser::SetSpeechColor() {
  if (!championshipWatingUserData) return;
  const bool isReady = championshipWatingUserData->isReady;
  lblSpeech->color = Util::HexToColor(isReady ? kSpeechReady : kSpeechNotReady);
  for (const auto& part : sprSpeech) part->color = Util::HexToColor(isReady ? kBubbleReady : kBubbleNotReady);
}

void UIChampionshipWatingUser::RefreshWidgetsColor() {
  // A slot without a record takes the colours of another member's card.
  const bool isMe = championshipWatingUserData && championshipWatingUserData->isMe;
  const Color white = Color::FromRgb(0xFFFFFF);
  if (isMe) {
    // The own card has a white base and a coloured gradient, the others a coloured base and a
    // white gradient. Each branch sets all three values, because a slot can pass from one kind of
    // member to the other.
    sprBgTop->color = white;
    sprBgTop->gradientLeft = Util::HexToColor(kOwnTopLeft);
    sprBgTop->gradientRight = Util::HexToColor(kOwnTopRight);
  } else {
    sprBgTop->color = Util::HexToColor(kOtherTop);
    sprBgTop->gradientLeft = sprBgTop->gradientRight = white;
  }
  sprBgBot->color = Util::HexToColor(isMe ? kOwnBottom : kOtherBottom);
  sprBgStartStage->color = Util::HexToColor(isMe ? kOwnStartStage : kOtherStartStage);
  lblID->color = lblLevel->color = Util::HexToColor(isMe ? kOwnName : kOtherName);
  lblGuild->color = Util::HexToColor(isMe ? kOwnGuild : kOtherGuild);
  lblStage->color = lblStartStage->color = isMe ? white : Util::HexToColor(kOtherStage);
}

void UIChampionshipWatingUser::RefreshSpeech(const std::string& text) {
  if (!championshipWatingUserData) return;
  lblSpeech->SetText(EscapeMarkup(text));
  tweenScale->SetActive(true);
  // Rewinding first lets a message that arrives during the animation play it from the start.
  tweenScale->ResetToBeginning();
  tweenScale->PlayForward();
  SetSpeechColor();
}

void UIChampionshipWatingUser::RefreshEmoticon(std::string_view animationName) {
  uiPreviewCharacter->StartAnimation(animationName, false);
}

void UIChampionshipWatingUser::RefreshPreview(UIPreviewChampionshipWating& preview, const std::string& code,
                                              bool withReflection) {
  // Refreshes may come for a change elsewhere in the team, and this keeps an unchanged preview
  // from being loaded again.
  if (preview.id == code) return;
  preview.SetActive(!code.empty());
  // If the load leaves the id empty, a later refresh with the same code tries again instead of
  // stopping at the check above.
  preview.id.clear();
  preview.LoadPreview(code, withReflection);
}

void UIChampionshipWatingUser::RefreshCharacter() {
  if (!championshipWatingUserData) return;
  // A copy, not a reference, since RefreshPreview changes the id it is compared with.
  const std::string before = uiPreviewCharacter->id;
  RefreshPreview(*uiPreviewCharacter, championshipWatingUserData->character, true);
  // The draw order is set again only for a newly loaded character; an unchanged or empty one needs
  // none.
  if (uiPreviewCharacter->id != before && !uiPreviewCharacter->id.empty()) {
    uiPreviewCharacter->SetSortingOrder(kCharacterDrawOrder, true);
  }
}

void UIChampionshipWatingUser::RefreshRide() {
  if (championshipWatingUserData) RefreshPreview(*uiPreviewRide, championshipWatingUserData->ride, true);
}

void UIChampionshipWatingUser::RefreshPet() {
  if (championshipWatingUserData) RefreshPreview(*uiPreviewPet, championshipWatingUserData->pet, false);
}

void UIChampionshipWatingUser::RefreshCapsule() {
  if (championshipWatingUserData) RefreshPreview(*uiPreviewCapsule, championshipWatingUserData->capsule, false);
}

}  // namespace tambrel
