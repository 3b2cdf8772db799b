#pragma once

namespace ll {
class ContentDb;
class ContentErrors;
}  // namespace ll

/// What the game relies on in the stage catalogues, beyond what each file says by itself:
/// at least one stage, stage numbers unique and without gaps, every reference a stage uses set.
void CheckStageCatalogues(const ll::ContentDb& db, ll::ContentErrors& errors);
