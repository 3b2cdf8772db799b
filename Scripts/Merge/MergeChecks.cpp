/*
 * Looks through loaded content for board setups that would fail in play and reports them as errors
 * or warnings. Scene settings are read from authored JSON: ForEachAuthored finds the components of
 * one type in every object tree, and Referenced follows their "#id" fields inside the same tree.
 * Unit records and icon tables are read as typed values. CheckCellTemplates also consults the
 * errors gathered so far, so problems in reading a grade must be recorded before it runs.
 */
#include "Scripts/Merge/MergeChecks.h"

#include <functional>
#include <map>
#include <set>
#include <string>

#include "Scripts/Data/EntityIconData.h"
#include "Scripts/Data/EnumText.h"
#include "Scripts/Data/StageEntityData.h"
#include "Scripts/EntitySpawner.h"
#include "Scripts/Managers/StageRunner.h"
#include "Scripts/Merge/CellPads.h"
#include "Scripts/Merge/CellSpawner.h"
#include "platform/content/ContentDb.h"
#include "platform/content/ObjectTree.h"

namespace {

// Scene objects are checked as authored: their fields are still JSON, and "#id" names objects.

struct Authored {
  const ll::ObjectTree& tree;
  const ll::AuthoredComponent& component;

  // Null means the field was not authored, so the caller has to supply the default. The pointer
  // leads into the component and lasts no longer than it.
  const nlohmann::json* Field(std::string_view name) const {
    for (auto& [field, value] : component.fields)
      if (field->name == name) return &value;
    return nullptr;
  }
  // A missing field and a value that is not a list both count as length 0.
  std::size_t ListLength(std::string_view name) const {
    const nlohmann::json* list = Field(name);
    return list && list->is_array() ? list->size() : 0;
  }
  std::string Pointer(std::string_view field) const { return component.pointer + "/" + std::string(field); }
};

// Visits a node's own components before its children. Components without a resolved type are
// passed over, and `each` gets references into the tree, not copies.
template <class T>
void ForEachComponent(const std::vector<ll::TreeNode>& nodes, const ll::ObjectTree& tree,
                      const std::function<void(const Authored&)>& each) {
  for (const ll::TreeNode& node : nodes) {
    for (const ll::AuthoredComponent& c : node.components)
      if (c.type && c.type->IsA<T>()) each({tree, c});
    ForEachComponent<T>(node.children, tree, each);
  }
}

template <class T>
void ForEachAuthored(const ll::ContentDb& db, const std::function<void(const Authored&)>& each) {
  for (const ll::AssetEntry* entry : db.AllOf<ll::ObjectTree>()) {
    const auto& tree = *static_cast<const ll::ObjectTree*>(entry->value.get());
    ForEachComponent<T>(tree.roots, tree, each);
  }
}

// Searches depth first, each node before its children, and the first match wins.
const ll::TreeNode* NodeWithId(const std::vector<ll::TreeNode>& nodes, std::string_view id) {
  for (const ll::TreeNode& node : nodes) {
    if (node.id == id) return &node;
    if (const ll::TreeNode* found = NodeWithId(node.children, id)) return found;
  }
  return nullptr;
}

/// The T on the object that the "#id" field `name` of `owner` names, if the reference resolves.
template <class T>
const ll::AuthoredComponent* Referenced(const Authored& owner, std::string_view name) {
  const nlohmann::json* field = owner.Field(name);
  if (!field || !field->is_string()) return nullptr;
  const std::string& text = field->get_ref<const std::string&>();
  if (text.empty() || text[0] != '#') return nullptr;
  // The id is the text after the mark: "#board" looks for a node whose id is "board", and only in
  // the owner's tree.
  const ll::TreeNode* node = NodeWithId(owner.tree.roots, std::string_view(text).substr(1));
  if (!node) return nullptr;  // a dangling reference is reported where the field was read
  for (const ll::AuthoredComponent& c : node->components)
    if (c.type && c.type->IsA<T>()) return &c;
  return nullptr;
}

// Keyed by address because records link to each other by pointer; this leads from such a pointer
// back to a printable id.
std::map<const void*, std::string> RecordIds(const ll::ContentDb& db) {
  std::map<const void*, std::string> ids;
  for (const ll::AssetEntry* entry : db.AllOf<EntityData>()) ids[entry->value.get()] = entry->id;
  return ids;
}

}  // namespace

void CheckSelectedPad(const ll::ContentDb& db, ll::ContentErrors& errors) {
  ForEachAuthored<CellPads>(db, [&](const Authored& pads) {
    const nlohmann::json* selected = pads.Field("selectPadIdx");
    // An absent or non-integer value counts as 0, the default of the field in CellPads. A set
    // without pads is thus reported even if it never names a selection, since 0 is not below 0.
    const long long index = selected && selected->is_number_integer() ? selected->get<long long>() : 0;
    const std::size_t count = pads.ListLength("cellPads");
    if (index < 0 || static_cast<std::size_t>(index) >= count)
      errors.Error(pads.tree.file, pads.Pointer("selectPadIdx"),
                   "the selected pad " + std::to_string(index) + " is not one of the set's " + std::to_string(count) +
                       " pads");
  });
}

void CheckPadsHaveLanes(const ll::ContentDb& db, ll::ContentErrors& errors) {
  ForEachAuthored<StageRunner>(db, [&](const Authored& runner) {
    const ll::AuthoredComponent* pads = Referenced<CellPads>(runner, "cellPads");
    const ll::AuthoredComponent* spawner = Referenced<EntitySpawner>(runner, "playerEntitySpawner");
    if (!pads || !spawner) return;
    const Authored padSet{runner.tree, *pads};
    const std::size_t padCount = padSet.ListLength("cellPads");
    const std::size_t lanes = Authored{runner.tree, *spawner}.ListLength("spawnPoints");
    // A pad's index is also its lane, so spare lanes do no harm but spare pads do. With 4 pads and
    // 3 lanes the message names pad 3, the first without a lane.
    if (padCount > lanes)
      errors.Error(runner.tree.file, padSet.Pointer("cellPads"),
                   std::to_string(padCount) + " pads, but the player's unit spawner has " + std::to_string(lanes) +
                       " lanes (spawnPoints): a cell on pad " + std::to_string(lanes) + " would send its units nowhere");
  });
}

namespace {
bool HasErrorAt(const ll::ContentErrors& errors, const std::string& file, const std::string& pointer) {
  for (const ll::ContentError& e : errors.All())
    if (!e.warning && e.file == file && e.pointer == pointer) return true;
  return false;
}
}  // namespace

// Follows each unit a stage offers along its next-grade links, since merging can create a cell of
// every grade on the way, and asks for a template for each.
void CheckCellTemplates(const ll::ContentDb& db, ll::ContentErrors& errors) {
  const std::map<const void*, std::string> ids = RecordIds(db);
  ForEachAuthored<StageRunner>(db, [&](const Authored& runner) {
    const nlohmann::json* catalogueId = runner.Field("stageEntityData");
    const ll::AuthoredComponent* spawner = Referenced<CellSpawner>(runner, "cellSpawner");
    if (!catalogueId || !catalogueId->is_string() || !spawner) return;
    const StageEntityData* catalogue = db.Get<StageEntityData>(catalogueId->get<std::string>());
    if (!catalogue) return;
    const Authored cells{runner.tree, *spawner};
    const nlohmann::json* fabs = cells.Field("cellFabs");
    // With no usable list the count is 0, so every grade takes the "beyond the list" branch and
    // `fabs` is not dereferenced further down.
    const std::size_t fabCount = fabs && fabs->is_array() ? fabs->size() : 0;
    std::map<const EntityData*, std::string> files;
    for (const ll::AssetEntry* entry : db.AllOf<EntityData>()) files[static_cast<const EntityData*>(entry->value.get())] = entry->file;
    // Both sets outlive the stage loop, so a grade or unit reached from several stages is reported
    // once per runner.
    std::set<int> reported;
    std::set<const EntityData*> reportedUnits;
    for (const StageEntityInfo& stage : catalogue->StageInfos())
      for (const EntityData* first : stage.entityDatas) {
        // Fresh for each starting unit: it ends the walk when a chain loops, yet lets another unit
        // walk the same records again.
        std::set<const EntityData*> seen;
        for (const EntityData* record = first; record && seen.insert(record).second; record = record->nextGradeEntityData) {
          const int grade = record->cellGrade;
          const std::string& file = files[record];
          // A grade that could not be read is reported where it stands already, once.
          if (HasErrorAt(errors, file, "/cellGrade")) continue;
          if (grade < 0 || static_cast<std::size_t>(grade) >= fabCount) {
            // Beyond the list: the unit's grade is what is out of place.
            if (reportedUnits.insert(record).second)
              errors.Error(file, "/cellGrade",
                           "no cell template for grade " + std::to_string(grade) + ": the cell spawner's cellFabs in " +
                               runner.tree.file + " has grades 0 to " + std::to_string(static_cast<int>(fabCount) - 1));
            continue;
          }
          // A hole inside the list is the scene's error, not the unit's. With cellFabs ["a", null,
          // "c"], grade 1 is reported here against the scene, while grade 3 was reported above
          // against the unit's file. The string test comes first so that only missing grades enter
          // `reported`.
          if ((*fabs)[static_cast<std::size_t>(grade)].is_string() || !reported.insert(grade).second) continue;
          auto id = ids.find(record);
          errors.Error(runner.tree.file, cells.Pointer("cellFabs"),
                       "no cell template for grade " + std::to_string(grade) + ", which stage " +
                           std::to_string(stage.Stage) + " reaches with \"" + (id == ids.end() ? "?" : id->second) + "\"");
        }
      }
  });
}

void CheckGradeChainsEnd(const ll::ContentDb& db, ll::ContentErrors& errors) {
  const std::map<const void*, std::string> ids = RecordIds(db);
  for (const ll::AssetEntry* entry : db.AllOf<EntityData>()) {
    const auto* start = static_cast<const EntityData*>(entry->value.get());
    std::set<const EntityData*> seen{start};
    std::string chain = entry->id;
    for (const EntityData* record = start->nextGradeEntityData; record; record = record->nextGradeEntityData) {
      auto id = ids.find(record);
      chain += " -> " + (id == ids.end() ? std::string("?") : id->second);
      // Must precede the `seen` test, which already holds the start and would end the walk without
      // a warning. For A -> B -> A, both A and B get one; a C leading into that loop gets none,
      // because its walk stops on meeting A again.
      if (record == start) {
        errors.Warning(entry->file, "/nextGradeEntityData",
                       "the next-grade chain comes back here (" + chain + "): merging never reaches a top grade");
        break;
      }
      if (!seen.insert(record).second) break;  // a loop further on, reported at its own records
    }
  }
}

void CheckEveryTypeHasAnIcon(const ll::ContentDb& db, ll::ContentErrors& errors) {
  for (const ll::AssetEntry* entry : db.AllOf<EntityIconData>()) {
    const auto& table = *static_cast<const EntityIconData*>(entry->value.get());
    // Goes through the enum's entries, not the units in use, so a type that no unit has yet is
    // warned about too.
    for (const auto& [name, value] : EnumEntries(EntityType{}))
      if (!table.GetIcon(static_cast<EntityType>(value)))
        errors.Warning(entry->file, "/entityIconInfos",
                       "no icon for " + std::string(name) + ": its cells and purchase buttons show none");
  }
}
