#include "Scripts/Data/CatalogueChecks.h"

#include <map>
#include <set>
#include <string>

#include "Scripts/Data/StageEntityData.h"
#include "Scripts/Entity/Projectile.h"
#include "Scripts/Entity/Unit.h"
#include "platform/content/ObjectTree.h"
#include "platform/content/TypeInfo.h"
#include "platform/content/ContentDb.h"

namespace {

std::string StagePointer(std::size_t index, const std::string& field = "") {
  return "/stageInfos/" + std::to_string(index) + (field.empty() ? "" : "/" + field);
}

void CheckStage(const StageEntityInfo& stage, std::size_t index, const ll::AssetEntry& catalogue, const ll::ContentDb& db,
                ll::ContentErrors& errors) {
  const std::string& file = catalogue.file;
  if (stage.Stage < 1 || stage.Stage > kMaxStageNumber)
    errors.Error(file, StagePointer(index, "Stage"), "stage numbers go from 1 to " + std::to_string(kMaxStageNumber));
  if (!stage.playerFieldData) errors.Error(file, StagePointer(index, "playerFieldData"), "a stage needs its player's field");
  if (!stage.stageWaveData) errors.Error(file, StagePointer(index, "stageWaveData"), "a stage needs its wave record");
  else if (stage.stageWaveData->GetData().wave.empty())
    // Told where the list is to be filled in; every stage that plays it names itself.
    errors.Error(db.EntryOf(stage.stageWaveData)->file, "/stageWaveInfo/wave",
                 "a wave record needs at least one wave (stage " + std::to_string(stage.Stage) + " of " + file +
                     " plays it)");
  if (stage.entityDatas.empty()) errors.Warning(file, StagePointer(index, "entityDatas"), "the stage sells no unit");
  for (std::size_t i = 0; i < stage.entityDatas.size(); ++i)
    if (!stage.entityDatas[i])
      errors.Error(file, StagePointer(index, "entityDatas/" + std::to_string(i)), "a unit kind on sale must be set");
}

// "4", "4, 5" or "4 to 9".
std::string Range(int first, int last) {
  if (first == last) return std::to_string(first);
  return std::to_string(first) + (last == first + 1 ? ", " : " to ") + std::to_string(last);
}

/// Whether the template's root object carries a component of type T.
template <class T>
bool RootHas(const ll::ObjectTree& tree) {
  if (tree.roots.empty()) return false;
  for (auto& c : tree.roots.front().components)
    if (c.type && c.type->IsA<T>()) return true;
  return false;
}

}  // namespace

void CheckUnitRecords(const ll::ContentDb& db, ll::ContentErrors& errors) {
  for (const ll::AssetEntry* entry : db.AllOf<EntityData>()) {
    auto& unit = *static_cast<const EntityData*>(entry->value.get());
    const std::string& file = entry->file;
    if (!unit.visualData.fab) errors.Error(file, "/visualData/fab", "a unit needs its body template");
    else if (!RootHas<Unit>(*unit.visualData.fab))
      errors.Error(file, "/visualData/fab", "the body template \"" + unit.visualData.fab->id + "\" has no Unit on its root");
    if (unit.attackerData.Projectile && !RootHas<Projectile>(*unit.attackerData.Projectile))
      errors.Error(file, "/attackerData/Projectile",
                   "the projectile template \"" + unit.attackerData.Projectile->id + "\" has no Projectile on its root");
    if (unit.spawnCooldown <= 0) errors.Error(file, "/spawnCooldown", "a cell's wait must be above 0 seconds");
    if (unit.hpData.MaxHp <= 0) errors.Error(file, "/hpData/MaxHp", "a unit's health must be above 0");
  }
}

void CheckStageCatalogues(const ll::ContentDb& db, ll::ContentErrors& errors) {
  for (const ll::AssetEntry* entry : db.AllOf<StageEntityData>()) {
    auto& catalogue = *static_cast<const StageEntityData*>(entry->value.get());
    const auto& stages = catalogue.StageInfos();
    if (stages.empty()) {
      errors.Error(entry->file, "/stageInfos", "the stage catalogue holds no stage");
      continue;
    }
    std::map<int, std::size_t> firstIndex;
    for (std::size_t i = 0; i < stages.size(); ++i) {
      auto [it, fresh] = firstIndex.emplace(stages[i].Stage, i);
      if (!fresh)
        errors.Warning(entry->file, StagePointer(i, "Stage"),
                       "stage " + std::to_string(stages[i].Stage) + " is also at index " + std::to_string(it->second) +
                           "; the first one wins and this one is never played");
      CheckStage(stages[i], i, *entry, db, errors);
    }
    // Walks the numbers there are, not every number up to the highest: one gap of billions is
    // one short range, found at once.
    std::string missing;
    int below = 0;
    for (auto& [stage, index] : firstIndex) {
      if (stage < 1 || stage > kMaxStageNumber) continue;  // refused above
      if (stage > below + 1) missing += (missing.empty() ? "" : ", ") + Range(below + 1, stage - 1);
      below = stage;
    }
    if (!missing.empty())
      errors.Warning(entry->file, "/stageInfos",
                     "stages " + missing + " are missing below the highest stage " + std::to_string(below) +
                         "; progress stops at the first gap");
  }
}
