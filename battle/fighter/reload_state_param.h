#pragma once
// What re-triggers a running state: a hit landed or blocked, a beam event.
// Made at the call site and dropped after the call; a state reads only the
// kind it expects (ReloadParamAs) and ignores any other kind, or none.
//
//   const AtkReloadParam landed(true, false);
//   state.ReloadState(&landed);                           // the blow connected; nullptr for none
//   if (const auto* atk = ReloadParamAs<AtkReloadParam>(param)) ... atk->isHitOP

namespace fighter {

class ReloadStateParam {
 public:
  virtual ~ReloadStateParam() = default;

 protected:
  ReloadStateParam() = default;  // never passed bare
  ReloadStateParam(const ReloadStateParam&) = default;
  ReloadStateParam& operator=(const ReloadStateParam&) = default;
};

/// Read by a combo step.
class AtkReloadParam final : public ReloadStateParam {
 public:
  AtkReloadParam(bool isHitOP_, bool isHitBlock_) : isHitOP(isHitOP_), isHitBlock(isHitBlock_) {}
  bool isHitOP;
  bool isHitBlock;
};

/// No state reads it.
class GrabReloadParam final : public ReloadStateParam {
 public:
  bool isGrab = false;
  bool isGrabAtk = false;
};

/// Read by the ultimate state, sent by its beam.
class SuperSkillReloadParam final : public ReloadStateParam {
 public:
  SuperSkillReloadParam(bool isEndSkill_, bool isHitSuperSkill_, bool isLosehitFight_)
      : isEndSkill(isEndSkill_), isHitSuperSkill(isHitSuperSkill_), isLosehitFight(isLosehitFight_) {}
  bool isEndSkill;
  bool isHitSuperSkill;
  bool isLosehitFight;
};

/// `param` as the kind a state expects; nullptr for none or another kind.
template <class Param>
[[nodiscard]] const Param* ReloadParamAs(const ReloadStateParam* param) {
  return dynamic_cast<const Param*>(param);
}

}  // namespace fighter
