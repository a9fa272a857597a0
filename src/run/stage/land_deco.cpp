/*
 * Sets up one piece of scenery from a map's code and options, and slides it along with the runner.
 * Init poses the body first, because the depth it leaves in zDepths decides the drawing order and,
 * in Refresh, the shield distortion. It then shows either a sprite from a collection or a copy of
 * a template. Refresh moves the body alone, so the object's own X stays the fixed point that the
 * scroll is measured from.
 */
#include "run/stage/land_deco.h"

#include "core/web/state/game_data.h"
#include "engine/base/strings.h"
#include "engine/render/sprite.h"
#include "run/runner/player.h"
#include "run/stage/element_options.h"
#include "run/stage/game_object_manager.h"
#include "run/stage/visuals/shield_distortioner.h"

namespace tambrel {
namespace {

// What stands nearer than this is drawn over everything on the stage.
constexpr float kForegroundZ = -30;
constexpr int kForegroundOrder = 11;

}  // namespace

DEFINE_COMPONENT(LandDeco) { FIELDS(body, sprite, decoPrefabRoot, shieldDistortioner); }

// Cuts the name out at a fixed place once "TILE_" is gone: "DECO_BG4_TILE_2_A" becomes
// "DECO_BG4_2_A", and the three characters after "DECO_BG" give "4_2". Codes that break this
// pattern belong in the table, which is asked first: "DECO_BG3_A" would otherwise give "3_A".
std::string LandDeco::CollectionOf(std::string_view decoCode) {
  static const StringMap<std::string> exceptions = {
      {"DECO_BG0_A", "C_0"},        {"DECO_BG0_B", "C_1"},        {"DECO_BG1_1_A", "0_1"}, {"DECO_BG1_1_B", "0_1"},
      {"DECO_BG0_G", "1_1"},        {"DECO_BG1_B", "1_4"},        {"DECO_BG0_F", "2_1"},   {"DECO_BG0_I", "2_1"},
      {"DECO_BG0_TILE_1_A", "2_1"}, {"DECO_BG0_TILE_1_B", "2_1"}, {"DECO_BG0_H", "2_2"},   {"DECO_BG3_A", "3_1"},
      {"DECO_BG3_B", "3_1"},        {"DECO_BG5_4_A", "5_2"},
  };
  if (const auto found = exceptions.find(decoCode); found != exceptions.end()) return found->second;

  constexpr size_t kNameStart = std::string_view("DECO_BG").size();
  constexpr size_t kNameLength = 3;
  const std::string code = ReplaceAll(decoCode, "TILE_", "");
  return code.size() < kNameStart + kNameLength ? "" : code.substr(kNameStart, kNameLength);
}

void LandDeco::Init(std::string_view decoCode, float x, float y, const OptionDictionary& options) {
  FieldObject::Init();
  SetX(x + FloatOption(options, "LX", 0));
  SetY(y + FloatOption(options, "LY", 0));
  scrollValue = ScrollValueOf(options);
  scrollOffset = 0;
  PoseBody(*body, options);
  zDepths = body->LocalPosition().z;

  const int prefabNumber = IntOption(options, "PREFAB", -1);
  decoPrefabRoot->SetActive(prefabNumber >= 0);
  // Stays hidden unless ShowSprite finds a collection, so a piece that is set up again can't keep
  // showing its last sprite.
  sprite->SetActive(false);
  if (prefabNumber >= 0) {
    // A template without a code of its own stands upright and unlit.
    if (decoCode.empty()) body->SetLocalAngle(0);
    // An intensity of 0 makes ShowTemplate leave the light's brightness as the template has it.
    ShowTemplate(prefabNumber, decoCode.empty() ? 0 : FloatOption(options, "INT", 0));
  } else {
    ShowSprite(decoCode, options);
  }
}

void LandDeco::ShowSprite(std::string_view decoCode, const OptionDictionary& options) {
  const std::string name = CollectionOf(decoCode);
  if (name.empty()) return;
  // Other runs have loaded their collections beforehand.
  SpriteCollectionPtr collection =
      GameObjectManager::Instance()->GetDecoSpriteCollectionData(name, GameData::Get().IsTestPlay());
  if (!collection) return;

  sprite->SetActive(true);
  sprite->SetSprite(std::move(collection), decoCode);
  sprite->sortingOrder = zDepths < kForegroundZ ? kForegroundOrder : 0;
  Colour(*sprite, options);
}

float LandDeco::ScrollValueOf(const OptionDictionary& options) {
  // SCRV counts only beside SCR=Y. Without that the value is 0, and Refresh keeps the body at the
  // object's own X.
  return OptionIs(options, "SCR", "Y") ? FloatOption(options, "SCRV", 0.75f) : 0;
}

// This also puts the body's x back to 0, which matches the scrollOffset that Init has just
// cleared.
void LandDeco::PoseBody(Node& body, const OptionDictionary& options) {
  body.SetLocalPosition(0, 0, FloatOption(options, "Z", 0));
  body.SetLocalScale(Vec3(FloatOption(options, "SCL", 1)));
  body.SetLocalAngle(FloatOption(options, "ROT", 0));
}

void LandDeco::Colour(Sprite& sprite, const OptionDictionary& options) {
  const float alpha = FloatOption(options, "A", 1);
  sprite.color = {FloatOption(options, "R", 1), FloatOption(options, "G", 1), FloatOption(options, "B", 1), alpha};
  ShaderValues& look = sprite.shaderValues;
  look.SetFloat("_HueShift", FloatOption(options, "HUE", 0));
  look.SetFloat("_Sat", FloatOption(options, "SAT", 1));
  look.SetFloat("_Brightness", FloatOption(options, "BRT", 1));
  look.SetFloat("_Alpha", alpha);
  look.SetFloat("_Blur", FloatOption(options, "BLUR", 0));
}

void LandDeco::ShowTemplate(int number, float lightIntensity) {
  if (decoPrefab) decoPrefab->DestroyNow();
  decoPrefab = GameObjectManager::Instance()->GetDecoPrefabObject(number - 1);
  decoPrefab->SetParent(decoPrefabRoot);
  decoPrefab->ResetLocalPose();

  if (zDepths < kForegroundZ) {
    // Inactive renderers are included, so that a part switched on later is in the foreground too.
    for (const Ref<Renderer>& renderer : decoPrefab->GetComponentsInChildren<Renderer>(Search::IncludeInactive)) {
      renderer->sortingOrder = kForegroundOrder;
    }
  }
  // A light is an additive sprite on the template's root.
  const Ref<Sprite> light = decoPrefab->GetComponent<Sprite>();
  if (lightIntensity > 0 && light && light->blend == Blend::Add) {
    light->shaderValues.SetFloat("_Brightness", lightIntensity);
  }
}

void LandDeco::Refresh(const Player& player) {
  // With the piece at 12, a value of 0.75 and the runner at 20, the offset is (20 - 12) * 0.75 =
  // 6, so it is drawn at 18. With the runner still at 4 it is -6, drawn at 6.
  scrollOffset = (player.GetX() - GetX()) * scrollValue;
  body->SetLocalX(scrollOffset);

  // The shield bends only what lies behind it.
  shieldDistortioner->SetEnabled(zDepths >= 0);
  if (zDepths >= 0) shieldDistortioner->RefreshShader();
}

}  // namespace tambrel
