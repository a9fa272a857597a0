/*
 * Redeems a typed coupon code once per account. The code is brought to one spelling, looked up
 * among the server's own coupon rows and checked against the list saved with the account. Only
 * then is it recorded and its reward paid through a Purse into the answer.
 */
#include <algorithm>

#include "engine/base/strings.h"
#include "records/shop_records.h"
#include "server/game/game_content.h"
#include "server/game/purse.h"
#include "server/game/shop_prices.h"
#include "server/handlers/handlers.h"

namespace tambrel::server {
namespace {

// The codes that this account has used.
struct RedeemedCoupons {
  static constexpr std::string_view kDocumentName = "coupons";
  std::vector<std::string> codes;
  JSON_FIELDS(codes);
};

ToC_COUPON_REWARD RedeemCoupon(Call& call, const ToS_COUPON_REWARD& request) {
  // Typed as " ab12 ", the code becomes "AB12" before the search, so neither case nor blanks
  // around it matter.
  const std::string code = ToUpper(Trim(request.couponCode));
  const std::vector<CouponRow>& coupons = call.content.Own().coupons;
  const auto coupon = std::ranges::find(coupons, code, &CouponRow::code);
  if (coupon == coupons.end()) throw Refusal("TEXT_SERVER_COUPON_UNKNOWN", Refusal::Then::Continue);

  RedeemedCoupons redeemed = call.account.Load<RedeemedCoupons>();
  if (std::ranges::count(redeemed.codes, code) > 0) throw Refusal("TEXT_SERVER_COUPON_USED", Refusal::Then::Continue);
  // The cleaned spelling is stored, so typing the code another way still finds it used.
  redeemed.codes.push_back(code);
  call.account.Save(redeemed);

  // The coupon popup itself shows only cards.
  ToC_COUPON_REWARD answer;
  answer.C_PopupList = std::vector<P_Popup>{{.text = "TEXT_SERVER_COUPON_PAID", .button = "TEXT_COMMON_OK"}};
  Purse purse(call);
  purse.AddReward(coupon->reward);
  // Tickets change what the boxes cost.
  AddPriceSections(call, purse, answer);
  // Settled last, once the reward is in the purse.
  purse.Settle(answer);
  return answer;
}

}  // namespace

void AddCouponCommands(CommandTable& commands) { commands.Add(RedeemCoupon); }

}  // namespace tambrel::server
