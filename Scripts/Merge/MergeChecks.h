#pragma once

namespace ll {
class ContentDb;
class ContentErrors;
}  // namespace ll

// What the merge board relies on across records and scene objects.

/// An authored `selectPadIdx` names one of its pad set's pads: the first stage selects it.
void CheckSelectedPad(const ll::ContentDb& db, ll::ContentErrors& errors);

/// A stage's pads are no more than its player's unit spawner has lanes: pad i sends its units up lane i.
void CheckPadsHaveLanes(const ll::ContentDb& db, ll::ContentErrors& errors);

/// Every grade that a stage's unit records or their next-grade chains reach has a cell template.
void CheckCellTemplates(const ll::ContentDb& db, ll::ContentErrors& errors);

/// A next-grade chain that comes back to where it began (a warning: merging never tops out).
void CheckGradeChainsEnd(const ll::ContentDb& db, ll::ContentErrors& errors);

/// Every unit type has an icon in each icon table (a warning: its cells and buttons show none).
void CheckEveryTypeHasAnIcon(const ll::ContentDb& db, ll::ContentErrors& errors);
