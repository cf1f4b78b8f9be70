#pragma once
// Until the battle manager lands, this runs the battle's opening on its own
// timeline (scaled game time, so a pause holds it):
//   0.5 s  the battle loading screen goes down
//   1.5 s  the ready banner (ReadyFX)
//   2.7 s  the fight banner (FightFX)
//   3.5 s  the pause button shows
// The battle manager's opening replaces it: delete this component then.

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace fighter {

class StandInOpening : public engine::Component {
 protected:
  void Start() override;

 private:
  engine::Routine Opening();
};

}  // namespace fighter
