/*
 * Caches what the current skin gives each slot and turns local bone poses into skeleton-space
 * transforms. ResolveSkin fills setupAttachments_ and skinColors_, and the setup pose is taken
 * from those caches, so it has to run first whenever skin_ changes. Edits to bones_ reach world_
 * only through UpdateWorldTransform. The attachment pointers held by slots point into the shared
 * SkeletonData, which data_ keeps alive.
 */
#include "engine/anim/skeleton.h"

#include <cmath>

#include "engine/core/log.h"

namespace engine::anim {
namespace {

const Attachment* Lookup(const SkinData* skin, int slot, std::string_view name) {
  if (skin == nullptr) return nullptr;
  const auto bySlot = skin->attachments.find(slot);
  if (bySlot == skin->attachments.end()) return nullptr;
  const auto it = bySlot->second.find(name);
  return it == bySlot->second.end() ? nullptr : &it->second;
}

}  // namespace

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  fallback_ = data_->FindSkin("default");
  bones_.resize(data_->bones.size());
  slots_.resize(data_->slots.size());
  showingSetup_.resize(data_->slots.size());
  world_.resize(data_->bones.size());
  ResolveSkin();
  SetToSetupPose();
  UpdateWorldTransform();
}

bool Skeleton::SetSkin(std::string_view skin) {
  const SkinData* found = data_->FindSkin(skin);
  if (found == nullptr) {
    Log::Error("Skeleton '" + data_->name + "' has no skin '" + std::string(skin) + "'");
    return false;
  }
  // Slots showing their setup attachment follow the skin; others keep what an animation chose.
  std::vector<bool>& showingSetup = showingSetup_;  // sized with the slots: a skin change allocates nothing
  showingSetup.resize(slots_.size());
  // Has to happen before ResolveSkin overwrites setupAttachments_, or the old pointers to compare
  // with are gone. A null attachment matches a null setup attachment, so such a slot follows the
  // skin too.
  for (std::size_t i = 0; i < slots_.size(); ++i) showingSetup[i] = slots_[i].attachment == setupAttachments_[i];
  // The default skin is stored as null because FindAttachment falls back to it anyway; keeping it
  // here would search the same maps twice.
  skin_ = found == fallback_ ? nullptr : found;
  skinName_ = found->name;
  ResolveSkin();
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (showingSetup[i]) slots_[i].attachment = setupAttachments_[i];
  }
  return true;
}

const Attachment* Skeleton::FindAttachment(int slot, std::string_view name) const {
  if (name.empty()) return nullptr;
  if (const Attachment* own = Lookup(skin_, slot, name)) return own;
  return Lookup(fallback_, slot, name);
}

void Skeleton::ResolveSkin() {
  setupAttachments_.resize(slots_.size());
  skinColors_.assign(slots_.size(), Color{});
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    const int slot = static_cast<int>(i);
    setupAttachments_[i] = FindAttachment(slot, data_->slots[i].attachment);
    // Default first, so the current skin's colour overwrites it rather than multiplying with it. A
    // slot neither skin lists keeps the Color{} assigned above.
    for (const SkinData* skin : {fallback_, skin_}) {
      if (skin == nullptr) continue;
      const auto it = skin->colors.find(slot);
      if (it != skin->colors.end()) skinColors_[i] = it->second;
    }
  }
}

void Skeleton::SetToSetupPose() {
  SetBonesToSetupPose();
  SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
  for (std::size_t i = 0; i < bones_.size(); ++i) bones_[i] = data_->bones[i].setup;
}

void Skeleton::SetSlotsToSetupPose() {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    slots_[i].color = data_->slots[i].color;
    slots_[i].attachment = setupAttachments_[i];
  }
}

void Skeleton::UpdateWorldTransform() {
  const auto& bones = data_->bones;
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    const BonePose& p = bones_[i];
    const float r = p.rotation * kDegToRad;
    const float cs = std::cos(r);
    const float sn = std::sin(r);
    // The first two pairs are the images of the local x and y axes: rotation 90 with scaleX 2
    // sends (1, 0) to about (0, 2), plus the offset.
    const Affine local{cs * p.scaleX, sn * p.scaleX, -sn * p.scaleY, cs * p.scaleY, p.x, p.y};
    const int parent = bones[i].parent;
    // Parents come before children in the data, so world_[parent] already holds this pass's value.
    world_[i] = parent < 0 ? local : world_[static_cast<std::size_t>(parent)] * local;
  }
}

}  // namespace engine::anim
