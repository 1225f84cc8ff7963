// The page's store: the folder the game saves in is kept in IndexedDB. Only the tab that holds
// the browser's lock on it writes; a second tab reads the same progress and saves nothing.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  var folder = '/home/web_user/.local/share/kilat';
  FS.mkdirTree(folder);
  FS.mount(IDBFS, {}, folder);
  addRunDependency('kilat-store');
  var load = function () {
    FS.syncfs(true, function (error) {
      if (error) console.warn('kilat: the saved progress cannot be read: ' + error);
      removeRunDependency('kilat-store');
    });
  };
  if (!navigator.locks || !navigator.locks.request) {
    load();  // no locks here (an old browser, or a page not served securely): this tab writes
    return;
  }
  navigator.locks.request('kilat-store', { ifAvailable: true }, function (lock) {
    Module['kilatStoreHeldElsewhere'] = !lock;
    load();
    if (lock) return new Promise(function () {});  // held while the page lives
  });
});

// After each write-out of the store: one copy to IndexedDB at a time, and one more after it
// if the store wrote again meanwhile.
(function () {
  var syncing = false, again = false;
  Module['kilatStoreWritten'] = function sync() {
    if (Module['kilatStoreHeldElsewhere']) return;
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error) console.warn('kilat: progress could not be kept in the browser: ' + error);
      if (again) { again = false; sync(); }
    });
  };
})();
