#include "Scripts/Data/CatalogueChecks.h"

#include <map>
#include <set>
#include <string>

#include "Scripts/Data/EntityData.h"
#include "Scripts/Data/StageEntityData.h"
#include "Scripts/Data/StageWaveData.h"
#include "Scripts/Entity/Unit.h"
#include "Scripts/Struct/RunnerData.h"
#include "platform/content/ContentDb.h"
#include "platform/content/ObjectTree.h"
#include "platform/content/TypeInfo.h"

namespace {

std::string StagePointer(std::size_t index, const std::string& field) {
  return "/stageInfos/" + std::to_string(index) + "/" + field;
}

// "4", "4, 5" or "4 to 9".
std::string Range(int first, int last) {
  if (first == last) return std::to_string(first);
  return std::to_string(first) + (last == first + 1 ? ", " : " to ") + std::to_string(last);
}

/// "2, 5 to 9": the numbers missing between 1 and the highest stage, walking the numbers there
/// are rather than every number up to the highest, so one gap of thousands is one short range.
std::string MissingStages(const std::map<int, std::size_t>& present) {
  std::string missing;
  // The highest valid stage seen so far; it relies on the map's ascending order. Stages 1, 3, 4
  // and 9 give "2" at 3 and "5 to 8" at 9, so "2, 5 to 8". Starting at 0 also reports a missing
  // stage 1.
  int below = 0;
  for (auto& [stage, index] : present) {
    if (stage < 1 || stage > kMaxStageNumber) continue;  // refused by the number's own rule
    if (stage > below + 1) missing += (missing.empty() ? "" : ", ") + Range(below + 1, stage - 1);
    below = stage;
  }
  return missing;
}

template <class Record, class Each>
void ForEachRecord(const ll::ContentDb& db, Each each) {
  for (const ll::AssetEntry* entry : db.AllOf<Record>()) each(*static_cast<const Record*>(entry->value.get()), entry->file);
}

}  // namespace

void CheckStageNumbers(const ll::ContentDb& db, ll::ContentErrors& errors) {
  ForEachRecord<StageEntityData>(db, [&](const StageEntityData& catalogue, const std::string& file) {
    const auto& stages = catalogue.StageInfos();
    std::map<int, std::size_t> firstIndex;
    for (std::size_t i = 0; i < stages.size(); ++i) {
      // On a repeated number emplace keeps the stored index, so the map holds the first entry, the
      // one StageEntityData::GetData returns.
      auto [it, fresh] = firstIndex.emplace(stages[i].Stage, i);
      if (!fresh)
        errors.Warning(file, StagePointer(i, "Stage"),
                       "stage " + std::to_string(stages[i].Stage) + " is also at index " + std::to_string(it->second) +
                           "; the first one wins and this one is never played");
    }
    std::string missing = MissingStages(firstIndex);
    if (!missing.empty())
      errors.Warning(file, "/stageInfos",
                     "stages " + missing + " are missing below the highest stage " +
                         std::to_string(catalogue.GetMaxStage()) + "; progress stops at the first gap");
  });
}

void CheckProgressStartsInTheCatalogue(const ll::ContentDb& db, ll::ContentErrors& errors) {
  std::map<int, std::string> stages;  // every stage of every catalogue, with one file it is in
  std::string catalogues;
  ForEachRecord<StageEntityData>(db, [&](const StageEntityData& catalogue, const std::string& file) {
    for (auto& info : catalogue.StageInfos()) stages.emplace(info.Stage, file);
    catalogues += (catalogues.empty() ? "" : ", ") + file;
  });
  if (catalogues.empty()) return;  // nothing to start a fight from either way
  ForEachRecord<RunnerData>(db, [&](const RunnerData& progress, const std::string& file) {
    // The runner looks up the stage it starts at and, not finding it, never starts a fight.
    if (!stages.contains(progress.SelectStage))
      errors.Error(file, "/SelectStage",
                   "stage " + std::to_string(progress.SelectStage) + " is in no stage catalogue (" + catalogues + ")");
  });
}

void CheckStagesSellUnits(const ll::ContentDb& db, ll::ContentErrors& errors) {
  ForEachRecord<StageEntityData>(db, [&](const StageEntityData& catalogue, const std::string& file) {
    const auto& stages = catalogue.StageInfos();
    for (std::size_t i = 0; i < stages.size(); ++i)
      if (stages[i].entityDatas.empty()) errors.Warning(file, StagePointer(i, "entityDatas"), "the stage sells no unit");
  });
}

void CheckUnitBodies(const ll::ContentDb& db, ll::ContentErrors& errors) {
  ForEachRecord<EntityData>(db, [&](const EntityData& unit, const std::string& file) {
    const ll::ObjectTree* body = unit.visualData.fab;
    // Returning here keeps the lines below from dereferencing a null body.
    if (!body) return errors.Error(file, "/visualData/fab", "a unit needs its body template");
    bool isUnit = false;
    // Only the first root's own components count, not those of its children; a template without
    // roots leaves isUnit false and is reported too.
    if (!body->roots.empty())
      for (auto& c : body->roots.front().components) isUnit = isUnit || (c.type && c.type->IsA<Unit>());
    if (!isUnit) errors.Error(file, "/visualData/fab", "the body template \"" + body->id + "\" has no Unit on its root");
  });
}

void CheckWavesSendABoss(const ll::ContentDb& db, ll::ContentErrors& errors) {
  std::set<const StageWaveData*> played;  // wave data no stage plays can be won or lost by no one
  ForEachRecord<StageEntityData>(db, [&](const StageEntityData& catalogue, const std::string&) {
    for (auto& info : catalogue.StageInfos()) played.insert(info.stageWaveData);
  });
  ForEachRecord<StageWaveData>(db, [&](const StageWaveData& waves, const std::string& file) {
    if (!played.contains(&waves) || waves.GetData().wave.empty()) return;  // an empty list has its own error
    for (const WaveInfo& wave : waves.GetData().wave)
      for (const WaveEntity& entity : wave.waveEntity)
        if (entity.bossData && entity.spawnCount > 0) return;
    errors.Error(file, "/stageWaveInfo/wave", "no wave sends a boss: a stage on these waves can never be won");
  });
}
