#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/assets/picture.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/scene/component.h"

namespace tambrel {

class HttpRequest;
class Texture;

// Serves pictures by their web address, such as players' photos: from memory, else from disk, else from the network.
class PhotoDownloadManager final : public Component {
  COMPONENT(PhotoDownloadManager, Component);

 public:
  using OnCompleteDownload = Callback<std::shared_ptr<Texture>>;

  // How long a cached file may go unused.
  static constexpr int TOTAL_STORAGE_DAYS = 7;

  static Ref<PhotoDownloadManager> Instance();
  void OnCreate() override;
  void OnStart() override;

  // A cached picture is handed over before this returns. Of the requests for an address while its picture is held, the
  // first decides whether it is masked.
  void Download(const std::string& url, bool isFace, OnCompleteDownload onCompleteDownload, Callback<> onErrorDownload);
  // The picture cut to the shape of a face; unchanged when there is no mask.
  Picture GetFaceByMasking(Picture picture);

  // Purges the files that have gone unused, and lists the others.
  void CheckLocalFiles();
  void RemoveMemory() { photoDatabase.clear(); }

  static Path GetPath();
  static std::string GetFileName(std::string_view url);

 private:
  // One queued download.
  struct PhotoDownloadObject {
    std::string url;
    bool isFace = false;
    OnCompleteDownload onCompleteDownload;
    Callback<> onErrorDownload;
  };

  Task WorkThroughQueue();
  void Finish(const PhotoDownloadObject& entry, const HttpRequest& request);
  std::optional<Picture> LoadFromFile(const std::string& fileName);
  void SaveLocalFile(const std::string& fileName, std::string_view bytes);
  // Answers with what the memory then holds under that name.
  std::shared_ptr<Texture> SavePhotoDatabase(const std::string& fileName, bool isFace, Picture picture);

  // The asset whose alpha is the shape of a face, and its pixels once they have been needed.
  std::string userFaceMask;
  std::optional<Picture> userFaceMaskColors;

  std::deque<PhotoDownloadObject> downloadObjects;
  std::set<Path> localFileList;
  // Only while something shows them: a picture that nobody holds is read again from its file, so that large ones,
  // such as the title's pages, do not stay in memory for the rest of the session.
  StringMap<std::weak_ptr<Texture>> photoDatabase;
};

}  // namespace tambrel
