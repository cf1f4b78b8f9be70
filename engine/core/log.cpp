/*
 * Echoes each line to stderr, then passes it to the listeners. Info, Warning and Error all go
 * through Write, which works on one LogState shared by the whole process.
 */
#include "engine/core/log.h"

#include <cstdio>

#include "engine/core/event.h"

namespace engine {
namespace {

struct LogState {
  Event<LogLevel, const std::string&> listeners;
  bool echo = true;
  bool dispatching = false;
};

// Built on first use, so code that logs during static initialisation finds it ready.
LogState& State() {
  static LogState state;
  return state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "";
    case LogLevel::Warning:
      return "[warning] ";
    case LogLevel::Error:
      return "[error] ";
  }
  return "";
}

}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
  LogState& state = State();
  // A string_view need not end in a null character, which "%s" requires; listeners also take a
  // std::string.
  const std::string text(message);
  if (state.echo) {
    std::fprintf(stderr, "%s%s\n", Prefix(level), text.c_str());
  }
  // A listener that logs must not recurse into the listeners again.
  if (state.dispatching) return;
  // A line logged by a listener has been echoed by now but reaches no listener.
  state.dispatching = true;
  state.listeners.Invoke(level, text);  // a listener may end its own connection
  state.dispatching = false;
}

Connection Log::AddListener(Listener listener) {
  return State().listeners.Subscribe(Event<LogLevel, const std::string&>::Callback(std::move(listener)));
}

void Log::SetEcho(bool echo) { State().echo = echo; }

}  // namespace engine
