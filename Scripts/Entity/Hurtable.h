#pragma once
#include "Scripts/Entity/Team.h"
#include "platform/core/Component.h"

/// What can be hit: a team and (with its health) the way damage comes in.
class Hurtable : public ll::Component {
 public:
  Team _team = Team::Player;

  template <class Self>
  static void Describe(ll::Fields<Self>& f) {
    f("_team", &Hurtable::_team);
  }
};
