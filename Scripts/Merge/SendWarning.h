#pragma once
#include "Scripts/Merge/Cell.h"
#include "platform/content/Codec.h"
#include "platform/ui/Image.h"

/// Warns that a cell is about to be sent: through the last `warnSeconds` of its wait its `ring`
/// pulses, brighter as the moment nears, so a merge partner can still be bought or dragged in time.
class SendWarning : public ll::Component {
 public:
  ll::Ref<Cell> cell;
  ll::Ref<ll::Image> ring;
  float warnSeconds = 1;
  float blinksPerSecond = 3;

  void Update() override;
  /// Whether the ring shows now.
  bool Warns() const { return ring && ring->enabled; }

  static void Describe(ll::Fields<SendWarning>& f) {
    LL_FIELD(f, cell).Required();
    LL_FIELD(f, ring).Required();
    LL_FIELD(f, warnSeconds);
    LL_FIELD(f, blinksPerSecond);
  }
};
