#include "ads/facebook/zarvo_facebook.h"

#include <algorithm>
#include <cctype>

#include "ads/prefs/store_pref.h"
#include "ads/utils/ads_text.h"
#include "ads/utils/log_utils.h"
#include "ads/utils/zarvo_utils.h"
#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/platform/app_settings.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/web_request.h"

namespace {

constexpr std::size_t kLoggedBodyChars = 512;

}  // namespace

bool ZarvoFacebook::IsAppId(std::string_view appID) {
  return !appID.empty() && appID.size() <= 20 &&
         std::all_of(appID.begin(), appID.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

std::string ZarvoFacebook::AppId() {
  std::string id = ads_text::Trim(engine::PlayerPrefs::GetString(StorePref::FB_APP_ID, ""));
  if (id.empty()) id = ads_text::Trim(engine::AppSettings::GetString("social", "facebook_app_id", ""));
  if (id.empty() || id == "disable") return {};
  return id;
}

std::string ZarvoFacebook::ActivitiesUrl(std::string_view appID) {
  std::string base = engine::AppSettings::GetString("social", "graph_base_url", "https://graph.facebook.com");
  while (base.ends_with('/')) base.pop_back();
  return base + "/" + std::string(appID) + "/activities";
}

engine::WebForm ZarvoFacebook::InstallForm() {
  engine::WebForm form;
  form.AddField("sdk", "android");
  form.AddField("event", "MOBILE_APP_INSTALL");
  form.AddField("format", "json");
  form.AddField("attribution", ZarvoUtils::GetUniqueIdentifier());
  form.AddField("auto_publish", "false");
  form.AddField("application_tracking_enabled", "true");
  form.AddField("migration_bundle", "fbsdk:20190718");
  form.AddField("application_package_name", ZarvoUtils::PackageName());
  return form;
}

void ZarvoFacebook::InitSDK(engine::Component& mono, std::string_view appID) {
  if (!IsAppId(appID)) {
    // The id goes into the address: anything but digits could point the report elsewhere.
    engine::Log::Warning("Facebook install report skipped: the app id is not a number");
    return;
  }
  mono.StartCoroutine(CreateInstallReport(std::string(appID)), "InstallReportRequest");
}

engine::Routine ZarvoFacebook::CreateInstallReport(std::string appID) {
  const std::string url = ActivitiesUrl(appID);
  LogUtils::Log("Facebook SDK init |app: " + appID);
  engine::WebRequestOptions options;
  options.method = "POST";
  options.url = url;
  options.headers = {{"Cache-Control", "max-age=0, no-cache, no-store"},
                     {"Pragma", "no-cache"},
                     {"Accept", "application/json"},
                     {"Content-Type", "application/x-www-form-urlencoded"}};
  options.body = InstallForm().Encode();
  // A server that hangs or floods must not hold the report, or memory, for the run.
  options.timeoutSeconds =
      std::max(1, engine::AppSettings::GetInt("social", "report_timeout_seconds", static_cast<int>(kTimeoutSeconds)));
  options.maxResponseBytes = kMaxReplyBytes;
  const engine::WebRequest request = engine::WebRequest::Send(std::move(options));
  co_await engine::WaitFor(request);
  const engine::WebResult& result = request.Result();
  if (result.error == engine::WebError::TooLarge) {
    engine::Log::Info("Facebook inited: the reply is longer than " + std::to_string(kMaxReplyBytes) +
                      " bytes; not kept");
  } else if (result.IsTransportError()) {
    engine::Log::Info("Facebook error: True");
  } else if (!result.IsSuccess()) {
    engine::Log::Error("Facebook error: HTTP " + std::to_string(result.status) + ": " +
                       result.body.substr(0, kLoggedBodyChars));
  } else {
    engine::Log::Info("Facebook inited: " + result.body.substr(0, kLoggedBodyChars));
  }
}
