/*
 * Moves a coin through hops until it settles, then starts the currency bar's effect and fades the
 * coin. Init comes first, then SetRandomMovingDatas to launch it, then Refresh once a frame.
 * Refresh sets the height, and a height at or below 0 leads to SetLand, which either bounces again
 * or ends the motion. The cameras are shared by all coins and must be set before one settles.
 */
#include "ui/box/ui_bounce_coin.h"

#include <vector>

#include "core/app/math_datas.h"
#include "core/resources/ui_util.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/widgets/image.h"
#include "ui/currency/ui_global_currency.h"
#include "ui/interval.h"

namespace tambrel {

namespace {

// A hop that began slower than this is the last.
constexpr float kSettlingSpeed = 5;

using CameraGetter = Ref<Camera> (*)();

Ref<Camera> NoCamera() { return nullptr; }

// On the box popup, and on a run's HUD.
CameraGetter& CameraOf(bool inGame) {
  // Built on first use, so a camera can be registered during program start whatever the order of
  // initialization.
  static CameraGetter cameras[] = {&NoCamera, &NoCamera};
  return cameras[inGame ? 1 : 0];
}

}  // namespace

void UIBounceCoin::SetCameraOf(bool inGame, Ref<Camera> (*camera)()) { CameraOf(inGame) = camera; }

bool ParseField(std::string_view text, BounceCurrencyOptions& options) {
  std::vector<float> n;
  // Any count but seven fails and leaves the options untouched.
  if (!ParseField(text, n) || n.size() != 7) return false;
  options = {n[0], n[1], n[2], n[3], n[4], n[5], n[6]};
  return true;
}

DEFINE_COMPONENT(UIBounceCoin) { FIELDS(sprCoin); }

void UIBounceCoin::Init(BounceCoinData data, bool inGame, Callback<> startAcquire) {
  coinData = std::move(data);
  isInGame = inGame;
  onStartAcquire = std::move(startAcquire);
  // A fade still running from an earlier use would go on dimming the coin after its alpha is
  // reset.
  fade.Stop();
  sprCoin->SetSprite(UIUtil::GetCurrencyIconSpriteName(coinData.type, true));
  sprCoin->GetNode().SetLocalScale(Vec3(coinData.coinScale));
  sprCoin->SetAlpha(1);
  pos = Vec2(0);
  GetNode().SetLocalPosition(0, 0);
  SetActive(true);
}

void UIBounceCoin::SetRandomMovingDatas(const BounceCurrencyOptions& options) {
  physics = options;
  dx = Random::Range(options.minDx, options.maxDx);
  // The range gives only the size of the speed; an even chance picks the side.
  if (Random::Range(0.0f, 1.0f) <= 0.5f) dx = -dx;
  SetJump(Random::Range(options.minDy, options.maxDy));
}

void UIBounceCoin::Refresh() {
  pos.x += dx * Time::Delta();
  const float sec = Time::Now() - airStartTime;
  // Height is worked out from the start of the hop, not added up by frame, so frame rate does not
  // bend the arc. At speed 1000 and gravity 5600, 0.1 s gives 100 - 28 = 72.
  if (isAir) SetY(airStartY + sec * airStartDY - 0.5f * physics.gravity * sec * sec);
  GetNode().SetLocalPosition(pos.x, pos.y);
}

void UIBounceCoin::SetY(float y) {
  // Stored before landing is handled, because a bounce takes its starting height from here.
  pos.y = y;
  if (y <= 0) SetLand();
}

void UIBounceCoin::SetJump(float upwardSpeed) {
  airStartDY = upwardSpeed;
  SetAir();
}

void UIBounceCoin::SetAir() {
  isAir = true;
  airStartY = pos.y;
  airStartTime = Time::Now();
}

void UIBounceCoin::SetBounce() {
  dx *= physics.frictionX;
  // Scales the speed the hop began with, not the speed at impact. With 0.5, 3000 becomes 1500,
  // then 750.
  SetJump(airStartDY * physics.frictionY);
}

void UIBounceCoin::SetLand() {
  // From 3000 at 0.5, ten bounces bring the speed to about 2.93, and the next landing settles.
  if (airStartDY >= kSettlingSpeed) return SetBounce();
  // Stops Refresh from setting the height, so the coin is not handed over again on the next frame.
  isAir = false;
  dx = pos.y = airStartDY = 0;
  StartAcquire();
}

void UIBounceCoin::StartAcquire() {
  const Ref<Camera> camera = CameraOf(isInGame)();
  UIGlobalCurrency::Instance()->StartAcquireEffect(coinData, camera->WorldToViewport(GetNode().WorldPosition()));
  FadeOut();
  // Called last, when the bar's effect and the fade have both been started.
  onStartAcquire();
}

void UIBounceCoin::FadeOut() { fade.Restart(FadeOutProcess()); }

Task UIBounceCoin::FadeOutProcess() {
  for (const Interval span(APPEAR_SEC); span.IsRunning(); co_await NextFrame()) {
    sprCoin->SetAlpha(MathDatas::easeOut(span.Elapsed(), 1, -1, 1, APPEAR_SEC));
  }
  // The loop can end before a frame reaches the exact end, so full transparency is set here. The
  // node itself stays active until Disable.
  sprCoin->SetAlpha(0);
}

}  // namespace tambrel
