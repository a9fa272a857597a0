/*
 * Sends the commands that change teams, objects, costumes and cards, and those that buy from the
 * shop. Each method fills one request record and hands it to Send, which files the callback under
 * the request's name and sends the packet. Where an answer has fields to take here, a lambda
 * writes them into GameData or passes the rewards to TakeBoxResults. The other methods give no
 * lambda, and their answers go straight on to ServerComplete. State changes only when the answer
 * arrives, and before `onComplete` runs.
 */
#include "core/web/state/game_data.h"
#include "core/web/web_server/completions.h"
#include "core/web/web_server/send.h"
#include "engine/base/math.h"
#include "records/shop_records.h"

namespace tambrel {

void WebServer::SendChangePlaySetting(const std::vector<P_PlaySetting>& playSetting, int selectPlaySetting,
                                      const TeamCostumes& charCostumeSetting, const TeamCostumes& rideCostumeSetting,
                                      const TeamCostumes& petCostumeSetting, const TeamCostumes& capsuleCostumeSetting,
                                      OnCompleteRequest onComplete) {
  const ToS_CHANGE_PLAY_SETTING request{.playSetting = playSetting,
                                        .selectPlaySetting = selectPlaySetting,
                                        .charCostumeSetting = charCostumeSetting,
                                        .rideCostumeSetting = rideCostumeSetting,
                                        .petCostumeSetting = petCostumeSetting,
                                        .capsuleCostumeSetting = capsuleCostumeSetting};
  // The one command here that asks for the late indicator; the others keep the default, AtOnce.
  // The settings stored are those in the answer, not the arguments, so the server's version wins
  // if the two differ.
  Send(request, {.onComplete = onComplete, .loading = Loading::Late},
       [](const auto& answer) { GameData::Get().ParsePlaySettingDatas(answer.playSetting, answer.selectPlaySetting); });
}

void WebServer::SendUnlockObject(ObjType objType, const std::string& objID, const std::string& priceData,
                                 OnCompleteRequest onComplete) {
  // `{onComplete}` fills only the first field of SendOptions, so a failure on the way gets the
  // standard popup. With no third argument `apply` is an empty function, which Send tests for and
  // skips.
  Send(ToS_UNLOCK_OBJECT{.objType = objType, .obj = objID, .priceData = priceData}, {onComplete});
}

void WebServer::SendObjectLevelUp(const std::string& objID, const std::string& priceData,
                                  OnCompleteRequest onComplete) {
  Send(ToS_OBJECT_LEVEL_UP{.obj = objID, .priceData = priceData}, {onComplete});
}

void WebServer::SendObjectAwaken(const std::string& objID, const std::string& priceData, OnCompleteRequest onComplete) {
  // Unlike a level-up, an awakening can bring rewards in its own answer field, so they have to be
  // taken here.
  Send(ToS_OBJECT_AWAKEN{.obj = objID, .priceData = priceData}, {onComplete},
       [](const auto& answer) { TakeBoxResults(answer.reward); });
}

void WebServer::SendOpenCostume(const std::string& costumeID, const std::string& priceData,
                                OnCompleteRequest onComplete) {
  Send(ToS_OPEN_COSTUME{.costume = costumeID, .priceData = priceData}, {onComplete});
}

void WebServer::SendCostumeLvUp(const std::string& costumeID, const std::string& priceData, int level,
                                OnCompleteRequest onComplete) {
  Send(ToS_COSTUME_LEVEL_UP{.costume = costumeID, .priceData = priceData, .level = level}, {onComplete});
}

void WebServer::SendPurchaseCard(const std::string& objID, const std::string& priceData, int purchaseCount,
                                 OnCompleteRequest onComplete) {
  Send(ToS_PURCHASE_CARD{.obj = objID, .priceData = priceData, .purchaseCount = purchaseCount}, {onComplete});
}

void WebServer::SendSellCard(const std::string& objID, int sellCount, OnCompleteRequest onComplete) {
  Send(ToS_SALE_CARD{.obj = objID, .saleCount = sellCount}, {onComplete});
}

void WebServer::SendPurchaseProduct(const std::string& productType, const std::string& productID,
                                    const std::string& price, OnCompleteRequest onComplete) {
  // The product is named by type and id together, and the price goes along as text. What was
  // bought comes back in `resultDatas`, which takes the same path as an opened box.
  Send(ToS_PURCHASE_PRODUCT{.productType = productType, .productId = productID, .price = price}, {onComplete},
       [](const auto& answer) { TakeBoxResults(answer.resultDatas); });
}

void WebServer::SendOpenBox(const std::string& productID, OnCompleteRequest onComplete) {
  // The box type is fixed, so this method opens equipment boxes only; `productID` travels as the
  // box's key.
  Send(ToS_OPEN_BOX{.boxType = wire::BoxType::EquipmentBox, .boxKey = productID}, {onComplete},
       [](const auto& answer) { TakeBoxResults(answer.result); });
}

void WebServer::SendInitTodayCard(OnCompleteRequest onComplete) {
  // Despite its name, the field holds what DeadlineIn makes of the remaining seconds, not the raw
  // number from the answer. Code that reads it must not treat it as a plain count.
  Send(ToS_INIT_TODAY_CARD{}, {onComplete},
       [](const auto& answer) { GameData::Get().todayProductLeftSec = DeadlineIn(answer.todayCardLeftSec); });
}

// The request has no fields of its own and nothing is applied here: the answer is left to
// ServerComplete, and the caller hears through `onComplete`.
void WebServer::SendRefreshPriceData(OnCompleteRequest onComplete) { Send(ToS_REFRESH_PRICEDATA{}, {onComplete}); }

void WebServer::SendRequestRubyData(OnCompleteRequest onComplete) {
  // Both balances are overwritten from the same answer, so they belong together. Paid and free
  // rubies are held apart, and neither is worked out from the other.
  Send(ToS_RUBY_DATA{}, {onComplete}, [](const auto& answer) {
    GameData::Get().paidRuby = Saturate(answer.paidRuby);
    GameData::Get().freeRuby = Saturate(answer.freeRuby);
  });
}

}  // namespace tambrel
