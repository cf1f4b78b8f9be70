#pragma once
// Brings the process up in a fixed order: frame rate and tweens, the
// configuration tables, the saved player state, the match set-up, then after
// half a second the main scene behind the loading screen.
//
// While the tables load, every error logged is kept: if the load has to wait
// (a table is missing or refused), the boot screen shows those reasons from
// the next frame on, so a stopped start-up is never a blank screen.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/connection.h"
#include "engine/ui/text.h"

namespace fighter {

class BootGameManager : public engine::Component {
 public:
  /// Reasons shown at most; the log has them all.
  static constexpr std::size_t kMaxShownReasons = 6;

  /// Called by the configuration loader once every table is present.
  void EndInitConfig();
  /// Called once the saved player state is loaded.
  void OnInitDataDone();
  /// Called back by the match set-up's Init.
  void OnGameDataDone();
  /// Waits 0.5 s, then shows the loading screen that loads the main scene
  /// (or, when the boot scene has none, logs that and loads it without).
  engine::Routine InitGame();

  /// The errors logged while the tables loaded; empty once they are all in.
  [[nodiscard]] const std::vector<std::string>& refusalReasons() const { return reasons_; }
  /// The boot screen's message text; none until start-up has had to stop.
  engine::Ref<engine::Text> messageTx;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void StopListening();

  engine::Connection logListener_;
  bool configDone_ = false;
  std::vector<std::string> reasons_;
  std::size_t shownReasons_ = 0;
};

}  // namespace fighter
