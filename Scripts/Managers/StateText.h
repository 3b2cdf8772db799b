#pragma once
#include <string>
#include <vector>

#include "platform/content/Codec.h"
#include "platform/core/Component.h"
#include "platform/ui/Text.h"

/// A set of labels written by index.
class StateText : public ll::Component {
 public:
  /// The label set created last.
  static ll::Ref<StateText> instance;

  std::vector<ll::Ref<ll::Text>> text;

  void Awake() override { instance = this; }
  /// Label `index` shows `value`; an index outside the set, or a label that is gone, is logged.
  void SetText(std::string value, int index);

  static void Describe(ll::Fields<StateText>& f) { LL_FIELD(f, text); }
};
