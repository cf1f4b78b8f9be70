/*
 * Formats seconds as hours, minutes and seconds, showing negative input as 00:00:00.
 */
#include "menus/main/countdown_text.h"

#include <cstdio>

namespace fighter {

std::string CountdownText(int seconds) {
  const int time = seconds < 0 ? 0 : seconds;
  // Hours do not roll over into days: 3725 gives "01:02:05" and 90061 gives "25:01:01".
  const int hours = time / 3600;
  const int minutes = time / 60 - hours * 60;
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", hours, minutes, time % 60);
  return text;
}

}  // namespace fighter
