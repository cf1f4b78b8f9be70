#pragma once
// How the saved state tells the player something (the new-day diamond
// bonus, fighters unlocked by watched ads). The dialog stack installs a
// presenter that opens its message dialog; until then the text is logged.

#include <functional>
#include <string>

namespace fighter {

class SaveMessagePresenter {
 public:
  using Presenter = std::function<void(const std::string& text)>;

  /// Replaces the presenter; an empty one restores the default (log the text).
  static void Set(Presenter presenter);
  /// Shows `text` through the current presenter.
  static void Show(const std::string& text);
};

}  // namespace fighter
