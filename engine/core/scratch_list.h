#pragma once
// A list kept for its capacity, so a per-frame gather (query results, the
// entries due this frame) allocates only until it has grown to its largest.
// It is lent out while in use: code run from the loop over it that reaches
// the same list again gets an empty list of its own instead of one changing
// under the outer loop, and the larger of the two is kept.
//
//   engine::ScratchList<engine::OverlapHit> hits_{16};
//   auto hits = hits_.Take();                     // empty, with the kept capacity
//   physics.OverlapBox(centre, size, 0.0f, {}, *hits);
//   for (const auto& h : *hits) ...               // put back when `hits` goes

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

template <class T>
class ScratchList {
 public:
  ScratchList() = default;
  /// Reserves `capacity` at once (when the owner is made, not in a frame).
  explicit ScratchList(std::size_t capacity) { items_.reserve(capacity); }
  ScratchList(const ScratchList&) = delete;
  ScratchList& operator=(const ScratchList&) = delete;

  /// The list on loan: empty, with the kept capacity; given back when the lease ends.
  class Lease {
   public:
    explicit Lease(ScratchList& owner) : owner_(owner), items_(std::move(owner.items_)) { items_.clear(); }
    ~Lease() {
      if (items_.capacity() < owner_.items_.capacity()) return;
      items_.clear();
      owner_.items_ = std::move(items_);
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;

    [[nodiscard]] std::vector<T>& operator*() { return items_; }
    [[nodiscard]] std::vector<T>* operator->() { return &items_; }

   private:
    ScratchList& owner_;
    std::vector<T> items_;
  };

  [[nodiscard]] Lease Take() { return Lease(*this); }
  [[nodiscard]] std::size_t capacity() const { return items_.capacity(); }

 private:
  std::vector<T> items_;
};

}  // namespace engine
