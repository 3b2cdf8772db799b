/*
 * Hands the type registry the merge board's icon record, its scene components and the content
 * checks that tie them together.
 */
#include "Scripts/Merge/MergeTypes.h"

#include "Scripts/ButtonSpawner.h"
#include "Scripts/Data/EntityIconData.h"
#include "Scripts/Merge/Cell.h"
#include "Scripts/Merge/CellPad.h"
#include "Scripts/Merge/CellPads.h"
#include "Scripts/Merge/CellSpawner.h"
#include "Scripts/Merge/CellTransform.h"
#include "Scripts/Merge/MergeChecks.h"
#include "Scripts/Merge/SendWarning.h"
#include "Scripts/Merge/TrashCan.h"
#include "Scripts/Merge/TrashCanLight.h"
#include "Scripts/UI/ButtonUI.h"
#include "Scripts/UI/ShortfallLook.h"
#include "platform/content/TypeRegistry.h"

void RegisterMergeTypes(ll::TypeRegistry& registry) {
  // ButtonUI points to this table through a const pointer, so it is registered as a record and not
  // as a component.
  registry.AddRecord<EntityIconData>();

  registry.AddComponent<CellTransform>();
  registry.AddComponent<CellPad>();
  registry.AddComponent<CellPads>();
  registry.AddComponent<Cell>();
  registry.AddComponent<CellSpawner>();
  registry.AddComponent<TrashCan>();
  registry.AddComponent<TrashCanLight>();
  registry.AddComponent<SendWarning>();
  registry.AddComponent<ButtonUI>();
  registry.AddComponent<ShortfallLook>();
  registry.AddComponent<ButtonSpawner>();

  // Each check takes the whole content database, so it can compare things that one type's Describe
  // does not see together, such as a stage's pad count and its spawner's lanes.
  registry.AddValidator(CheckSelectedPad);
  registry.AddValidator(CheckPadsHaveLanes);
  registry.AddValidator(CheckCellTemplates);
  registry.AddValidator(CheckGradeChainsEnd);
  registry.AddValidator(CheckEveryTypeHasAnIcon);
}
