/*
 * Puts one AnalyticsClient per engine run behind static methods. Each forwarding call fetches the
 * client through State and does nothing, or returns an empty or false answer, when no engine
 * exists. A finished hit comes back from the client to GoogleAnalyticsState::Send, which hands it
 * either to the LogQueue or to a coroutine on the GoogleAnalytics component that posts it and
 * reports the result. Both components are obtained on first need and then remembered in the state.
 */
#include "analytics/google_analytics.h"

#include "analytics/hit_format.h"
#include "analytics/hit_request.h"
#include "analytics/log_queue.h"
#include "analytics/system_info.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/device.h"
#include "engine/platform/web_request.h"

// The client's state for one run of the engine (an engine service, so a new
// engine, as each test makes, starts from nothing).
struct GoogleAnalyticsState {
  // The callback given to the client holds this object's address, so the state must stay where it
  // was built for as long as the client can send.
  explicit GoogleAnalyticsState(engine::Engine& /*engine*/)
      : settings(AnalyticsSettings::Load()),
        client(MakeEnvironment(), [this](AnalyticData hit, bool queued) { Send(std::move(hit), queued); }) {}

  static AnalyticsEnvironment MakeEnvironment() {
    AnalyticsEnvironment environment;
    // The three functions run each time the client needs a value, while the product name and
    // version below are read once, when the state is built.
    environment.secondsSinceStartup = [] { return engine::Time::realtimeSinceStartup(); };
    environment.deviceId = [] { return engine::Device::UniqueId(); };
    environment.measureSystem = [] { return MeasureSystemInfo(); };
    environment.productName = ApplicationProductName();
    environment.versionText = ApplicationVersion();
    return environment;
  }

  void Send(AnalyticData hit, bool queued) {
    if (queued) {
      if (auto queue = GoogleAnalytics::Queue()) queue->SendData(std::move(hit));
      return;
    }
    if (auto instance = GoogleAnalytics::Instance()) {
      // The settings are passed as a copy, so a hit already under way keeps the ones it started
      // with when Configure replaces them.
      instance->StartCoroutine(GoogleAnalytics::SendHitRoutine(std::move(hit), settings), "SendHitRoutine");
    }
  }

  AnalyticsSettings settings;
  AnalyticsClient client;
  engine::Ref<GoogleAnalytics> instance;
  engine::Ref<LogQueue> queue;
};

namespace {

GoogleAnalyticsState* State() {
  if (!engine::Engine::HasCurrent()) return nullptr;
  return &engine::Engine::Current().State<GoogleAnalyticsState>();
}

AnalyticsClient* Client() {
  GoogleAnalyticsState* state = State();
  return state != nullptr ? &state->client : nullptr;
}

// Says nothing unless logging is on. Each line begins with "UA:", which the client's log listener
// skips; without that prefix a failed hit could itself be reported as an exception hit and so
// cause another request.
void ReportHitResult(const engine::WebResult& result) {
  if (!GoogleAnalytics::IsLogger()) return;
  if (result.IsTransportError()) {
    engine::Log::Error("UA: Google Analytics hit request failed with error " + result.errorText);
  } else if (!result.statusLine.empty()) {
    if (result.statusLine.find("200 OK") != std::string::npos) {
      engine::Log::Info("UA: Successfully sent Google Analytics hit.");
    } else {
      engine::Log::Warning("UA: Google Analytics hit request rejected with status code " + result.statusLine);
    }
  } else {
    engine::Log::Error("UA:  Successfully sent Google Analytics hit: " + result.body);
  }
}

}  // namespace

// ---- the component ---------------------------------------------------------

engine::Ref<GoogleAnalytics> GoogleAnalytics::Instance() {
  GoogleAnalyticsState* state = State();
  if (state == nullptr) return nullptr;
  // A component already present in the world is adopted before a new one is made. The result is
  // remembered, so the search is not repeated while the reference holds.
  if (!state->instance) state->instance = engine::Engine::Current().world().FindObjectOfType<GoogleAnalytics>();
  if (!state->instance) {
    auto object = engine::GameObject::Create("GoogleAnalyticsManager");
    engine::GameObject::DontDestroyOnLoad(object.get());
    state->instance = object->AddComponent<GoogleAnalytics>();
  }
  return state->instance;
}

engine::Ref<LogQueue> GoogleAnalytics::Queue() {
  GoogleAnalyticsState* state = State();
  if (state == nullptr) return nullptr;
  if (!state->queue) {
    auto object = engine::GameObject::Create("Universal Analytics Queuer");
    state->queue = object->AddComponent<LogQueue>();
  }
  return state->queue;
}

void GoogleAnalytics::Configure(const AnalyticsSettings& settings) {
  if (GoogleAnalyticsState* state = State()) state->settings = settings;
}

// Without an engine the caller gets the struct's built-in defaults, not the values from the
// settings file.
AnalyticsSettings GoogleAnalytics::Settings() {
  GoogleAnalyticsState* state = State();
  return state != nullptr ? state->settings : AnalyticsSettings{};
}

// Both parameters are taken by value so that they live in the coroutine's frame: the caller does
// not wait for the answer, and references to its objects could dangle after the co_await.
engine::Routine GoogleAnalytics::SendHitRoutine(AnalyticData data, AnalyticsSettings settings) {
  const auto request = analytics_hit::Send(settings, data, settings.userAgent);
  co_await engine::WaitFor(request);
  ReportHitResult(request.Result());
}

void GoogleAnalytics::OnApplicationQuit() {
  // With a second component in the world, only the one remembered by Instance() sends, so the quit
  // hits go out once.
  if (GoogleAnalytics::Instance().get() != this) return;
  if (AnalyticsClient* client = Client()) client->SendQuitHits();
}

// ---- initialisation ----------------------------------------------------------

void GoogleAnalytics::InitSDK(std::string_view trackingId) { InitSDK(trackingId, "", true, true, false); }

// The empty application name makes Initialize use the product name; exception logging and system
// information are both switched on.
void GoogleAnalytics::InitSDK(std::string_view trackingId, bool _IsLogger) {
  InitSDK(trackingId, "", true, true, _IsLogger);
}

void GoogleAnalytics::InitSDK(std::string_view trackingId, std::string_view applicationName, bool logExceptions,
                              bool gatherSystemInfo, bool _IsLogger) {
  // Without an engine Instance() is null, and so is Client(), so this check must come before the
  // dereference below. It also makes sure the component exists before the first hit.
  if (!Instance()) return;
  Client()->Initialize(trackingId, applicationName, logExceptions, gatherSystemInfo, _IsLogger);
}

// ---- hits --------------------------------------------------------------------

void GoogleAnalytics::LogEvent(std::string_view category, std::string_view action, std::string_view label,
                               long long value) {
  if (AnalyticsClient* client = Client()) client->LogEvent(category, action, label, value);
}

void GoogleAnalytics::LogEvent(std::string_view category) { LogEvent(category, "", "", 0); }

void GoogleAnalytics::LogEvent(std::string_view category, std::string_view action, long long value) {
  LogEvent(category, action, "", value);
}

void GoogleAnalytics::LogAdsEvent(std::string_view message) { LogEvent("Ads", message, "", 0); }

// The level travels as the label and the value stays 0: Win(12) sends ea=Win, el=12, ev=0.
void GoogleAnalytics::Win(int level) { LogEvent("Game", "Win", std::to_string(level), 0); }

void GoogleAnalytics::Die(int level) { LogEvent("Game", "Die", std::to_string(level), 0); }

void GoogleAnalytics::LogScreenView(std::string_view screenName) {
  if (AnalyticsClient* client = Client()) client->LogScreenView(screenName);
}

void GoogleAnalytics::LogTiming(std::string_view category, std::string_view variableName, std::string_view label,
                                long long timeInMS) {
  if (AnalyticsClient* client = Client()) client->LogTiming(category, variableName, label, timeInMS);
}

void GoogleAnalytics::LogTiming(std::string_view category, std::string_view variableName, long long timeInMS) {
  LogTiming(category, variableName, "", timeInMS);
}

void GoogleAnalytics::LogException(std::string_view desc, bool isFatal) {
  if (AnalyticsClient* client = Client()) client->LogException(desc, isFatal);
}

// ---- dimensions, metrics, session ------------------------------------------------

void GoogleAnalytics::SetDimension(int index, std::string_view value) {
  // Stays on later hits until UnsetDimension, unlike AddDimension, whose value goes with the next
  // hit only.
  if (AnalyticsClient* client = Client()) client->SetDimension(index, value);
}
void GoogleAnalytics::AddDimension(int index, std::string_view value) {
  if (AnalyticsClient* client = Client()) client->AddDimension(index, value);
}
void GoogleAnalytics::UnsetDimension(int index) {
  if (AnalyticsClient* client = Client()) client->UnsetDimension(index);
}
void GoogleAnalytics::SetMetric(int index, long long value) {
  if (AnalyticsClient* client = Client()) client->SetMetric(index, value);
}
void GoogleAnalytics::AddMetric(int index, long long value) {
  if (AnalyticsClient* client = Client()) client->AddMetric(index, value);
}
void GoogleAnalytics::UnsetMetric(int index) {
  if (AnalyticsClient* client = Client()) client->UnsetMetric(index);
}
void GoogleAnalytics::StartSessionOnNextHit() {
  if (AnalyticsClient* client = Client()) client->StartSessionOnNextHit();
}
void GoogleAnalytics::EndSessionOnNextHit() {
  // A later call replaces an earlier mark still waiting for a hit, and a successful first InitSDK
  // sets a start mark over either.
  if (AnalyticsClient* client = Client()) client->EndSessionOnNextHit();
}

// ---- properties ------------------------------------------------------------------

std::string GoogleAnalytics::userId() {
  AnalyticsClient* client = Client();
  return client != nullptr ? client->userId() : std::string();
}
void GoogleAnalytics::SetUserId(std::string userId) {
  // Works before InitSDK too, so the id can be on the very first hit; an empty id leaves the uid
  // field out.
  if (AnalyticsClient* client = Client()) client->SetUserId(std::move(userId));
}
bool GoogleAnalytics::gatherSystemInformation() {
  AnalyticsClient* client = Client();
  return client != nullptr && client->gatherSystemInformation();
}
void GoogleAnalytics::SetGatherSystemInformation(bool gather) {
  if (AnalyticsClient* client = Client()) client->SetGatherSystemInformation(gather);
}
// Ignored before InitSDK, whose logExceptions argument sets the first value.
void GoogleAnalytics::SetAutoHandleExceptionLogging(bool on) {
  if (AnalyticsClient* client = Client()) client->SetAutoHandleExceptionLogging(on);
}
bool GoogleAnalytics::IsLogger() {
  AnalyticsClient* client = Client();
  return client != nullptr && client->IsLogger();
}
void GoogleAnalytics::SetIsLogger(bool on) {
  if (AnalyticsClient* client = Client()) client->SetIsLogger(on);
}
bool GoogleAnalytics::initialized() {
  AnalyticsClient* client = Client();
  return client != nullptr && client->initialized();
}
bool GoogleAnalytics::queueLogs() {
  AnalyticsClient* client = Client();
  return client != nullptr && client->queueLogs();
}
// InitSDK leaves this flag alone: set beforehand, it sends even the start event through the queue.
void GoogleAnalytics::SetQueueLogs(bool on) {
  if (AnalyticsClient* client = Client()) client->SetQueueLogs(on);
}
