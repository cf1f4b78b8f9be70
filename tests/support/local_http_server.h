#pragma once
// A real HTTP server on 127.0.0.1 (random port) for tests: it stands in for
// the outside services. It records every request and answers with a reply
// the test chooses (status, body, headers, delay). It runs on its own thread;
// all its methods may be called from the test's thread.
//
//   testsupport::LocalHttpServer server;
//   ASSERT_TRUE(server.Start());
//   server.SetReply({.status = 500});
//   ... engine::WebRequest::Get(server.Url("/x")) ...
//   server.Requests()[0].FormValue("t")

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
}

namespace testsupport {

struct RecordedRequest {
  std::string method;
  std::string path;   // without the query
  std::string query;  // raw, without '?'
  std::vector<std::pair<std::string, std::string>> headers{};
  std::string body{};
  /// Form fields of an application/x-www-form-urlencoded body, decoded, in order.
  std::vector<std::pair<std::string, std::string>> form;

  /// First header with this name (case-insensitive), or empty.
  [[nodiscard]] std::string Header(std::string_view name) const;
  /// First form field with this name, or nullopt.
  [[nodiscard]] std::optional<std::string> FormValue(std::string_view name) const;
  /// Form field names in order.
  [[nodiscard]] std::vector<std::string> FormNames() const;
};

struct Reply {
  int status = 200;
  std::string body{};
  std::string contentType = "text/plain";
  std::vector<std::pair<std::string, std::string>> headers{};
  double delaySeconds = 0;  // wait before answering; cut short by Stop()
};

class LocalHttpServer {
 public:
  LocalHttpServer();
  ~LocalHttpServer();  // stops
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  /// Binds 127.0.0.1 on a free port (or on `port`, to come back after Stop) and serves on a thread.
  [[nodiscard]] bool Start(int port = 0);
  /// Stops serving and joins the thread; pending delays end at once. Recorded requests stay.
  void Stop();
  [[nodiscard]] bool IsRunning() const { return thread_.joinable(); }

  [[nodiscard]] int Port() const { return port_; }
  /// "http://127.0.0.1:<port>" + path.
  [[nodiscard]] std::string Url(std::string_view path = "/") const;

  /// The reply for every request without a more specific one.
  void SetReply(Reply reply);
  /// The reply for one path.
  void SetReply(const std::string& path, Reply reply);
  /// Replies used once each, in order, before the ones above.
  void QueueReply(Reply reply);

  [[nodiscard]] std::vector<RecordedRequest> Requests() const;
  [[nodiscard]] std::size_t RequestCount() const;
  void ClearRequests();
  /// Blocks until `count` requests have been recorded or `seconds` have passed.
  bool WaitForRequests(std::size_t count, double seconds) const;

  /// Decodes a form-urlencoded body ('+' is a space, %XX a byte), keeping order.
  static std::vector<std::pair<std::string, std::string>> ParseForm(std::string_view body);

 private:
  void MakeServer();
  Reply ChooseReply(const std::string& path);
  void Record(RecordedRequest request);
  void Delay(double seconds);

  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;

  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  bool stopping_ = false;
  Reply defaultReply_;
  std::map<std::string, Reply> pathReplies_;
  std::deque<Reply> queuedReplies_;
  std::vector<RecordedRequest> requests_;
};

}  // namespace testsupport
