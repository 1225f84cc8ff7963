// The preference store's cost on the main thread, with and without write-outs behind it.
#include <stdlib.h>

#include <benchmark/benchmark.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/os/log.h"
#include "platform/store/prefs_file.h"
#include "platform/store/prefs_store.h"

namespace {

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path().string() + "/kilat-bench-XXXXXX";
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  std::string file() const { return path_ + "/prefs.dat"; }

 private:
  std::string path_;
};

std::vector<std::string> key_names(std::int64_t count) {
  std::vector<std::string> keys;
  for (std::int64_t i = 0; i < count; ++i) keys.push_back("missionbox" + std::to_string(i));
  return keys;
}

void fill(kilat::PrefsStore& store, const std::vector<std::string>& keys) {
  for (const std::string& key : keys) store.set_int(key, 1);
  store.flush();
}

// Updates existing keys in turn; the writer wakes and writes every ~50 ms meanwhile.
void BM_PrefsSetInt(benchmark::State& state) {
  kilat::set_log_quiet(true);
  TempFolder folder;
  kilat::PrefsStore store(folder.file());
  const std::vector<std::string> keys = key_names(state.range(0));
  fill(store, keys);
  std::atomic<int> write_outs{0};
  store.set_write_fault_for_tests([&write_outs] {
    ++write_outs;
    return false;
  });
  int value = 0;
  std::size_t next = 0;
  for (auto _ : state) {
    store.set_int(keys[next], ++value);
    next = next + 1 == keys.size() ? 0 : next + 1;
  }
  store.flush();
  state.counters["write_outs"] = write_outs.load();
  state.counters["write_outs_per_s"] =
      benchmark::Counter(write_outs.load(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PrefsSetInt)->Arg(100)->Arg(1000)->UseRealTime();

// The same sets on a copy that does not hold the lock: the map alone, no writer behind it.
void BM_PrefsSetIntWithoutWriter(benchmark::State& state) {
  kilat::set_log_quiet(true);
  TempFolder folder;
  kilat::PrefsStore owner(folder.file());
  kilat::PrefsStore store(folder.file());
  const std::vector<std::string> keys = key_names(state.range(0));
  for (const std::string& key : keys) store.set_int(key, 1);
  int value = 0;
  std::size_t next = 0;
  for (auto _ : state) {
    store.set_int(keys[next], ++value);
    next = next + 1 == keys.size() ? 0 : next + 1;
  }
}
BENCHMARK(BM_PrefsSetIntWithoutWriter)->Arg(100)->Arg(1000);

void BM_PrefsGetInt(benchmark::State& state) {
  kilat::set_log_quiet(true);
  TempFolder folder;
  kilat::PrefsStore store(folder.file());
  const std::vector<std::string> keys = key_names(state.range(0));
  fill(store, keys);
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(store.get_int(keys[next]));
    next = next + 1 == keys.size() ? 0 : next + 1;
  }
}
BENCHMARK(BM_PrefsGetInt)->Arg(100)->Arg(1000);

// A set followed by a blocking flush: one whole write-out (temp file, fsync, link, rename,
// folder fsync), what a scene load or quit waits for.
void BM_PrefsSetIntAndFlush(benchmark::State& state) {
  kilat::set_log_quiet(true);
  TempFolder folder;
  kilat::PrefsStore store(folder.file());
  const std::vector<std::string> keys = key_names(state.range(0));
  fill(store, keys);
  int value = 0;
  for (auto _ : state) {
    store.set_int(keys[0], ++value);
    store.flush();
  }
}
BENCHMARK(BM_PrefsSetIntAndFlush)->Arg(100)->Arg(1000)->UseRealTime();

// The writer's encoding, done under the store's lock: the longest a set can be held up.
void BM_PrefsEncode(benchmark::State& state) {
  kilat::PrefsMap values;
  for (const std::string& key : key_names(state.range(0))) values[key] = 123456;
  for (auto _ : state) benchmark::DoNotOptimize(kilat::encode_prefs_file(values));
}
BENCHMARK(BM_PrefsEncode)->Arg(100)->Arg(1000);

}  // namespace
