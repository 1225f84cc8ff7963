#include "platform/app/app.h"

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/app/command_line.h"
#include "platform/app/frame_pacer.h"
#include "platform/app/frame_stats.h"
#include "platform/app/scene_dump.h"
#include "platform/app/scene_trace.h"
#include "platform/app/stop_signals.h"
#include "platform/app/window_life.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/sound_mute.h"
#include "platform/backend/png_file.h"
#include "platform/backend/sdl_audio_output.h"
#include "platform/backend/sdl_desktop.h"
#include "platform/backend/sdl_graphics.h"
#include "platform/core/world.h"
#include "platform/input/input_recorder.h"
#include "platform/input/input_script.h"
#include "platform/input/key_bindings.h"
#include "platform/os/log.h"
#include "platform/os/output_file.h"
#include "platform/os/printable.h"
#include "platform/render/redraw_gate.h"
#include "platform/render/reduce_flashing.h"
#include "platform/render/render_system.h"
#include "platform/render/screen_fit.h"
#include "platform/store/prefs_file.h"
#include "platform/store/prefs_store.h"
#include "platform/ui/debug_overlay.h"
#include "platform/ui/mute_badge.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/web_page.h"
#endif

namespace kilat {
namespace {

using Clock = std::chrono::steady_clock;
// Taken while the program's statics are set up, before main: the start of "start to first frame".
const Clock::time_point kProgramStart = Clock::now();

double ms_between(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// Our own stored key: 1 while the player wants desktop fullscreen.
constexpr std::string_view kFullscreenKey = "kilat_fullscreen";
// Small enough for any desktop, large enough that the HUD's text stays readable.
constexpr int kMinWindowWidth = 640;
constexpr int kMinWindowHeight = 360;

// Our own messages carry paths, scene names and input-file words: no control byte of them
// reaches the terminal.
void say(const std::string& message) {
  std::cerr << "kilat: " << printable(message) << "\n";
}

// The first bytes of each output that a run writes, by which a later run knows it for ours.
constexpr std::string_view kDumpStart = "{\"scene\": ";
constexpr std::string_view kStatsStart = "{\"frames\": ";

// Why one of the run's outputs cannot be written where the command line puts it, with the
// option's name; empty when every one can. Checked before the run, so nothing is written then.
std::string output_problem(const Options& o) {
  const std::pair<const char*, std::pair<std::string, OwnMark>> outputs[] = {
      {"--dump", {o.dump_file, begins_with(kDumpStart)}},
      {"--stats", {o.stats_file, begins_with(kStatsStart)}},
      {"--screenshot", {o.screenshot, is_png_of_ours}},
      {"--trace", {o.trace_file, begins_with(SceneTrace::kFirstWords)}},
  };
  for (const auto& [option, output] : outputs) {
    const auto& [path, mark] = output;
    if (path.empty() || path == "-") continue;
    if (std::string why = output_refusal(path, mark); !why.empty())
      return std::string(option) + ": " + why;
  }
  return {};
}

std::string shown(const std::string& path) {
  return path == "-" ? "to standard output" : path;
}

// Writes a JSON output to its file, or to standard output for "-"; false with the reason.
bool write_json(const std::string& path, const std::string& json, std::string& why) {
  if (path != "-") return write_whole_file(path, json + "\n", why);
  std::cout << json << std::endl;
  if (std::cout) return true;
  why = "a write failed";
  return false;
}

struct Run final : DesktopEvents {
  explicit Run(Options o) : options(std::move(o)) {}
  Options options;
  World world;
  std::unique_ptr<PrefsStore> prefs;
  std::unique_ptr<SdlDesktop> desktop;  // windowed runs only; outlives the window
  std::unique_ptr<SdlGraphics> graphics;
  InputScript script;
  std::unique_ptr<InputRecorder> recorder;  // --record
  std::unique_ptr<SceneTrace> trace;        // --trace
  std::unique_ptr<SoundMute> mute;
  RedrawGate redraw;
  DebugOverlay overlay;  // F3
  FrameStats stats;
  std::function<void(World&, int, int)> autoplay;
  bool window_was_changed = false;  // resized, uncovered or fullscreen since the last drawn frame

  int output_width() const { return graphics ? graphics->width() : options.width; }
  int output_height() const { return graphics ? graphics->height() : options.height; }
  // What the player does goes into the world's input, and into the recording for the frame in
  // which it will be applied.
  void queue_device_key(int scancode, bool down) {
    Input& in = world.input();
    if (recorder)
      recorder->key(world.time().frame_count + 1, in.bindings().key_for(scancode), down);
    in.queue_device_key(scancode, down);
  }
  void queue_pointer(const PointerEvent& pointer) {
    world.input().queue_pointer(pointer);
    if (recorder)
      recorder->pointer(world.time().frame_count + 1, pointer, output_width(), output_height());
  }
  void queue_window(WindowEvent event) {
    world.input().queue_window(event);
    if (recorder) recorder->window(world.time().frame_count + 1, event);
  }

  void device_key(int code, bool down) override { queue_device_key(code, down); }
  void pointer(const PointerEvent& event) override { queue_pointer(event); }
  // Only for the buttons' hover: nothing to record, as no press depends on it.
  void hover(const PointerEvent& event) override { world.input().queue_pointer(event); }
  void wheel(float notches) override { world.input().queue_wheel(notches); }
  void window(WindowEvent event) override { queue_window(event); }
  void window_changed() override { window_was_changed = true; }
  void fullscreen_asked() override {
    const bool on = !desktop->fullscreen();
    desktop->set_fullscreen(on);
    prefs->set_int(kFullscreenKey, on ? 1 : 0);
    window_was_changed = true;
  }

  void frame(float dt) {
    const long next = world.time().frame_count + 1;
    const int width = output_width();
    const int height = output_height();
    const auto scripted_time = script.queue_frame(next, world, width, height, recorder.get());
    if (options.headless && scripted_time) dt = *scripted_time;
    if (recorder) recorder->frame_time(next, dt);
    fit_screen(world, width, height);
    if (autoplay) autoplay(world, width, height);
    const Clock::time_point begin = Clock::now();
    world.advance(dt);
    react_to_player(world, *mute);
    if (world.input().key_pressed(Key::F3)) overlay.toggle();
    const Clock::time_point advanced = Clock::now();
    if (graphics && (options.headless ? options.draw : draw_due())) {
      world.render().draw(*graphics);
      MuteBadge::draw(*graphics, mute->player_muted());
      overlay.draw(*graphics, world.time().unscaled_time);
      graphics->present();
    }
    const Clock::time_point drawn = Clock::now();
    world.finish_frame();
    prefs->write_if_due();  // only a store without a writer thread writes here
    const Clock::time_point end = Clock::now();
    if (trace) trace->after_frame(world, options.fps);  // outside the timings: only tools trace
    const double logic_ms = ms_between(begin, advanced) + ms_between(drawn, end);
    stats.record(logic_ms, ms_between(advanced, drawn));
#ifdef __EMSCRIPTEN__
    web::keep_store_if_written(prefs->path());
#endif
    overlay.record(static_cast<double>(dt) * 1000.0, logic_ms, ms_between(advanced, drawn));
    if (world.time().frame_count == 1) stats.set_first_frame_ms(ms_between(kProgramStart, end));
  }

  bool draw_due() {
    const Input& in = world.input();
    const bool changed = window_was_changed || in.had_events();
    window_was_changed = false;
    return redraw.due(in.window().minimized(), world.time().time_scale == 0, changed,
                      SdlDesktop::seconds());
  }

  bool done() {
    return world.quit_requested() || stop_signal() != 0 ||
           (options.frames >= 0 && world.time().frame_count >= options.frames);
  }

  // Writes the outputs after the last frame; 1 when any of them failed, each failure said.
  int finish() {
    int code = 0;
    if (stop_signal() != 0) log_line("stopped by signal " + std::to_string(stop_signal()));
    auto failed = [&code](const std::string& option, const std::string& why) {
      say(option + ": " + why);
      code = 1;
    };
    if (!options.screenshot.empty()) {
      if (!graphics) graphics = SdlGraphics::offscreen(options.width, options.height);
      fit_screen(world, graphics->width(), graphics->height());
      world.render().draw(*graphics);
      MuteBadge::draw(*graphics, mute->player_muted());
      if (std::string why; !write_png(graphics->read_pixels(), options.screenshot, &why))
        failed("--screenshot", "cannot write " + options.screenshot + ": " + why);
    }
    if (!options.dump_file.empty()) {
      const std::string json = dump_scene_json(world, graphics ? graphics->width() : options.width,
                                               graphics ? graphics->height() : options.height);
      if (std::string why; !write_json(options.dump_file, json, why))
        failed("--dump", "cannot write " + shown(options.dump_file) + ": " + why);
    }
    if (!options.stats_file.empty()) {
      if (std::string why; !write_json(options.stats_file, stats.json(), why))
        failed("--stats", "cannot write " + shown(options.stats_file) + ": " + why);
    }
    if (std::string why; recorder && !recorder->close(world.time().frame_count, why))
      failed("--record", why);
    if (std::string why; trace && !trace->close(world, why))
      failed("--trace", "cannot write " + shown(options.trace_file) + ": " + why);
    prefs->flush();
    if (std::string why; !options.log_file.empty() && !close_log_file(why)) failed("--log", why);
    return code;
  }
};

// A run stopped by a signal says so, and exits as a shell reports such a signal: 128 + its
// number, unless writing an output failed as well.
int stopped_by_signal(int code) {
  return stop_signal() == 0 || code != 0 ? code : 128 + stop_signal();
}

// A headless run's own store folder, so that tests and tools never read or write the
// player's save; removed, with the store's files, when the run ends.
class ScratchPrefs {
 public:
  ScratchPrefs() = default;
  ScratchPrefs(const ScratchPrefs&) = delete;
  ScratchPrefs& operator=(const ScratchPrefs&) = delete;
  ~ScratchPrefs() {
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }
  // A file in a fresh folder, or empty if none can be made.
  std::string make() {
    std::error_code ec;
    std::string pattern =
        (std::filesystem::temp_directory_path(ec) / "kilat-prefs-XXXXXX").string();
    if (ec || ::mkdtemp(pattern.data()) == nullptr) return {};
    folder_ = pattern;
    return folder_ + "/prefs.dat";
  }

 private:
  std::string folder_;
};

}  // namespace

int run_app(const AppSetup& setup, const std::vector<std::string>& args) {
  ParseResult parsed = parse_command_line(args);
  auto scene_names = [&setup] {
    World names;
    setup.register_scenes(names);
    return names.scene_names();
  };
  if (!parsed.options) {
    say(parsed.error);
    std::cerr << usage_text(scene_names());
    return 2;
  }
  const Options options = *parsed.options;
  if (options.version) {
    std::cout << "kilat " << setup.version << "\n";
    return 0;
  }
  if (options.help) {
    std::cout << usage_text(scene_names());
    return 0;
  }
  // From here a signal ends the run after its frame: outputs written, scratch store removed.
  catch_stop_signals();
  if (std::string why = output_problem(options); !why.empty()) {
    say(why);
    return 2;
  }
  if (std::string why; !options.log_file.empty() && !set_log_file(options.log_file, why)) {
    say("--log: cannot use the log file " + options.log_file + ": " + why);
    return 2;
  }
  ScratchPrefs scratch_prefs;  // outlives the run and its store
  auto run = std::make_unique<Run>(options);
  if (!options.input_file.empty()) {
    std::string error;
    auto script = read_input_file(options.input_file, error);
    if (!script) {
      say("--input: " + error);
      return 2;
    }
    run->script = std::move(*script);
  }

  if (options.autoplay) {
    if (!setup.make_autoplay) {
      say("this build has no --autoplay");
      return 2;
    }
    run->autoplay = setup.make_autoplay();
  }

  World& world = run->world;
  if (setup.before_run) setup.before_run(options.headless);
  setup.register_scenes(world);
  const std::string scene = options.scene.empty() ? setup.first_scene : options.scene;
  if (!world.has_scene(scene)) {
    std::string names;
    for (const std::string& n : world.scene_names()) names += (names.empty() ? "" : ", ") + n;
    say("--scene: no scene named \"" + scene + "\"; scenes: " + names);
    return 2;
  }
  const std::uint64_t seed =
      options.seed_given ? options.seed
      : options.headless
          ? 1
          : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  world.random().reseed(seed);
  log_line("seed " + std::to_string(seed));

  const char* env_prefs = std::getenv("KILAT_PREFS");
  const bool env_given = env_prefs != nullptr && *env_prefs != '\0';
  std::string prefs_path = !options.prefs_path.empty() ? options.prefs_path
                           : env_given                 ? std::string(env_prefs)
                           : options.headless          ? scratch_prefs.make()
                                                       : default_prefs_path();
  if (prefs_path.empty()) {
    say("cannot make a temporary folder for the headless run's store");
    return 1;
  }
  if (!options.record_file.empty()) {
    if (std::string why = InputRecorder::refusal(options.record_file, prefs_path); !why.empty()) {
      say("--record: " + why);
      return 2;
    }
  }
  PrefsOptions prefs_options;
  prefs_options.named_by_user = !options.prefs_path.empty() || env_given;
  if (setup.own_prefs_key) {
    prefs_options.own_key = [game = setup.own_prefs_key](std::string_view key) {
      if (key == kFullscreenKey || key == kReduceFlashingKey) return true;
      for (const KeyBinding& binding : KeyBindings::table())
        if (key == binding.pref) return true;
      return game(key);
    };
  }
  run->prefs = std::make_unique<PrefsStore>(prefs_path, std::move(prefs_options));
  if (const std::string& refusal = run->prefs->refusal(); !refusal.empty()) {
    say(std::string(options.prefs_path.empty() ? "KILAT_PREFS" : "--prefs") + ": " + refusal +
        "; it is left as it was (name a preference file of the game, or a file that does not " +
        "exist yet)");
    return 2;
  }
  if (!options.record_file.empty()) {
    run->recorder = std::make_unique<InputRecorder>();
    if (std::string why; !run->recorder->open(
            options.record_file,
            {seed, options.fps, scene, options.width, options.height, options.autoplay}, why)) {
      say("--record: cannot write " + options.record_file + ": " + why);
      return 2;
    }
  }
  if (!options.trace_file.empty()) {
    run->trace = std::make_unique<SceneTrace>();
    const std::string about = "seed " + std::to_string(seed) + ", " + std::to_string(options.fps) +
                              " fps, scene " + scene;
    if (std::string why; !run->trace->open(options.trace_file, about, options.trace_objects, why)) {
      say("--trace: cannot write " + options.trace_file + ": " + why);
      return 2;
    }
  }
  world.set_prefs(run->prefs.get());
  if (!options.store_tools.empty() && setup.run_store_tools)
    setup.run_store_tools(*run->prefs, options.store_tools);
  world.input().bindings().load(*run->prefs);
  if (run->recorder) run->recorder->keep_store(run->prefs->snapshot());
  if (run->trace) run->trace->begin(world);
  run->mute = std::make_unique<SoundMute>(world.audio());
  // The run itself, not this function's handle on it: in a page the run outlives this call.
  world.set_on_scene_load([r = run.get()] { r->prefs->request_flush(); });
  // A headless run opens nothing on the machine: the world logs the address instead.
  if (!options.headless) {
    world.set_url_opener([](const std::string& url) { SdlDesktop::open_url(url); });
  }

  const float frame_time = 1.0f / static_cast<float>(options.fps);
  if (options.headless) {
    if (options.draw) run->graphics = SdlGraphics::offscreen(options.width, options.height);
    world.load_scene_now(scene);
    while (!run->done()) run->frame(frame_time);
    return stopped_by_signal(run->finish());
  }

  std::string why;
  run->desktop = SdlDesktop::start(why);
  if (run->desktop)
    run->graphics = run->desktop->open_window(setup.title, options.width, options.height,
                                              kMinWindowWidth, kMinWindowHeight, why);
  if (!run->graphics) {
    std::cerr << "kilat: " << why << "\n";
    return 1;
  }
#ifndef __EMSCRIPTEN__
  // A page may go fullscreen only on a press: there the page's own control does it.
  if (run->prefs->get_int(kFullscreenKey) == 1) run->desktop->set_fullscreen(true);
#endif
  world.audio().open_device(SdlAudioOutput::open());
  run->desktop->open_gamepads(world.input());
  world.load_scene_now(scene);

#ifdef __EMSCRIPTEN__
  // The page outlives this call: the browser runs each frame, and the run lives on the heap.
  Run* page_run = run.release();
  auto take_events = [page_run] {
    page_run->desktop->poll(*page_run);  // a page is not closed from inside
  };
  web::run_page({.frame =
                     [page_run, take_events](double elapsed) {
                       take_events();
                       page_run->frame(static_cast<float>(elapsed));
                     },
                 .hidden =
                     [page_run, take_events] {
                       take_events();
                       page_run->frame(0);
                       page_run->prefs->flush();
                       web::store_written();
                     },
                 .done = [page_run] { return page_run->done(); },
                 .dump =
                     [page_run] {
                       return dump_scene_json(page_run->world, page_run->output_width(),
                                              page_run->output_height());
                     },
                 .finish =
                     [page_run] {
                       const int code = page_run->finish();
                       web::store_written();
                       page_run->world.audio().close_device();
                       return code;
                     }},
                options.fps);
#else
  FramePacer pacer(1.0 / options.fps);
  bool running = true;
  while (running && !run->done()) {
    const double elapsed = pacer.wait();
    running = run->desktop->poll(*run);
    if (running) run->frame(static_cast<float>(elapsed));
  }
  const int code = run->finish();
  world.audio().close_device();
  run.reset();  // the window, then SDL itself
  return stopped_by_signal(code);
#endif
}

}  // namespace kilat
