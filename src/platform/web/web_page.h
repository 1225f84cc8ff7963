#pragma once
// The browser page's side of a windowed run: the browser calls each frame (there is no loop to
// block in), the store's files are copied to IndexedDB after each write-out, and a hidden tab
// or a page that goes away is told to the game at once, as no frame runs while it is hidden.
#include <functional>
#include <string>

namespace kilat::web {

struct PageRun {
  /// Takes the browser's events and runs one frame of `elapsed` real seconds.
  std::function<void(double elapsed)> frame;
  /// The tab was hidden or the page is going: the game is told now and its store saved.
  std::function<void()> hidden;
  /// True when the run is over (the player quit, or the frame limit came).
  std::function<bool()> done;
  /// The scene as --dump writes it, for the page's tests.
  std::function<std::string()> dump;
  /// Ends the run (stats, store) and gives its exit code.
  std::function<int()> finish;
};

/// Starts the frames, at most `fps` a second, one per display refresh; returns to the browser
/// and never to the caller.
[[noreturn]] void run_page(PageRun run, int fps);

/// The store wrote its files: the page copies them to IndexedDB.
void store_written();
/// Calls store_written() when the store's file at `path` was replaced since the last call; once
/// a frame, as the store writes in its own time.
void keep_store_if_written(const std::string& path);

}  // namespace kilat::web
