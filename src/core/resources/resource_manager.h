#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/resources/asset_version.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/scene/callback.h"
#include "engine/scene/component.h"
#include "engine/scene/task.h"

namespace tambrel {

class Archive;
class BossCommon;
class CharacterAnimation;
class GameBackground;
class HttpRequest;
class SpriteCollection;
class Texture;
struct GameMapData;
struct Material;

// The player sees these numbers when a download fails.
enum class ResourceResult {
  Success = 0,
  VersionDownFailed = 11000,
  VersionDownFailedResponsCode = 11001,
  VersionDownFailedIsNull = 11002,  // The version file is empty or malformed.
  AssetDownFailed = 11010,
};

// The way to every asset: it keeps the saved bundles up to date, and finds an asset in them or among the built-in ones.
// While it lives, whatever the engine loads by name is found in the bundles as well.
class ResourceManager final : public Component {
  COMPONENT(ResourceManager, Component);

 public:
  static Ref<ResourceManager> Instance();
  void OnCreate() override;
  void OnDestroy() override;

  // ---- Downloading (download.cpp)

  using PrepareAssetBundleDownloadComplete = Callback<ResourceResult, int64_t /*downloadSize*/>;
  using DownloadAssetBundleComplete = Callback<ResourceResult>;

  // Takes the asset server's address from the sign-in.
  void SetAssetBundleURI(std::string assetUrl) { assetBundleURI = std::move(assetUrl); }
  std::string AssetBundleURI() const;
  std::string MovieBundleURI() const;
  static std::string_view GetPlatformName();

  // Reads the version file and plans the download. It leaves the waiting overlay up for the caller to hide.
  void PrepareAssetBundleDownload(PrepareAssetBundleDownloadComplete callback);
  // After a failure, goes on with the file that failed.
  void StartDownloadAssetBundle(DownloadAssetBundleComplete callback);
  // These count files, not bytes.
  float GetDownloadProgress() const { return downloadProgress; }
  int GetDownloadCurrentCount() const { return downloadIndex; }
  int GetDownloadTotalCount() const;

  // ---- The saved bundles (bundles.cpp)

  enum class DownloadAudio {
    Lobby,
    GamePlay,
    Story,
    Champ,
    Guild_1,
    BossCommon,
    BossA,
    BossB,
    BossC,
    BossD,
    BossE,
    BossF,
    Voice,
  };

  // Empty until a preparation has succeeded.
  const AssetVersion& CurrentVersion() const { return currentVersion; }
  // Also drops the download plan made for the version before.
  void SetCurrentVersion(AssetVersion version);
  bool IsAssetObject(std::string_view assetName, std::string_view suffix) const;
  // The length of the saved file; 0 without one.
  int64_t GetBundleDataSize(std::string_view bundleName) const;
  // The names of audio packs, for AudioManager::LoadAudioData.
  std::vector<std::string> GetDownloadAudioList(DownloadAudio target) const;
  // The text "<assetName>.txt" from its bundle.
  std::optional<std::string> LoadAssetText(std::string_view assetName, bool unloadImmediately = false);
  // Loads every table of Tables(). False, with the old tables kept, when one is missing or malformed.
  [[nodiscard]] bool LoadDataTexts();

  // Closing a bundle never harms what was taken from it. Bundles of pictures stay open.
  void UnloadAsset(std::string_view bundleName);
  void UnloadAllAssets(bool unloadAllLoadedObjects);

  // ---- Built-in assets (lookups.cpp)

  // Reads the index of the assets that stand in for bundled ones.
  void IndexingAllResources();
  // A new copy of a template. A missing one is a fault.
  static Ref<Node> LoadResource(std::string_view path);
  // The same, inactive, at the origin and at scale 1.
  template <class T>
  static Ref<T> LoadResource(std::string_view path) {
    return ComponentOf<T>(LoadHiddenResource(path));
  }
  // These give nothing for what does not exist. Paths have no suffix.
  static std::shared_ptr<Texture> LoadResourceTexture(std::string_view path);
  static std::optional<std::string> LoadResourceTextAsset(std::string_view path);
  static std::shared_ptr<Texture> GetFaceImage(std::string_view id);
  static std::shared_ptr<Texture> GetEquipmentImage(std::string_view id);

  // ---- Objects, each a new copy at the top of the scene, or empty (lookups.cpp; the character animations, bosses and
  // backgrounds are made beside their kinds, in the run's resource_lookups.cpp files)

  // From its bundle, or from the built-in index when no bundle lists it.
  Ref<Node> GetAssetResource(std::string_view id, bool unloadImmediately = false);
  template <class T>
  Ref<T> GetAssetResource(std::string_view id, bool unloadImmediately = false) {
    return ComponentOf<T>(GetAssetResource(id, unloadImmediately));
  }
  Ref<CharacterAnimation> GetCharacterAnimation(std::string_view id, bool unloadImmediately = false);
  // Put together from the skeletons of the templates "<id>" and "L_<id>", or of the latter alone.
  Ref<CharacterAnimation> CreateCharacterAnimation(std::string_view id, bool unloadImmediately = false);
  Ref<CharacterAnimation> CreateCharacterAnimationFront(std::string_view id, bool unloadImmediately = false);
  // These two come from bundles only.
  Ref<BossCommon> GetBoss(std::string_view id, bool unloadImmediately = false);
  Ref<GameBackground> GetGameBackground(std::string_view mapName, bool unloadImmediately = false);

  // ---- Pictures from bundles, or null (lookups.cpp)

  std::shared_ptr<Texture> GetLoadingImage(std::string_view name);
  // "<name>_HQ<realname>.png", or its twin of low quality.
  std::shared_ptr<Texture> GetBundleTexture(std::string_view name, std::string_view realname = {});
  void SetTexture(Material* material, std::string_view texname);
  // Fills the empty pages now, which otherwise happens when each is first drawn.
  void SetSpriteCollectionTexture(SpriteCollection* collection);

  // ---- Maps (maps.cpp)

  using OnMapLoadComplete = Callback<std::shared_ptr<GameMapData>>;

  // Chooses a map for each line of each group map, and hands them over before it returns. The key is "NONE" to choose
  // at random, "TEST:n" for the n-th alternative, or a row of digits that all racers share. A start stage of 0 or more
  // says that the group maps come in fours, as a race's do.
  void LoadMapData_Test(const std::vector<std::string>& filenames, OnMapLoadComplete onMapComplete,
                        std::string_view randomKey = "NONE", bool isClearMapNames = true, int startStage = -1);
  // Empty when there is no such text.
  std::string LoadMapData(std::string_view bundleName, std::string_view assetName);
  // The map chosen for each line.
  const std::vector<std::string>& GetMapNameList() const { return mapNameList; }
  // The middle group map of each race section.
  const std::vector<std::string>& GetGroupMapNameList() const { return groupMapNameList; }
  void ClearGourpMapNameList() { groupMapNameList.clear(); }

 private:
  using BundleCache = StringMap<std::shared_ptr<Archive>>;

  // What the names of templates in bundles end in.
  static constexpr std::string_view kTemplateSuffix = ".prefab";

  // One step of the download.
  struct Download {
    std::string address;
    Path file;
    int64_t size = 0;
  };

  template <class T>
  static Ref<T> ComponentOf(Ref<Node> copy) {
    if (!copy) return {};
    const Ref<T> component = copy->GetComponent<T>();
    if (!component) copy->DestroyNow();
    return component;
  }

  Task PrepareProcess();
  ResourceResult AdoptVersionFile(const HttpRequest& request);
  int64_t PlanDownload();
  std::vector<Download> PlannedDownloads() const;
  Task DownloadProcess();
  void SetDownloadIndex(int index);
  void CompleteDownloadAssetBundle(ResourceResult result);

  // The open bundle that holds the asset, named with its suffix; or null.
  std::shared_ptr<Archive> OpenBundleOf(std::string_view assetName);
  std::shared_ptr<Archive> LoadAssetBundle(std::string_view bundleName, BundleCache& cache);
  std::optional<std::string> ReadFromBundle(const std::shared_ptr<Archive>& bundle, std::string_view bundleName,
                                            std::string_view assetName);
  void DiscardDamagedBundle(std::string_view bundleName, std::string_view problem);

  static Ref<Node> LoadHiddenResource(std::string_view path);
  Ref<Node> InstantiateBundled(std::string_view id, bool unloadImmediately, Ref<Node> parent = {});
  Ref<Node> InstantiateIndexed(std::string_view id);
  Ref<CharacterAnimation> AssembleCharacter(std::string_view id, bool withMain, bool unloadImmediately);
  std::shared_ptr<Texture> LoadBundledTexture(std::string_view assetName);

  std::string assetBundleURI;
  AssetVersion currentVersion;
  std::vector<std::string> needDownNameList;
  bool isDownloadMovieOpening = false;
  int downloadIndex = 0;
  float downloadProgress = 0;
  PrepareAssetBundleDownloadComplete onPrepareAssetBundleSizeComplete;
  DownloadAssetBundleComplete onDownloadAssetBundleComplete;
  TaskSlot preparation{this};
  TaskSlot download{this};

  OrderedMap<std::string, std::string> resourcePathDic;
  // Emptied at every scene change; and the bundles of pictures, which are not.
  BundleCache loadedAssetBundleDic;
  BundleCache clearSceneLoadedAssetBundleDic;

  std::vector<std::string> groupMapNameList;
  std::vector<std::string> mapNameList;
};

}  // namespace tambrel
