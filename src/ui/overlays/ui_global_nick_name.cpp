/*
 * Lets the player pick a name and a picture, then saves or sends both. Open fills the input and
 * the list of pictures, and RebuildStrip matches the rows to that list by index, so costumeIDs[i]
 * is shown by uiContents[i]. A click on a row merely centres it; OnCenter then records the choice
 * in selectedIndex, which the glow and SelectedPicture read. Confirming runs from OnClickChange
 * through RequestChangeNickName to OnCompleteRequest, which closes the window and calls back.
 */
#include "ui/overlays/ui_global_nick_name.h"

#include <algorithm>
#include <utility>

#include "core/app/platform/apps_flyer_manager.h"
#include "core/app/platform/pelvane_manager.h"
#include "core/app/util.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/text/markup.h"
#include "engine/widgets/center_on_child.h"
#include "engine/widgets/node_space.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/pointer_listener.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_input.h"
#include "ui/overlays/ui_content_profile_face.h"
#include "ui/windows/ui_system_popup.h"

namespace tambrel {
namespace {

using TextDataManager::GetSystemText;

// Offered on the title in place of the player's costumes. GetMyFaceIndex compares the list with
// their number to tell whether a photo comes before them.
constexpr const char* kStartingPortraits[] = {"C001_C1", "R001_C1", "P001_C1", "K001_C1"};
constexpr float kRowSpacing = 100;
// The glow keeps inside the strip's view, which is 712 wide.
constexpr float kFocusReach = 300;

// The view grows by 90 for each picture up to five, so three give 270 and five give 450; from six
// on it stays at 560 and the rest is reached by scrolling.
Vec2 StripSize(int pictures) { return {pictures > 5 ? 560 : pictures * 90, 130}; }

// Why a new name cannot be taken; empty when it can.
std::string RefusalOf(const std::string& name) {
  // A name can pass the check of its characters and still be refused for its words. If no
  // offending characters can be named, the general message is used. Those that are named come from
  // the player's input, so they are escaped before they go into a text with markup.
  if (Util::IsValidNickname(name)) {
    return TextDataManager::IsEqualInvalidWords(name) ? GetSystemText("UI_INVALID_INPUT_UNKNOWN") : "";
  }
  const std::string characters = Util::GetInvalidNickname(name);
  return characters.empty() ? GetSystemText("UI_INVALID_INPUT_UNKNOWN")
                            : GetSystemText("UI_INVALID_INPUT", EscapeMarkup(characters));
}

}  // namespace

DEFINE_COMPONENT(UIGlobalNickName) {
  FIELDS(lblTitle, lblNickNameText, lblDesc, lblChange, inputNickName, btnRandom, btnChange, uiScrollView,
         uiCenterOnChild, uiContents, objFocus);
}

// Not left to OnStart: the first opening already sets a name, which must be held to the limit.
void UIGlobalNickName::OnCreate() {
  btnRandom->SetDelegateOnClick({this, &UIGlobalNickName::SetRandomNickName});
  btnChange->SetDelegateOnClick({this, &UIGlobalNickName::OnClickChange});
  uiScrollView->onDragStarted = {this, &UIGlobalNickName::OnDragStarted};
  uiCenterOnChild->onCenter = {this, &UIGlobalNickName::OnCenter};
  inputNickName->onChange.Add({this, &UIGlobalNickName::OnChangeInput});
}

void UIGlobalNickName::Open(bool isOnTitle, Callback<> onComplete) {
  Base::Open();
  onCompleteChangeNickname = std::move(onComplete);
  // Set before the steps below, which choose the name, the pictures and the first index by it. The
  // pictures must also be listed before GetMyFaceIndex searches them.
  isTitle = isOnTitle;
  RefreshTextDatas();
  btnClose->SetActive(!isTitle);
  InitInputLabel();
  InitCostumeIDs();
  RefreshProfileFace(GetMyFaceIndex());
}

void UIGlobalNickName::CloseByEscape() {
  // Matches the close button, which is hidden on the title.
  if (!isTitle) Base::CloseByEscape();
}

void UIGlobalNickName::RefreshTextDatas() {
  lblTitle->SetText(GetSystemText("POPUP_NICKNAME_TITLE"));
  lblNickNameText->SetText(GetSystemText("POPUP_NICKNAME_TEXTINFO"));
  lblDesc->SetText(GetSystemText("POPUP_NICKNAME_DESC"));
  lblChange->SetText(GetSystemText("POPUP_NICKNAME_CHANGE"));
}

void UIGlobalNickName::InitInputLabel() {
  // Comes before any value is set. On the title a guest gets a random name and others the name of
  // their account, or an empty one if there is no account data.
  inputNickName->characterLimit = Util::NICKNAME_LENGTH_LIMIT;
  if (!isTitle) {
    inputNickName->SetValue(GameData::Get().myNickname);
  } else if (PelvaneManager::Instance()->IsGuestLogin()) {
    SetRandomNickName();
  } else {
    const auto account = PelvaneManager::Instance()->GetMyPlatformData();
    inputNickName->SetValue(account ? account->name : "");
  }
}

void UIGlobalNickName::SetRandomNickName() { inputNickName->SetValue(TextDataManager::GetRandomNicknameText()); }

// Setting the value reports a change again, so a long name loses a character each time until it fits.
void UIGlobalNickName::OnChangeInput() {
  const std::string shortened = Util::GetNicknameString(inputNickName->Value());
  // An unchanged value is not set again, which ends the chain of reports.
  if (shortened != inputNickName->Value()) inputNickName->SetValue(shortened);
}

void UIGlobalNickName::InitCostumeIDs() {
  costumeIDs.clear();
  const auto account = PelvaneManager::Instance()->GetMyPlatformData();
  // The photo has to come first, because GetMyFaceIndex takes index 0 for it on the title.
  if (account && !account->url.empty()) costumeIDs.push_back(account->url);
  if (isTitle) {
    costumeIDs.insert(costumeIDs.end(), std::begin(kStartingPortraits), std::end(kStartingPortraits));
  } else {
    for (const CostumeData& costume : GameData::Get().GetAllObjectsCostumeDatas()) costumeIDs.push_back(costume.id);
  }
}

int UIGlobalNickName::GetMyFaceIndex() const {
  if (isTitle) {
    // With a photo the title's list holds five entries, more than the four portraits, and the
    // photo is chosen. Without one, a portrait is picked at random.
    const bool hasPhoto = costumeIDs.size() > std::size(kStartingPortraits);
    return hasPhoto ? 0 : Random::Range(0, static_cast<int>(costumeIDs.size()));
  }
  const auto mine = std::ranges::find(costumeIDs, GameData::Get().myPhotoURL);
  // A picture that is not in the list falls back to the first entry.
  return mine == costumeIDs.end() ? 0 : static_cast<int>(mine - costumeIDs.begin());
}

void UIGlobalNickName::RefreshProfileFace(int index) {
  selectedIndex = index;
  uiScrollView->Stop();
  // Restarting the slot drops a rebuild that still waits for its frame, so the latest choice wins.
  rebuilding.Restart(RebuildStrip());
}

Task UIGlobalNickName::RebuildStrip() {
  // Copied before the wait, since a centring reported in the meantime would change selectedIndex.
  const int chosen = selectedIndex;
  while (uiContents.size() < costumeIDs.size()) AddRow();
  for (size_t i = 0; i < uiContents.size(); ++i) {
    UIContentProfileFace& row = *uiContents[i];
    // Rows are never removed; those beyond the list are hidden and used again when it grows.
    row.SetActive(i < costumeIDs.size());
    if (i < costumeIDs.size()) row.RefreshData(costumeIDs[i]);
    PointerListener::Of(row.GetNode()).onClick = {this, [this](Ref<Node> node) { uiCenterOnChild->CenterOn(*node); }};
  }
  co_await NextFrame();
  uiScrollView->GetPanel().SetClipRegion({}, StripSize(std::ssize(costumeIDs)));
  // The index is valid here: it was taken from the same list, and there are at least as many rows
  // as entries.
  if (!costumeIDs.empty()) uiCenterOnChild->CenterOn(uiContents[chosen]->GetNode());
}

// Brings the picture towards the middle only as far as the strip reaches, so that neither end leaves a gap.
void UIGlobalNickName::KeepStripFilled(Node& row) {
  const std::optional<Rect> span = uiCenterOnChild->Span();
  if (!span) return;
  const Vec2 place = MapPoint(Vec2(0), &row, &uiScrollView->GetNode());
  // For seven pictures and a span 600 wide, the reach is (600 + 100 - 560) / 2 = 70. If the middle
  // lies at 300, a picture at 0 is answered with a spring to 230, and one at 300 is centred
  // exactly. The lower bound of 0 holds a strip shorter than its view in the middle, and keeps the
  // limits of the clamp in order.
  const float reach = std::max(0.0f, (span->Width() + kRowSpacing - StripSize(std::ssize(costumeIDs)).x) / 2);
  const float middle = span->Center().x;
  uiScrollView->SpringToCenter({std::clamp(place.x, middle - reach, middle + reach), place.y},
                               uiCenterOnChild->springStrength);
}

// The glow and the pointer follow the chosen portrait, where the strip's ends keep it from the middle and while the
// strip springs towards it.
void UIGlobalNickName::LateUpdate() {
  const Ref<Node> window = objFocus->Parent();
  if (selectedIndex < 0 || selectedIndex >= std::ssize(uiContents) || !window) return;
  const Node& row = uiContents[selectedIndex]->GetNode();
  // The row moves with the strip while the glow belongs to the window, so the place is mapped into
  // the window first. A row at 340 leaves the glow at 300.
  const float x = MapPoint(Vec2(0), &row, window.Get()).x;
  objFocus->SetLocalPosition(std::clamp(x, -kFocusReach, kFocusReach), 0);
}

void UIGlobalNickName::AddRow() {
  const int number = std::ssize(uiContents);
  // Needs the row from the template, as new ones are copies of it. The row with index 3 is put at
  // 300.
  const Node& first = uiContents[0]->GetNode();
  const Ref<Node> row = first.Clone(first.Parent());
  row->SetLocalPosition(kRowSpacing * number, 0);
  row->SetLocalScale(Vec3(1));
  row->SetName(Format("UIContentProfileFace: {0}", number));
  uiContents.push_back(row->GetComponent<UIContentProfileFace>());
}

void UIGlobalNickName::OnDragStarted() {
  // No portrait stays enlarged during a drag, but selectedIndex keeps the last choice until
  // another row is centred.
  for (const Ref<UIContentProfileFace>& row : uiContents) row->SetNormal();
}

void UIGlobalNickName::OnCenter(Ref<Node> centeredObject) {
  for (int i = 0; i < std::ssize(uiContents); ++i) {
    if (&uiContents[i]->GetNode() == centeredObject.Get()) {
      uiContents[i]->SetFocus();
      selectedIndex = i;
      // The strip is aimed again from here, as a row near an end should not come all the way to
      // the middle.
      KeepStripFilled(*centeredObject);
    } else {
      uiContents[i]->SetNormal();
    }
  }
}

// With nothing to choose from, the player keeps the present picture.
std::string UIGlobalNickName::SelectedPicture() const {
  return selectedIndex < std::ssize(costumeIDs) ? costumeIDs[selectedIndex] : GameData::Get().myPhotoURL;
}

void UIGlobalNickName::OnClickChange() {
  const std::string name = inputNickName->Value();
  const Ref<UISystemPopup> popup = UISystemPopup::Instance();
  if (name.empty()) return popup->Open(GetSystemText("POPUP_NICKNAME_NICKNAME_EMPTY"));
  if (name == GameData::Get().myNickname) {
    // With the name unchanged, a new picture is sent without a check of the name or a question.
    if (SelectedPicture() != GameData::Get().myPhotoURL) return RequestChangeNickName();
    return popup->Open(GetSystemText("POPUP_NICKNAME_SAME_VALUE"));
  }
  if (const std::string refusal = RefusalOf(name); !refusal.empty()) return popup->Open(refusal);
  // The name and picture are read again once the player confirms.
  popup->Open(GetSystemText("POPUP_NICKNAME_CONFIRM", name), {}, {this, &UIGlobalNickName::RequestChangeNickName});
}

void UIGlobalNickName::RequestChangeNickName() {
  const std::string nickname = Util::ConvertSafeString(inputNickName->Value());
  if (isTitle) {
    GameData::Get().savedNickname = nickname;
    GameData::Get().savedPhotoURL = SelectedPicture();
    // Nothing is sent on the title, so completion follows directly; elsewhere it waits for the
    // server's callback.
    OnCompleteRequest();
  } else {
    WebServer::Instance()->SendRequestChangeNickName(nickname, SelectedPicture(),
                                                     {this, &UIGlobalNickName::OnCompleteRequest});
  }
}

void UIGlobalNickName::OnCompleteRequest() {
  AppsFlyerManager::Instance()->SendEventTrack("9_nickname_set");
  // Closed before the callback runs, so that the callback can open a window of its own.
  Close();
  onCompleteChangeNickname();
}

}  // namespace tambrel
