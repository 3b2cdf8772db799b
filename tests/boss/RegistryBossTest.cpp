// The registry's questions about the boss side: the field is found but never offered as a target,
// and the runner's shortcut sends the first boss into its death.
#include <gtest/gtest.h>

#include "Scripts/Managers/EntityManager.h"
#include "tests/boss/BossFixture.h"

namespace boss_test {
namespace {

class RegistryWithBosses : public BossWorld {};

TEST_F(RegistryWithBosses, TheFieldIsFoundButNeverOfferedAsATarget) {
  Load({});
  StartStage();
  EXPECT_TRUE(EntityManager::AttackableEntities(Team::Enemy).empty());  // no unit alive: still not the field
  EXPECT_EQ(EntityManager::GetPlayerField(), &Field());
  ::Boss& boss = SpawnBoss();
  EXPECT_EQ(EntityManager::AttackableEntities(Team::Player), EntityManager::EntityList{&boss});
  EntityManager::RemoveEntity(boss);  // the per-team lists are rebuilt: the field stays out
  EXPECT_TRUE(EntityManager::AttackableEntities(Team::Enemy).empty());
  EntityManager::Init();
  EXPECT_EQ(EntityManager::GetPlayerField(), nullptr);
}

TEST_F(RegistryWithBosses, DeadBossSendsOnlyTheFirstRegisteredBossIntoItsDeath) {
  Load({});
  StartStage();
  EntityManager::DeadBoss();  // none yet: nothing happens
  EXPECT_EQ(EntityManager::Entities().size(), 1u);
  ::Boss& first = SpawnBoss();
  ::Boss& second = SpawnBoss();
  ll::Ref<::Boss> body = &first;
  EntityManager::DeadBoss();
  EXPECT_FALSE(EntityManager::ExistEntity(first));
  EXPECT_TRUE(EntityManager::ExistEntity(second));
  EXPECT_TRUE(Only<BossHpUI>().IsDead);
  RunFor(0.6);  // DeadDelay 0.5
  EXPECT_FALSE(body);
  EXPECT_EQ(SoundsPlayed("Dead"), 1);
}

TEST_F(RegistryWithBosses, DeadBossDoesNothingWhenTheFirstRegisteredBossIsGone) {
  Load({});
  StartStage();
  ::Boss& first = SpawnBoss();
  ::Boss& second = SpawnBoss();
  world->Destroy(first.Object());  // gone without leaving the registry
  Run(1);
  EntityManager::DeadBoss();
  EXPECT_TRUE(EntityManager::ExistEntity(second));  // not taken in the first one's place
  EXPECT_FALSE(Only<BossHpUI>().IsDead);
  RunFor(0.6);
  EXPECT_EQ(SoundsPlayed("Dead"), 0);
  EntityManager::RemoveEntity(second);
  EntityManager::DeadBoss();  // the gone one still comes first
  EXPECT_FALSE(Only<BossHpUI>().IsDead);
}

}  // namespace
}  // namespace boss_test
