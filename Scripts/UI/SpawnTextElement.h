#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/ui/Text.h"

/// A floating text: shows its message and leaves when its animation calls Destroy.
class SpawnTextElement : public ll::Component {
 public:
  ll::Ref<ll::Text> text;

  void Init(std::string_view message) {
    if (text) text->SetText(std::string(message));
  }

  static void Describe(ll::Fields<SpawnTextElement>& f) {
    LL_FIELD(f, text).Required();  // the label is all it shows
    LL_OPERATION(f, Destroy);
  }

 private:
  void Destroy();
};
