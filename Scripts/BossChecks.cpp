/*
 * Cross-checks loaded boss records against scenes, templates, icon tables and animation
 * controllers, and adds what does not fit to the error list. The ForEach helpers visit bosses,
 * scenes and skills, and each check compares what they yield with a size or a lookup elsewhere.
 * ForEachSkill supplies the JSON pointer to which checks append the failing field's name. The
 * checks read content only and keep nothing between calls, so none needs another to run first.
 * Where a link is broken, several checks skip the item rather than report it, since the break
 * itself belongs to another check.
 */
#include "Scripts/BossChecks.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "Scripts/AuthoredTree.h"
#include "Scripts/Data/BossData.h"
#include "Scripts/Data/EntityData.h"
#include "Scripts/Data/EnumText.h"
#include "Scripts/Data/PlayerFieldData.h"
#include "Scripts/Data/SkillIconData.h"
#include "Scripts/Entity/AttackAnimation.h"
#include "Scripts/Entity/Boss.h"
#include "Scripts/Entity/PhaseAction.h"
#include "Scripts/Entity/PlayerField.h"
#include "Scripts/Patturn/AttackPosition.h"
#include "Scripts/PlayerFieldSpawner.h"
#include "platform/anim/AnimationController.h"
#include "platform/anim/Animator.h"
#include "platform/content/ContentDb.h"

namespace {

// The cast is unchecked, so T must be the entry's real record type. Callers keep to this by
// passing entries that came from AllOf of the same T.
template <class T>
const T& RecordOf(const ll::AssetEntry& entry) {
  return *static_cast<const T*>(entry.value.get());
}

/// Every action of the boss with the JSON pointer of its skill ("/PhaseDatas/1/ActionDatas/0/skillAttackData").
void ForEachSkill(const BossData& boss, const std::function<void(const SkillAttackData&, const std::string&)>& each) {
  for (std::size_t p = 0; p < boss.PhaseDatas.size(); ++p) {
    const auto& actions = boss.PhaseDatas[p].ActionDatas;
    for (std::size_t a = 0; a < actions.size(); ++a)
      each(actions[a].skillAttackData,
           "/PhaseDatas/" + std::to_string(p) + "/ActionDatas/" + std::to_string(a) + "/skillAttackData");
  }
}

// Hands over the entry beside the record because messages need its file and id.
void ForEachBoss(const ll::ContentDb& db, const std::function<void(const BossData&, const ll::AssetEntry&)>& each) {
  for (const ll::AssetEntry* entry : db.AllOf<BossData>()) each(RecordOf<BossData>(*entry), *entry);
}

// Templates are object trees too; the isScene test keeps them out, so a template is not checked as
// if it were a scene.
void ForEachScene(const ll::ContentDb& db, const std::function<void(const ll::ObjectTree&)>& each) {
  for (const ll::AssetEntry* entry : db.AllOf<ll::ObjectTree>())
    if (const auto& tree = RecordOf<ll::ObjectTree>(*entry); tree.isScene) each(tree);
}

// A field that is not written arrives as nullptr and counts as 0, just like an empty list or a
// value that is no array. Callers can therefore compare sizes without testing for absence first.
std::size_t ListSize(const nlohmann::json* list) { return list && list->is_array() ? list->size() : 0; }

/// The scene's target positions in index order (an entry that names no position is null), or
/// nothing when the scene has no AttackPosition.
std::optional<std::vector<Authored>> TargetPositions(const ll::ObjectTree& scene) {
  // The optional tells two cases apart: no AttackPosition leaves it unset, while one whose list is
  // empty or unwritten gives a set of size 0.
  std::optional<std::vector<Authored>> positions;
  ForEachAuthored(scene, IsType<AttackPosition>, [&](const Authored& set) {
    if (positions) return;  // the first set is the one the game uses
    positions.emplace();
    if (const nlohmann::json* list = AuthoredField(*set.component, "transforms"); list && list->is_array())
      for (const auto& reference : *list) {
        const ll::TreeNode* node = ReferencedNode(scene, reference);
        const ll::AuthoredComponent* position = node ? FindAuthored(*node, IsType<TargetPosition>) : nullptr;
        // Pushed even when the lookup failed, so that later positions keep their index: of three
        // references with a broken second, the third still sits at index 2 and the size is still
        // 3.
        positions->push_back({node, position});
      }
  });
  return positions;
}

// The template's id is kept with the count so that messages can name the template.
struct FieldLines {
  std::string templateId;
  std::size_t lines;
};

/// The lines of the field template the scene's spawner builds, or nothing when it builds none.
std::optional<FieldLines> FieldOf(const ll::ContentDb& db, const ll::ObjectTree& scene) {
  // The first spawner that leads to a root with a PlayerField settles the result. One whose
  // template is unset, unknown, empty or without that component is passed over, and the next
  // spawner is tried.
  std::optional<FieldLines> field;
  ForEachAuthored(scene, IsType<PlayerFieldSpawner>, [&](const Authored& spawner) {
    const nlohmann::json* id = AuthoredField(*spawner.component, "playerFieldFab");
    const ll::ObjectTree* fab = id && id->is_string() ? db.Get<ll::ObjectTree>(id->get<std::string>()) : nullptr;
    if (field || !fab || fab->roots.empty()) return;
    if (const ll::AuthoredComponent* wall = FindAuthored(fab->roots.front(), IsType<PlayerField>))
      field = FieldLines{fab->id, ListSize(AuthoredField(*wall, "playerFieldData"))};
  });
  return field;
}

// Opening words shared by the messages of CheckCollapseLines and CheckFieldRows; each appends its
// own ending.
std::string Lines(const FieldLines& field) {
  return "the field template \"" + field.templateId + "\" has " + std::to_string(field.lines) + " lines";
}

}  // namespace

void CheckBossBodies(const ll::ContentDb& db, ll::ContentErrors& errors) {
  ForEachBoss(db, [&](const BossData& boss, const ll::AssetEntry& entry) {
    const ll::ObjectTree* body = boss.VisualData.fab;
    // Returning here gives a boss without a template one error and keeps the null body from being
    // read below.
    if (!body) return errors.Error(entry.file, "/VisualData/fab", "a boss needs its body template");
    if (body->roots.empty() || !FindAuthored(body->roots.front(), IsType<Boss>))
      errors.Error(entry.file, "/VisualData/fab", "the body template \"" + body->id + "\" has no Boss on its root");
  });
}

void CheckBossActionParts(const ll::ContentDb& db, ll::ContentErrors& errors) {
  ForEachBoss(db, [&](const BossData& boss, const ll::AssetEntry& entry) {
    ForEachSkill(boss, [&](const SkillAttackData& skill, const std::string& at) {
      // The two tests follow the action type alone, so a range action may leave out
      // targetAttackData and a target action rangeAttackData. Other action types need neither.
      if (skill.actionType == ActionType::Range && !skill.rangeAttackData)
        errors.Error(entry.file, at + "/rangeAttackData", "a range action needs its rangeAttackData");
      if (skill.actionType == ActionType::Target && !skill.targetAttackData)
        errors.Error(entry.file, at + "/targetAttackData", "a target action needs its targetAttackData");
    });
  });
}

// Bosses are compared with each scene that has an AttackPosition, so one bad index is reported
// once for every such scene, and the message names the scene.
void CheckTargetPositionIndexes(const ll::ContentDb& db, ll::ContentErrors& errors) {
  ForEachScene(db, [&](const ll::ObjectTree& scene) {
    auto positions = TargetPositions(scene);
    // Without an AttackPosition the scene has nothing to index, so it is skipped. An
    // AttackPosition with no entries goes on with count 0, and then every index is outside.
    if (!positions) return;
    std::size_t count = positions->size();
    auto outside = [&](int index) {
      return "index " + std::to_string(index) + " is outside the " + std::to_string(count) + " target positions of " +
             scene.file;
    };
    // The sign is tested before the cast, because a negative int turns into a huge size_t. With 3
    // positions, 0 to 2 pass while -1 and 3 fail.
    auto valid = [&](int index) { return index >= 0 && static_cast<std::size_t>(index) < count; };
    ForEachBoss(db, [&](const BossData& boss, const ll::AssetEntry& entry) {
      ForEachSkill(boss, [&](const SkillAttackData& skill, const std::string& at) {
        if (skill.actionType == ActionType::Target && count == 0)
          errors.Error(entry.file, at + "/actionType", "a target action marks target position 0, which " + scene.file + " lacks");
        if (skill.actionType != ActionType::Range) return;
        // Tested before rangeAttackData, so a bad print centre is reported even when that data is
        // absent.
        if (int center = skill.effectPrintData.printCenterIndex; !valid(center))
          errors.Error(entry.file, at + "/effectPrintData/printCenterIndex", outside(center));
        // CheckBossActionParts reports the absent data; here it only has to be kept from being
        // dereferenced.
        if (!skill.rangeAttackData) return;
        const auto& indexes = skill.rangeAttackData->indexes;
        for (std::size_t i = 0; i < indexes.size(); ++i)
          if (!valid(indexes[i])) errors.Error(entry.file, at + "/rangeAttackData/indexes/" + std::to_string(i), outside(indexes[i]));
      });
    });
  });
}

// Runs in two passes: the first finds the highest shape value over all skills, whatever their
// action type, and the second holds every scene's TargetPosition to it.
void CheckTargetPositionShapes(const ll::ContentDb& db, ll::ContentErrors& errors) {
  std::optional<RangeShape> widest;
  ForEachBoss(db, [&](const BossData& boss, const ll::AssetEntry&) {
    ForEachSkill(boss, [&](const SkillAttackData& skill, const std::string&) {
      // Compares enumerators by their numeric value, so the order of RangeShape matters:
      // reordering it changes which shape counts as the widest.
      if (!widest || skill.rangeShape > *widest) widest = skill.rangeShape;
    });
  });
  // Stays empty only when no boss has a skill, and then no indicators are required.
  if (!widest) return;
  // Shape values serve as indexes from 0, so the list must be one longer than the highest: a
  // widest value of 1 needs 2 indicators.
  auto needed = static_cast<std::size_t>(*widest) + 1;
  ForEachScene(db, [&](const ll::ObjectTree& scene) {
    ForEachAuthored(scene, IsType<TargetPosition>, [&](const Authored& position) {
      std::size_t shown = ListSize(AuthoredField(*position.component, "gizmoObjects"));
      if (shown < needed)
        errors.Error(scene.file, position.component->pointer + "/gizmoObjects",
                     "the bosses draw the shape " + EnumName(*widest) + ", which needs " + std::to_string(needed) +
                         " indicators (circle, rectangle); this position has " + std::to_string(shown));
    });
  });
}

// Every PlayerFieldData record is held to every scene's field, not just to a record tied to that
// scene. Surplus thresholds pass: with 3 lines, 2 thresholds are an error and 4 are not.
void CheckCollapseLines(const ll::ContentDb& db, ll::ContentErrors& errors) {
  ForEachScene(db, [&](const ll::ObjectTree& scene) {
    auto field = FieldOf(db, scene);
    if (!field) return;
    for (const ll::AssetEntry* entry : db.AllOf<PlayerFieldData>()) {
      std::size_t thresholds = RecordOf<PlayerFieldData>(*entry).collapseLine.size();
      if (thresholds < field->lines)
        errors.Error(entry->file, "/collapseLine",
                     Lines(*field) + " in " + scene.file + ": each needs a threshold here, and " +
                         std::to_string(thresholds) + " are given");
    }
  });
}

// An unwritten fieldY counts as 0 rows, so it is an error as soon as the field has a line. Extra
// rows pass.
void CheckFieldRows(const ll::ContentDb& db, ll::ContentErrors& errors) {
  ForEachScene(db, [&](const ll::ObjectTree& scene) {
    auto field = FieldOf(db, scene);
    if (!field) return;
    ForEachAuthored(scene, IsType<TargetPosition>, [&](const Authored& position) {
      std::size_t rows = ListSize(AuthoredField(*position.component, "fieldY"));
      if (rows < field->lines)
        errors.Error(scene.file, position.component->pointer + "/fieldY",
                     Lines(*field) + ": each needs a row here, and " + std::to_string(rows) + " are given");
    });
  });
}

// Each table must be complete by itself: a picture found in one does not make up for its absence
// in another. Two actions with the same missing icon give two warnings, each at its own pointer.
void CheckSkillIcons(const ll::ContentDb& db, ll::ContentErrors& errors) {
  for (const ll::AssetEntry* table : db.AllOf<SkillIconData>()) {
    const auto& icons = RecordOf<SkillIconData>(*table).skillIconInfos;
    ForEachBoss(db, [&](const BossData& boss, const ll::AssetEntry& entry) {
      ForEachSkill(boss, [&](const SkillAttackData& skill, const std::string& at) {
        bool drawn = std::any_of(icons.begin(), icons.end(), [&](auto& icon) { return icon.skillIconType == skill.skillIconType; });
        if (!drawn)
          errors.Warning(entry.file, at + "/skillIconType",
                         "the icon table " + table->id + " has no picture for " + EnumName(skill.skillIconType) +
                             "; the skill bar shows this action without an icon");
      });
    });
  }
}

void CheckBossEffects(const ll::ContentDb& db, ll::ContentErrors& errors) {
  ForEachBoss(db, [&](const BossData& boss, const ll::AssetEntry& entry) {
    const EffectData* catalogue = boss.effectData;
    // A boss without effectData holds nothing, so each effect tested below is warned about for it.
    auto held = [&](EffectType type) {
      return catalogue && std::any_of(catalogue->Effects.begin(), catalogue->Effects.end(),
                                      [&](const EffectObj& effect) { return effect.Type == type; });
    };
    auto check = [&](EffectType type, const std::string& at) {
      if (!held(type))
        errors.Warning(entry.file, at,
                       "the boss's effectData has no " + EnumName(type) + "; that effect is logged as missing and not shown");
    };
    check(boss.hpData.HurtEffectType, "/hpData/HurtEffectType");
    check(boss.hpData.DeadEffectType, "/hpData/DeadEffectType");
    ForEachSkill(boss, [&](const SkillAttackData& skill, const std::string& at) {
      check(skill.effectPrintData.effectType, at + "/effectPrintData/effectType");
    });
    // The boss's catalogue replaces the scene's, so the units and the field it hits need theirs in it too.
    auto checkFoe = [&](EffectType type, const ll::AssetEntry& foe, const char* when) {
      // The warning goes to the boss's file although the foe names the effect, because the boss's
      // catalogue is what lacks it.
      if (!held(type))
        errors.Warning(entry.file, "/effectData",
                       "the boss's effectData has no " + EnumName(type) + ", which " + foe.id + " shows " + when +
                           "; it is logged as missing and not shown");
    };
    // All unit records are tested, whether or not a stage pits them against this boss.
    for (const ll::AssetEntry* unit : db.AllOf<EntityData>()) {
      const HpData& health = RecordOf<EntityData>(*unit).hpData;
      checkFoe(health.HurtEffectType, *unit, "when hurt");
      checkFoe(health.DeadEffectType, *unit, "when it dies");
    }
    // The field never dies the ordinary way: only its hurt effect is ever shown.
    for (const ll::AssetEntry* field : db.AllOf<PlayerFieldData>())
      checkFoe(RecordOf<PlayerFieldData>(*field).hpData.HurtEffectType, *field, "when hurt");
  });
}

void CheckPhaseBanner(const ll::ContentDb& db, ll::ContentErrors& errors) {
  ForEachScene(db, [&](const ll::ObjectTree& scene) {
    ForEachAuthored(scene, IsType<PhaseAction>, [&](const Authored& banner) {
      // Follows the banner's "animator" reference to a node, that node's Animator, and its
      // "controller" id to the loaded controller. A break at any step leaves nullptr, which the
      // later steps pass along.
      const nlohmann::json* reference = AuthoredField(*banner.component, "animator");
      const ll::TreeNode* node = reference ? ReferencedNode(scene, *reference) : nullptr;
      const ll::AuthoredComponent* animator = node ? FindAuthored(*node, IsType<ll::Animator>) : nullptr;
      const nlohmann::json* id = animator ? AuthoredField(*animator, "controller") : nullptr;
      const auto* controller = id && id->is_string() ? db.Get<ll::AnimationController>(id->get<std::string>()) : nullptr;
      if (!controller) return;  // a missing animator or controller is reported where it is read
      // Reading through id is fine here, since a controller is found only when id is a string.
      const std::string& controllerId = id->get_ref<const std::string&>();
      ForEachBoss(db, [&](const BossData& boss, const ll::AssetEntry& entry) {
        for (std::size_t phase = 0; phase < boss.PhaseDatas.size(); ++phase) {
          // State names are built from the phase index, counted from 0: a boss with 2 phases needs
          // Phase0 and Phase1.
          std::string state = "Phase" + std::to_string(phase);
          if (!controller->Find(state))
            errors.Warning(scene.file, banner.component->pointer + "/animator",
                           controllerId + " has no state " + state + ", which " + entry.id + " reaches");
        }
      });
    });
  });
}

namespace {

/// The animation state machine on the body's Boss.animator, with its id, or nothing.
std::optional<std::pair<std::string, const ll::AnimationController*>> BodyAnimation(const ll::ContentDb& db,
                                                                                    const ll::ObjectTree& body) {
  // Takes the same route as CheckPhaseBanner, but starts from the Boss on the template's first
  // root and resolves "#id" within the template, not in a scene.
  const ll::AuthoredComponent* boss = body.roots.empty() ? nullptr : FindAuthored(body.roots.front(), IsType<Boss>);
  const nlohmann::json* reference = boss ? AuthoredField(*boss, "animator") : nullptr;
  const ll::TreeNode* node = reference ? ReferencedNode(body, *reference) : nullptr;
  const ll::AuthoredComponent* animator = node ? FindAuthored(*node, IsType<ll::Animator>) : nullptr;
  const nlohmann::json* id = animator ? AuthoredField(*animator, "controller") : nullptr;
  const auto* controller = id && id->is_string() ? db.Get<ll::AnimationController>(id->get<std::string>()) : nullptr;
  if (!controller) return std::nullopt;
  // The id is copied into the pair, while the controller stays a plain pointer to what the
  // database returned.
  return std::make_pair(id->get<std::string>(), controller);
}

}  // namespace

void CheckBossAttackStates(const ll::ContentDb& db, ll::ContentErrors& errors) {
  // Keyed by controller as well as state name, since bosses may share a controller and different
  // controllers may use the same state name.
  std::set<std::pair<const ll::AnimationController*, std::string>> checked;  // each state is told once
  ForEachBoss(db, [&](const BossData& boss, const ll::AssetEntry& entry) {
    auto animation = boss.VisualData.fab ? BodyAnimation(db, *boss.VisualData.fab) : std::nullopt;
    if (!animation) return;  // a body without its animator is reported where it is read
    // Plain names, not a structured binding: the web build's clang 14 cannot capture those in a lambda.
    const std::string& controllerId = animation->first;
    const ll::AnimationController* controller = animation->second;
    // BodyAnimation has already resolved this id, so the entry is expected to exist. Its file is
    // where faults in the state itself are reported; a missing state is reported in the boss's
    // file.
    const std::string& controllerFile = db.Find(controllerId)->file;
    auto check = [&](ActionAnimationType type, const std::string& at) {
      const AttackAnimation* attack = AttackAnimationOf(type);
      // An animation type with no attack animation plays no state, so there is nothing to check.
      if (!attack) return;
      const ll::AnimationState* state = controller->Find(attack->state);
      if (!state)
        return errors.Error(entry.file, at, controllerId + " has no state \"" + attack->state + "\", which this attack plays");
      // Comes after the missing-state test on purpose: each action that names a missing state gets
      // its own error, while an existing state is examined once however many actions use it.
      if (!checked.emplace(controller, attack->state).second) return;
      // The pointer difference is the state's index, which holds only while Find returns an
      // element of controller->states itself. The third state gives "/states/2".
      std::string pointer = "/states/" + std::to_string(state - controller->states.data());
      // Counts the "Attack" events and ignores others; both 0 and 2 are errors.
      auto calls = std::count_if(state->events.begin(), state->events.end(), [](auto& e) { return e.call == "Attack"; });
      if (calls != 1)
        errors.Error(controllerFile, pointer + "/events",
                     "the attack state \"" + state->name + "\" must call Attack once, at its hit; it calls it " +
                         std::to_string(calls) + " times");
      // Either fault is enough: a looping state is refused even with a next state, and one that
      // does not loop still needs a next.
      if (state->loop || state->next.empty())
        errors.Error(controllerFile, pointer,
                     "the attack state \"" + state->name + "\" must return to an idle state by itself: give it a \"next\" and no loop");
    };
    // Tested once per boss, apart from its skills, so it is covered even when no action uses None.
    check(ActionAnimationType::None, "/attackerData");
    ForEachSkill(boss, [&](const SkillAttackData& skill, const std::string& at) { check(skill.actionAnimationType, at + "/actionAnimationType"); });
  });
}
