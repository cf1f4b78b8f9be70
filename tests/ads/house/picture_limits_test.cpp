// House-ad pictures are remote input: only PNG and JPEG headers of at most
// 2048 x 2048 reach a decoder, bodies over 2 MiB are cut off, at most ten
// entries are kept, and the tap areas hold at the close area's edge.

#include <gtest/gtest.h>

#include <SDL.h>

#include "ads/house/picture_header.h"
#include "engine/ui/ui_pointer.h"
#include "engine/ui/ui_query.h"
#include "tests/ads/house/house_ads_fixture.h"

namespace adstest {
namespace {

using engine::PlayerPrefs;
using engine::UiQuery;

/// A PNG signature and IHDR chunk claiming `width` x `height`, with no pixels behind them.
std::string PngHeaderOnly(std::uint32_t width, std::uint32_t height) {
  // The length is passed explicitly in these helpers because a plain literal would end at its
  // first zero byte.
  std::string bytes("\x89PNG\r\n\x1a\n", 8);
  // The chunk length 13 covers what follows the type: two sides of 4 bytes and 5 bytes of
  // settings.
  bytes += std::string("\0\0\0\x0d", 4) + "IHDR";
  for (const std::uint32_t side : {width, height}) {
    // Writes the highest byte first, as PNG stores numbers: 2049 becomes 00 00 08 01.
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((side >> shift) & 0xFF);
  }
  // The CRC is left at zero, yet the case at the limit must be acceptable, so reading the header
  // must not depend on a correct CRC.
  bytes += std::string("\x08\x06\0\0\0", 5) + std::string(4, '\0');  // depth, colour, ..., CRC
  return bytes;
}

/// A JPEG start, an APP0 segment, then a frame header claiming `width` x `height`.
std::string JpegHeaderOnly(int width, int height) {
  std::string bytes("\xFF\xD8", 2);
  // The segment length 16 counts its own two bytes but not the two marker bytes, which makes 18 in
  // all. A reader has to step over this segment to reach the frame header.
  bytes += std::string("\xFF\xE0\x00\x10JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 18);
  bytes += std::string("\xFF\xC0\x00\x11\x08", 5);
  // JPEG stores the height before the width, the reverse of PNG, in two bytes each. A height of
  // 15000 is written as 3A 98.
  bytes += static_cast<char>(height >> 8);
  bytes += static_cast<char>(height & 0xFF);
  bytes += static_cast<char>(width >> 8);
  bytes += static_cast<char>(width & 0xFF);
  bytes += std::string("\x03\x01\x22\0\x02\x11\x01\x03\x11\x01", 10);
  return bytes;
}

// A well-formed picture that SDL writes itself, so its refusal comes from the format and not from
// damaged bytes.
std::string BmpBytes() {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
  testsupport::TempFolder folder;
  const auto file = folder.path() / "p.bmp";
  SDL_SaveBMP(surface, file.c_str());
  SDL_FreeSurface(surface);
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PictureHeaderTest, TheHeaderSaysFormatAndSizeBeforeAnyDecoding) {
  struct Case {
    const char* name;
    std::string bytes;
    PictureHeader::Format format;
    int width;
    int height;
    bool acceptable;
  };
  // A header can be readable and still not acceptable: sides that are zero or over 2048 keep their
  // format and claimed size. Unknown input reports 0 x 0. PNG allows sides up to 2^31 - 1, so
  // 0x80000000 makes the header Unknown. The cut at 20 bytes falls after signature (8), chunk
  // length (4), type (4) and width (4), so the height is missing.
  const Case cases[] = {
      {"a real PNG", PictureBytes(64, 32, 1), PictureHeader::Format::Png, 64, 32, true},
      {"a real JPEG", PictureBytes(40, 30, 1, true), PictureHeader::Format::Jpeg, 40, 30, true},
      {"PNG at the limit", PngHeaderOnly(2048, 2048), PictureHeader::Format::Png, 2048, 2048, true},
      {"PNG one over", PngHeaderOnly(2049, 10), PictureHeader::Format::Png, 2049, 10, false},
      {"PNG claiming 16000 x 16000", PngHeaderOnly(16000, 16000), PictureHeader::Format::Png, 16000, 16000, false},
      {"PNG of no width", PngHeaderOnly(0, 10), PictureHeader::Format::Png, 0, 10, false},
      {"PNG beyond its own format", PngHeaderOnly(0x80000000u, 1), PictureHeader::Format::Unknown, 0, 0, false},
      {"JPEG claiming 30000 x 15000", JpegHeaderOnly(30000, 15000), PictureHeader::Format::Jpeg, 30000, 15000, false},
      {"JPEG at the limit", JpegHeaderOnly(2048, 1), PictureHeader::Format::Jpeg, 2048, 1, true},
      {"BMP", BmpBytes(), PictureHeader::Format::Unknown, 0, 0, false},
      {"cut short", PictureBytes(64, 32, 1).substr(0, 20), PictureHeader::Format::Unknown, 0, 0, false},
      {"text", "not a picture", PictureHeader::Format::Unknown, 0, 0, false},
      {"nothing", "", PictureHeader::Format::Unknown, 0, 0, false},
  };
  for (const Case& c : cases) {
    const PictureHeader header = ReadPictureHeader(c.bytes);
    EXPECT_EQ(header.format, c.format) << c.name;
    EXPECT_EQ(header.width, c.width) << c.name;
    EXPECT_EQ(header.height, c.height) << c.name;
    EXPECT_EQ(header.Acceptable(), c.acceptable) << c.name;
  }
}

TEST_F(HouseAdsTest, OnlyPngAndJpegWithinTheSizeLimitsBecomeHouseAds) {
  struct Case {
    const char* name;
    testsupport::Reply reply;
    bool shown;
  };
  // One byte past the limit is the smallest body that has to be cut off.
  testsupport::Reply huge = Picture(std::string(kIconMaxBodyBytes + 1, 'x'), "image/png");
  // The 2049 x 1 picture is complete and small in bytes, so the limit on the side is what refuses
  // it.
  const Case cases[] = {
      {"a PNG", Picture(PictureBytes(64, 32, 250), "image/png"), true},
      {"a JPEG", Picture(PictureBytes(40, 30, 10, true), "image/jpeg"), true},
      {"a JPEG claiming 30000 x 15000", Picture(JpegHeaderOnly(30000, 15000), "image/jpeg"), false},
      {"a PNG claiming 16000 x 16000", Picture(PngHeaderOnly(16000, 16000), "image/png"), false},
      {"a real PNG one pixel too wide", Picture(PictureBytes(2049, 1, 9), "image/png"), false},
      {"a BMP", Picture(BmpBytes(), "image/bmp"), false},
      {"a body over 2 MiB", huge, false},
  };
  for (const Case& c : cases) {
    // The cases share the address /p, so the engine is restarted before the reply behind it
    // changes. The server belongs to the fixture and keeps running.
    RestartEngine();
    server.SetReply("/p", c.reply);
    PlayerPrefs::SetString(StorePref::ADS_LIST, "com.zarvo.a," + Icon("/p"));
    ZarvoAds ads(Host());
    FinishDownloads();
    EXPECT_EQ(ads.InterLoaded(), c.shown) << c.name;
    // A refused picture does not remove its item: the entry stays in the list with an empty
    // iconSprite, and InterLoaded is false because no item has a picture.
    EXPECT_EQ(ads.adItems().at(0)->iconSprite.empty(), !c.shown) << c.name;
  }
}

TEST_F(HouseAdsTest, AtMostTenEntriesAreKeptAndDownloaded) {
  std::string list;
  // The ids differ while the icon address is the same, and the last semicolon leaves an empty
  // entry at the end.
  for (int i = 0; i < 3000; ++i) list += "com.zarvo.app" + std::to_string(i) + "," + Icon("/a.png") + ";";
  PlayerPrefs::SetString(StorePref::ADS_LIST, list);
  ZarvoAds ads(Host());
  EXPECT_EQ(ads.adItems().size(), ZarvoAds::kMaxItems);
  // Checked before any frame runs, so the downloads are started together by the constructor. Ten
  // entries with one shared address still make ten requests.
  EXPECT_EQ(engine::WebClient::InFlight(), ZarvoAds::kMaxItems) << "one download per kept entry";
  FinishDownloads();
  // Counted again at the server after the end, which shows that no later entry was fetched once
  // the first ones had finished.
  EXPECT_EQ(server.RequestCount(), ZarvoAds::kMaxItems);
  EXPECT_TRUE(LogContains("House ads: only the first 10 usable entries are kept"));
}

TEST_F(HouseAdsTest, TapsAtTheCloseAreasEdge) {
  // The close area starts at 85 % of the width and of the height (1088, 612 on 1280 x 720).
  struct Case {
    engine::Vector2 point;
    bool opensLink;
  };
  // The points lie close to the edges at 1088 and 612. The third misses them by 8 and 7 units, the
  // fourth passes them by 7 and 8. The first two are beyond one edge only, which is not enough to
  // close without opening the link.
  const Case cases[] = {
      {{1050.0f, 700.0f}, true},   // 82 % across, at the top: still the picture
      {{1200.0f, 590.0f}, true},   // at the right, 82 % up: still the picture
      {{1080.0f, 605.0f}, true},   // just short of both edges
      {{1095.0f, 620.0f}, false},  // just inside both edges
      {{1279.0f, 719.0f}, false},  // the very corner
  };
  const std::string link = "https://zarvo.example/app";
  PlayerPrefs::SetString(StorePref::ADS_LIST, link + "," + Icon("/a.png"));
  ZarvoAds ads(Host());
  FinishDownloads();
  // One ZarvoAds serves all the points: its single item has the turn at each show, so the link to
  // expect stays the same.
  for (const auto& c : cases) {
    const std::string label = std::to_string(c.point.x) + "," + std::to_string(c.point.y);
    engine::UrlOpener::ClearRequests();
    ShowResult shown;
    ASSERT_TRUE(ads.ShowInter(shown.Callback())) << label;
    ASSERT_TRUE(engine::UiPointer::Click(c.point)) << label;
    RunFrames(1);
    // The caller gets one answer whether the tap opened the link or just closed the ad.
    EXPECT_EQ(shown.calls, 1) << label;
    EXPECT_EQ(engine::UrlOpener::Requests().size(), c.opensLink ? 1u : 0u) << label;
    EXPECT_FALSE(UiQuery::FindByName("AdsSprite")) << label;
  }
}

}  // namespace
}  // namespace adstest
