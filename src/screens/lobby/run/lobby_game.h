#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite_collection.h"
#include "engine/scene/single_instance.h"
#include "records/tables/stage_rows.h"
#include "run/stage/game_element_data.h"
#include "screens/lobby/run/lobby_global_effect_manager.h"
#include "screens/lobby/run/lobby_scenery.h"

namespace tambrel {

class Camera;
class GameBackgroundManager;
class LobbyCompanion;
class LobbyPlayer;

// The endless little run behind the lobby's menu: the player's team on flat ground, leaping when the screen is touched.
class LobbyGame final : public Component {
  COMPONENT(LobbyGame, Component);

 public:
  static Ref<LobbyGame> Instance() { return InstanceSlot<LobbyGame>(); }

  // Once for each lobby. It loads for a few frames and then calls back.
  void StartLobbyGame(Callback<> onComplete);
  // Hides it altogether. Resuming takes up the current team.
  void PauseLobbyGame();
  void ResumeLobbyGame();
  void RefreshObjectCostume();
  void RefreshCameraSizeRateFromUI();

  SpriteCollectionPtr GetTileSpriteCollectionData(int tileCode) const;
  // A copy of a decoration template below the parent; none for an index that there is no template of.
  Ref<Node> GetDecoPrefabObject(int index, Node& parent) const;
  LobbyGlobalEffectManager& Effects() const { return *globalEffectManager; }
  void MakeSkillRainbow(float x, float y, int length);
  void RemoveRainbow() { rainbows.ReturnAll(); }
  void SetNewBullet(float x, float y, float speed);

  void OnCreate() override { ClaimInstance(*this); }
  void OnStart() override;

 private:
  void ChooseBackground();
  void ShowWeather();
  void LoadMapDatas();
  void AddDecoDatas(const std::string& elementText);
  Task LoadProcess(Callback<> onComplete);
  void SetPaused(bool paused);

  Task GameProcess();
  void SetNewLand(int index);
  void RefreshLands(int targetIndex);
  void RefreshRainbows();
  void RefreshBullets();
  void RefreshDecos(int targetIndex);
  void RefreshCameraPos();

  Ref<Node> stage;
  Ref<Camera> cam;
  Ref<GameBackgroundManager> bgManager;
  Ref<Node> btnTouchScreen;
  Ref<LobbyPlayer> player;
  Ref<LobbyCompanion> pet;
  Ref<LobbyCompanion> capsule;
  Ref<LobbyShadow> shadow;
  Ref<LobbyGlobalEffectManager> globalEffectManager;
  Ref<LobbyLand> landSrc;
  Ref<LobbyDeco> decoSrc;
  Ref<LobbyRainbow> rainbowSrc;
  Ref<LobbyObject> bulletSrc;
  std::vector<Ref<Node>> decoPrefabSources;
  // Its children are named for their worlds, such as "objEffect_BG5".
  Ref<Node> weather;

  Pool<LobbyLand> lands{landSrc};
  Pool<LobbyDeco> decos{decoSrc};
  Pool<LobbyRainbow> rainbows{rainbowSrc};
  Pool<LobbyObject> bullets{bulletSrc};

  LobbyGameData setup{.gmap = "G_LOBBY_A", .bg = "BG1_1", .tile = 0, .scale = 3.8f, .posY = 0};
  // The decorations of each column. The columns repeat without end.
  std::vector<std::vector<GameElementData>> gameElementDatas;
  int landBuildedIndex = 0;
  int decoIndex = 0;
  bool isPaused = false;
  TaskSlot process{this};
};

}  // namespace tambrel
