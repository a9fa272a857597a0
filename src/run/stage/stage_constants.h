#pragma once

#include <array>

// The numbers that a run is tuned by. Distances are in world units, 1.6 to a column; times are on the stage clock.
namespace tambrel {

// The field
inline constexpr float GRAVITY = 178.0f;
inline constexpr float PLAYER_START_X = 50.0f;
inline constexpr int LAND_TILE_EDGE_BLOCK_NUM = 2;

// Jumps, as upward speeds. Heading is a bump against a monster from below.
inline constexpr float PLAYER_JUMP_POWER = 61.0f;
inline constexpr float PLAYER_JUMP_2ND_POWER = 52.0f;
inline constexpr float PLAYER_MONSTER_JUMP_POWER = 38.0f;
inline constexpr float PLAYER_HEADING_JUMP_POWER = -20.0f;
inline constexpr float TRIPLE_JUMP_3ND_POWER = 60.0f;

// The same on the goat
inline constexpr float GOAT_JUMP_POWER = 83.0f;
inline constexpr float GOAT_JUMP_2ND_POWER = 60.0f;
inline constexpr float GOAT_MONSTER_JUMP_POWER = 60.0f;
inline constexpr float GOAT_HEADING_JUMP_POWER = -30.0f;
inline constexpr float GOAT_HARDLANDING_POWER = -150.0f;

// Slopes: factors of the speed, and the seconds it takes to change
inline constexpr float PLAYER_UPHILL_SPEED_RATE = 0.8f;
inline constexpr float PLAYER_UPHILL_JUMP_SPEED_SEC = 1.5f;
inline constexpr float PLAYER_DOWNHILL_SPEED_RATE = 2.0f;
inline constexpr float PLAYER_UPHILL_SPEED_SEC = 1.0f;
inline constexpr float PLAYER_DOWNHILL_SPEED_SEC = 1.5f;
inline constexpr float PLAYER_RESTORE_SPEED_SEC = 1.0f;
inline constexpr float PLAYER_RESTORE_DOWNHILL_JUMP_SPEED_SEC = 0.8f;
inline constexpr float PLAYER_UPHILL_ANIMATION_SPEED_RATE = 0.85f;
inline constexpr int PLAYER_HILL_ROTATION_LAND_TILE_NUM = 14;
inline constexpr int PLAYER_HILL_ROTATION_SUBLAND_NUM = 4;

// Flying rides
inline constexpr float PLAYER_R004_FLY_MOVE_UP_SPEED = 27.0f;
inline constexpr float PLAYER_R004_FLY_MOVE_DOWN_SPEED = -25.0f;
inline constexpr float PLAYER_R004_FLY_MOVE_UP_ACC = 240.0f;
inline constexpr float PLAYER_R004_FLY_MOVE_DOWN_ACC = -80.0f;
inline constexpr float PLAYER_R005_FLY_MOVE_UP_SPEED = 25.0f;
inline constexpr float PLAYER_R005_FLY_MOVE_DOWN_SPEED = -27.0f;
inline constexpr float PLAYER_R005_FLY_MOVE_UP_ACC = 220.0f;
inline constexpr float PLAYER_R005_FLY_MOVE_DOWN_ACC = -100.0f;
inline constexpr float PLAYER_R005_ATTACK_PREWAIT_TIME = 0.1f;
inline constexpr float PLAYER_R005_ATTACK_POSTWAIT_TIME = 0.333f;

// The score's factor for a giant
inline constexpr float PLAYER_GIANT_BOUNS_VALUE = 2.0f;

// The camera
inline constexpr float CAMERA_DEFAULT_SIZE = 15.0f;
inline constexpr float CAMERA_OFFSET_X = 0.0f;

// What each of a championship's speed-ups adds to the time scale and to the music's pitch
inline constexpr float PLAYER_SPEED_TIME_SCALE_VALUE = 0.04f;
inline constexpr float PLAYER_SPEED_TIME_SOUND_VALUE = 0.025f;

// The red zone. The tables go by its step.
inline constexpr float PLAYER_REDZONE_BASE_DISTANCE = 20.0f;
inline constexpr float PLAYER_REDZONE_MIN_DISTANCE = 11.0f;
inline constexpr std::array<float, 6> PLAYER_REDZONE_VALUES = {0, 2, 4, 6, 8, 10};
inline constexpr std::array<float, 6> PLAYER_REDZONE_VALUE_RATES = {0, 0.35f, 0.35f, 0.35f, 0.35f, 0.35f};
inline constexpr std::array<float, 6> PLAYER_REDZONE_DISTANCE_RATES = {0, 0.35f, 0.35f, 0.35f, 0.35f, 0.35f};
inline constexpr std::array<float, 3> PLAYER_THEMARUN_REDZONE_VALUES = {0, 4.5f, 9};
inline constexpr std::array<float, 3> PLAYER_THEMARUN_REDZONE_VALUE_RATES = {0, 0.35f, 0.35f};
inline constexpr std::array<float, 3> PLAYER_THEMARUN_REDZONE_DISTANCE_RATES = {0, 0.35f, 0.35f};
inline constexpr std::array<float, 2> PLAYER_SURVIVAL_REDZONE_VALUES = {0, 0};
inline constexpr std::array<float, 2> PLAYER_SURVIVAL_REDZONE_VALUE_RATES = {0, 0.01f};
inline constexpr std::array<float, 2> PLAYER_SURVIVAL_REDZONE_DISTANCE_RATES = {0, 0.01f};

// Races. The tables go by rank, the leader first.
inline constexpr float MULTI_PLAYER_DISTANCE = 13.15f;
inline constexpr float MULTI_PLAYER_ALPHA_VALUE = 0.2f;
inline constexpr float PLAYER_SPEEDRUN_RANK_CAMERA_OFFSET_TIME = 2.0f;
inline constexpr float PLAYER_SPEEDRUN_BUFF_SCE = 3.0f;
inline constexpr float PLAYER_SPEEDRUN_BUFF_VALUE = 1.5f;
inline constexpr float PLAYER_SURVIVOR_BASE_POWER = 100.0f;
inline constexpr float MAX_PARTY_BONUS_SCORE = 1500000.0f;
inline constexpr std::array<float, 4> PLAYER_SPEEDRUN_RANK_CAMERA_OFFSET_X_VALUES = {18, 12, 6, 0};
inline constexpr std::array<float, 4> PLAYER_SPEEDRUN_RANK_DEBUFF_SEC = {2.5f, 2.2f, 1.8f, 1.5f};
inline constexpr std::array<float, 4> PLAYER_SPEEDRUN_RANK_SPEED_VALUES = {0, 1, 2, 3};

// The lowest row of land that is drawn, and the height below which a runner dies
inline constexpr int DRAWMININDEXY_NORMALGROUND = 0;
inline constexpr int DRAWMININDEXY_UNDERGROUND = -40;
inline constexpr float DIEMINPOSY_NORMALGROUND = -20.0f;
inline constexpr float DIEMINPOSY_UNDERGROUND = -60.0f;

// Columns drawn ahead of the runner, at every performance level
inline constexpr int MAP_PREDRAW_NORMAL = 50;

}  // namespace tambrel
