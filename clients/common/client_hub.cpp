/*
 * Queues events and runs them from one hub object per engine. Post stamps each event with its due
 * time, frame and order, and Update takes out the due ones before running them.
 */
#include "clients/common/client_hub.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace clients {

ClientHub& ClientHub::Current() {
  auto& hub = State<Slot>().hub;
  if (!hub) {
    auto object = engine::GameObject::Create(kObjectName);
    engine::GameObject::DontDestroyOnLoad(object.get());
    hub = object->AddComponent<ClientHub>();
  }
  return *hub;
}

void ClientHub::Post(double delaySeconds, std::function<void()> event) {
  if (!event) return;
  ClientHub& hub = Current();
  hub.queue_.push_back({engine::Time::unscaledTimeAsDouble() + std::max(delaySeconds, 0.0), engine::Time::frameCount(),
                        hub.nextOrder_++, std::move(event)});
}

std::size_t ClientHub::PendingEvents() {
  const auto& hub = State<Slot>().hub;
  // Counting does not create the hub.
  return hub ? hub->queue_.size() : 0;
}

void ClientHub::Update() {
  const double now = engine::Time::unscaledTimeAsDouble();
  const std::uint64_t frame = engine::Time::frameCount();
  std::vector<Queued> due;
  std::erase_if(queue_, [&](Queued& queued) {
    // An event posted in frame 10 with no delay is held back in frame 10 and can run from frame
    // 11.
    if (queued.frame >= frame || queued.due > now + 1e-9) return false;
    due.push_back(std::move(queued));
    return true;
  });
  // Events due at the same time run in the order they were posted.
  std::sort(due.begin(), due.end(),
            [](const Queued& a, const Queued& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
  // A delivered event may post more, or end this engine's objects: each runs from our own copy.
  for (auto& queued : due) queued.run();
}

}  // namespace clients
