#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "ui/currency/bounce_coin_data.h"

namespace tambrel {

class Camera;
class Image;

// How coins leave a box, in UI units and seconds. The defaults have them settle in about a second.
struct BounceCurrencyOptions {
  // The sideways speed, to either side, and the upward speed. A coin starts on the floor and bounces there at once,
  // so its first hop keeps the frictions' share of these.
  float minDx = 66.67f;
  float maxDx = 1033.33f;
  float minDy = 1800;
  float maxDy = 3000;
  float gravity = 5600;
  // What each bounce leaves of the two speeds.
  float frictionX = 0.6f;
  float frictionY = 0.5f;
};

// In a template it is its seven numbers, in the order above.
bool ParseField(std::string_view text, BounceCurrencyOptions& options);

// A coin that bounces on the line y = 0 until it settles, and then hands itself over to the currency bar.
class UIBounceCoin final : public Component {
  COMPONENT(UIBounceCoin, Component);

 public:
  static constexpr float APPEAR_SEC = 0.5f;

  // The camera that draws the coins on a run's HUD (`inGame`) or on the box popup. The HUD and the popup each give
  // theirs as the program starts.
  static void SetCameraOf(bool inGame, Ref<Camera> (*camera)());

  // `inGame` says that the coin is on a run's HUD and not on the box popup.
  void Init(BounceCoinData data, bool inGame, Callback<> startAcquire);
  void Disable() { SetActive(false); }
  void SetRandomMovingDatas(const BounceCurrencyOptions& options);
  // One frame of motion.
  void Refresh();

  void SetX(float x) { pos.x = x; }
  // It lands at 0 and below.
  void SetY(float y);
  void SetJump(float upwardSpeed);
  // Begins the hop again from the present height.
  void SetAir();
  void SetBounce();
  void SetLand();

  void StartAcquire();
  void FadeOut();

 private:
  Task FadeOutProcess();

  Ref<Image> sprCoin;
  BounceCoinData coinData;
  bool isInGame = false;
  Callback<> onStartAcquire;
  BounceCurrencyOptions physics;

  Vec2 pos{0};
  float dx = 0;
  bool isAir = false;
  float airStartY = 0;
  float airStartDY = 0;
  float airStartTime = 0;
  TaskSlot fade{this};
};

}  // namespace tambrel
