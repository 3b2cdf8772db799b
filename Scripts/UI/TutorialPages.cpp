#include "Scripts/UI/TutorialPages.h"

#include <algorithm>
#include <string>

void TutorialPages::Awake() {
  // Wired at creation, not at the first frame: the panel may start hidden, and a hidden object's
  // first frame waits until it shows.
  previousButton->onClick.AddListener(this, [this] { ShowPage(current_ - 1); });
  nextButton->onClick.AddListener(this, [this] { ShowPage(current_ + 1); });
  openButton->onClick.AddListener(this, [this] { ShowPage(0); });
  ShowPage(0);
}

void TutorialPages::ShowPage(int index) {
  current_ = std::clamp(index, 0, static_cast<int>(pages.size()) - 1);
  for (int i = 0; i < static_cast<int>(pages.size()); ++i)
    if (pages[i]) pages[i]->SetActive(i == current_);
  const int last = static_cast<int>(pages.size()) - 1;
  // The arrows leave the screen at the ends rather than do nothing when pressed.
  previousButton->Object().SetActive(current_ > 0);
  nextButton->Object().SetActive(current_ < last);
  pageLabel->SetText(std::to_string(current_ + 1) + " / " + std::to_string(pages.size()));
}
