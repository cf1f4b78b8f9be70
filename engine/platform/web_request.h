#pragma once
// Web requests over libcurl's multi interface. Nothing runs on another
// thread: WebClient::Poll(), called once per frame by the engine, moves every
// transfer forward and delivers finished results on the caller's (main)
// thread. A WebRequest is a handle to one transfer; a routine can wait on it
// (it exposes IsDone()), or a callback can be given.
//
//   auto request = engine::WebRequest::PostForm(url, form);
//   co_await engine::WaitFor(request);     // inside a routine
//   if (request.Result().IsHttp()) ...

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/web_form.h"

namespace engine {

struct WebHeader {
  std::string name;
  std::string value;
};
using WebHeaders = std::vector<WebHeader>;

/// Why a request ended without an HTTP reply.
enum class WebError {
  None,        // an HTTP reply arrived (any status)
  Dns,         // the host name could not be resolved
  Connection,  // no connection could be made, or it broke
  Timeout,     // the time-out passed
  Cancelled,   // cancelled by the caller or at shutdown
  TooLarge,    // the reply passed WebRequestOptions::maxResponseBytes
  Refused,     // refused before sending: bad URL, scheme or header
  Other,
};

struct WebResult {
  WebError error = WebError::None;
  std::string errorText;   // empty when an HTTP reply arrived
  int status = 0;          // HTTP status code, 0 without a reply
  std::string statusLine;  // "HTTP/1.1 200 OK"
  WebHeaders headers;      // response headers in arrival order (of the final response)
  std::string body;

  /// True when an HTTP reply arrived, whatever its status.
  [[nodiscard]] bool IsHttp() const { return error == WebError::None; }
  [[nodiscard]] bool IsTransportError() const { return error != WebError::None; }
  /// True for an HTTP reply with a 2xx status.
  [[nodiscard]] bool IsSuccess() const { return IsHttp() && status >= 200 && status < 300; }
  /// The status line without its protocol part: "200 OK".
  [[nodiscard]] std::string_view StatusText() const;
  /// First response header with this name (case-insensitive), or nullptr.
  [[nodiscard]] const std::string* Header(std::string_view name) const;
};

/// Settings of one request; the defaults make a plain GET without time-out.
struct WebRequestOptions {
  std::string method = "GET";
  std::string url;            // http:// or https:// only
  WebHeaders headers;         // names and values must not hold CR or LF
  std::string body;           // sent when not empty, or always for POST
  double timeoutSeconds = 0;  // whole transfer, counted from its start (not its wait); 0 = no limit
  bool followRedirects = false;
  std::size_t maxResponseBytes = 32u << 20;  // a longer body ends the request with TooLarge
  /// False: the body is counted against maxResponseBytes but never kept (a reply nobody reads).
  bool keepBody = true;
  /// Nobody waits on the result (an analytics hit): when the waiting list is full, the oldest
  /// such request still waiting ends as Cancelled to make room.
  bool fireAndForget = false;
};

class WebRequest {
 public:
  using Callback = std::function<void(const WebResult&)>;

  /// Starts a request; the transfer moves on at each WebClient::Poll().
  /// `onDone` (may be empty) runs once, on the thread that polls.
  static WebRequest Send(WebRequestOptions options, Callback onDone = {});
  static WebRequest Get(std::string url, WebHeaders headers = {}, double timeoutSeconds = 0);
  /// POST of `form` as application/x-www-form-urlencoded, fields in their order.
  static WebRequest PostForm(std::string url, const WebForm& form, WebHeaders headers = {}, double timeoutSeconds = 0);

  WebRequest() = default;  // none: IsDone() is true, Result() is a Cancelled result

  /// True once the request has ended (reply, error or cancel). A routine waits on this.
  [[nodiscard]] bool IsDone() const;
  /// The result; meaningful once IsDone().
  [[nodiscard]] const WebResult& Result() const;
  [[nodiscard]] const WebRequestOptions& Options() const;
  /// Adds a callback; runs at the next poll when the request is already done.
  void OnDone(Callback callback) const;
  /// Ends the transfer now with WebError::Cancelled; nothing when already done.
  void Cancel() const;

  explicit operator bool() const { return static_cast<bool>(state_); }

  struct State;

 private:
  explicit WebRequest(std::shared_ptr<State> state) : state_(std::move(state)) {}
  std::shared_ptr<State> state_;
  friend class WebClient;
};

/// Whether the device can reach the network, as the platform reports it.
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

/// The engine's web client: owns every transfer in flight. At most
/// MaxTransfers() run at once; requests beyond wait, in the order they were
/// sent, and start as running ones end. At most kMaxWaiting wait: a request
/// sent to a full list ends the oldest waiting fire-and-forget request as
/// Cancelled ("cancelled: too many requests waiting"), or, when none waits and
/// it is fire-and-forget itself, ends itself so; other requests always wait.
class WebClient {
 public:
  static constexpr std::size_t kDefaultMaxTransfers = 16;
  static constexpr std::size_t kMaxWaiting = 64;

  /// Moves every transfer on without blocking and delivers finished results.
  /// The frame loop calls this once per frame.
  static void Poll();
  /// At quit: gives requests in flight up to `graceSeconds` to finish
  /// (blocking), then cancels the rest. Later requests start a fresh client.
  static void Shutdown(double graceSeconds = 1.0);
  /// Requests sent and not yet ended: running plus waiting.
  [[nodiscard]] static std::size_t InFlight();
  /// Requests whose transfer runs now (at most MaxTransfers()).
  [[nodiscard]] static std::size_t Running();
  /// The bound on transfers running at once; at least 1. Lowering it stops no running transfer.
  static void SetMaxTransfers(std::size_t count);
  [[nodiscard]] static std::size_t MaxTransfers();

  /// The device's connection: the desktop counts as on its local network unless the setting
  /// "web.offline" is true or a test forced a value.
  [[nodiscard]] static NetworkReachability Reachability();
  /// Forces Reachability() (tests); none goes back to the platform's answer.
  static void ForceReachability(std::optional<NetworkReachability> forced);

 private:
  friend class WebRequest;
  static void Start(const std::shared_ptr<WebRequest::State>& state);
  static void Cancel(const std::shared_ptr<WebRequest::State>& state);
};

}  // namespace engine
