#pragma once
#include <string_view>
#include <utility>

#include "platform/content/Codec.h"

/// Effect sounds by kind; an entry of the sound catalogue named exactly like the value plays it.
enum class SoundType : int {
  None = 0,
  IngameBGM = 1,
  Buy = 10,
  AngelShoot = 11,
  DemonShoot = 12,
  Hurt = 13,
  Dead = 14,
  Catch = 15,
  CatchCancel = 16,
  Merge = 17,
  BossEnter = 18,
  BossAttack = 19,
  BossPick = 20,
  BossHorizontalAttack = 21,
  BossFire = 22,
  BossKick = 23,
  Lose = 24,
  Victory = 25,
  Thunder = 26,
};

/// Which of a gem entry's two sounds.
enum class GemSoundType : int { Shoot = 0, Explosion = 1 };

template <>
struct ll::EnumNames<SoundType> {
  static constexpr std::pair<std::string_view, int> values[] = {
      {"None", 0},       {"IngameBGM", 1},  {"Buy", 10},        {"AngelShoot", 11},
      {"DemonShoot", 12}, {"Hurt", 13},      {"Dead", 14},       {"Catch", 15},
      {"CatchCancel", 16}, {"Merge", 17},    {"BossEnter", 18},  {"BossAttack", 19},
      {"BossPick", 20},  {"BossHorizontalAttack", 21}, {"BossFire", 22}, {"BossKick", 23},
      {"Lose", 24},      {"Victory", 25},   {"Thunder", 26}};
};

template <>
struct ll::EnumNames<GemSoundType> {
  static constexpr std::pair<std::string_view, int> values[] = {{"Shoot", 0}, {"Explosion", 1}};
};

