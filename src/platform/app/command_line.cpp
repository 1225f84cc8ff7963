/*
 * Turns the arguments after the program name into an Options value or an error message, and builds
 * the help text. The parser walks the list once, left to right, and the first wrong argument ends
 * it with no options at all, so callers never see a half-filled set. An option given twice keeps
 * its last value, while --reset, --cheat and --trace-object add to lists in the order given.
 * Nothing is opened or run here: file names are checked only as text.
 */
#include "platform/app/command_line.h"

#include <cctype>
#include <charconv>
#include <cstdint>

namespace kilat {
namespace {

// Succeeds only if the whole text is one number that fits the type. std::from_chars skips no
// spaces and takes no plus sign, so "60" passes while "", " 60", "+60" and "60x" fail, as does
// "-1" for an unsigned type. With "60x" the 60 is already stored in out when false comes back, so
// out must not be used after a failure.
template <class T>
bool parse_number(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc{} && ptr == end;
}

// Splits at the first lower-case x: "1280x720" gives 1280 and 720, "1280X720" finds no x, and
// "1280x720x2" fails because "720x2" is not a number. Both sides must lie between 64 and 8192,
// ends included.
bool parse_size(const std::string& text, int& w, int& h) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  return parse_number(text.substr(0, x), w) && parse_number(text.substr(x + 1), h) && w >= 64 &&
         h >= 64 && w <= 8192 && h <= 8192;
}

bool ends_in_png(const std::string& name) {
  if (name.size() < 4) return false;
  std::string tail = name.substr(name.size() - 4);
  // std::tolower is undefined for negative values other than EOF, which a signed char can hold for
  // non-ASCII bytes, hence the cast.
  for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return tail == ".png";
}

}  // namespace

std::string usage_text(const std::vector<std::string>& scenes) {
  std::string names;
  for (const std::string& s : scenes) names += (names.empty() ? "" : ", ") + s;
  return "usage: kilat [options]\n"
         "  --scene NAME        first scene (default: the game's first scene)\n"
         "  --headless          no window and no sound device; each frame lasts exactly 1/fps s\n"
         "  --frames N          stop after N frames\n"
         "  --seed N            seed of the game's random draws\n"
         "  --fps 30|60         frames per second (default 60)\n"
         "  --prefs PATH        preference file (also $KILAT_PREFS)\n"
         "  --screenshot FILE   save a PNG picture after the last frame (also headless)\n"
         "  --size WxH          window or picture size in pixels (default 1280x720)\n"
         "  --input FILE        timed key and pointer events by frame number\n"
         "  --dump FILE         JSON snapshot of the scene after the last frame (- for stdout)\n"
         "  --log FILE          also write the debug log to FILE\n"
         "  --reset WHAT        start over: missions (claims), history (statistics and\n"
         "                      currencies), upgrades (levels and items), currency, or all\n"
         "  --cheat             developer tool: 10000 souls and 1000 crystals\n"
         "  --stats FILE        JSON frame timings at exit (- for stdout)\n"
         "  --draw              headless runs draw every frame off screen\n"
         "  --autoplay          the built-in player plays the run (also with --input)\n"
         "  --record FILE       write what the player does as an input file that replays the run\n"
         "  --trace FILE        a line of the run's state every second of frames (- for stdout)\n"
         "  --trace-object NAME  follow that object in each trace line (may be repeated)\n"
         "  --version           print the game's version\n"
         "  --help              this text\n"
         "scenes: " +
         names + "\n";
}

ParseResult parse_command_line(const std::vector<std::string>& args) {
  Options o;
  auto fail = [](std::string message) { return ParseResult{std::nullopt, std::move(message)}; };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument as the value and moves i onto it, so the loop's own step then passes
    // it: in "--frames 10 --draw" i goes from 0 to 1 here and to 2 in the loop. The value is not
    // examined, so "--scene --draw" asks for a scene called "--draw". At the end of the list it
    // returns false and leaves out alone.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    // Parsing goes on after --help and --version, so a wrong argument later in the list still
    // makes the whole command line fail.
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--scene") {
      if (!value(o.scene) || o.scene.empty()) return fail("--scene needs a scene name");
    } else if (a == "--frames") {
      // Negative counts are refused because -1 in Options means a run without a limit; 0 is
      // accepted.
      if (!value(v) || !parse_number(v, o.frames) || o.frames < 0)
        return fail("--frames needs a whole number of frames, 0 or more");
    } else if (a == "--seed") {
      if (!value(v) || !parse_number(v, o.seed)) return fail("--seed needs a whole number");
      // Seed 0 is also the default, so only this flag tells "--seed 0" from no seed given.
      o.seed_given = true;
    } else if (a == "--fps") {
      if (!value(v) || !parse_number(v, o.fps) || (o.fps != 30 && o.fps != 60))
        return fail("--fps takes 30 or 60");
    } else if (a == "--prefs") {
      if (!value(o.prefs_path) || o.prefs_path.empty()) return fail("--prefs needs a path");
    } else if (a == "--screenshot") {
      if (!value(o.screenshot) || o.screenshot.empty()) return fail("--screenshot needs a file");
      if (!ends_in_png(o.screenshot))
        return fail("--screenshot writes PNG: give a name ending in .png");
    } else if (a == "--size") {
      if (!value(v) || !parse_size(v, o.width, o.height))
        return fail("--size takes WxH, e.g. 1280x720 (64 to 8192 pixels each)");
    } else if (a == "--input") {
      if (!value(o.input_file) || o.input_file.empty()) return fail("--input needs a file");
    } else if (a == "--dump") {
      if (!value(o.dump_file) || o.dump_file.empty()) return fail("--dump needs a file or -");
    } else if (a == "--stats") {
      if (!value(o.stats_file) || o.stats_file.empty()) return fail("--stats needs a file or -");
    } else if (a == "--draw") {
      o.draw = true;
    } else if (a == "--log") {
      if (!value(o.log_file) || o.log_file.empty()) return fail("--log needs a file");
    } else if (a == "--reset") {
      if (!value(v) ||
          (v != "missions" && v != "history" && v != "upgrades" && v != "currency" && v != "all"))
        return fail("--reset takes missions, history, upgrades, currency or all");
      // Tools keep their command-line order: "--reset missions --cheat" gives missions, then
      // cheat.
      o.store_tools.push_back(v);
    } else if (a == "--cheat") {
      o.store_tools.emplace_back("cheat");
    } else if (a == "--record") {
      if (!value(o.record_file) || o.record_file.empty()) return fail("--record needs a file");
    } else if (a == "--trace") {
      if (!value(o.trace_file) || o.trace_file.empty()) return fail("--trace needs a file or -");
    } else if (a == "--trace-object") {
      if (!value(v) || v.empty()) return fail("--trace-object needs an object's name");
      o.trace_objects.push_back(v);
    } else {
      return fail("unknown argument: " + a);
    }
  }
  // Checked after the loop so that --trace-object may come before --trace.
  if (!o.trace_objects.empty() && o.trace_file.empty())
    return fail("--trace-object needs --trace FILE to write to");
  return {o, {}};
}

}  // namespace kilat
