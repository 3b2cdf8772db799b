#pragma once
#include "Scripts/Managers/IngameCost.h"
#include "Scripts/UI/ButtonUI.h"
#include "platform/content/Codec.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

/// Shows on a purchase button that the purse cannot pay its price: the price turns `shortColor`
/// and the button's face dims. The button stays pressable (it answers with the toast); only the
/// look changes.
class ShortfallLook : public ll::Component {
 public:
  ll::Ref<ButtonUI> buttonUI;
  ll::Ref<ll::Image> face;  // the button's own panel, dimmed while short
  ll::Color shortColor{0.75f, 0.12f, 0.1f, 1};
  float dimming = 0.6f;  // the face's brightness while short

  void Start() override;
  void Update() override;
  /// Whether the button shows the shortfall now.
  bool ShowsShort() const { return short_; }

  static void Describe(ll::Fields<ShortfallLook>& f) {
    LL_FIELD(f, buttonUI).Required();
    LL_FIELD(f, face).Required();
    LL_FIELD(f, shortColor);
    LL_FIELD(f, dimming);
  }

 private:
  void Show(bool isShort);

  ll::Ref<IngameCost> purse_;
  bool short_ = false;
  ll::Color priceColor_, faceColor_;  // as authored, shown while the purse can pay
};
