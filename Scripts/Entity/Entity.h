#pragma once
#include <cstdint>

#include "Scripts/Entity/Hurtable.h"
#include "platform/anim/Animator.h"

/// Every combatant: registered with the EntityManager, which calls UpdateLogic once per frame.
class Entity : public Hurtable {
 public:
  ll::Ref<ll::Animator> animator;  // the combatant's body animation

  /// Registers an entity placed in the scene by hand; spawned ones are registered already.
  void Start() override;
  bool IsSameTeam(Team team) const { return team == _team; }
  /// The combatant's one logic step of the frame; it acts here and nowhere else.
  virtual void UpdateLogic() = 0;

  /// False for a body no fight set up: its collider may still be in a strike's area, but it is
  /// not in the fight.
  bool IsSetUp() const { return setUp_; }

  template <class Self>
  static void Describe(ll::Fields<Self>& f) {
    Hurtable::Describe(f);
    LL_FIELD(f, animator);
  }

 protected:
  void SetTeam(Team team) { _team = team; }
  /// Called by Init: the fight gave this body its data.
  void MarkSetUp() { setUp_ = true; }
  /// False for a body no fight set up (instantiated where a face, an effect or a text belongs):
  /// it leaves the registry with one error line, so nothing steps it or aims at it again.
  bool LeaveUnlessSetUp();

 private:
  friend class EntityManager;
  // The registry's number of this entity's first entry, and how many entries it has there.
  std::uint64_t registration_ = 0;
  int registrations_ = 0;
  bool setUp_ = false;
};
