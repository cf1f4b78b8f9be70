#include "engine/core/log.h"

#include <cstdio>
#include <map>

namespace engine {
namespace {

struct LogState {
  std::map<int, Log::Listener> listeners;
  int nextId = 1;
  bool echo = true;
  bool dispatching = false;
};

LogState& State() {
  static LogState state;
  return state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "";
    case LogLevel::Warning: return "[warning] ";
    case LogLevel::Error: return "[error] ";
  }
  return "";
}

}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
  LogState& state = State();
  const std::string text(message);
  if (state.echo) {
    std::fprintf(stderr, "%s%s\n", Prefix(level), text.c_str());
  }
  // A listener that logs must not recurse into the listeners again.
  if (state.dispatching) return;
  state.dispatching = true;
  const auto listeners = state.listeners;  // a listener may remove itself
  for (const auto& [id, listener] : listeners) {
    listener(level, text);
  }
  state.dispatching = false;
}

int Log::AddListener(Listener listener) {
  LogState& state = State();
  const int id = state.nextId++;
  state.listeners.emplace(id, std::move(listener));
  return id;
}

void Log::RemoveListener(int id) { State().listeners.erase(id); }

void Log::SetEcho(bool echo) { State().echo = echo; }

}  // namespace engine
