/*
 * Turns outcomes drawn from a network's script into posted reports, for loads and for full-screen
 * shows. Drawing comes first because it uses up a scripted entry; a silent outcome then ends in a
 * direct call to `lost`.
 */
#include "clients/common/ad_flow.h"

#include "clients/common/client_hub.h"

namespace clients {

void AnswerLoad(NetworkScript& script, std::function<void(const LoadOutcome&)> report,
                const std::function<void()>& lost) {
  LoadOutcome outcome = script.NextLoad();
  if (outcome.silent) {
    if (lost) lost();
    return;
  }
  const double delay = outcome.seconds;
  ClientHub::Post(delay, [report = std::move(report), outcome = std::move(outcome)] { report(outcome); });
}

void PlayAd(NetworkScript& script, OverlayParams params, PlayReports reports) {
  const ShowOutcome outcome = script.NextShow();
  if (outcome.end == ShowEnd::Silent) {
    if (reports.lost) reports.lost();
    return;
  }
  if (outcome.end == ShowEnd::FailToShow) {
    const std::string message = script.Text("show_fail_message", "Ad could not be played");
    if (reports.failed) ClientHub::Post(0, [failed = std::move(reports.failed), message] { failed(message); });
    return;
  }
  // A length of zero or less takes the setting for the kind of ad.
  if (params.seconds <= 0) {
    params.seconds = params.rewarded ? script.Number("video_seconds", 5.0) : script.Number("ad_seconds", 3.0);
  }
  // Posted before the overlay exists, so it is queued ahead of the end report.
  if (reports.opened) ClientHub::Post(0, reports.opened);
  AdOverlay::Open(params, outcome, script.lastShowScripted(), script.AutoClose(),
                  [ended = std::move(reports.ended)](const OverlayEnd& end) {
                    if (ended) ClientHub::Post(0, [ended, end] { ended(end); });
                  });
}

}  // namespace clients
