#pragma once
// A view that writes every call the view manager makes into a shared log,
// with the frame it happened in, and the pool templates built from it.

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/pool/spawn_pool.h"
#include "engine/ui/ui_builder.h"
#include "navigation/views/view.h"

namespace navigationtest {

struct ViewEvent {
  std::string view;
  std::string call;
  std::uint64_t frame = 0;
  float x = 0.0f;  // local x position at the call
};

class RecordingView : public fighter::View {
 public:
  RecordingView(std::string name, std::vector<ViewEvent>* log, float walkIn)
      : name_(std::move(name)), log_(log), walkIn_(walkIn) {}
  void OnEnable() override { Note("OnEnable"); }
  void OnDisable() override { Note("OnDisable"); }
  void Setup(fighter::ViewParamsPtr) override { Note("Setup"); }
  void Refresh() override { Note("Refresh"); }
  bool PreWalkIn() override {
    Note("PreWalkIn");
    return true;
  }
  bool PreWalkOut() override {
    Note("PreWalkOut");
    return true;
  }
  void WalkedIn() override { Note("WalkedIn"); }
  void WalkedOut() override { Note("WalkedOut"); }
  float WalkIn() override { return walkIn_; }

 private:
  void Note(const char* call) {
    log_->push_back({name_, call, engine::Time::frameCount(), transform().localPosition.x});
  }
  std::string name_;
  std::vector<ViewEvent>* log_;
  float walkIn_;
};

/// Adds a recording template named `name` to the pool.
inline void AddRecordingView(engine::SpawnPool& pool, const std::string& name, std::vector<ViewEvent>* log,
                             float walkIn = 0.0f) {
  pool.AddTemplate(name, [name, log, walkIn](engine::Transform* parent) {
    auto object = engine::ui::CreateStretched(name, parent);
    object->AddComponent<RecordingView>(name, log, walkIn);
    return object;
  });
}

/// How many times `view` got `call`.
inline int CountCalls(const std::vector<ViewEvent>& log, const std::string& view, const std::string& call) {
  int n = 0;
  for (const auto& e : log) n += (e.view == view && e.call == call) ? 1 : 0;
  return n;
}

/// The first event of `view` with `call`, or nullptr.
inline const ViewEvent* FindCall(const std::vector<ViewEvent>& log, const std::string& view, const std::string& call) {
  for (const auto& e : log) {
    if (e.view == view && e.call == call) return &e;
  }
  return nullptr;
}

}  // namespace navigationtest
