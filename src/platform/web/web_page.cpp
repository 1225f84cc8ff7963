#include "platform/web/web_page.h"

#include <emscripten.h>
#include <emscripten/html5.h>
#include <sys/stat.h>

#include <memory>
#include <string>
#include <utility>

extern "C" {
// In web/library_kilat.js.
void kilat_page_store_written();
void kilat_page_closed(int code);
}

namespace kilat::web {
namespace {

struct Page {
  PageRun run;
  double period = 1.0 / 60;
  double last = -1;  // when the previous frame began, in seconds; negative before the first
  bool over = false;
};

// Lives as long as the page: the browser calls into it after run_page has left the stack.
Page* g_page = nullptr;

void end(Page& page) {
  page.over = true;
  emscripten_cancel_main_loop();
  kilat_page_closed(page.run.finish());
}

void frame(void* arg) {
  Page& page = *static_cast<Page*>(arg);
  if (page.over) return;
  const double now = emscripten_get_now() / 1000.0;
  // A faster display is followed every other refresh or so, never faster than the frame rate.
  if (page.last >= 0 && now - page.last < page.period * 0.75) return;
  const double elapsed = page.last < 0 ? 0.0 : now - page.last;
  page.last = now;
  page.run.frame(elapsed);
  if (page.run.done()) end(page);
}

EM_BOOL visibility_changed(int, const EmscriptenVisibilityChangeEvent* event, void*) {
  if (g_page != nullptr && !g_page->over && event->hidden != 0) g_page->run.hidden();
  return EM_FALSE;
}

}  // namespace

void run_page(PageRun run, int fps) {
  g_page = new Page{std::move(run), 1.0 / fps};
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, visibility_changed);
  // 0: the browser's display refresh paces the frames; true: this call does not return.
  emscripten_set_main_loop_arg(frame, g_page, 0, true);
  __builtin_unreachable();
}

void store_written() {
  kilat_page_store_written();
}

void keep_store_if_written(const std::string& path) {
  // Each write-out renames a new file over the old one: a new node, or at least a new time.
  static struct stat last {};
  struct stat now {};
  if (::stat(path.c_str(), &now) != 0) return;
  if (now.st_ino == last.st_ino && now.st_mtim.tv_sec == last.st_mtim.tv_sec &&
      now.st_mtim.tv_nsec == last.st_mtim.tv_nsec)
    return;
  last = now;
  store_written();
}

}  // namespace kilat::web

// The scene as --dump writes it (the page's tests read it); valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* kilat_page_dump() {
  static std::string json;
  json = kilat::web::g_page != nullptr ? kilat::web::g_page->run.dump() : std::string("null");
  return json.c_str();
}

// The page calls this when it is going away (pagehide): the last changes are saved.
extern "C" EMSCRIPTEN_KEEPALIVE void kilat_page_leaving() {
  if (kilat::web::g_page != nullptr && !kilat::web::g_page->over) kilat::web::g_page->run.hidden();
}
