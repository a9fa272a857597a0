#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>
#include <string>
#include <string_view>

namespace tambrel {

// One line of the guild chat: a member's message, a notice or an invitation.
struct ChatData {
  // The names are the words on the wire. None is a member's message.
  enum class ChatType {
    None,
    GuildCreated,
    GuildJoin,
    GuildLeave,
    GuildKickout,
    GuildPromotion,
    GuildDemotion,
    GuildBattleStart,
    GuildBattleFinish,
    GuildNotification,
    GuildScrollPurchase,
    GuildScrollSuccess,
    GuildRankUp,
    GuildMemberGradeChange,
    InviteGame,
    WinFirstInThemeRun,
  };
  BOOST_DESCRIBE_NESTED_ENUM(ChatType, None, GuildCreated, GuildJoin, GuildLeave, GuildKickout, GuildPromotion,
                             GuildDemotion, GuildBattleStart, GuildBattleFinish, GuildNotification, GuildScrollPurchase,
                             GuildScrollSuccess, GuildRankUp, GuildMemberGradeChange, InviteGame, WinFirstInThemeRun)

  // "time|kind or sender|text", and perhaps "|more".
  ChatData(int index, std::string_view line);

  bool IsChatMessage() const { return chatType == ChatType::None; }
  bool IsSystemAndInviteMessage() const { return !IsChatMessage(); }
  bool IsSystemMessage() const { return !IsChatMessage() && !IsInviteMessage(); }
  bool IsInviteMessage() const { return chatType == ChatType::InviteGame; }
  bool IsMyChat() const;

  // Its place in the store's list.
  int index = 0;
  // Milliseconds on the community server's clock.
  int64_t time = 0;
  ChatType chatType = ChatType::None;
  // The sender of a member's message.
  std::string userId;
  // The message, or the parameters of a notice or an invitation.
  std::string text;
  std::string etc;
};

}  // namespace tambrel
