#pragma once

namespace ll {
class ContentDb;
class ContentErrors;
}  // namespace ll

// What the game relies on across records, beyond what each field's own rules say.

/// Stage numbers are unique and run from 1 without gaps (warnings: the first of duplicates wins,
/// and progress stops at the first gap).
void CheckStageNumbers(const ll::ContentDb& db, ll::ContentErrors& errors);

/// Every stage offers something to buy (a warning: a stage selling nothing is only waited out).
/// A progress record whose stage no catalogue has: the game would never start a fight.
void CheckProgressStartsInTheCatalogue(const ll::ContentDb& db, ll::ContentErrors& errors);

void CheckStagesSellUnits(const ll::ContentDb& db, ll::ContentErrors& errors);

/// Every unit record has a body template that is a unit: the spawner instantiates it as one.
void CheckUnitBodies(const ll::ContentDb& db, ll::ContentErrors& errors);

/// Wave data a stage plays in which no wave sends a boss: that stage can never be won (one empty
/// wave among others is fine).
void CheckWavesSendABoss(const ll::ContentDb& db, ll::ContentErrors& errors);
