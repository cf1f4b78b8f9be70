/*
 * Copies a front label's words, size, alignment and visibility to its shadow text, writing the
 * words and the enabled state only where they differ.
 */
#include "menus/common/text_shadow.h"

#include "engine/core/game_object.h"

namespace fighter {

void TextShadow::Follow() {
  engine::Text* source = front.get();
  engine::Text* copy = shadow.get();
  if (source == nullptr || copy == nullptr) return;
  // An inactive parent of the front text counts as hidden too, not only its own enabled flag.
  const bool shown = source->gameObject().activeInHierarchy() && source->enabled();
  if (copy->enabled() != shown) copy->SetEnabled(shown);
  if (copy->text != source->text) copy->text = source->text;
  copy->fontSize = source->fontSize;
  copy->alignment = source->alignment;
}

}  // namespace fighter
