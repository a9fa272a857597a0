#pragma once

namespace tambrel {

// The steps from a cold start to a signed-in player.
enum class LoginState {
  None,
  ShowSplash,
  Init,
  InitPlayGameORGameCenter,
  InitFireBase,
  InitNotification,
  InitFacebook,
  InitTwitter,
  UserAgreement,
  WebServerAuth,
  CheckSystemPopup,
  PrepareResource,
  ResourceDownload,
  LoadResource,
  WebServerInit,
  RestoreDeleteAccount,
};

}  // namespace tambrel
