/*
 * Runs the house-ad list and its interstitial against pictures from a local HTTP server. The tests
 * store the list text in PlayerPrefs before they build ZarvoAds, because the constructor reads the
 * list and starts the downloads. Where a picture matters, FinishDownloads then pumps frames, and
 * only after that can a show succeed. Taps are checked through the scene objects found by name,
 * the ShowResult callbacks and the request log of UrlOpener. The last test goes through the
 * manager instead and checks how house ads take turns with a network.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_pointer.h"
#include "engine/ui/ui_query.h"
#include "tests/ads/house/house_ads_fixture.h"

namespace adstest {
namespace {

using engine::PlayerPrefs;
using engine::UiQuery;

// Returns an empty string when no ad is on screen. A comparison with an item's iconSprite
// therefore proves something only if that iconSprite is not empty.
std::string ShownSprite() {
  auto picture = UiQuery::FindByName("AdsSprite");
  return picture ? picture->GetComponent<engine::Image>()->sprite : std::string();
}

TEST_F(HouseAdsTest, ListGrammar) {
  struct Item {
    std::string url;
    std::string title;
  };
  struct Case {
    const char* name;
    // No value means the key is deleted, which is a different input from a stored empty string.
    std::optional<std::string> list;
    std::vector<Item> items;
  };
  const std::string a = Icon("/a.png");
  // Entries are split at semicolons and their fields at commas, with blanks trimmed. In the fourth
  // case the blank entry vanishes, the field "extra" is dropped, and com.zarvo.run gets an empty
  // title because it has no third field. In the last case seven of the eight entries have an
  // unusable first field, so one item is left.
  const Case cases[] = {
      {"absent", std::nullopt, {}},
      {"empty", "", {}},
      {"no comma", "com.zarvo.kungfu", {}},
      {"fields, blanks, empty entries",
       " \n com.zarvo.kungfu , " + a + " , Kung Fu , extra ; ;\tcom.zarvo.run," + a + " ",
       {{"com.zarvo.kungfu", "Kung Fu"}, {"com.zarvo.run", ""}}},
      {"only http(s) links and package ids",
       "https://zarvo.example/app," + a + ";not a package," + a + ";javascript:alert(1)," + a + ";httpx://a," + a +
           ";com..x," + a + ";1com.a," + a + ";http://bad host/x," + a + ";single," + a,
       {{"https://zarvo.example/app", ""}}},
  };
  for (const auto& c : cases) {
    if (c.list)
      PlayerPrefs::SetString(StorePref::ADS_LIST, *c.list);
    else
      PlayerPrefs::DeleteKey(StorePref::ADS_LIST);
    // The list is parsed inside the constructor, so the items can be checked before any frame has
    // run.
    ZarvoAds ads(Host());
    ASSERT_EQ(ads.adItems().size(), c.items.size()) << c.name;
    for (std::size_t i = 0; i < c.items.size(); ++i) {
      EXPECT_EQ(ads.adItems()[i]->url, c.items[i].url) << c.name << " item " << i;
      EXPECT_EQ(ads.adItems()[i]->title, c.items[i].title) << c.name << " item " << i;
      EXPECT_EQ(ads.adItems()[i]->icon, a) << c.name << " item " << i;
    }
    // Ends this case's downloads before its ZarvoAds goes out of scope and the next case builds
    // another.
    FinishDownloads();
  }
  EXPECT_TRUE(LogContains("House ad skipped, not a link or package id: javascript:alert(1)"));
}

TEST_F(HouseAdsTest, InstalledAppsAreSkippedUnlessGivenByLink) {
  // The same app is listed twice, once as a bare package id and once inside a store link. The
  // installed check drops the bare id but does not look into the link, so one item remains.
  UseInstalledPackages({"com.zarvo.kungfu"});
  const std::string link = "https://play.google.com/store/apps/details?id=com.zarvo.kungfu";
  PlayerPrefs::SetString(StorePref::ADS_LIST, "com.zarvo.kungfu," + Icon("/a.png") + ";" + link + "," + Icon("/a.png"));
  ZarvoAds ads(Host());
  ASSERT_EQ(ads.adItems().size(), 1u);
  EXPECT_EQ(ads.adItems()[0]->url, link);
  FinishDownloads();
}

TEST_F(HouseAdsTest, NothingToShowAnswersFalse) {
  struct Case {
    const char* name;
    std::string list;
  };
  // The second list fails in three different ways: a 404 reply, a reply whose bytes are no picture
  // although its type says image/png, and an address that is not the test server's.
  const Case cases[] = {
      {"empty list", ""},
      {"every picture fails", "com.zarvo.a," + Icon("/missing.png") + ";com.zarvo.b," + Icon("/junk.png") +
                                  ";com.zarvo.c,http://127.0.0.1:1/closed.png"},
  };
  for (const auto& c : cases) {
    PlayerPrefs::SetString(StorePref::ADS_LIST, c.list);
    ZarvoAds ads(Host());
    FinishDownloads();
    EXPECT_FALSE(ads.InterLoaded()) << c.name;
    ShowResult shown;
    // A refused show returns false and also calls back with false before it returns. A caller that
    // waits for the callback is not left hanging.
    EXPECT_FALSE(ads.ShowInter(shown.Callback())) << c.name;
    EXPECT_EQ(shown.success, false) << c.name;
    EXPECT_FALSE(UiQuery::FindByName("AdsSprite")) << c.name;
  }
}

TEST_F(HouseAdsTest, HouseAdsAreInterstitialsOnly) {
  // The picture does load here, so the refusals below come from the kind of ad asked for and not
  // from an empty list.
  PlayerPrefs::SetString(StorePref::ADS_LIST, "com.zarvo.a," + Icon("/a.png"));
  ZarvoAds ads(Host());
  FinishDownloads();
  EXPECT_TRUE(ads.InterLoaded());
  EXPECT_FALSE(ads.BannerLoaded());
  EXPECT_FALSE(ads.RewardLoaded());
  EXPECT_FALSE(ads.ShowBanner());
  EXPECT_EQ(ads.IsAdsType(), AdvertiserType::Unknow);
  EXPECT_EQ(ads.Weight(), 0);
  ShowResult video;
  // A refused video answers both callbacks: the result with false, and the reward with false, an
  // empty type and an amount of 0.
  EXPECT_FALSE(ads.ShowReward(video.Callback(), video.Reward()));
  EXPECT_EQ(video.success, false);
  EXPECT_EQ(video.rewardSuccess, false);
  EXPECT_EQ(video.rewardType, "");
  EXPECT_EQ(video.amount, 0.0f);
}

TEST_F(HouseAdsTest, ShowsGoRoundTheItemsWithPictures) {
  PlayerPrefs::SetString(StorePref::ADS_LIST, "com.zarvo.a," + Icon("/a.png") + ";com.zarvo.b," + Icon("/b.png") +
                                                  ";com.zarvo.c," + Icon("/c.jpg"));
  ZarvoAds ads(Host());
  FinishDownloads();
  ASSERT_EQ(ads.adItems().size(), 3u);
  // Without this check, an empty iconSprite would equal the empty answer of ShownSprite and the
  // loop below could pass with nothing shown.
  for (const auto& item : ads.adItems()) ASSERT_FALSE(item->iconSprite.empty()) << item->icon;  // PNG and JPEG
  // With three items the turns run 0, 1, 2 and then wrap back to 0.
  const int expected[] = {0, 1, 2, 0};
  for (int turn = 0; turn < 4; ++turn) {
    ASSERT_TRUE(ads.ShowInter(nullptr)) << turn;
    EXPECT_EQ(ShownSprite(), ads.adItems()[expected[turn]]->iconSprite) << "turn " << turn;
    ASSERT_TRUE(UiQuery::ClickButton("Exit")) << turn;
    RunFrames(1);
    EXPECT_FALSE(UiQuery::FindByName("AdsSprite")) << turn;
  }
}

TEST_F(HouseAdsTest, AnItemWithoutPictureLendsItsTurnToTheFirstWithOne) {
  PlayerPrefs::SetString(StorePref::ADS_LIST, "com.zarvo.a," + Icon("/missing.png") + ";com.zarvo.b," + Icon("/b.png"));
  ZarvoAds ads(Host());
  FinishDownloads();
  ASSERT_TRUE(ads.ShowInter(nullptr));
  // The turn belongs to item 0, whose picture got a 404, so item 1 is shown in its place. The
  // index still moves by one from the turn, 0 to 1, and not past the item shown, so item 1 also
  // gets its own turn next.
  EXPECT_EQ(ShownSprite(), ads.adItems()[1]->iconSprite);
  EXPECT_EQ(ads.nextIndex(), 1);
  ASSERT_TRUE(engine::UiPointer::Click({640.0f, 360.0f}));
  RunFrames(1);
  ASSERT_EQ(engine::UrlOpener::Requests().size(), 1u);
  // The list holds a bare package id, and the tap opens it as a store link built from that id.
  EXPECT_EQ(engine::UrlOpener::Requests()[0], "https://play.google.com/store/apps/details?id=com.zarvo.b");
  ASSERT_TRUE(ads.ShowInter(nullptr));  // index 1 again
  EXPECT_EQ(ShownSprite(), ads.adItems()[1]->iconSprite);
  // The stored index now equals the item count of 2, so it is not wrapped at the moment it is
  // raised.
  EXPECT_EQ(ads.nextIndex(), 2);
}

TEST_F(HouseAdsTest, WhereATapLands) {
  struct Case {
    engine::Vector2 point;  // canvas units, origin bottom-left, 1280 x 720
    bool opensLink;
  };
  // The close area begins at 85 % of both sides, x 1088 and y 612. A point must be beyond both to
  // close without a link: 1100, 620 is, while 1000, 700 fails on x and 1200, 500 fails on y.
  const Case cases[] = {
      {{1200.0f, 700.0f}, false},  // the close area: top-right 15 %
      {{1100.0f, 620.0f}, false}, {{640.0f, 360.0f}, true}, {{1000.0f, 700.0f}, true},  // left of the close area
      {{1200.0f, 500.0f}, true},                                                        // below it
      {{10.0f, 10.0f}, true},
  };
  const std::string link = "https://zarvo.example/app";
  PlayerPrefs::SetString(StorePref::ADS_LIST, link + "," + Icon("/a.png"));
  ZarvoAds ads(Host());
  FinishDownloads();
  for (const auto& c : cases) {
    const std::string label = std::to_string(c.point.x) + "," + std::to_string(c.point.y);
    engine::UrlOpener::ClearRequests();
    ShowResult shown;
    ASSERT_TRUE(ads.ShowInter(shown.Callback())) << label;
    EXPECT_TRUE(UiQuery::FindByName("CanvasAds")) << label;
    // Showing the ad does not answer the caller yet; the callback comes once a tap has ended it.
    EXPECT_EQ(shown.calls, 0) << label;
    ASSERT_TRUE(engine::UiPointer::Click(c.point)) << label;
    // The return values are ignored, since the checks after the frame decide: one callback, and no
    // link beyond the one the first tap may have opened.
    UiQuery::ClickButton("Exit");       // a second tap in the same frame
    UiQuery::ClickButton("AdsSprite");  // changes nothing
    RunFrames(1);
    EXPECT_EQ(shown.calls, 1) << label;
    EXPECT_EQ(shown.success, true) << label;
    EXPECT_EQ(engine::UrlOpener::Requests().size(), c.opensLink ? 1u : 0u) << label;
    // The emptiness test keeps a failed count above from turning into a read past the end of the
    // list.
    if (c.opensLink && !engine::UrlOpener::Requests().empty()) {
      EXPECT_EQ(engine::UrlOpener::Requests()[0], link) << label;
    }
    EXPECT_FALSE(UiQuery::FindByName("AdsSprite")) << label;
    EXPECT_FALSE(UiQuery::FindByName("Exit")) << label;
    EXPECT_FALSE(UiQuery::FindByName("CanvasAds")) << label;  // made for this ad, gone with it
  }
}

TEST_F(HouseAdsTest, AnExistingTopCanvasIsUsedAndKept) {
  // This canvas exists before the show, so the picture is hung under it and no CanvasAds is
  // created.
  auto top = engine::ui::CreateCanvas("Overlay", 32767);
  PlayerPrefs::SetString(StorePref::ADS_LIST, "com.zarvo.a," + Icon("/a.png"));
  ZarvoAds ads(Host());
  FinishDownloads();
  ASSERT_TRUE(ads.ShowInter(nullptr));
  auto picture = UiQuery::FindByName("AdsSprite");
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->transform().parent(), &top->transform());
  EXPECT_FALSE(UiQuery::FindByName("CanvasAds"));
  ASSERT_TRUE(UiQuery::ClickButton("Exit"));
  RunFrames(1);
  // Closing removes the ad's own objects but must leave a canvas that it did not create.
  EXPECT_TRUE(top);
  EXPECT_FALSE(UiQuery::FindByName("AdsSprite"));
}

TEST_F(HouseAdsTest, ManagerGivesHouseAdsTheirTurn) {
  struct Case {
    const char* name;
    bool priority;
    const char* sequence;  // per request: n network, h house, - refused by a gate
  };
  // With cadence 3 a house ad follows three network ads. Requests 1, 2 and 4 show the network,
  // request 3 is refused and does not count, so request 5 is the house ad. With priority, the
  // house ad takes each request that passes the gate.
  const Case cases[] = {
      {"cadence 3", false, "nn-nhn"},
      {"priority", true, "hh-h"},
  };
  for (const auto& c : cases) {
    RestartEngine();
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetString(StorePref::ADS_LIST, "com.zarvo.a," + Icon("/a.png"));
    PlayerPrefs::SetString(StorePref::DFT_ADS_CFG, "3");
    PlayerPrefs::SetString(StorePref::TIME_ADS, "0");
    PlayerPrefs::SetString(StorePref::DFT_ADS_HIGHLV_CFG, c.priority ? "true" : "false");
    auto& manager = Started();
    auto& network = AddAdapter();
    network.interLoaded = true;
    EXPECT_EQ(manager.InterstitialIsReady(), true) << c.name;
    FinishDownloads();
    ASSERT_TRUE(manager.HouseAds()->InterLoaded()) << c.name;
    network.interLoaded = false;
    EXPECT_EQ(manager.InterstitialIsReady(), c.priority) << c.name;  // a house ad counts only with priority
    network.interLoaded = true;

    std::string seen;
    for (const char* step = c.sequence; *step != '\0'; ++step) {
      const bool refused = *step == '-';
      // No current level is stored after DeleteAll, so a required level of 5 refuses the request
      // and 0 lets it through.
      PlayerPrefs::SetString(StorePref::LEVEL_ADS, refused ? "5" : "0");
      const int before = network.showInterCalls;
      ShowResult shown;
      manager.ShowInterstitial(shown.Callback(), false);
      // The adapter's own call count tells a network show from a house ad, which is recognised by
      // its picture in the scene.
      if (network.showInterCalls > before) {
        seen += 'n';
        network.CloseInter();
      } else if (UiQuery::FindByName("AdsSprite")) {
        seen += 'h';
        UiQuery::ClickButton("Exit");
        RunFrames(1);
      } else {
        seen += '-';
      }
      EXPECT_EQ(shown.calls, 1) << c.name << " request " << seen.size();
      EXPECT_EQ(shown.success, !refused) << c.name << " request " << seen.size();
    }
    EXPECT_EQ(seen, c.sequence) << c.name;
  }
}

}  // namespace
}  // namespace adstest
