/*
 * Implements the handle side of web requests, while WebClient does the transfers. Send builds a
 * shared state from the options and passes it to the client; the returned handle reads the same
 * state, so results appear there without copying. Handles can be copied or dropped freely, since
 * the client keeps its own reference until delivery. An empty handle answers as a finished,
 * cancelled request.
 */
#include "engine/platform/web_request.h"

#include <algorithm>
#include <cctype>

#include "engine/platform/web_request_state.h"

namespace engine {
namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal reads as many characters of b as a has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

const WebResult& NoneResult() {
  static const WebResult result{WebError::Cancelled, "no request", 0, {}, {}, {}};
  return result;
}

}  // namespace

std::string_view WebResult::StatusText() const {
  std::string_view line = statusLine;
  // "HTTP/1.1 200 OK" gives "200 OK"; a line without a space gives an empty view. The view points
  // into statusLine and lives no longer than it.
  const auto space = line.find(' ');
  if (space == std::string_view::npos) return {};
  return line.substr(space + 1);
}

const std::string* WebResult::Header(std::string_view name) const {
  for (const auto& header : headers) {
    if (EqualsIgnoreCase(header.name, name)) return &header.value;
  }
  return nullptr;
}

WebRequest WebRequest::Send(WebRequestOptions options, Callback onDone) {
  auto state = std::make_shared<State>();
  state->options = std::move(options);
  // An empty std::function is left out because Deliver calls every stored entry.
  if (onDone) state->callbacks.push_back(std::move(onDone));
  WebClient::Start(state);
  return WebRequest(std::move(state));
}

WebRequest WebRequest::Get(std::string url, WebHeaders headers, double timeoutSeconds) {
  WebRequestOptions options;
  options.url = std::move(url);
  options.headers = std::move(headers);
  options.timeoutSeconds = timeoutSeconds;
  return Send(std::move(options));
}

WebRequest WebRequest::PostForm(std::string url, const WebForm& form, WebHeaders headers, double timeoutSeconds) {
  WebRequestOptions options;
  options.method = "POST";
  options.url = std::move(url);
  options.headers = std::move(headers);
  options.headers.push_back({"Content-Type", "application/x-www-form-urlencoded"});
  options.body = form.Encode();
  options.timeoutSeconds = timeoutSeconds;
  return Send(std::move(options));
}

bool WebRequest::IsDone() const { return !state_ || state_->done; }

const WebResult& WebRequest::Result() const { return state_ ? state_->result : NoneResult(); }

const WebRequestOptions& WebRequest::Options() const {
  static const WebRequestOptions none;
  return state_ ? state_->options : none;
}

void WebRequest::OnDone(Callback callback) const {
  if (!state_ || !callback) return;
  state_->callbacks.push_back(std::move(callback));
  // Start sees `done` and only queues the state for delivery; nothing is sent again.
  if (state_->done) WebClient::Start(state_);  // already ended: queued for the next poll
}

void WebRequest::Cancel() const {
  // The `done` check keeps a finished result from being overwritten by a cancelled one.
  if (state_ && !state_->done) WebClient::Cancel(state_);
}

}  // namespace engine
