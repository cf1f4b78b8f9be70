#pragma once
// House-ad tests: pictures served by a local HTTP server, and frames pumped
// until the downloads have ended.

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "ads/house/icon_download.h"
#include "ads/house/zarvo_ads.h"
#include "engine/core/game_object.h"
#include "engine/platform/app_settings.h"
#include "engine/platform/open_url.h"
#include "engine/platform/web_request.h"
#include "engine/render/render_device.h"
#include "tests/support/ads_manager_fixture.h"
#include "tests/support/local_http_server.h"

namespace adstest {

/// A host for the downloads, as the manager is in the game.
class DownloadHost : public engine::Component {};

/// A picture file's bytes: a `width` x `height` block of one colour, as PNG or JPEG.
inline std::string PictureBytes(int width, int height, std::uint8_t red, bool jpeg = false) {
  engine::render::Pixels pixels;
  pixels.width = width;
  pixels.height = height;
  pixels.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  for (std::size_t i = 0; i < pixels.rgba.size(); i += 4) {
    pixels.rgba[i] = red;
    pixels.rgba[i + 1] = 40;
    pixels.rgba[i + 2] = 200;
    pixels.rgba[i + 3] = 255;
  }
  testsupport::TempFolder folder;
  const auto file = folder.path() / (jpeg ? "p.jpg" : "p.png");
  if (jpeg) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.rgba.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    IMG_SaveJPG(surface, file.c_str(), 90);
    SDL_FreeSurface(surface);
  } else {
    engine::render::SavePng(pixels, file);
  }
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class HouseAdsTest : public AdsManagerTest {
 protected:
  HouseAdsTest() {
    EXPECT_TRUE(server.Start());
    server.SetReply("/a.png", Picture(PictureBytes(64, 32, 250), "image/png"));
    server.SetReply("/b.png", Picture(PictureBytes(48, 48, 120), "image/png"));
    server.SetReply("/c.jpg", Picture(PictureBytes(40, 30, 10, true), "image/jpeg"));
    server.SetReply("/junk.png", Picture("not a picture", "image/png"));
    testsupport::Reply missing;
    missing.status = 404;
    missing.body = "missing";
    server.SetReply(missing);
    engine::UrlOpener::ClearRequests();
    BaseMobileAdsSDKManager::loggerEnabled = true;
    LogUtils::SetLoggerGate(&BaseMobileAdsSDKManager::IsEnableLogger);
  }

  static testsupport::Reply Picture(std::string body, std::string type) {
    testsupport::Reply reply;
    reply.body = std::move(body);
    reply.contentType = std::move(type);
    return reply;
  }

  [[nodiscard]] std::string Icon(const char* path) const { return server.Url(path); }

  /// A fresh host object for ZarvoAds.
  engine::Component& Host() {
    auto object = engine::GameObject::Create("Host");
    return *object->AddComponent<DownloadHost>();
  }

  /// Runs frames until every download started so far has ended (bounded, so a fault cannot hang).
  void FinishDownloads() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    RunFrames(1);
    while ((engine::WebClient::InFlight() > 0 || IconDecodesRunning() > 0) &&
           std::chrono::steady_clock::now() < deadline) {
      engine::WebClient::Poll();  // the test engine has no platform hooks: poll as the frame would
      RunFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    engine::WebClient::Poll();
    RunFrames(2);  // the routines resume after their request and their decoding end
  }

  static void UseInstalledPackages(nlohmann::json packages) {
    nlohmann::json all = engine::AppSettings::All();
    all["ads_sdk"]["installed_packages"] = std::move(packages);
    engine::AppSettings::Set(all);
  }

  testsupport::LocalHttpServer server;
};

}  // namespace adstest
