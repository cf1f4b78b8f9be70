// Every way a show request can go, on every network, for both full-screen
// kinds: each row scripts one network (the others never fill), makes its
// requests, and checks what each caller heard (exactly one close, with the
// expected success; at most one reward, none for interstitials), then makes
// one more request of the same kind, which must be answered too.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ads_game/bootstrap_fixture.h"

namespace adstest {
namespace {

using clients::LoadOutcome;
using clients::ShowEnd;

enum class Outcome {
  Watched,             // watched to the end
  ClosedEarly,         // the player leaves half-way
  NoFill,              // the network never fills: nothing to show
  FailedLoadThenFill,  // every first load fails, the retries fill
  CannotPlay,          // loaded, but the network cannot play it
  CloseNeverSent,      // the network loses the show: no report ever (the watchdog ends it)
  LoadNeverAnswered,   // the first loads are never answered: nothing to show yet
  TwoOfTheSameKind,    // a second request of the same kind in the same frame
  OtherKindWhileOpen,  // a request of the other kind while the first is on screen
  BeforeSetUp,         // a request before the SDK has started
};

const char* Name(Outcome outcome) {
  switch (outcome) {
    case Outcome::Watched:
      return "watched";
    case Outcome::ClosedEarly:
      return "closed early";
    case Outcome::NoFill:
      return "no fill";
    case Outcome::FailedLoadThenFill:
      return "failed load then fill";
    case Outcome::CannotPlay:
      return "cannot play";
    case Outcome::CloseNeverSent:
      return "close never sent";
    case Outcome::LoadNeverAnswered:
      return "load never answered";
    case Outcome::TwoOfTheSameKind:
      return "two of the same kind";
    case Outcome::OtherKindWhileOpen:
      return "other kind while open";
    case Outcome::BeforeSetUp:
      return "before set-up";
  }
  return "?";
}

/// What one caller heard.
struct Heard {
  int closes = 0;
  bool success = false;
  int rewards = 0;
  bool rewardSuccess = false;
};

class ShowOutcomeTable : public BootstrapTest {
 protected:
  static constexpr int kShowWatchdogSeconds = 4;
  static constexpr int kLoadWatchdogSeconds = 2;

  void Prepare(const std::string& network) {
    Fresh();
    nlohmann::json all = engine::AppSettings::All();
    all["ads_sdk"]["show_watchdog_seconds"] = kShowWatchdogSeconds;
    all["ads_sdk"]["load_watchdog_seconds"] = kLoadWatchdogSeconds;
    UseSettings(all);
    for (const char* other : kNetworks) SetClient(other, "fill_rate", other == network ? 1.0 : 0.0);
    engine::PlayerPrefs::SetString(StorePref::MEDIATION_MODE, "OrderMediation");
  }

  void Start() {
    MobileAdsSDKManager::InitSDK(true);
    StorePref::TimeShowAds(0);
    RunFor(1.5);  // configuration, loads, first retries
  }

  static void Request(bool rewarded, Heard& heard) {
    auto close = [&heard](bool ok) {
      ++heard.closes;
      heard.success = ok;
    };
    auto& manager = BaseMobileAdsSDKManager::Instance();
    if (!rewarded) {
      manager.ShowInterstitial(close, false);
      return;
    }
    manager.ShowRewardedVideo(
        close,
        [&heard](bool ok, const std::string&, float) {
          ++heard.rewards;
          heard.rewardSuccess = ok;
        },
        false);
  }

  static void ExpectHeard(const Heard& heard, bool rewarded, bool shown, const std::string& row) {
    EXPECT_EQ(heard.closes, 1) << row;
    EXPECT_EQ(heard.success, shown) << row;
    if (!rewarded) {
      EXPECT_EQ(heard.rewards, 0) << row;
      return;
    }
    EXPECT_LE(heard.rewards, 1) << row;
    // A failed show always reports its reward as failed; a shown one may send none (early close).
    if (!shown) {
      EXPECT_EQ(heard.rewards, 1) << row;
      EXPECT_FALSE(heard.rewardSuccess) << row;
    }
  }
};

TEST_F(ShowOutcomeTable, EveryOutcomeOnEveryNetworkEndsEachCallerOnceAndLeavesTheNextRequestAnswered) {
  const Outcome outcomes[] = {Outcome::Watched,
                              Outcome::ClosedEarly,
                              Outcome::NoFill,
                              Outcome::FailedLoadThenFill,
                              Outcome::CannotPlay,
                              Outcome::CloseNeverSent,
                              Outcome::LoadNeverAnswered,
                              Outcome::TwoOfTheSameKind,
                              Outcome::OtherKindWhileOpen,
                              Outcome::BeforeSetUp};
  for (std::size_t n = 0; n < std::size(kNetworks); ++n) {
    const std::string network = kNetworks[n];
    for (const bool rewarded : {false, true}) {
      for (const Outcome outcome : outcomes) {
        const std::string row = network + (rewarded ? " rewarded, " : " interstitial, ") + Name(outcome);
        Prepare(network);
        auto& script = Script(network);
        if (outcome == Outcome::NoFill) SetClient(network, "fill_rate", 0.0);
        // Three loads cover every network's first round (banner, interstitial, rewarded video).
        for (int load = 0; load < 3; ++load) {
          LoadOutcome scripted;
          scripted.filled = outcome != Outcome::FailedLoadThenFill;
          scripted.silent = outcome == Outcome::LoadNeverAnswered;
          if (outcome == Outcome::FailedLoadThenFill || outcome == Outcome::LoadNeverAnswered) {
            script.QueueLoad(scripted);
          }
        }

        Heard first;
        Heard second;
        if (outcome == Outcome::BeforeSetUp) {
          Request(rewarded, first);
          Start();
        } else {
          Start();
          switch (outcome) {
            case Outcome::ClosedEarly:
              script.QueueShow({ShowEnd::CloseEarly, 0.4});
              break;
            case Outcome::CannotPlay:
              script.QueueShow({ShowEnd::FailToShow});
              break;
            case Outcome::CloseNeverSent:
              script.QueueShow({ShowEnd::Silent});
              break;
            default:
              script.QueueShow({ShowEnd::Watch});
              break;
          }
          Request(rewarded, first);
          if (outcome == Outcome::TwoOfTheSameKind) Request(rewarded, second);
          if (outcome == Outcome::OtherKindWhileOpen) {
            RunFrames(3);
            ASSERT_EQ(OpenOverlay().empty(), false) << row << ": the first ad is on screen";
            Request(!rewarded, second);
          }
        }
        RunFor(kShowWatchdogSeconds + 1.0);  // every show has ended by now, the lost one by its watchdog

        // Vungle loads a placement again only after it plays; the engine maker's network keeps
        // its placements loaded by itself, so a lost load is simply tried again.
        const bool vungleWithoutRetry = network == "vungle" && outcome == Outcome::FailedLoadThenFill;
        const bool reloadsByItself = network == "plexa";
        const bool shown = outcome == Outcome::Watched || outcome == Outcome::ClosedEarly ||
                           outcome == Outcome::TwoOfTheSameKind || outcome == Outcome::OtherKindWhileOpen ||
                           (outcome == Outcome::FailedLoadThenFill && !vungleWithoutRetry) ||
                           (outcome == Outcome::LoadNeverAnswered && reloadsByItself);
        ExpectHeard(first, rewarded, shown, row + " (first request)");
        if (outcome == Outcome::Watched && rewarded) {
          EXPECT_TRUE(first.rewardSuccess) << row;
        }
        if (outcome == Outcome::TwoOfTheSameKind || outcome == Outcome::OtherKindWhileOpen) {
          const bool secondRewarded = outcome == Outcome::TwoOfTheSameKind ? rewarded : !rewarded;
          ExpectHeard(second, secondRewarded, false, row + " (second request, refused)");
        }

        // The next request is answered; where the network has an ad again, it is shown.
        RunFor(kLoadWatchdogSeconds + 1.5);
        script.QueueShow({ShowEnd::Watch});
        Heard next;
        Request(rewarded, next);
        ASSERT_TRUE(RunUntil([&] { return next.closes > 0; }, 200)) << row << ": the next request hung";
        RunFrames(5);
        // Only AdMob's adapter watches its loads; the others' lost loads stay lost.
        const bool loadsAgain = outcome != Outcome::NoFill && !vungleWithoutRetry &&
                                (outcome != Outcome::LoadNeverAnswered || network == "admob" || reloadsByItself);
        ExpectHeard(next, rewarded, loadsAgain, row + " (next request)");
      }
    }
  }
}

}  // namespace
}  // namespace adstest
