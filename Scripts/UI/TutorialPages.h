#pragma once
#include <vector>

#include "platform/content/Codec.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

/// The tutorial panel's pages: one shows at a time, the arrows turn them, and opening the panel
/// from its button starts again at the first page.
class TutorialPages : public ll::Component {
 public:
  std::vector<ll::Ref<ll::GameObject>> pages;
  ll::Ref<ll::Button> previousButton;
  ll::Ref<ll::Button> nextButton;
  /// Shows "page / count".
  ll::Ref<ll::Text> pageLabel;
  /// The button that opens the panel.
  ll::Ref<ll::Button> openButton;

  void Awake() override;
  /// Shows page `index` (clamped to the pages there are) and hides the others.
  void ShowPage(int index);
  int CurrentPage() const { return current_; }

  static void Describe(ll::Fields<TutorialPages>& f) {
    LL_FIELD(f, pages).NotEmpty();
    LL_FIELD(f, previousButton).Required();
    LL_FIELD(f, nextButton).Required();
    LL_FIELD(f, pageLabel).Required();
    LL_FIELD(f, openButton).Required();
  }

 private:
  int current_ = 0;
};
