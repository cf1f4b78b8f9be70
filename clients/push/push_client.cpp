#include "clients/push/push_client.h"

#include <optional>
#include <utility>

#include "clients/common/client_hub.h"
#include "clients/common/network_script.h"

namespace push {
namespace {

constexpr const char* kNetwork = "push";

struct PushState {
  bool started = false;
  CallRecord calls;
  OpenedHandler onOpened;
  std::optional<std::string> failNext;
};

PushState& State() { return clients::ClientHub::State<PushState>(); }

}  // namespace

void PushClient::Start(const std::string& appId, OpenedHandler onOpened) {
  PushState& state = State();
  ++state.calls.starts;
  if (state.started) return;
  if (state.failNext) {
    std::string message = std::move(*state.failNext);
    state.failNext.reset();
    throw StartError(message);
  }
  if (clients::NetworkScript::For(kNetwork).Flag("start_fails", false)) {
    throw StartError("push service unavailable");
  }
  if (appId.empty()) throw StartError("push app id missing");
  state.started = true;
  state.calls.appId = appId;
  state.calls.handlerGiven = static_cast<bool>(onOpened);
  state.onOpened = std::move(onOpened);
}

bool PushClient::IsStarted() { return State().started; }

const CallRecord& PushClient::Calls() { return State().calls; }

void PushClient::FailNextStart(std::string message) { State().failNext = std::move(message); }

void PushClient::RaiseOpened(Notification notification) {
  if (!State().started) return;
  const double delay = clients::NetworkScript::For(kNetwork).Number("open_seconds", 0.2);
  clients::ClientHub::Post(delay, [notification = std::move(notification)] {
    PushState& state = State();
    ++state.calls.openedDelivered;
    engine::SafeInvoke(state.onOpened, notification);
  });
}

}  // namespace push
