#pragma once
// The platform's engine systems (declared in the engine's system list):
//
// - SettingsSystem reads the app settings afresh for every engine
//   (EngineSettings::settingsFile, or data/settings.json), so no run sees the
//   settings a test or an earlier run set;
// - WebSystem delivers web replies at the start of every frame (Input phase),
//   gives requests in flight their grace second at quit, and forgets the
//   links recorded by UrlOpener when the engine ends.

#include "engine/core/connection.h"

namespace engine {

class Engine;

class SettingsSystem {
 public:
  explicit SettingsSystem(Engine& engine);
  /// True when the settings file was read and parsed (false: built-in defaults apply, logged).
  [[nodiscard]] bool loaded() const { return loaded_; }

 private:
  bool loaded_ = false;
};

class WebSystem {
 public:
  explicit WebSystem(Engine& engine);
  ~WebSystem();
  WebSystem(const WebSystem&) = delete;
  WebSystem& operator=(const WebSystem&) = delete;

 private:
  Connection poll_;
  Connection quit_;
};

}  // namespace engine
