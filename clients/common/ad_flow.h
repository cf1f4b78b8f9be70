#pragma once
// The two flows every stand-in shares, so each network only says which of
// its own reports to raise:
//
//   AnswerLoad   draws the load's end from the script and reports it after the load time;
//                a silent load is never reported (`lost` runs at once, to free the network's
//                own state, and tells no one)
//   PlayAd       draws the show's end; a show failure is reported next frame, else the
//                overlay opens (reported next frame) and its end is reported the frame after
//                the player closed it; a silent show opens nothing and is never reported
//                (`lost` runs at once, like a load's)
//
// Every report goes through ClientHub::Post: a later frame, the main thread.

#include <functional>
#include <string>

#include "clients/common/ad_overlay.h"
#include "clients/common/network_script.h"

namespace clients {

/// Draws a load's end and calls `report` with it after its delay; `lost` (may be empty) runs
/// instead, at once, when the script says the load is never answered.
void AnswerLoad(NetworkScript& script, std::function<void(const LoadOutcome&)> report,
                const std::function<void()>& lost = {});

struct PlayReports {
  std::function<void()> opened;                    ///< the ad is on screen
  std::function<void(const OverlayEnd&)> ended;    ///< the player left it
  std::function<void(const std::string&)> failed;  ///< it could not play ("show_fail_message")
  std::function<void()> lost;                      ///< the network lost it: runs at once, reports nothing
};

/// Shows a full-screen ad of `params` (seconds from "ad_seconds" or "video_seconds" when 0).
void PlayAd(NetworkScript& script, OverlayParams params, PlayReports reports);

}  // namespace clients
