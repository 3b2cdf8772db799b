#pragma once
#include "Scripts/Merge/Near.h"
#include "platform/content/Codec.h"
#include "platform/core/Component.h"
#include "platform/ui/RectTransform.h"

/// One slot of a pad: its place in the pad's list and whether the current placement took it.
class CellTransform : public ll::Component {
 public:
  int Index = 0;
  int Grade = 0;  // grade last placed here; kept through resets, read by nothing that decides
  bool IsUsed = false;
  ::Near Near;
  ll::Ref<ll::RectTransform> rect;

  /// Makes the slot's rectangle `Size` × `Size` interface units.
  void SetSize(int Size);
  void SetGrade(int grade) { Grade = grade; }

  static void Describe(ll::Fields<CellTransform>& f) { LL_FIELD(f, rect); }
};
