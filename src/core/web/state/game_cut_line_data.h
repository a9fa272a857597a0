#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace tambrel {

enum class CutLineType { Story, ChampionshipLeague, ChampionshipFriend, ThemarunUser };

// A score to beat during a run: that of a grade, a league or another player.
struct GameCutLineData {
  GameCutLineData(std::string grade, int64_t score)
      : type(CutLineType::Story), cutScore(score), cutGrade(std::move(grade)) {}
  GameCutLineData(int league, int64_t score)
      : type(CutLineType::ChampionshipLeague), cutScore(score), cutLeague(league) {}
  GameCutLineData(std::string userName, std::string faceUrl, int64_t score)
      : type(CutLineType::ChampionshipFriend),
        cutScore(score),
        cutUserName(std::move(userName)),
        cutFaceUrl(std::move(faceUrl)) {}

  CutLineType type;
  int64_t cutScore;
  std::string cutGrade;
  int cutLeague = 0;
  std::string cutUserName;
  std::string cutFaceUrl;
};

}  // namespace tambrel
