#pragma once

namespace ll {
class ContentDb;
class ContentErrors;
}  // namespace ll

// What the boss, its HUD and the player's field rely on across files, beyond each field's rules.

/// Every boss has a body template whose root is a Boss: the spawner instantiates it as one.
void CheckBossBodies(const ll::ContentDb& db, ll::ContentErrors& errors);
/// Every range action carries its rangeAttackData and every target action its targetAttackData.
void CheckBossActionParts(const ll::ContentDb& db, ll::ContentErrors& errors);
/// Every index a boss's range actions list or print at is one of the scene's target positions, and
/// a scene with target actions to mark has a target position 0.
void CheckTargetPositionIndexes(const ll::ContentDb& db, ll::ContentErrors& errors);
/// Every target position has an indicator for each shape the bosses draw.
void CheckTargetPositionShapes(const ll::ContentDb& db, ll::ContentErrors& errors);
/// Every field record has a collapse threshold for each line of the field the scene builds.
void CheckCollapseLines(const ll::ContentDb& db, ll::ContentErrors& errors);
/// Every target position has a row for each line of the field the scene builds.
void CheckFieldRows(const ll::ContentDb& db, ll::ContentErrors& errors);
/// Every icon kind a boss shows has a picture in each icon table (a warning: the slot stays blank).
void CheckSkillIcons(const ll::ContentDb& db, ll::ContentErrors& errors);
/// A boss's effect catalogue holds every effect the boss names, and the hurt and death effects of
/// the units and fields it fights (a warning: that effect is only logged as missing).
void CheckBossEffects(const ll::ContentDb& db, ll::ContentErrors& errors);
/// The phase banner has a state for every phase a boss can reach (a warning: the banner only logs it).
void CheckPhaseBanner(const ll::ContentDb& db, ll::ContentErrors& errors);
/// Every attack a boss plays has its state on the boss's animator, calling Attack once and returning
/// to an idle state by itself: the hit lands only through that call.
void CheckBossAttackStates(const ll::ContentDb& db, ll::ContentErrors& errors);
