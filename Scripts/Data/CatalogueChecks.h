#pragma once

namespace ll {
class ContentDb;
class ContentErrors;
}  // namespace ll

/// What the game relies on in the stage catalogues, beyond what each file says by itself:
/// at least one stage, stage numbers from 1 to kMaxStageNumber, unique and without gaps, a wave in every
/// wave record a stage plays, every reference a stage uses set.
void CheckStageCatalogues(const ll::ContentDb& db, ll::ContentErrors& errors);

/// What spawning and fighting rely on in every unit record: a body template that is a unit, a
/// projectile template that is a projectile, a wait and a health above 0.
void CheckUnitRecords(const ll::ContentDb& db, ll::ContentErrors& errors);
