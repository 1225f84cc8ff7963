// The page's JavaScript side of the game (web/kilat-page.js and web/pre.js set what it calls).
mergeInto(LibraryManager.library, {
  // SDL's audio calls the first two, which emcc adds by itself only for its own SDL port.
  kilat_page_store_written__deps: ['$autoResumeAudioContext', '$dynCall'],
  kilat_page_store_written: function () {
    if (Module['kilatStoreWritten']) Module['kilatStoreWritten']();
  },
  kilat_page_closed: function (code) {
    if (Module['kilatClosed']) Module['kilatClosed'](code);
  },
});
