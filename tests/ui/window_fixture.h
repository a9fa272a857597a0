/*
 * Builds a bare lobby before each window test and offers short ways to make templates under its
 * camera and to read what is visible.
 */
#pragma once

#include <string>
#include <string_view>

#include "core/app/game_options.h"
#include "drive/sight.h"
#include "engine/base/strings.h"
#include "engine/render/camera.h"
#include "engine/templates/templates.h"
#include "engine/widgets/ui_root.h"
#include "screens/lobby/lobby.h"
#include "support/essentials.h"

namespace tambrel {

// The essentials, and as much of a lobby as windows need: its main camera and its stack of popups.
class WindowTest : public EssentialsTest {
 protected:
  void SetUp() override {
    EssentialsTest::SetUp();
    const Ref<Node> root = Node::Create("Lobby");
    root->SetLayer(Layer::Named("UI"));
    root->AddComponent<UiRoot>();
    lobby = root->AddComponent<Lobby>();
    // The lobby is switched off before its fields are filled, so it serves as a holder and does
    // not run as a screen.
    lobby->SetEnabled(false);
    lobby->lobbyMainCamera = Node::Create("mainCamera", root)->AddComponent<Camera>();
    lobby->lobbyMainCamera->clears = true;
    lobby->popupStack = Templates::Instantiate<PopupStack>("UISystem/LobbyPopupStack", root);
    lobby->popupStack->GetNode().SetLocalY(-5000);
  }

  Ref<Node> Show(std::string_view path) { return Templates::Instantiate(path, lobby->lobbyMainCamera->GetNode()); }

  static bool Shows(std::string_view node) { return !FindVisible(node).empty(); }
  // The texts are joined with a bar between them. With no visible node of that name, at(0) throws
  // and the test fails there.
  static std::string TextOf(std::string_view node) { return Join(TextsIn(*FindVisible(node).at(0)), "|"); }
  template <class T>
  static Ref<T> Find(std::string_view node) {
    return FindVisible(node).at(0)->GetComponent<T>();
  }

  Ref<Lobby> lobby;
};

}  // namespace tambrel
