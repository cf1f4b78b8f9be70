#pragma once
// One posable copy of a skeleton: the bones' local poses, the slots' colours
// and attachments, the skin, and the bones' world transforms (skeleton space,
// y up), computed together by UpdateWorldTransform once per frame.
//
//   Skeleton skeleton(data);            // setup pose, "default" skin
//   skeleton.SetSkin("goku");           // false (logged) when unknown
//   state.Apply(skeleton);              // pose from an animation
//   skeleton.UpdateWorldTransform();    // then draw

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/affine.h"
#include "engine/anim/skeleton_data.h"

namespace engine::anim {

struct SlotPose {
  Color color;                             ///< setup or animated colour
  const Attachment* attachment = nullptr;  ///< none: the slot shows nothing
};

class Skeleton {
 public:
  /// Starts in the setup pose with the default skin. `data` must not be null.
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  [[nodiscard]] const SkeletonData& data() const { return *data_; }
  [[nodiscard]] const std::shared_ptr<const SkeletonData>& shared() const { return data_; }

  // ---- skin
  /// Puts on the skin named `skin`; slots showing their setup attachment switch to the new
  /// skin's at once. Unknown: false, logged, the skin stays.
  bool SetSkin(std::string_view skin);
  /// "default" when no other skin was set.
  [[nodiscard]] const std::string& skinName() const { return skinName_; }
  /// The attachment `name` of `slot` in the current skin, else in the default skin; nullptr when neither has it.
  [[nodiscard]] const Attachment* FindAttachment(int slot, std::string_view name) const;
  /// The skin's colour for `slot` (white when the skin gives none); multiplied into what is drawn.
  [[nodiscard]] Color SkinColor(int slot) const { return skinColors_[static_cast<std::size_t>(slot)]; }

  // ---- pose
  void SetToSetupPose();
  void SetBonesToSetupPose();
  void SetSlotsToSetupPose();
  [[nodiscard]] BonePose& bone(int index) { return bones_[static_cast<std::size_t>(index)]; }
  [[nodiscard]] const BonePose& bone(int index) const { return bones_[static_cast<std::size_t>(index)]; }
  [[nodiscard]] SlotPose& slot(int index) { return slots_[static_cast<std::size_t>(index)]; }
  [[nodiscard]] const SlotPose& slot(int index) const { return slots_[static_cast<std::size_t>(index)]; }
  /// Multiplied into every slot's colour.
  Color color;

  // ---- world
  /// Recomputes every bone's world transform from the local poses (parents first).
  void UpdateWorldTransform();
  /// Skeleton space of bone `index` as of the last UpdateWorldTransform.
  [[nodiscard]] const Affine& worldTransform(int index) const { return world_[static_cast<std::size_t>(index)]; }
  [[nodiscard]] Vector2 BoneWorldPosition(int index) const {
    const Affine& m = worldTransform(index);
    return {m.x, m.y};
  }

 private:
  void ResolveSkin();
  std::shared_ptr<const SkeletonData> data_;
  const SkinData* skin_ = nullptr;      // nullptr: default only
  const SkinData* fallback_ = nullptr;  // the "default" skin, if any
  std::string skinName_ = "default";
  std::vector<BonePose> bones_;
  std::vector<SlotPose> slots_;
  std::vector<Affine> world_;
  std::vector<const Attachment*> setupAttachments_;  // per slot, for the current skin
  std::vector<Color> skinColors_;                    // per slot
  std::vector<bool> showingSetup_;                   // per slot, SetSkin's scratch
};

}  // namespace engine::anim
