#pragma once
// A port on 127.0.0.1 that is bound but never listens: a connection to it is
// refused at once, and no other program can take the port while this lives.
// It stands for a service that is down.

#include <string>
#include <string_view>

namespace testsupport {

class ClosedPort {
 public:
  ClosedPort();
  ~ClosedPort();
  ClosedPort(const ClosedPort&) = delete;
  ClosedPort& operator=(const ClosedPort&) = delete;

  [[nodiscard]] int Port() const { return port_; }
  /// "http://127.0.0.1:<port>" + path.
  [[nodiscard]] std::string Url(std::string_view path = "/") const;

 private:
  int socket_ = -1;
  int port_ = 0;
};

}  // namespace testsupport
