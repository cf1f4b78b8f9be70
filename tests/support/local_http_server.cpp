/*
 * Runs an httplib server on a loopback port and keeps a log of what it receives. Start binds the
 * port and then serves on a thread; for each request the handler copies the request, picks a
 * reply, logs the request, waits out the reply's delay and answers. Replies, the log and the
 * stopping flag are shared between the test's thread and the handlers, so one mutex guards them.
 * One condition variable wakes both tests waiting for requests and handlers sitting in a delay.
 * Stop ends those delays before it joins the thread, and the destructor calls it.
 */
#include "tests/support/local_http_server.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <chrono>

namespace testsupport {
namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  // Sizes are compared first because this form of std::equal takes no end for `b` and would read
  // past a shorter one.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // tolower is undefined for negative values, which a plain char can hold for bytes above
           // 127.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A '%' without two hex digits after it is kept as it stands: "%2F+%2G" gives "/ %2G", where 2 *
// 16 + 15 = 47 is '/'.
std::string Decode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      out.push_back(' ');
    } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      out.push_back(static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2])));
      i += 2;
    } else {
      out.push_back(c);
    }
  }
  return out;
}

}  // namespace

std::string RecordedRequest::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (EqualsIgnoreCase(key, name)) return value;
  }
  return {};
}

std::optional<std::string> RecordedRequest::FormValue(std::string_view name) const {
  for (const auto& [key, value] : form) {
    if (key == name) return value;
  }
  return std::nullopt;
}

std::vector<std::string> RecordedRequest::FormNames() const {
  std::vector<std::string> names;
  names.reserve(form.size());
  for (const auto& field : form) names.push_back(field.first);
  return names;
}

std::vector<std::pair<std::string, std::string>> LocalHttpServer::ParseForm(std::string_view body) {
  std::vector<std::pair<std::string, std::string>> fields;
  while (!body.empty()) {
    // Splitting comes before decoding, so an escaped '&' or '=' stays inside its value:
    // "a=1&&b=x%3Dy&c" gives a="1", b="x=y" and c="", and the empty part is skipped.
    const auto amp = body.find('&');
    const std::string_view part = body.substr(0, amp);
    body = amp == std::string_view::npos ? std::string_view{} : body.substr(amp + 1);
    if (part.empty()) continue;
    const auto eq = part.find('=');
    if (eq == std::string_view::npos) {
      fields.emplace_back(Decode(part), std::string());
    } else {
      fields.emplace_back(Decode(part.substr(0, eq)), Decode(part.substr(eq + 1)));
    }
  }
  return fields;
}

LocalHttpServer::LocalHttpServer() = default;

void LocalHttpServer::MakeServer() {
  server_ = std::make_unique<httplib::Server>();
  // One request per connection, so Stop() never waits on an idle keep-alive.
  server_->set_keep_alive_max_count(1);
  const auto handler = [this](const httplib::Request& req, httplib::Response& res) {
    RecordedRequest recorded;
    recorded.method = req.method;
    recorded.path = req.path;
    // Taken from the raw target, so escapes in the query stay undecoded.
    if (const auto q = req.target.find('?'); q != std::string::npos) recorded.query = req.target.substr(q + 1);
    for (const auto& [name, value] : req.headers) recorded.headers.emplace_back(name, value);
    recorded.body = req.body;
    // A prefix match, so a header with "; charset=utf-8" after the type counts too.
    if (req.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded")) {
      recorded.form = ParseForm(req.body);
    }
    // Chosen before Record, which moves `recorded` away and wakes waiting tests: a reply set after
    // WaitForRequests returns can't change the answer to a request it counted.
    const Reply reply = ChooseReply(recorded.path);
    Record(std::move(recorded));
    // Runs after Record, so a test can see the request while its answer is still held back.
    Delay(reply.delaySeconds);
    res.status = reply.status;
    for (const auto& [name, value] : reply.headers) res.set_header(name, value);
    res.set_content(reply.body, reply.contentType);
  };
  server_->Get(".*", handler);
  server_->Post(".*", handler);
  server_->Put(".*", handler);
  server_->Delete(".*", handler);
}

LocalHttpServer::~LocalHttpServer() { Stop(); }

bool LocalHttpServer::Start(int port) {
  // Already started: `port` is ignored and the current port stays.
  if (thread_.joinable()) return true;
  {
    std::lock_guard lock(mutex_);
    // Left true by an earlier Stop, it would make Delay return at once.
    stopping_ = false;
  }
  MakeServer();  // a fresh server each time, so a stopped one can start again
  if (port > 0) {
    if (!server_->bind_to_port("127.0.0.1", port)) return false;
    port_ = port;
  } else {
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) return false;
  }
  // The socket already listens: connections made before the thread runs wait in the backlog.
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // stop() is ignored until the server runs, so wait for it before returning.
  for (int i = 0; i < 2000 && !server_->is_running(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return server_->is_running();
}

void LocalHttpServer::Stop() {
  {
    std::lock_guard lock(mutex_);
    // Set under the mutex so a handler about to wait in Delay can't miss it; otherwise the join
    // below could last the whole delay.
    stopping_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) {
    server_->stop();
    thread_.join();
  }
}

std::string LocalHttpServer::Url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

void LocalHttpServer::SetReply(Reply reply) {
  std::lock_guard lock(mutex_);
  defaultReply_ = std::move(reply);
}

void LocalHttpServer::SetReply(const std::string& path, Reply reply) {
  std::lock_guard lock(mutex_);
  pathReplies_[path] = std::move(reply);
}

void LocalHttpServer::QueueReply(Reply reply) {
  std::lock_guard lock(mutex_);
  queuedReplies_.push_back(std::move(reply));
}

std::vector<RecordedRequest> LocalHttpServer::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::size_t LocalHttpServer::RequestCount() const {
  std::lock_guard lock(mutex_);
  return requests_.size();
}

void LocalHttpServer::ClearRequests() {
  std::lock_guard lock(mutex_);
  requests_.clear();
}

bool LocalHttpServer::WaitForRequests(std::size_t count, double seconds) const {
  std::unique_lock lock(mutex_);
  // Counts what the log holds now, so ClearRequests starts the count again; returns false if the
  // time runs out first.
  return changed_.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return requests_.size() >= count; });
}

Reply LocalHttpServer::ChooseReply(const std::string& path) {
  std::lock_guard lock(mutex_);
  // Queued replies go to whichever request comes next, whatever its path.
  if (!queuedReplies_.empty()) {
    Reply reply = std::move(queuedReplies_.front());
    queuedReplies_.pop_front();
    return reply;
  }
  if (const auto it = pathReplies_.find(path); it != pathReplies_.end()) return it->second;
  return defaultReply_;
}

void LocalHttpServer::Record(RecordedRequest request) {
  {
    std::lock_guard lock(mutex_);
    requests_.push_back(std::move(request));
  }
  changed_.notify_all();
}

void LocalHttpServer::Delay(double seconds) {
  if (seconds <= 0) return;
  std::unique_lock lock(mutex_);
  // The wait releases the mutex, so other requests and the test's calls go on during a delay.
  changed_.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return stopping_; });
}

}  // namespace testsupport
