#pragma once
#include <functional>

#include "Scripts/Data/EntityData.h"
#include "Scripts/Data/EntityIconData.h"
#include "Scripts/Merge/CellPads.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

/// One purchase button: the unit's face, price and type icon; usable only while the selected pad
/// has a free slot.
class ButtonUI : public ll::Component {
 public:
  ll::Ref<ll::Button> button;
  ll::Ref<ll::RectTransform> faceImageParent;
  ll::Ref<ll::GameObject> _faceImageObj;
  ll::Ref<ll::Text> priceText;
  ll::Ref<ll::Image> typeIconImage;
  const EntityIconData* entityIconData = nullptr;
  ll::Ref<CellPads> _cellPads;
  const EntityData* _entityData = nullptr;

  /// Takes the pad set and the record on offer and shows the record's type icon.
  void Init(CellPads& cellPads, const EntityData& entityData);
  void SetText(int price);
  /// Runs `action` on every click of the button on this element.
  void SetAction(std::function<void()> action);
  /// Replaces the face with an instance of the template, beneath the parent's other children.
  void SetSprite(const ll::ObjectTree* faceImageObj);
  /// Enabled exactly while the selected pad has a free slot.
  void Update() override;

  static void Describe(ll::Fields<ButtonUI>& f) {
    LL_FIELD(f, button).Required();
    LL_FIELD(f, faceImageParent).Required();
    LL_FIELD(f, priceText).Required();
    LL_FIELD(f, typeIconImage).Required();
    LL_FIELD(f, entityIconData);
  }
};
