#pragma once

#include <string>
#include <string_view>

#include "engine/base/json_fields.h"
#include "records/signature.h"

namespace tambrel {

// Where this build of the client finds its servers, and the keys that it shows them. The values come from
// content/app/builtin/deployment.json, which as shipped suits the local server. Addresses end in a slash.
struct Deployment {
  static const Deployment& Current();
  // Points every address at one server, as --server asks. False, and no change, unless it is an http or https address.
  [[nodiscard]] static bool UseServer(std::string_view address);

  // Sign-in, for each server region.
  std::string startAddressJa;
  std::string startAddressEn;
  std::string salt{kLocalSalt};  // 16 characters; null in the file keeps the local server's.
  std::string logHost;
  std::string guideImageBase;
  // Opened for a guide whose address the server has not sent.
  std::string communityPage;
  // The pages of the options' community button and of the review prompt's store; empty where there is none, as
  // beside the local server.
  std::string communityAddress;
  std::string storeAddress;
  std::string attributionKey;
  std::string attributionAppId;
  std::string adAppId;
  std::string rewardedAdUnitId;
  // Stands in for the access token when linking a service that has none.
  std::string placeholderLinkToken;
  JSON_FIELDS(startAddressJa, startAddressEn, salt, logHost, guideImageBase, communityPage, communityAddress,
              storeAddress, attributionKey, attributionAppId, adAppId, rewardedAdUnitId, placeholderLinkToken);
};

}  // namespace tambrel
