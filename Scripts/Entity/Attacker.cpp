#include "Scripts/Entity/Attacker.h"

#include <cmath>

#include "Scripts/Entity/Entity.h"
#include "Scripts/Entity/Move.h"
#include "Scripts/Entity/Projectile.h"
#include "Scripts/Managers/EntityManager.h"
#include "Scripts/Managers/SoundManager.h"
#include "platform/core/World.h"
#include "platform/physics/Physics2D.h"

namespace {
constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kEaseRate = 10;  // fraction of the way to the aim per second
}  // namespace

void Attacker::Init(const AttackerData& attackerData, Move& move, Team team, ll::GameObject& entityTf,
                    ll::Ref<ll::Animator> animator, ll::GameObject& target) {
  IsAttacking = false;
  weaponTransform = &Object();
  _entityTf = &entityTf;
  _animator = animator;
  posYTarget = &target;
  _attackerData = &attackerData;
  _move = &move;
  _team = team;
}

void Attacker::UpdateTarget() {
  ll::GameObject* best = nullptr;
  float bestDistance = 0;
  for (const ll::Ref<Entity>& entry : EntityManager::AttackableEntities(_team)) {
    Entity* entity = entry.TryGet();
    if (!entity) continue;
    float distance = GetDistance(entity->Object());
    // Signed and strict: an enemy below beats any above, and ties keep the earlier entry.
    if (!best || distance < bestDistance) {
      best = &entity->Object();
      bestDistance = distance;
    }
  }
  // Nobody to choose: the last target stays, even a dying or vanished one.
  if (!best) return;
  nearestTarget = best;
  _move->SetTarget(*best);
}

void Attacker::UpdateState() {
  UpdateTarget();
  if (!nearestTarget) return;
  if (!IsClose()) {
    // Out of range the cycle is frozen, not reset: a knocked-back unit resumes where it was.
    _move->OnMove();
    return;
  }
  _move->OffMove();
  timer += GetWorld().Time().delta;
  if (IsAttacking) {
    if (timer > _attackerData->Recovery) {
      IsAttacking = false;
      timer = 0;
    }
    EaseWeaponTowards(ll::Quat::FromZDegrees(AimAngle()));
  } else {
    IsAttacking = true;
    _weaponAnimator->Play("Attack", true);
    EaseWeaponTowards(ll::Quat{});
  }
}

float Attacker::AimAngle() const {
  ll::Vec3 weapon = weaponTransform->Position(), target = nearestTarget->Position();
  return std::atan2(weapon.y - target.y, weapon.x - target.x) * kDegreesPerRadian +
         static_cast<float>(_move->LeftAdditionalAngle());
}

void Attacker::EaseWeaponTowards(ll::Quat rotation) {
  weaponTransform->SetRotation(ll::Quat::Slerp(weaponTransform->Rotation(), rotation, GetWorld().Time().delta * kEaseRate));
}

void Attacker::Attack() {
  // A weapon animated before its unit was readied has nothing to hit with.
  if (!_attackerData) return;
  UpdateTarget();
  if (!nearestTarget || !IsClose()) return;
  if (_attackerData->Projectile) Shoot();
  else if (_attackerData->radius > 0) HitArea();
  else HitSingle();
}

void Attacker::Shoot() {
  auto& world = GetWorld();
  ll::Vec3 from = shootPoint ? shootPoint->Position() : Object().Position();
  ll::GameObject& shot = world.Instantiate(*_attackerData->Projectile, from, ll::Quat{});
  auto& random = world.GetRandom();
  float x = random.Range(-1.f, 1.f);
  float y = random.Range(-2.f, 0.f);
  if (auto* projectile = shot.GetComponent<Projectile>())
    projectile->Init(*nearestTarget, _attackerData->Damage, _attackerData->ProjectileSpeed, {x, y, 0});
  if (SoundManager::Instance) SoundManager::Instance->PlaySFX(_attackerData->ProjectileSoundType);
}

void Attacker::HitArea() {
  auto& world = GetWorld();
  world.Get<ll::Physics2D>().OverlapCircle(nearestTarget->Position().XY(), _attackerData->radius, inRadius_);
  auto& random = world.GetRandom();
  for (ll::CircleCollider* collider : inRadius_) {
    ll::GameObject& object = collider->Object();
    // Registered or not: a dying enemy in the circle is hit too.
    Entity* entity = object.GetComponent<Entity>();
    if (!entity || entity->IsSameTeam(_team)) continue;
    float x = random.Range(-1.f, 1.f);
    float y = random.Range(-2.f, 0.f);
    entity->GetDamage(_attackerData->Damage, object.Position() + ll::Vec3{x, y, 0});
  }
}

void Attacker::HitSingle() {
  auto& random = GetWorld().GetRandom();
  float x = random.Range(-1.f, 2.f);
  float y = random.Range(-2.f, 0.f);
  if (auto* hurtable = nearestTarget->GetComponent<Hurtable>())
    hurtable->GetDamage(_attackerData->Damage, nearestTarget->Position() + ll::Vec3{x, y, 0});
}
