/*
 * Checks settings that expire with the calendar and one that is worked out from touches. The
 * fixture sets the clock to noon, and Pass moves it on from there.
 */
#include "core/app/game_options.h"

#include <gtest/gtest.h>

#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace tambrel {
namespace {

using namespace GameOptions;
using namespace std::chrono_literals;

class Settings : public testing::Test {
 protected:
  Settings() { Time::SimulateCalendar(std::chrono::sys_days(2025y / 1 / 5) + 12h); }
  static void Pass(TimeSpan span) { Time::SimulateCalendar(Time::UtcNow() + span); }

  World world;
};

TEST_F(Settings, AnEventIsForgottenAfterElevenDaysAway) {
  ConfirmEvent(7);
  ResetEventConfirmDate(7);
  // One hour short of eleven days keeps the event; a full eleven days after the latest reset call
  // drops it.
  Pass(11 * 24h - 1h);
  ResetEventConfirmDate(7);
  EXPECT_TRUE(IsConfirmedEvent("7"));
  Pass(11 * 24h);
  ResetEventConfirmDate(7);
  EXPECT_FALSE(IsConfirmedEvent(7));
}

TEST_F(Settings, WhatHoldsForADayEndsWithIt) {
  SetInvalidFriend(123);
  SetInvalidFriend(4);
  SetGuidePopupDate_Awaken();
  SetMissionEventCurtainValue(1, true);
  SetMissionEventCurtainResetDate(1, int64_t{12} * 3600);
  // The steps add up to 12:00, 23:00 and 01:00 of the next day, so only the last crosses midnight.
  // Friend 12 must not match the stored 123.
  for (const auto& [later, isSameDay] : {std::pair{0h, true}, {11h, true}, {2h, false}}) {
    Pass(later);
    CheckInvalidFriendReset();
    CheckMissionEventCurtain(1);
    CheckLoginCount();
    EXPECT_EQ(IsInvalidFriend(4), isSameDay);
    EXPECT_FALSE(IsInvalidFriend(12));
    EXPECT_NE(IsGuidePopupOpen_Awaken(), isSameDay);
    EXPECT_NE(IsShowMissionEventCurtain(1), isSameDay);
    EXPECT_EQ(GetTodayLoginCount(), later == 11h ? 2 : 1);
  }
}

TEST_F(Settings, TheSkillButtonGoesOppositeTheJumpingThumb) {
  // Two high positions outweigh a low one and put the button on the left.
  for (const float x : {1000.0f, 900.0f, 10.0f}) CheckFirstUserTouch(x);
  EXPECT_TRUE(IsCheckFirstUserTouchDirection());
  CalculateFirstUserTouch();
  EXPECT_FALSE(IsCheckFirstUserTouchDirection());
  EXPECT_TRUE(IsLeftDirectionInGameSkillButton());
}

}  // namespace
}  // namespace tambrel
