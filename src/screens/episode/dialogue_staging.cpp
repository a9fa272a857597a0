// Who stands where while a dialogue plays: the speakers in the windows, and on a running stage the runner and the NPCs.
#include "engine/widgets/panel.h"
#include "engine/widgets/texture_image.h"
#include "run/objects/npc.h"
#include "run/runner/character_animation/character_animation.h"
#include "run/runner/player.h"
#include "run/stage/effects/game_global_effect.h"
#include "run/stage/effects/game_global_effect_manager.h"
#include "run/stage/game_camera_manager.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/game_play.h"
#include "screens/episode/dialogue_manager.h"
#include "screens/episode/ui_preview_dialogue.h"

namespace tambrel {
namespace {

// Where a new NPC of a dialogue waits on the stage until it is placed.
constexpr float kNewNpcX = -8;
constexpr float kNewNpcY = 6.5f;
constexpr float kHouseEffectSec = 3600;

// Only an exact "R" counts as right; an empty string or any other text means left.
bool FacesRight(const std::string& dir) { return dir == "R"; }

// Speakers in the wide window of type A, by the first letter of their id; bosses are each of their own size.
float TypeAScale(const std::string& id) {
  // The first match wins, so the bosses with their own size must come before the plain 'B' test,
  // and "BOSS_5_1" before "BOSS_5". An id such as "BOSS_5_1" gets 80 here; with the two lines
  // swapped it would get 50. A boss without a line of its own, such as "BOSS_4", falls through to
  // 45.
  if (id.starts_with("BOSS_2")) return 47;
  if (id.starts_with("BOSS_3")) return 40;
  if (id.starts_with("BOSS_5_1")) return 80;
  if (id.starts_with("BOSS_5")) return 50;
  if (id.starts_with('B')) return 45;
  if (id.starts_with('C')) return 100;
  if (id.starts_with('K')) return 65;
  if (id.starts_with('R')) return 85;
  return 75;
}

// The third speaker of a subtype-4 dialogue stands where its size leaves room.
Vec2 SubType4ThirdSlot(const std::string& id) {
  struct Place {
    std::string_view prefix;
    Vec2 at;
  };
  // Searched from the front, so a longer prefix has to precede the shorter one it contains:
  // "BOSS_5_1" would otherwise stop at the "BOSS_5" place. An id that matches no entry gets the
  // position returned after the loop.
  static constexpr Place kPlaces[] = {
      {"BOSS_5_1", {352, -1265}}, {"BOSS_5", {631, -705}}, {"BOSS_3", {530, -400}}, {"BOSS_2", {552, -351}},
      {"BOSS_6", {601, -24}},     {"P001", {544, -440}},   {"R002", {544, -490}},   {"R005", {544, -430}},
  };
  for (const auto& [prefix, at] : kPlaces) {
    if (id.starts_with(prefix)) return at;
  }
  return {501, -388};
}

}  // namespace

// Gives an empty reference for a slot outside uiPreview. The preview helpers test for it and do
// nothing, so the staging code can address slots that the scene does not provide.
Ref<UIPreviewDialogue> DialogueManager::Slot(int slot) const {
  if (slot < 0 || slot >= std::ssize(uiPreview)) return {};
  return uiPreview[slot];
}

// Shows a speaker in a slot, then sizes and turns it. The scale depends on textScriptType, which
// must be set before this runs; types C and D leave the node's scale as it is. Position is not
// touched, so the staging methods set it separately.
void DialogueManager::LoadPreview(int slot, const std::string& id, const std::string& dir) {
  const Ref<UIPreviewDialogue> preview = Slot(slot);
  if (!preview) return;
  preview->GetNode().SetActive(true);
  preview->LoadPreview(id, textScriptTileCode);
  if (textScriptType == TextScriptData::Type::B) {
    preview->GetNode().SetLocalScale(Vec3(id.starts_with('C') ? 48.0f : 55.0f));
  } else if (textScriptType == TextScriptData::Type::A) {
    preview->GetNode().SetLocalScale(Vec3(TypeAScale(id)));
  }
  LoadPreviewDir(slot, dir);
  if (id.starts_with("BOSS_3")) preview->StartAnimation("idle_1", false);
}

// Sets the position even if the slot has not been loaded for this dialogue; it does not activate
// the node.
void DialogueManager::LoadPreviewPos(int slot, float x, float y) {
  if (const auto preview = Slot(slot)) preview->GetNode().SetLocalPosition(x, y, 0);
}

void DialogueManager::LoadPreviewTilePos(int slot, float x, float y) {
  const auto preview = Slot(slot);
  if (!preview) return;
  if (const Ref<Node> tile = preview->GetNode().FindChild("objTile")) tile->SetLocalPosition(x, y, 0);
}

void DialogueManager::LoadPreviewDir(int slot, const std::string& dir) {
  if (const auto preview = Slot(slot)) preview->SetDir(FacesRight(dir) ? 1 : -1);
}

void DialogueManager::LoadPreviewAnimationDir(int slot, const std::string& ani, const std::string& dir, bool sound) {
  const auto preview = Slot(slot);
  if (!preview) return;
  preview->StartAnimation(ani, sound);
  LoadPreviewDir(slot, dir);
}

void DialogueManager::LoadPreviewEmoticon(int slot, const TextScriptData& row) {
  if (const auto preview = Slot(slot)) {
    preview->StartEmoticonAnimation(row.emoticonani, row.emoticonanitype, row.emoticonx, row.emoticony,
                                    row.emoticonscl);
  }
}

void DialogueManager::HidePreviewEmoticon(int slot) {
  if (const auto preview = Slot(slot)) preview->HideEmoticonAnimation();
}

// Puts the runner on the stage into its front idle, facing as the first character of the cast
// does. Without a running stage there is no runner and the call does nothing.
void DialogueManager::RunnerIdle() {
  const Ref<GamePlay> play = GamePlay::Instance();
  if (!play || dialogueChars.empty()) return;
  Player& runner = play->LocalRunner();
  runner.StartAnimation("front_idle", true, 1);
  runner.SetDirection(FacesRight(dialogueChars[0].dir));
}

// Leaves the NPC in tmpNpc, where FaceStagedNpc picks it up. One that is already on the stage is
// reused where it stands; only a missing one is created, at the waiting position.
void DialogueManager::FindOrCreateNpc(int index) {
  const Ref<GameObjectManager> objects = GameObjectManager::Instance();
  if (!objects || index >= std::ssize(dialogueChars)) return;
  const std::string& code = dialogueChars[index].id;
  tmpNpc = objects->GetNpc(code);
  if (!tmpNpc) tmpNpc = objects->SetNewNpc(code, kNewNpcX, kNewNpcY, {}, 0);
}

// Unlike FindOrCreateNpc this does not look for an existing NPC first. With `animate` the NPC is
// turned and animated here, so the caller only has to drop tmpNpc; without it, turning is left to
// FaceStagedNpc.
void DialogueManager::CreateNpcAt(int index, float x, float y, bool animate) {
  const Ref<GameObjectManager> objects = GameObjectManager::Instance();
  if (!objects || index >= std::ssize(dialogueChars)) return;
  const TextCharInfo& entry = dialogueChars[index];
  tmpNpc = objects->SetNewNpc(entry.id, x, y, {}, 0);
  if (!tmpNpc || !animate) return;
  tmpNpc->SetSeeRight(FacesRight(entry.dir) ? "Y" : "N");
  tmpNpc->StartAnimation(entry.ani, true, 1);
}

void DialogueManager::FaceStagedNpc(int index) {
  if (tmpNpc && index < std::ssize(dialogueChars))
    tmpNpc->SetSeeRight(FacesRight(dialogueChars[index].dir) ? "Y" : "N");
  // Cleared even when nothing was turned. The loops call this for each speaker, and one without an
  // NPC would otherwise turn the NPC of the speaker before it.
  tmpNpc = {};
}

// Stages the cast of the first row only, so dialougeDatas must not be empty. The test for an empty
// cast lets the staging methods read dialogueChars[0] without checking.
void DialogueManager::InGameDialogue() {
  dialogueChars = dialougeDatas.front().chars;
  if (dialogueChars.empty()) return;
  switch (textScriptType) {
    case TextScriptData::Type::A: StageTypeA(); break;
    case TextScriptData::Type::B: StageTypeB(); break;
    case TextScriptData::Type::C: StageTypeC(); break;
    case TextScriptData::Type::D: StageTypeD(); break;
  }
}

// Fills the wide window from slot dialougeTypeIndex onwards, one slot per speaker. The subtype
// picks the layout: 1 and 2 are a pair, 3 and 4 take the cast in its written order, and the rest
// put the player first whatever id the first entry has.
void DialogueManager::StageTypeA() {
  const int n = static_cast<int>(dialogueChars.size());
  const bool isEnd = dialogueType == DialogueType::END;
  if (dialogueType == DialogueType::START) {
    if (const auto camera = GameCameraManager::Instance()) camera->SetCameraTechOffset(17, 0, 0.01f);
  }
  const int base = dialougeTypeIndex;
  if (textScriptSubType == 1 || textScriptSubType == 2) {
    LoadPreview(base, playerName, dialogueChars[0].dir);
    RunnerIdle();
    if (n > 1) {
      FindOrCreateNpc(1);
      LoadPreview(base + 1, dialogueChars[1].id, dialogueChars[1].dir);
      FaceStagedNpc(1);
    }
    const bool left = textScriptSubType == 2;
    // The two layouts mirror each other in x: subtype 1 has the player at 580 and the partner at
    // -473, subtype 2 the reverse. The heights stay with the speaker, -450 for the player and -175
    // for the partner.
    LoadPreviewPos(base, left ? -473 : 580, -450);
    LoadPreviewPos(base + 1, left ? 580 : -473, -175);
    return;
  }
  if (textScriptSubType == 3 || textScriptSubType == 4) {
    for (int i = 0; i < n; ++i) {
      const TextCharInfo& entry = dialogueChars[i];
      // Here the player may be at any place in the cast, marked by the id "PLAYER" and shown under
      // playerName. Ids starting with "NPC" also get a figure on the stage; other speakers appear
      // in the window only.
      if (entry.id == "PLAYER") {
        LoadPreview(base + i, playerName, dialogueChars[0].dir);
        RunnerIdle();
      } else if (entry.id.starts_with("NPC")) {
        FindOrCreateNpc(i);
        LoadPreview(base + i, entry.id, entry.dir);
      } else {
        LoadPreview(base + i, entry.id, entry.dir);
        if (isEnd && entry.id == "P001_C1") {
          // The pet's house stands behind it.
          const auto effects = GameGlobalEffectManager::Instance();
          const Ref<GameGlobalEffect> house =
              effects ? effects->StartEffect(EffectKind::PET_HOUSE, 0, 0, kHouseEffectSec) : Ref<GameGlobalEffect>{};
          const auto slot = Slot(base + i);
          if (house && slot) {
            houseEffect = house;
            Node& node = house->GetNode();
            // The effect becomes a child of the pet's preview before it is placed, because the
            // offset and scale that follow are relative to that parent.
            node.SetParent(slot->GetNode());
            node.SetLocalPosition(-0.14f, 2.68f, 0);
            node.SetLocalScale(Vec3(1));
            node.SetLayerRecursively(Layer::Named("UI"));
            if (const Ref<Node> sprAni = node.FindChild("sprAni")) sprAni->SetActive(false);
            if (const auto skeleton = node.GetComponentInChildren<CharacterAnimation>()) {
              skeleton->StartAnimation("idle", true);
            }
          }
          if (slot) {
            if (const auto charAni = slot->GetCharAni()) charAni->SetSortingOrder(-2);
          }
        }
      }
      FaceStagedNpc(i);
    }
    LoadPreviewPos(base, textScriptSubType == 3 ? 580 : -600, -450);
    LoadPreviewPos(base + 1, -200, 0);
    if (textScriptSubType == 3) {
      LoadPreviewPos(base + 2, -600, -450);
    } else if (n > 2) {
      // The size check above guards this read of the third entry; subtype 3 uses fixed places and
      // needs no such check.
      const Vec2 at = SubType4ThirdSlot(dialogueChars[2].id);
      LoadPreviewPos(base + 2, at.x, at.y);
    }
    return;
  }
  // A closing with three or more speakers has its own layout below, and the runner is not put into
  // its idle for it.
  const bool crowdedEnd = isEnd && n > 2;
  // The second speaker reuses an NPC already on the stage. From the third on, new ones are made
  // unless this is a closing: index 2 stands at (15 + 8) * 1.6 = 36.8 and index 3 at 43.2.
  for (int i = 0; i < n; ++i) {
    const TextCharInfo& entry = dialogueChars[i];
    if (i == 0) {
      LoadPreview(base, playerName, entry.dir);
      if (!crowdedEnd) RunnerIdle();
    } else if (i == 1) {
      FindOrCreateNpc(1);
      LoadPreview(base + 1, entry.id, entry.dir);
    } else {
      // Later speakers wait further along the stage.
      if (!isEnd) CreateNpcAt(i, (15.0f + 4.0f * static_cast<float>(i)) * 1.6f, 3.8f, false);
      LoadPreview(base + i, entry.id, entry.dir);
    }
    FaceStagedNpc(i);
  }
  // The second speaker's place depends on the size of the cast; with one speaker or more than
  // four, slot base + 1 keeps the position it had.
  if (!crowdedEnd) {
    LoadPreviewPos(base, 580, -450);
    if (n == 2) LoadPreviewPos(base + 1, -473, -106);
    if (n == 3) LoadPreviewPos(base + 1, -200, 0);
    if (n == 4) LoadPreviewPos(base + 1, 0, 0);
    LoadPreviewPos(base + 2, -600, -450);
  } else {
    LoadPreviewPos(base, -370, -450);
    LoadPreviewPos(base + 1, -745, -50);
    // Within bounds, since a crowded end has at least three speakers. An id starting with 'K' goes
    // to (564, -259), one with 'N' to (564, -433), and others to (670, -450).
    const std::string& third = dialogueChars[2].id;
    LoadPreviewPos(base + 2, third.starts_with('K') || third.starts_with('N') ? 564 : 670,
                   third.starts_with('K')   ? -259
                   : third.starts_with('N') ? -433
                                            : -450);
  }
}

// Uses the fixed slots 4 for the player and 5 for the partner, each in a window of its own. Both
// windows start out almost closed, and DialogueActionProcessSubB opens the one whose speaker has
// the line.
void DialogueManager::StageTypeB() {
  const bool first = textScriptSubType == 1;
  LoadPreview(4, playerName, dialogueChars[0].dir);
  LoadPreviewPos(4, first ? 63 : 15, first ? -163 : -172);
  LoadPreviewTilePos(4, first ? -4.8f : -3.4f, first ? -3.4f : -3.3f);
  if (dialogueChars.size() > 1) {
    if (const Ref<GamePlay> play = GamePlay::Instance()) CreateNpcAt(1, play->LocalRunner().GetX() + 60, 3.8f, true);
    // CreateNpcAt has already turned and animated the NPC, so the reference is simply dropped.
    tmpNpc = {};
    LoadPreview(5, dialogueChars[1].id, dialogueChars[1].dir);
    LoadPreviewPos(5, first ? 845 : 905, first ? -170 : -130);
  }
  SetFirstWindowClip(0, 0, 0.01f, 800);
  SetSecondWindowClip(0.01f);
  // Subtype 1 puts the first window at -280 and the second at 240; other subtypes swap them.
  dialogueTexturePanel->GetNode().SetLocalPosition(first ? -280 : 240, 0);
  dialogueTexturePanelSecond->GetNode().SetLocalPosition(first ? 240 : -280, 0);
}

void DialogueManager::StageTypeC() {
  dialogueTexture->GetNode().SetLocalPosition(-50, -10);
  // Only a stage has anyone to stand in it; in the lobby the window alone shows the speaker.
  if (GamePlay::Instance()) CreateNpcAt(0, 5, 5, true);
  tmpNpc = {};
  // The single window shows the first entry of the cast under its own id, without substituting
  // playerName.
  LoadPreview(6, dialogueChars[0].id, dialogueChars[0].dir);
}

void DialogueManager::StageTypeD() {
  const bool crowdedEnd = dialogueType == DialogueType::END && dialogueChars.size() > 2;
  // At most two speakers are staged, though crowdedEnd counts the whole cast. The first is shown
  // as the player, the second with an NPC found or made on the stage.
  for (int i = 0; i < std::ssize(dialogueChars) && i < 2; ++i) {
    if (i == 0) {
      LoadPreview(0, playerName, dialogueChars[0].dir);
      if (!crowdedEnd) RunnerIdle();
    } else {
      FindOrCreateNpc(1);
      LoadPreview(1, dialogueChars[1].id, dialogueChars[1].dir);
    }
    FaceStagedNpc(i);
  }
  LoadPreviewPos(0, -480, -450);
  LoadPreviewPos(1, 600, -100);
}

}  // namespace tambrel
