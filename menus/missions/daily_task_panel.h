#pragma once
// The daily missions panel on the main menu: one row per row of the mission
// table (row i of dailyTaskList shows table row i), sliding in from the
// screen's right edge. A finished mission is claimed for ruma or diamonds
// (doubled after the day's doubling video) and counts one toward
// COMPLETE_ALL. Two video buttons: the doubling (once a day) and, once every
// mission is claimed, a fresh set (once a day).
//
// Videos follow the shared rewarded-video pattern (menus/common/rewarded_video.h):
// the day's cap of 20 and a ready video first, else "Ads not available! Please
// come back later!"; the grant runs once when the video reports; a video that
// ends without paying leaves the panel as it was, its buttons usable again.

#include <vector>

#include "engine/core/component.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "menus/missions/daily_task_item.h"

namespace fighter {

struct ConfigDailyMissionRecord;

class DailyTaskPanel : public engine::Component {
 public:
  enum PendingVideo : int { kNoVideo = 0, kDoubleVideo = 1, kRefreshVideo = 2 };

  // ---- template
  std::vector<engine::Ref<DailyTaskItem>> dailyTaskList;
  engine::Ref<engine::Button> BTN_DAILY_TASK_X2;
  engine::Ref<engine::Button> BTN_DAILY_TASK_REFRESH;
  float posY = -255.0f;
  float hidePosX = 210.0f;
  float showPosX = -210.0f;
  float showTime = 0.3f;

  // ---- run time
  engine::Ref<engine::RectTransform> _rectTrans;
  bool isSetup = false;
  int indexads = kNoVideo;

  /// Places the panel hidden, binds the rows once, fills them; whether some mission can be claimed.
  bool CheckDailyTask();
  void Open();
  void Close();
  /// The claim button of row `taskIndex`.
  void OnClaim(int taskIndex);
  /// The doubling video.
  void DoubleReward();
  /// The fresh-set video.
  void RefreshTask();

  /// Fills every row and both video buttons; whether some mission can be claimed.
  bool LoadDailyTaskData();
  void SettupDailyTaskList();
  /// Grants the pending video (whatever the report's flag said).
  void RewardedAdCompletedHandler();

 private:
  [[nodiscard]] static const ConfigDailyMissionRecord* Row(int index);
  void AskForVideo(PendingVideo video);
  void SlideTo(float x);
};

}  // namespace fighter
