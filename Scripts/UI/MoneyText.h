#pragma once
#include <optional>

#include "platform/core/Component.h"
#include "platform/ui/Text.h"

/// The purse's label.
class TextModule : public ll::Component {
 public:
  ll::Ref<ll::Text> text;

  /// Shows the money as a plain integer; the label is written only when the number changes.
  void UpdateText(int money);

  static void Describe(ll::Fields<TextModule>& f) {
    LL_FIELD(f, text);
  }

 private:
  std::optional<int> shown_;
};
