// Building one analytics hit (an event with the common fields, two custom
// dimensions and a metric) and form-encoding it, as every LogEvent does.

#include <benchmark/benchmark.h>

#include <string>

#include "analytics/analytics_client.h"

namespace {

// Constant answers instead of a real clock and device, so the environment adds the same data to
// the hits in every run.
AnalyticsEnvironment FixedEnvironment() {
  AnalyticsEnvironment environment;
  environment.secondsSinceStartup = [] { return 123.4567f; };
  environment.deviceId = [] { return std::string("3f2b8c1e-9a4d-4e6f-8b2a-1c5d7e9f0a3b"); };
  environment.measureSystem = [] { return SystemInfo{"1280x720", "1920x1080", "English"}; };
  environment.productName = "Zarvo Fighter";
  environment.versionText = "1.0.3";
  return environment;
}

void BM_BuildAndEncodeEventHit(benchmark::State& state) {
  std::size_t bytes = 0;
  // The callback stands in for sending: it encodes each hit as it is handed over, so the loop
  // times building and encoding together. Summing the sizes gives the work a result that is used.
  AnalyticsClient client(FixedEnvironment(), [&bytes](const AnalyticData& hit, bool) { bytes += hit.Encode().size(); });
  client.Initialize("UA-12345-6", "", false, true, false);
  client.SetDimension(1, "arcade");
  client.SetDimension(2, "hard mode");
  client.SetMetric(3, 42);
  for (auto _ : state) {
    client.LogEvent("OnBuyRumaResult success", "Shop", "pack_2", 5);
  }
  benchmark::DoNotOptimize(bytes);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BuildAndEncodeEventHit);

void BM_EncodeBuiltHit(benchmark::State& state) {
  AnalyticData hit;
  // Keeps the hit instead of encoding it. Each new hit replaces the one before, so the loop
  // encodes the last one handed over. `hit` is captured by reference and declared first, so it
  // outlives the client.
  AnalyticsClient client(FixedEnvironment(), [&hit](AnalyticData built, bool) { hit = std::move(built); });
  client.Initialize("UA-12345-6", "", false, true, false);
  client.LogEvent("win", "", "", 0);
  for (auto _ : state) {
    // Only Encode is timed, on the same hit each time.
    benchmark::DoNotOptimize(hit.Encode());
  }
}
BENCHMARK(BM_EncodeBuiltHit);

}  // namespace
