/*
 * Tells what stands on the field from what is drawn, not from what a unit knows about itself. A
 * unit's first sprite is matched against the first sprite of each record's template, and the
 * nearest spawn point gives its lane; units that agree in both are counted together. The table of
 * pictures is filled once, at the first lookup, and kept for later reads. Messages come
 * separately, from the text spawner's child objects. Both readers empty the caller's list before
 * filling it.
 */
#include "app/sim/FieldShown.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "Scripts/Entity/Unit.h"
#include "Scripts/UI/TextSpawner.h"
#include "platform/content/ContentDb.h"
#include "platform/content/ObjectTree.h"
#include "platform/content/TypeInfo.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"

namespace lastline {

namespace {

// The picture of a template's first sprite renderer, depth first: the body, drawn before its parts.
const ll::Sprite* FirstPicture(const ll::TreeNode& node, const ll::ContentDb& content) {
  // A node's own components come before its children, the same order in which FirstRenderer walks
  // a live object. The two must stay alike, or a unit's body would be compared with the picture of
  // another part.
  for (const ll::AuthoredComponent& component : node.components)
    if (component.typeName == "SpriteRenderer")
      for (const auto& [field, value] : component.fields)
        if (field && field->name == "sprite" && value.is_string()) return content.Get<ll::Sprite>(value.get<std::string>());
  for (const ll::TreeNode& child : node.children)
    if (const ll::Sprite* picture = FirstPicture(child, content)) return picture;
  return nullptr;
}

const ll::SpriteRenderer* FirstRenderer(const ll::GameObject& object) {
  if (const auto* renderer = object.GetComponent<ll::SpriteRenderer>()) return renderer;
  for (const ll::GameObject* child : object.Children())
    if (const ll::SpriteRenderer* renderer = FirstRenderer(*child)) return renderer;
  return nullptr;
}

// Gives -1 when no spawn point is alive. A dead point is skipped but still uses up its index, so
// the lane numbers don't shift. On a tie the lower lane stays: with points at 0 and 2, x = 1 gives
// lane 0.
int NearestLane(const EntitySpawner& lanes, float x) {
  int best = -1;
  float bestDistance = 0;
  for (std::size_t lane = 0; lane < lanes.spawnPoints.size(); ++lane)
    if (const ll::GameObject* point = lanes.spawnPoints[lane].TryGet()) {
      const float distance = std::abs(point->Position().x - x);
      if (best < 0 || distance < bestDistance) best = static_cast<int>(lane), bestDistance = distance;
    }
  return best;
}

bool HasLetter(const std::string& text) {
  // The cast matters: isalpha is undefined for a negative char, which bytes of UTF-8 text can be.
  return std::any_of(text.begin(), text.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

}  // namespace

const EntityData* UnitsShown::RecordLookingLike(const ll::Sprite* body) {
  if (!learned_) {
    // Set before the content is looked at, so a world without content is asked once and leaves the
    // table empty.
    learned_ = true;
    if (const ll::ContentDb* content = world_.Content())
      for (const ll::AssetEntry* entry : content->AllOf<EntityData>()) {
        const auto* record = static_cast<const EntityData*>(entry->value.get());
        if (record->visualData.fab && !record->visualData.fab->roots.empty())
          if (const ll::Sprite* picture = FirstPicture(record->visualData.fab->roots.front(), *content))
            looks_.emplace_back(picture, record);
      }
  }
  // When records share a picture, the one listed first in the content wins.
  auto known = std::find_if(looks_.begin(), looks_.end(), [body](const auto& look) { return look.first == body; });
  return known == looks_.end() ? nullptr : known->second;
}

void UnitsShown::Read(const std::vector<const Unit*>& onField, const EntitySpawner& lanes, RecordNames& names,
                      std::vector<bots::UnitsView>& units) {
  units.clear();
  for (const Unit* unit : onField) {
    const ll::SpriteRenderer* body = FirstRenderer(unit->Object());
    const EntityData* record = body ? RecordLookingLike(body->sprite) : nullptr;
    const int lane = NearestLane(lanes, unit->Object().Position().x);
    // A unit whose picture matches no record, or that has no lane, is left out of the counts.
    if (!record || lane < 0) continue;
    const std::string_view id = names.Of(record);
    auto same = std::find_if(units.begin(), units.end(), [&](const bots::UnitsView& u) { return u.lane == lane && u.record == id; });
    if (same != units.end()) ++same->count;
    else units.push_back({lane, id, record->cellGrade, 1});
  }
  // Stable, so that within a lane the groups keep the order in which their first units came: lanes
  // 1, 0, 1 become 0, 1, 1 with the two of lane 1 unswapped.
  std::stable_sort(units.begin(), units.end(), [](const bots::UnitsView& a, const bots::UnitsView& b) { return a.lane < b.lane; });
}

void ReadToasts(std::vector<std::string>& toasts) {
  toasts.clear();
  if (!TextSpawner::Instance) return;
  for (const ll::GameObject* floating : TextSpawner::Instance->Object().Children())
    if (const auto* label = floating->GetComponent<ll::Text>(); label && !floating->IsDestroyed() && HasLetter(label->text))
      toasts.push_back(label->text);
}

}  // namespace lastline
