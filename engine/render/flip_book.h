#pragma once
// Steps the SpriteRenderer on the same object through the frames of its
// sprite sheet over time (a flip book), for particle effects: sparks, smoke,
// dust. Each enable starts it again from its first frame, so a pooled effect
// plays from the start every time it is spawned.
//
//   auto sprite = spark->AddComponent<SpriteRenderer>();
//   sprite->sprite = "Effects/spark_sheet";  // 4 × 2 frames
//   sprite->sheetColumns = 4;
//   sprite->sheetRows = 2;
//   auto book = spark->AddComponent<FlipBook>();
//   book->framesPerSecond = 24.0f;
//   book->loop = false;                     // holds the last frame; finished() turns true

#include "engine/core/component.h"

namespace engine {

class FlipBook : public Component {
 public:
  float framesPerSecond = 30.0f;
  int firstFrame = 0;         ///< the sheet frame it starts on
  int frameCount = 0;         ///< frames it steps through; 0 = the rest of the sheet from firstFrame
  bool loop = true;           ///< false: stops on the last frame
  bool unscaledTime = false;  ///< true: keeps stepping at time scale 0

  /// Back to the first frame, as on enable.
  void Restart();
  /// The sheet frame shown now.
  [[nodiscard]] int currentFrame() const;
  /// A flip book that does not loop has reached its last frame.
  [[nodiscard]] bool finished() const;

  void OnEnable() override;
  void Update() override;

 private:
  [[nodiscard]] int Frames() const;
  void Show();
  double elapsed_ = 0.0;
};

}  // namespace engine
