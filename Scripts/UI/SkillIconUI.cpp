/*
 * Lays a phase's actions out over a row of slots. UpdatePhase replaces the list of pointers,
 * UpdateAction fills the slots from a given index, and UpdateCooldown passes the timer to the
 * front slot alone. The pointers refer into the caller's vector, which must outlive their use
 * here.
 */
#include "Scripts/UI/SkillIconUI.h"

#include "platform/core/World.h"

void SkillIconUI::Init() {
  nowSkillElement = skillElements.empty() ? ll::Ref<SkillElement>() : skillElements.front();
  for (auto& slot : skillElements)
    if (slot) slot->Init();
}

void SkillIconUI::UpdatePhase(const std::vector<ActionData>& phaseActions) {
  actionDatas.clear();
  for (const ActionData& action : phaseActions) actionDatas.push_back(&action);
  UpdateAction(0);
}

void SkillIconUI::UpdateAction(int actionIndex) {
  if (actionDatas.empty()) {
    GetWorld().GetLog().Error("SkillIconUI.UpdateAction() : the phase has no action");
    return;
  }
  nowSkillElement = skillElements.empty() ? ll::Ref<SkillElement>() : skillElements.front();
  auto index = static_cast<std::size_t>(actionIndex < 0 ? 0 : actionIndex);
  for (auto& slot : skillElements) {
    // Wrapping inside the loop lets a short phase repeat: 2 actions on 3 slots from index 1 show
    // 1, 0, 1.
    if (index >= actionDatas.size()) index = 0;
    const ActionData& action = *actionDatas[index];
    const auto& skill = action.skillAttackData;
    if (slot) slot->Init(skill.skillIconType, action.duration, {skill.knockbackVector.x, skill.knockbackVector.y, 0});
    ++index;
  }
}

void SkillIconUI::UpdateCooldown(float cooldown) {
  if (nowSkillElement) nowSkillElement->UpdateCooldown(cooldown);
}
