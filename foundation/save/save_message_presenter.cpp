/*
 * Holds one replaceable message callback: Show passes its text to the callback Set last stored, or
 * logs the text while there is none.
 */
#include "foundation/save/save_message_presenter.h"

#include "engine/core/log.h"

namespace fighter {
namespace {

SaveMessagePresenter::Presenter& Current() {
  static SaveMessagePresenter::Presenter presenter;
  return presenter;
}

}  // namespace

void SaveMessagePresenter::Set(Presenter presenter) { Current() = std::move(presenter); }

void SaveMessagePresenter::Show(const std::string& text) {
  if (Current()) {
    Current()(text);
  } else {
    engine::Log::Info("[DataManager] message: " + text);
  }
}

}  // namespace fighter
