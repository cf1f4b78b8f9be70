// The curl multi driver behind WebRequest. Every call happens on the thread
// that polls (the main thread); curl's own resolver threads stay inside curl.

#include <algorithm>
#include <chrono>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <string_view>

#include "engine/platform/web_request_state.h"

namespace engine {
namespace {

using StatePtr = std::shared_ptr<WebRequest::State>;

constexpr std::string_view kTooManyWaiting = "cancelled: too many requests waiting";

struct Client {
  CURLM* multi = nullptr;
  std::map<CURL*, StatePtr> active;
  std::deque<StatePtr> waiting;  // sent while MaxTransfers() ran; started oldest first
  std::vector<StatePtr> toDeliver;
  std::size_t maxTransfers = WebClient::kDefaultMaxTransfers;

  ~Client() {
    // Each easy handle leaves the multi handle before its own cleanup, and the header list goes
    // last because curl keeps a pointer to it, not a copy. The states are nulled since a
    // WebRequest handle may outlive this client. No callbacks run here.
    for (auto& [easy, state] : active) {
      curl_multi_remove_handle(multi, easy);
      curl_easy_cleanup(easy);
      curl_slist_free_all(state->headerList);
      state->easy = nullptr;
      state->headerList = nullptr;
    }
    if (multi != nullptr) curl_multi_cleanup(multi);
  }

  CURLM* Multi() {
    // The flag is separate from `multi` because Shutdown drops the multi handle and a later
    // request makes a new one, while curl's global setup must run once per process.
    static std::once_flag globalInit;
    std::call_once(globalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    if (multi == nullptr) multi = curl_multi_init();
    return multi;
  }
};

// Built on first use and shared by all functions here. Nothing in it is locked, which is why every
// call has to come from the polling thread.
Client& TheClient() {
  static Client client;
  return client;
}

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  // The back also loses CR and LF, since curl hands over header lines with their line ending. A
  // blank line becomes empty.
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n')) {
    text.remove_suffix(1);
  }
  return text;
}

// Called by curl for each piece of the body. The limit is tested before the piece is stored: with
// a limit of 10 and 8 bytes received, 2 more pass, but 3 more make 11 and end the transfer.
// bodyBytes does the counting because result.body stays empty when keepBody is false.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* state = static_cast<WebRequest::State*>(user);
  const size_t bytes = size * count;
  if (state->bodyBytes + bytes > state->options.maxResponseBytes) {
    state->tooLarge = true;
    return 0;  // makes curl stop with CURLE_WRITE_ERROR, ending the transfer in this poll
  }
  state->bodyBytes += bytes;
  if (state->options.keepBody) state->result.body.append(data, bytes);
  return bytes;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto* state = static_cast<WebRequest::State*>(user);
  const size_t bytes = size * count;
  const std::string_view line = Trim(std::string_view(data, bytes));
  // Curl calls this once per header line. The blank line that closes the headers trims to nothing
  // and matches neither branch.
  if (line.starts_with("HTTP/")) {
    // A new response (after 100 Continue or a redirect): keep only the last.
    state->result.statusLine = std::string(line);
    state->result.headers.clear();
  } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
    state->result.headers.push_back(
        {std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1)))});
  }
  // Any count other than the full size would make curl abort the transfer.
  return bytes;
}

WebError ErrorKind(CURLcode code, const WebRequest::State& state) {
  switch (code) {
    case CURLE_OK:
      return WebError::None;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      return WebError::Dns;
    case CURLE_COULDNT_CONNECT:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
    case CURLE_SSL_CONNECT_ERROR:
      return WebError::Connection;
    case CURLE_OPERATION_TIMEDOUT:
      return WebError::Timeout;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
      return WebError::Refused;
    case CURLE_WRITE_ERROR:
      // OnBody returning 0 surfaces as a plain write error, so the flag it set is what tells an
      // oversized reply from other write failures.
      return state.tooLarge ? WebError::TooLarge : WebError::Other;
    default:
      return WebError::Other;
  }
}

// Frees the curl side of a state and nulls both pointers, so a second call does nothing. It also
// suits requests that never started, whose pointers are still null.
void Release(WebRequest::State& state) {
  if (state.easy != nullptr) {
    curl_multi_remove_handle(TheClient().multi, state.easy);
    curl_easy_cleanup(state.easy);
    state.easy = nullptr;
  }
  curl_slist_free_all(state.headerList);
  state.headerList = nullptr;
}

// The one way a request ends, whether by reply, error, refusal or cancel. It takes the state out
// of the client's lists, frees the curl handles, fills the result and queues delivery. Callbacks
// do not run here but in Deliver, so Send and Cancel never call back into their caller.
void Finish(const StatePtr& state, WebError error, std::string errorText) {
  Client& client = TheClient();
  // A set easy handle means the request is in `active`; without one it may be waiting, or in
  // neither list when refused, and then the erase finds nothing. This must come before Release,
  // which nulls the key.
  if (state->easy != nullptr) {
    client.active.erase(state->easy);
  } else {
    std::erase(client.waiting, state);
  }
  Release(*state);
  WebResult& result = state->result;
  result.error = error;
  result.errorText = std::move(errorText);
  if (error != WebError::None) {  // a partial reply is not a reply
    result.status = 0;
    result.statusLine.clear();
    result.headers.clear();
    result.body.clear();
  }
  state->done = true;
  client.toDeliver.push_back(state);
}

void FinishTransfer(CURL* easy, CURLcode code) {
  Client& client = TheClient();
  const auto it = client.active.find(easy);
  if (it == client.active.end()) return;
  // A copy, not a reference: Finish erases the map entry that `it` points to.
  const StatePtr state = it->second;
  const WebError error = ErrorKind(code, *state);
  std::string text;
  if (error == WebError::TooLarge) {
    text = "response larger than " + std::to_string(state->options.maxResponseBytes) + " bytes";
  } else if (error != WebError::None) {
    // The error buffer holds curl's detailed message when there is one; the generic text for the
    // code fills in otherwise.
    text = state->errorBuffer[0] != '\0' ? state->errorBuffer : curl_easy_strerror(code);
  } else {
    long status = 0;
    // The status has to be read before Finish, which destroys the easy handle.
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    state->result.status = static_cast<int>(status);
  }
  Finish(state, error, std::move(text));
}

void ReadFinished() {
  Client& client = TheClient();
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(client.multi, &left)) {
    // The handle and the code are passed by value because removing the handle from the multi, as
    // Finish does, invalidates the message.
    if (message->msg == CURLMSG_DONE) FinishTransfer(message->easy_handle, message->data.result);
  }
}

void Deliver() {
  Client& client = TheClient();
  // Callbacks may start or cancel requests: work on a snapshot.
  std::vector<StatePtr> batch;
  batch.swap(client.toDeliver);
  for (const StatePtr& state : batch) {
    std::vector<WebRequest::Callback> callbacks;
    // Emptying the list first makes each callback run once, even if the state is queued twice, as
    // when OnDone is called after the end but before the poll. A callback added during this loop
    // goes into the state's fresh list and runs at the next delivery.
    callbacks.swap(state->callbacks);
    for (const auto& callback : callbacks) callback(state->result);
  }
}

// An error text when the request must not be sent at all.
std::string Validate(const WebRequestOptions& options) {
  // A line break here or in a header could add lines of its own to the request. Malformed URLs and
  // other schemes are left to curl, whose error codes ErrorKind also maps to Refused.
  if (HasLineBreak(options.url) || HasLineBreak(options.method) || options.method.empty()) {
    return "bad URL or method";
  }
  for (const auto& header : options.headers) {
    if (header.name.empty() || HasLineBreak(header.name) || HasLineBreak(header.value) ||
        header.name.find(':') != std::string::npos) {
      return "bad request header";
    }
  }
  return {};
}

// Sets up the easy handle of a validated request.
void Configure(WebRequest::State& state) {
  const WebRequestOptions& options = state.options;
  CURL* easy = state.easy;
  curl_easy_setopt(easy, CURLOPT_URL, options.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, state.errorBuffer);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
  // A raw pointer, valid because the shared pointer in `active` keeps the state alive for as long
  // as the transfer runs.
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &state);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, &state);
  curl_easy_setopt(easy, CURLOPT_PRIVATE, &state);
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  if (options.followRedirects) {
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  }
  if (options.timeoutSeconds > 0) {
    // Curl reads 0 as no limit, so tiny time-outs are raised to 1 ms: 0.0004 s would be 0.4 and
    // truncate to 0.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(1.0, options.timeoutSeconds * 1000.0)));
  }
  if (options.method == "GET" && options.body.empty()) {
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  } else {
    // The explicit size lets the body contain zero bytes. Curl does not copy the body, so
    // options.body must stay unchanged until the transfer ends.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(options.body.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, options.body.c_str());
    if (options.method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, options.method.c_str());
  }
  // No "Expect: 100-continue" round trip for larger bodies.
  state.headerList = curl_slist_append(state.headerList, "Expect:");
  for (const auto& header : options.headers) {
    // Curl takes "Name:" as an order to drop that header; "Name;" is its form for sending one with
    // an empty value.
    const std::string line = header.value.empty() ? header.name + ";" : header.name + ": " + header.value;
    state.headerList = curl_slist_append(state.headerList, line.c_str());
  }
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, state.headerList);
}

// Starts the transfer of a validated request now.
void Begin(const StatePtr& state) {
  Client& client = TheClient();
  CURLM* multi = client.Multi();
  state->easy = curl_easy_init();
  if (state->easy == nullptr) {
    Finish(state, WebError::Other, "could not create a transfer");
    return;
  }
  Configure(*state);
  client.active.emplace(state->easy, state);
  curl_multi_add_handle(multi, state->easy);
}

// Starts waiting requests while there is room.
void StartWaiting() {
  Client& client = TheClient();
  while (!client.waiting.empty() && client.active.size() < client.maxTransfers) {
    // Copied before the pop, which could otherwise release the last reference. If Begin fails,
    // `active` does not grow and the loop goes on to the next request.
    const StatePtr state = client.waiting.front();
    client.waiting.pop_front();
    Begin(state);
  }
}

void Perform() {
  int running = 0;
  curl_multi_perform(TheClient().Multi(), &running);
  // Finished transfers are collected first, so the slots they free are refilled in the same poll.
  ReadFinished();
  StartWaiting();
}

}  // namespace

void WebClient::Start(const StatePtr& state) {
  Client& client = TheClient();
  if (state->done) {  // a late OnDone: deliver at the next poll
    client.toDeliver.push_back(state);
    return;
  }
  if (std::string refused = Validate(state->options); !refused.empty()) {
    Finish(state, WebError::Refused, std::move(refused));
    return;
  }
  // A request also waits when there is room but others are already waiting, so it can't overtake
  // them.
  if (client.active.size() >= client.maxTransfers || !client.waiting.empty()) {
    if (client.waiting.size() >= WebClient::kMaxWaiting) {
      // A collector that never answers must not grow the list without end: make room.
      const auto droppable = std::find_if(client.waiting.begin(), client.waiting.end(),
                                          [](const StatePtr& waiting) { return waiting->options.fireAndForget; });
      // Requests are appended at the back, so the first match is the oldest. Dropping it leaves
      // room for the new one. With nothing to drop, a request that is not fire-and-forget is still
      // added, so the list can pass kMaxWaiting.
      if (droppable != client.waiting.end()) {
        const StatePtr dropped = *droppable;  // Finish takes it out of the list
        Finish(dropped, WebError::Cancelled, std::string(kTooManyWaiting));
      } else if (state->options.fireAndForget) {
        Finish(state, WebError::Cancelled, std::string(kTooManyWaiting));
        return;
      }
    }
    client.waiting.push_back(state);  // its time-out starts with its transfer
    return;
  }
  Begin(state);
}

void WebClient::Cancel(const StatePtr& state) { Finish(state, WebError::Cancelled, "cancelled"); }

void WebClient::Poll() {
  Client& client = TheClient();
  // Deliver runs even with no transfers, because refused and cancelled requests have results
  // queued too.
  if (!client.active.empty() || !client.waiting.empty()) Perform();
  Deliver();
}

void WebClient::Shutdown(double graceSeconds) {
  Client& client = TheClient();
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                           std::chrono::duration<double>(std::max(0.0, graceSeconds)));
  while (!client.active.empty() || !client.waiting.empty()) {
    Perform();
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (client.active.empty() || left.count() <= 0) break;
    // Sleeps until a socket is ready, at most 50 ms at a time and never past the deadline. With a
    // grace of 0 the loop performs once and leaves before reaching this.
    curl_multi_poll(client.multi, nullptr, 0, static_cast<int>(std::min<long long>(left.count(), 50)), nullptr);
  }
  // Callbacks of cancelled requests may start new ones; those are cancelled too.
  for (int round = 0; round < 8 && (!client.active.empty() || !client.waiting.empty() || !client.toDeliver.empty());
       ++round) {
    // Finish erases from both lists, so the states are copied out before any is cancelled. The
    // first round also delivers results that finished during the grace period.
    std::vector<StatePtr> remaining(client.waiting.begin(), client.waiting.end());
    for (const auto& [easy, state] : client.active) remaining.push_back(state);
    for (const StatePtr& state : remaining) Finish(state, WebError::Cancelled, "cancelled at shutdown");
    Deliver();
  }
  if (client.multi != nullptr && client.active.empty()) {
    curl_multi_cleanup(client.multi);
    client.multi = nullptr;
  }
}

std::size_t WebClient::InFlight() { return TheClient().active.size() + TheClient().waiting.size(); }

std::size_t WebClient::Running() { return TheClient().active.size(); }

void WebClient::SetMaxTransfers(std::size_t count) {
  // With 0, waiting requests would never start. Raising the bound starts some at once; after
  // lowering it from 16 to 4 with 10 running, none starts until fewer than 4 run.
  TheClient().maxTransfers = std::max<std::size_t>(1, count);
  StartWaiting();
}

std::size_t WebClient::MaxTransfers() { return TheClient().maxTransfers; }

}  // namespace engine
