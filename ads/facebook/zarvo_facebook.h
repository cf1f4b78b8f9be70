#pragma once
// Reports the app's install to the social network's Graph API, so its ad
// campaigns can attribute installs: one form POST per start of the game, no
// client library of the network.
//
//   if (auto id = ZarvoFacebook::AppId(); !id.empty()) ZarvoFacebook::InitSDK(component, id);
//
// POST <"social.graph_base_url">/<app id>/activities, form fields in order: sdk=android,
// event=MOBILE_APP_INSTALL, format=json, attribution=<device id>, auto_publish=false,
// application_tracking_enabled=true, migration_bundle=fbsdk:20190718,
// application_package_name=<package>; headers Cache-Control, Pragma, Accept: application/json.
// The outcome is only logged ("Facebook inited: <body>", "Facebook error: ..."); nothing is
// stored and nothing retried. The device id goes in the form only, never in the log.
// The request gives up after "social.report_timeout_seconds" (kTimeoutSeconds, 10) and takes
// at most kMaxReplyBytes (4 KiB) of reply, of which the log shows the first 512 characters.

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/routine.h"
#include "engine/platform/web_form.h"

namespace engine {
class Component;
}

class ZarvoFacebook {
 public:
  static constexpr double kTimeoutSeconds = 10;
  static constexpr std::size_t kMaxReplyBytes = 4096;

  /// Starts the report on `mono` and returns at once. An id that is not all digits sends nothing.
  static void InitSDK(engine::Component& mono, std::string_view appID);
  /// The routine that sends one report for `appID`.
  [[nodiscard]] static engine::Routine CreateInstallReport(std::string appID);

  /// The app id to report under: the stored "FB_APP_ID" (trimmed), else the setting
  /// "social.facebook_app_id"; empty when neither is usable ("disable" included).
  [[nodiscard]] static std::string AppId();
  /// Digits only, 1 to 20 of them.
  [[nodiscard]] static bool IsAppId(std::string_view appID);
  /// The activities endpoint of `appID`.
  [[nodiscard]] static std::string ActivitiesUrl(std::string_view appID);
  /// The eight fields of the report, in order.
  [[nodiscard]] static engine::WebForm InstallForm();
};
