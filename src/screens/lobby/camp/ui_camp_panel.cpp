/*
 * Runs a camp visit on working copies of the teams. Open copies them, and RefreshDatas then builds
 * the tab's list, picks the page, dresses the team and starts a task that loads the ring's
 * previews. When a turn of the ring ends on another page, RefreshCampPage does the same for that
 * page without loading. Changes of costume go through SelectCostume, which keeps the team and the
 * per-object picks in step. curPage indexes both the objects and the previews, so the two lists
 * share one order. Close, or OnDestroy if the camp was not closed, sends the result.
 */
#include "screens/lobby/camp/ui_camp_panel.h"

#include <algorithm>
#include <string_view>

#include "core/app/audio/audio_manager.h"
#include "core/resources/game_tables.h"
#include "core/resources/text_data_manager.h"
#include "core/web/state/game_data.h"
#include "core/web/state/object_base_data.h"
#include "core/web/state/open_box_result_data.h"
#include "core/web/web_server/web_server.h"
#include "engine/effects/particle_emitter.h"
#include "engine/widgets/label.h"
#include "records/tables/parsing.h"
#include "run/runner/previews/render_texture_manager.h"
#include "screens/lobby/camp/carousel_previews.h"
#include "screens/lobby/camp/ui_camp_detail.h"
#include "screens/lobby/camp/ui_camp_tab.h"
#include "screens/lobby/camp/ui_circle_scroll.h"
#include "screens/lobby/lobby.h"
#include "screens/lobby/run/lobby_game.h"
#include "screens/shop/ui_global_unlock.h"
#include "ui/effects/ui_effect.h"
#include "ui/widgets/ui_custom_toggle.h"
#include "ui/widgets/ui_page_dot.h"

namespace tambrel {
namespace {

using State = UICampPanel::State;

// The letter is the first one of the object ids of that kind. None gives '\0', for which
// CostumeSettingOf returns null, so callers need only check that pointer.
char KindLetter(State state) {
  switch (state) {
    case State::CHAR: return 'C';
    case State::RIDE: return 'R';
    case State::PET: return 'P';
    case State::CAPSULE: return 'K';
    case State::None: break;
  }
  return '\0';
}

// Falls back to CHAR for an unknown letter and for the '\0' that Open passes when the option names
// nothing before its "@".
State StateOfLetter(char letter) {
  switch (letter) {
    case 'R': return State::RIDE;
    case 'P': return State::PET;
    case 'K': return State::CAPSULE;
    default: return State::CHAR;
  }
}

// Points into the team itself, so SelectCostume can write through it and CurEquippedCode can read.
// It is null for None alone.
std::string* FieldOf(PlaySetting& team, State state) {
  switch (state) {
    case State::CHAR: return &team.character;
    case State::RIDE: return &team.ride;
    case State::PET: return &team.pet;
    case State::CAPSULE: return &team.capsule;
    case State::None: break;
  }
  return nullptr;
}

template <class Record>
void AddAll(std::vector<std::shared_ptr<ObjectBaseData>>& list, const SharedList<Record>& records) {
  list.insert(list.end(), records.begin(), records.end());
}

// The reflection of the ring's floor, and the marker's place below the feet of what the team wears.
constexpr float kReflectTop = 0;
constexpr float kReflectBottom = -0.2f;
constexpr float kReflectAlpha = 0.35f;
constexpr float kEquippedMarkerDrop = 18;
// Out of sight until the previews are placed.
constexpr Vec3 kParkedMarker{-500, -500, 0};

}  // namespace

DEFINE_COMPONENT(UICampPanel) {
  FIELDS(lblCampMode, btnChar, btnRide, btnPet, btnCapsule, lblTeamText, btnTeam1, btnTeam2, btnTeam3);
  FIELDS(uiCircleScroll, uiPreviewCampSrc, uiPageDots, uiCampDetail);
  FIELDS(UIEffecPlatform, UIEffectEquipped, UIEffectUnLock, UIEffectLevelUp, UIEffectAwaken);
  FIELDS(characterOption, rideOption, petOption, capsuleOption);
}

void UICampPanel::OnStart() {
  Base::OnStart();
  btnChar->SetDelegateOnClick({this, [this] { OnClickTab(State::CHAR); }});
  btnRide->SetDelegateOnClick({this, [this] { OnClickTab(State::RIDE); }});
  btnPet->SetDelegateOnClick({this, [this] { OnClickTab(State::PET); }});
  btnCapsule->SetDelegateOnClick({this, [this] { OnClickTab(State::CAPSULE); }});
  btnTeam1->SetDelegateOnClick({this, [this] { OnClickTeam(0); }});
  btnTeam2->SetDelegateOnClick({this, [this] { OnClickTeam(1); }});
  btnTeam3->SetDelegateOnClick({this, [this] { OnClickTeam(2); }});
}

void UICampPanel::OnDestroy() {
  // A trial run leaves the lobby without closing the camp: the visit's teams must not be lost with it.
  if (isOpenVisit && WebServer::Instance() && WebServer::Instance()->IsLogin()) SendChangePlaySetting();
  // Close clears the same flag, so a camp that was closed before it is destroyed does not send its
  // teams twice.
  isOpenVisit = false;
  uiPreviewCamps.clear();
  Base::OnDestroy();
}

// ---- Opening and closing

void UICampPanel::Open(const std::string& option) {
  Init();
  UIEffectEquipped->Init();
  UIEffectEquipped->StartEffect(false);
  UIEffecPlatform->Init();
  UIEffecPlatform->StartEffect(false);
  for (const Ref<UIEffect>& effect : {UIEffectUnLock, UIEffectLevelUp, UIEffectAwaken}) effect->Init();

  // The visit edits this copy. The player's stored teams are not touched by browsing.
  playSettingList = GameData::Get().playSettingList;
  // Each kind gets one empty pick list per team, which drops the picks of an earlier visit and
  // lets CheckSettingData index by curTeam: three teams give three empty lists.
  for (TeamCostumes* setting : {&charCostumeSetting, &rideCostumeSetting, &petCostumeSetting, &capsuleCostumeSetting}) {
    *setting = TeamCostumes(playSettingList.size());
  }
  isOpenVisit = true;

  lblCampMode->SetText(TextDataManager::GetText("UI_CAMP_TITLE"));
  lblTeamText->SetText(TextDataManager::GetText("UI_CAMP_TEAM"));

  state = State::None;
  subState.clear();
  // The team must be set before RefreshDatas, which reads curTeam to find what is worn and which
  // costumes to load.
  RefreshTeam(GameData::Get().curTeamIndex);

  if (option.empty()) return RefreshDatas(State::CHAR, "");
  // For "C003@INFO" the mark is at 4, so first is "C003" and subState is "INFO". Without a mark,
  // find gives npos and first is the whole option.
  const std::size_t at = option.find('@');
  const std::string first = option.substr(0, at);
  if (at != std::string::npos) subState = option.substr(at + 1);
  // Tab names are tried before ids because the first letter alone would mislead: "CAPSULE" begins
  // with C and would open the characters. "C003" is no tab name, so its letter picks the tab and
  // the id picks the page.
  const State named = Util::ParseEnum(first, State::None);
  if (named != State::None) return RefreshDatas(named, "");
  RefreshDatas(StateOfLetter(first.empty() ? '\0' : first.front()), first);
}

void UICampPanel::Close() {
  Base::Close();
  if (isOpenVisit) {
    SendChangePlaySetting();
    isOpenVisit = false;
  }
  if (const Ref<RenderTextureManager> textures = RenderTextureManager::Instance()) textures->CleanUpRenderTextures();
}

void UICampPanel::SendChangePlaySetting() {
  std::vector<P_PlaySetting> teams;
  teams.reserve(playSettingList.size());
  for (const PlaySetting& team : playSettingList) teams.push_back(team.GetPlaySetting());
  // Looks the lobby scene up when it runs instead of holding on to it, since the scene may be gone
  // by the time the answer arrives.
  const auto dress = [] {
    if (const Ref<LobbyGame> lobbyGame = LobbyGame::Instance()) lobbyGame->RefreshObjectCostume();
  };
  WebServer::Instance()->SendChangePlaySetting(teams, curTeam, charCostumeSetting, rideCostumeSetting,
                                               petCostumeSetting, capsuleCostumeSetting, {this, dress});
}

void UICampPanel::RefreshPanel() {
  Base::RefreshPanel();
  if (curObjData) RefreshDetails(false);
  RefreshTabs();
}

// ---- The teams and what they wear

PlaySetting* UICampPanel::CurPlaySetting() {
  if (curTeam < 0 || curTeam >= static_cast<int>(playSettingList.size())) return nullptr;
  return &playSettingList[curTeam];
}

// Borrows the lookup of the non-const CurPlaySetting and only copies a string from it. The result
// is empty when there is no such team or no tab is chosen.
std::string UICampPanel::CurEquippedCode() const {
  auto* self = const_cast<UICampPanel*>(this);
  PlaySetting* team = self->CurPlaySetting();
  const std::string* code = team ? FieldOf(*team, state) : nullptr;
  return code ? *code : std::string();
}

const UICircleScrollOption& UICampPanel::CurScrollOption() const {
  switch (state) {
    case State::RIDE: return rideOption;
    case State::PET: return petOption;
    case State::CAPSULE: return capsuleOption;
    case State::CHAR:
    case State::None: break;
  }
  return characterOption;
}

bool UICampPanel::IsScrolling() const { return uiCircleScroll && uiCircleScroll->IsScrolling(); }

// Moves the index and the toggles only. The list, previews and pane still show the former team
// until RefreshDatas runs, as it does after both calls here.
void UICampPanel::RefreshTeam(int team) {
  curTeam = team;
  btnTeam1->SetToggle(team == 0);
  btnTeam2->SetToggle(team == 1);
  btnTeam3->SetToggle(team == 2);
}

UICampPanel::TeamCostumes* UICampPanel::CostumeSettingOf(char kind) {
  switch (kind) {
    case 'C': return &charCostumeSetting;
    case 'R': return &rideCostumeSetting;
    case 'P': return &petCostumeSetting;
    case 'K': return &capsuleCostumeSetting;
    default: return nullptr;
  }
}

const UICampPanel::TeamCostumes* UICampPanel::CostumeSettingOf(char kind) const {
  return const_cast<UICampPanel*>(this)->CostumeSettingOf(kind);
}

// Tries three sources in order. A coming-soon object is shown in its "_C3" costume, such as
// "C003_C3"; then a pick of this visit counts; last comes the costume stored with the object for
// that team.
std::string UICampPanel::GetSavedCostume(int team, const ObjectBaseData& objData) const {
  if (objData.isComingSoon) return objData.id + "_C3";
  const TeamCostumes* setting = objData.id.empty() ? nullptr : CostumeSettingOf(objData.id.front());
  if (setting && team >= 0 && team < static_cast<int>(setting->size())) {
    for (const std::string& code : (*setting)[team]) {
      // Picks are full costume codes, so a pick is matched by the object id inside it: "C003_C3"
      // contains "C003".
      if (code.find(objData.id) != std::string::npos) return code;
    }
  }
  return objData.GetSelectedCostume(team);
}

std::string UICampPanel::GetSavedCostume(const std::string& objID) const {
  const auto objData = GameData::Get().GetObjectData(objID);
  return objData ? GetSavedCostume(curTeam, *objData) : std::string();
}

// Writes the choice in two places: the team's field says what is worn now, while the kind's
// setting remembers a pick for each object, so that turning away and back restores it.
void UICampPanel::SelectCostume(const std::string& code) {
  TeamCostumes* setting = CostumeSettingOf(KindLetter(state));
  PlaySetting* team = CurPlaySetting();
  // A found setting also proves that state is not None, so FieldOf cannot return null below. The
  // size check covers the index in CheckSettingData.
  if (!setting || !team || curTeam >= static_cast<int>(setting->size())) return;
  *FieldOf(*team, state) = code;
  CheckSettingData(*setting, code);
}

// Keeps at most one pick per object and team. Choosing "C003_C3" when another costume of C003 is
// listed overwrites that entry, while a first pick for an object is added at the end.
void UICampPanel::CheckSettingData(TeamCostumes& setting, const std::string& code) {
  std::vector<std::string>& picks = setting[curTeam];
  const std::string objID = GameData::GetCode(code);
  const auto same =
      std::ranges::find_if(picks, [&](const std::string& pick) { return pick.find(objID) != std::string::npos; });
  if (same != picks.end()) {
    *same = code;
  } else {
    picks.push_back(code);
  }
}

// Puts the object at the front on the team, in the costume last picked for it. An object that is
// not open can be looked at, but the team keeps what it wore.
void UICampPanel::CheckDatas() {
  if (curObjData && curObjData->isOpen) SelectCostume(GetSavedCostume(curTeam, *curObjData));
}

void UICampPanel::RefreshCostume(const std::string& costumeID) {
  // During a turn the front object is not settled, so the costume could land on the wrong one. The
  // second test spares a reload when it is worn already.
  if (IsScrolling() || costumeID == CurEquippedCode()) return;
  SelectCostume(costumeID);
  if (const Ref<UIPreviewCamp> front = FrontPreview()) {
    front->LoadPreview(costumeID, true, false);
    RefreshEquippedMarkerOrder(*front);
  }
  RefreshTabs();
  RefreshSelectAnimation();
  RefreshSortingOrder();
  RefreshDetails(false);
}

// ---- The objects of a tab

std::vector<std::shared_ptr<ObjectBaseData>> UICampPanel::GetObjectDatas(State kind) {
  std::vector<std::shared_ptr<ObjectBaseData>> list;
  const GameData& data = GameData::Get();
  switch (kind) {
    case State::CHAR: AddAll(list, data.characterDataList); break;
    case State::RIDE: AddAll(list, data.rideDataList); break;
    case State::PET: AddAll(list, data.petDataList); break;
    case State::CAPSULE: AddAll(list, data.capsuleDataList); break;
    case State::None: return list;
  }
  const char letter = KindLetter(kind);
  for (const std::string& code : Tables().GetComingSoonDatas()) {
    if (code.empty() || code.front() != letter) continue;
    // An object already in the player's data wins over its coming-soon entry, which would
    // otherwise show it twice.
    if (std::ranges::any_of(list, [&](const auto& object) { return object->id == code; })) continue;
    // These objects are made anew on each call, so the same object has a different pointer after a
    // reload. Compare ids, not pointers.
    list.push_back(std::make_shared<ObjectBaseData>(code));
  }
  return list;
}

// Takes an object id or a costume code, as the equipped code is one, and reduces it with GetCode
// before comparing. An empty or unlisted id gives page 0, even for an empty list, so the caller
// must check for that.
int UICampPanel::GetObjectPage(const std::vector<std::shared_ptr<ObjectBaseData>>& list, const std::string& id) {
  if (id.empty()) return 0;
  const std::string code = GameData::GetCode(id);
  const auto found = std::ranges::find_if(list, [&](const auto& object) { return object->id == code; });
  return found == list.end() ? 0 : static_cast<int>(found - list.begin());
}

// The order matters: state comes first because CurEquippedCode reads it, and CheckDatas dresses
// the team before the previews, tabs and pane show what is worn.
void UICampPanel::RefreshDatas(State newState, std::string id) {
  state = newState;
  objDatas = GetObjectDatas(state);
  if (id.empty()) id = CurEquippedCode();
  curPage = GetObjectPage(objDatas, id);
  curObjData = objDatas.empty() ? nullptr : objDatas[curPage];
  CheckDatas();
  RefreshPreview();
  RefreshPageDots();
  RefreshTabs();
  RefreshDetails(true);
}

void UICampPanel::RefreshCampPage(int page) {
  if (page < 0 || page >= static_cast<int>(objDatas.size())) return;
  // Setting savedPage as well makes a turn that ends on this page count as no change in
  // OnCompleteScroll.
  curPage = savedPage = page;
  curObjData = objDatas[page];
  CheckDatas();
  RefreshPageDots();
  RefreshTabs();
  RefreshDetails(false);
  RefreshSelectAnimation();
  RefreshSortingOrder();
}

void UICampPanel::OnClickTab(State tab) {
  // The ring still reports a page when its turn ends, so the list that page refers to must not be
  // swapped under it.
  if (tab == state || IsScrolling()) return;
  RefreshDatas(tab, "");
}

void UICampPanel::OnClickTeam(int team) {
  if (team == curTeam || IsScrolling()) return;
  RefreshTeam(team);
  RefreshDatas(State::CHAR, "");
}

// ---- Showing them

void UICampPanel::RefreshTabs() {
  PlaySetting* team = CurPlaySetting();
  if (!team) return;
  btnChar->Refresh(1, team->character, state == State::CHAR);
  btnRide->Refresh(2, team->ride, state == State::RIDE);
  btnPet->Refresh(3, team->pet, state == State::PET);
  btnCapsule->Refresh(4, team->capsule, state == State::CAPSULE);
}

void UICampPanel::RefreshDetails(bool isInitialize) {
  if (!uiCampDetail) return;
  // An empty kind clears the pane rather than leave the last tab's object on it.
  uiCampDetail->RefreshData(isInitialize, curObjData, CurEquippedCode(), subState);
}

void UICampPanel::RefreshPageDots() {
  if (uiPageDots.empty()) return;
  if (const Ref<Node> row = uiPageDots.front()->GetNode().Parent()) row->SetActive(false);
}

void UICampPanel::RefreshPreviewBadges() {
  for (const Ref<UIPreviewCamp>& preview : uiPreviewCamps) {
    if (preview->IsActiveSelf()) preview->RefreshBadge();
  }
}

// Empty when the page has no preview, which happens while the task has not yet made enough copies
// for the list.
Ref<UIPreviewCamp> UICampPanel::FrontPreview() const {
  if (curPage < 0 || curPage >= static_cast<int>(uiPreviewCamps.size())) return {};
  return uiPreviewCamps[curPage];
}

void UICampPanel::RefreshPreview() {
  UIEffectEquipped->GetNode().SetLocalPosition(kParkedMarker);
  // A load still under way goes on; it reads the present list at every step.
  StartTask(PreviewProcess());
}

// Works in three steps with a frame between them: make copies, hand them to the ring, load the
// objects. Copies are reused and never removed, so after a tab of 12 objects a tab of 5 keeps 12
// previews and activates the first 5.
Task UICampPanel::PreviewProcess() {
  uiPreviewCampSrc->SetActive(false);
  const Ref<Node> parent = uiPreviewCampSrc->GetNode().Parent();
  while (uiPreviewCamps.size() < objDatas.size()) {
    const Ref<Node> copy = uiPreviewCampSrc->GetNode().Clone(parent, false);
    copy->SetLocalPosition(0, 0);
    copy->SetLocalScale(Vec3(1));
    copy->SetName("UICampPreview: " + std::to_string(uiPreviewCamps.size()));
    uiPreviewCamps.push_back(copy->GetComponent<UIPreviewCamp>());
  }
  co_await NextFrame();

  for (std::size_t i = 0; i < uiPreviewCamps.size(); ++i) {
    UIPreviewCamp& preview = *uiPreviewCamps[i];
    preview.GetNode().SetLocalPosition(0, 0);
    // At scale 0 a preview stays invisible, even when active, until it is given a size.
    preview.GetNode().SetLocalScale(Vec3(0));
    preview.Disable();
    if (i < objDatas.size()) {
      preview.SetActive(true);
      preview.DisableBadge();
    }
  }
  // The ring gets the address of the option, which is a member of this panel and so outlives the
  // call.
  uiCircleScroll->Init(curPage, {this, &UICampPanel::OnStartScoll}, {this, &UICampPanel::OnScrolling},
                       {this, &UICampPanel::OnCompleteScroll}, {this, &UICampPanel::OnFrontContent},
                       &CurScrollOption());
  co_await NextFrame();

  for (std::size_t i = 0; i < uiPreviewCamps.size() && i < objDatas.size(); ++i) {
    const Ref<UIPreviewCamp> preview = uiPreviewCamps[i];
    if (!preview->IsActiveSelf()) continue;
    const std::shared_ptr<ObjectBaseData> object = objDatas[i];
    // Loads one preview a frame to spread the work: twenty objects take twenty frames.
    preview->LoadPreview(GetSavedCostume(curTeam, *object), object->isOpen, object->isComingSoon);
    co_await NextFrame();
  }
  RefreshSortingOrder();
}

// Runs at every step of a turn, so the order, the blur and the marker follow the previews as they
// move.
void UICampPanel::RefreshSortingOrder() {
  const std::string equipped = CurEquippedCode();
  const UICircleScrollOption& option = CurScrollOption();
  for (std::size_t i = 0; i < uiPreviewCamps.size(); ++i) {
    UIPreviewCamp& preview = *uiPreviewCamps[i];
    if (!preview.IsActiveSelf()) continue;
    preview.SetSortingOrder();
    preview.SetReflect(kReflectTop, kReflectBottom, kReflectAlpha);
    preview.SetBlur(uiCircleScroll->GetAngle(static_cast<int>(i)));
    // Only the preview wearing the equipped costume moves the marker. If none does, the marker
    // stays where it was, which is the parked position after RefreshPreview.
    if (equipped.empty() || preview.objectID != equipped) continue;
    Node& marker = UIEffectEquipped->GetNode();
    // With a pivotY of 10 the marker sits 28 below the preview and 1 further along z: (100, 40, 0)
    // gives (100, 12, 1).
    marker.SetLocalPosition(preview.GetNode().LocalPosition() + Vec3(0, -kEquippedMarkerDrop - option.pivotY, 0) +
                            Vec3(0, 0, 1));
    // Sizes the marker relative to the front place. With maxScale 1 and addMaxScale 0.5, a preview
    // at scale 0.75 gives 0.5, and one at the front gives 1. The test avoids a division by zero.
    const float frontScale = option.maxScale + option.addMaxScale;
    marker.SetLocalScale(Vec3(frontScale != 0 ? preview.GetNode().LocalScale().x / frontScale : 1.0f));
    RefreshEquippedMarkerOrder(preview);
  }
}

// Its glints stand in front of the object, its ring on the floor behind.
void UICampPanel::RefreshEquippedMarkerOrder(const UIPreviewCamp& preview) {
  if (equippedParticles.empty()) {
    equippedParticles = UIEffectEquipped->GetNode().GetComponentsInChildren<ParticleEmitter>(Search::IncludeInactive);
  }
  // If the preview's orders run from 10 to 20, particles with "Front" in their name get 21 and the
  // others 10. The orders belong to the loaded preview, so this is repeated after RefreshCostume
  // loads another.
  for (const Ref<ParticleEmitter>& particles : equippedParticles) {
    particles->sortingOrder =
        particles->GetNode().Name().find("Front") != std::string::npos ? preview.maxOrder + 1 : preview.minOrder;
  }
}

// An owned object plays its animation and sound, and a coming-soon one has its own animation. One
// that is merely locked gets neither, but the reflections are updated in each case.
void UICampPanel::RefreshSelectAnimation() {
  const Ref<UIPreviewCamp> front = FrontPreview();
  if (front && curObjData) {
    if (curObjData->isOpen) {
      front->StartSelectAnimation();
      PlaySelectSound();
    } else if (curObjData->isComingSoon) {
      front->StartComingSoonAnimation();
    }
  }
  for (const Ref<UIPreviewCamp>& preview : uiPreviewCamps) {
    if (preview->IsActiveSelf()) preview->RefreshReflectAnimation(preview != front);
  }
}

// ---- The ring

void UICampPanel::OnStartScoll() { savedPage = curPage; }

void UICampPanel::OnScrolling() { RefreshSortingOrder(); }

// A turn that ends where it began changes nothing, so neither the pane nor the select sound starts
// again.
void UICampPanel::OnCompleteScroll() {
  const int now = uiCircleScroll->GetNowPage();
  if (now != savedPage) RefreshCampPage(now);
}

void UICampPanel::OnFrontContent() { Lobby::Instance()->audioManager->PlaySound("SFX_STAGE_SELECT"); }

// ---- Sounds

void UICampPanel::PlaySelectSound() {
  if (!curObjData) return;
  AudioManager& audio = *Lobby::Instance()->audioManager;
  const std::string& id = curObjData->id;
  switch (state) {
    case State::CHAR: {
      const std::string code = CurEquippedCode();
      const std::size_t underscore = code.find('_');
      // For "C003_C3" the underscore is at 4 and the rest is "C3", so the sound is
      // "C003_SELECTUP". A code with another ending, or without an underscore, gives
      // "C003_SELECT".
      const bool awakened = underscore != std::string::npos && code.substr(underscore + 1) == "C3";
      audio.PlayRandomSound(id + (awakened ? "_SELECTUP" : "_SELECT"));
      break;
    }
    case State::RIDE:
    case State::CAPSULE: audio.PlaySound(id + "_SELECT"); break;
    case State::PET: audio.PlaySound(id + "_SOUND"); break;
    case State::None: break;
  }
}

void UICampPanel::PlayLevelUpSound() {
  if (!curObjData) return;
  // Indexed by the number of the State, so PET, which is 3, takes "_SOUND". A change to the enum's
  // order or values must be made here too.
  static constexpr std::string_view kSuffixes[] = {"", "_LEVELUP", "_LEVELUP", "_SOUND", "_SELECT"};
  if (state == State::None) return;
  Lobby::Instance()->audioManager->PlaySound(curObjData->id + std::string(kSuffixes[static_cast<int>(state)]));
}

// ---- After the server's answers

bool UICampPanel::ReloadDatas() {
  objDatas = GetObjectDatas(state);
  if (objDatas.empty()) return false;
  curPage = std::clamp(curPage, 0, static_cast<int>(objDatas.size()) - 1);
  curObjData = objDatas[curPage];
  return true;
}

void UICampPanel::RefreshDatasAfterUnlock(const std::string& objID) {
  if (!ReloadDatas()) return;
  for (std::size_t i = 0; i < objDatas.size() && i < uiPreviewCamps.size(); ++i) {
    if (objDatas[i]->id != objID) continue;
    uiPreviewCamps[i]->LoadPreview(GetSavedCostume(curTeam, *objDatas[i]), objDatas[i]->isOpen,
                                   objDatas[i]->isComingSoon);
  }
  RefreshDetails(false);
  UIEffectUnLock->StartEffect(false);
  // Comes after the preview is loaded, because it starts the select animation on it. It also puts
  // the newly opened object on the team through CheckDatas.
  RefreshCampPage(uiCircleScroll->GetNowPage());
  RefreshPreviewBadges();
}

void UICampPanel::RefreshDatasAfterLevelUp() {
  if (!ReloadDatas()) return;
  RefreshDetails(false);
  UIEffectLevelUp->StartEffect(false);
  Lobby::Instance()->audioManager->PlaySound("SFX_COMMON_LEVELUP");
  if (const Ref<UIPreviewCamp> front = FrontPreview()) front->StartLevelUpAnimation();
  PlayLevelUpSound();
  RefreshPreviewBadges();
}

void UICampPanel::RefreshDatasAfterAwaken() {
  if (!ReloadDatas()) return;
  RefreshDetails(false);
  UIEffectAwaken->StartEffect(false);
  const auto& results = GameData::Get().openBoxResultDatas;
  // Only a single result that is a costume is announced and worn. Several results, or one of
  // another sort, just refresh the pane and the badges.
  if (results.size() == 1 && results.front() && results.front()->isCostume) {
    const OpenBoxResultData& result = *results.front();
    const std::optional<CostumeData> costume = GameData::Get().GetCostumeData(result.id);
    if (costume && costume->isOpen) {
      if (result.isNew) {
        UIGlobalUnLock::Instance()->OpenNewCostume(*costume, false);
      } else if (result.isCostumeLevelUp) {
        UIGlobalUnLock::Instance()->OpenLevelUpCostume(*costume, false);
      }
      RefreshCostume(costume->id);
    }
  }
  RefreshPreviewBadges();
}

void UICampPanel::RefreshDatasAfterPurchaseCostume(const std::string& costumeId, bool levelup) {
  if (!ReloadDatas()) return;
  RefreshDetails(false);
  const std::optional<CostumeData> costume = GameData::Get().GetCostumeData(costumeId);
  if (!costume || !costume->isOpen) return;
  levelup ? UIGlobalUnLock::Instance()->OpenLevelUpCostume(*costume, false)
          : UIGlobalUnLock::Instance()->OpenNewCostume(*costume, false);
  // RefreshCostume writes to the shown tab's field and the front preview, so a costume of any
  // other object is announced but not put on.
  if (curObjData->id == GameData::GetCode(costumeId)) RefreshCostume(costumeId);
}

void UICampPanel::RefreshDatasAfterTradeCard() {
  if (!ReloadDatas()) return;
  RefreshDetails(false);
  RefreshPreviewBadges();
}

Ref<Node> UICampPanel::GetCardIcon() const { return uiCampDetail ? uiCampDetail->GetCardIcon() : Ref<Node>(); }

}  // namespace tambrel
