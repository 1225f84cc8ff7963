// The page around the game: loading bar, fullscreen, keys the browser must not take, the page's
// life, and what the page shows when the game has closed.
'use strict';

(function () {
  var canvas = document.getElementById('canvas');
  var fill = document.getElementById('fill');
  var status = document.getElementById('status');
  var fullscreen = document.getElementById('fullscreen');
  var started = performance.now();

  function show(id, on) { document.getElementById(id).hidden = !on; }

  // The command line comes from the address: kilat.html?args=--autoplay%20--stats%20-
  // A link from anywhere may only choose how the game plays; options that reset, fake or move
  // the player's progress or write files are taken only where the page is served from this
  // machine (the tests and a developer's own server).
  var fromAnyLink = { '--scene': 1, '--seed': 1, '--fps': 1, '--frames': 1, '--autoplay': 0,
                      '--stats': 1 };
  var localHost = ['localhost', '127.0.0.1', '[::1]'].indexOf(location.hostname) >= 0;
  function commandLine() {
    var text = new URLSearchParams(location.search).get('args');
    var args = text ? text.split(' ').filter(function (a) { return a.length > 0; }) : [];
    if (localHost) return args;
    var kept = [];
    for (var i = 0; i < args.length; ++i) {
      var values = fromAnyLink[args[i]];
      if (values === undefined) {
        console.warn('kilat: ' + args[i] + ' is taken from the address only on this machine');
        return [];
      }
      kept.push.apply(kept, args.slice(i, i + 1 + values));
      i += values;
    }
    return kept;
  }

  function toggleFullscreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen().catch(function () {});
      return;
    }
    var root = document.documentElement;
    if (!root.requestFullscreen) return;
    root.requestFullscreen({ navigationUI: 'hide' }).then(function () {
      // Phones may then keep the game sideways; where they cannot, the prompt still asks.
      if (screen.orientation && screen.orientation.lock)
        screen.orientation.lock('landscape').catch(function () {});
    }).catch(function () {});
  }

  // Keys whose browser meaning would take them from the game: scrolling, quick find, leaving
  // the canvas, going back. The game still sees them.
  var held = { ' ': 1, '/': 1, "'": 1, Tab: 1, Backspace: 1, ArrowUp: 1, ArrowDown: 1,
               ArrowLeft: 1, ArrowRight: 1, PageUp: 1, PageDown: 1, Home: 1, End: 1 };
  window.addEventListener('keydown', function (e) {
    var fullscreenKey = e.key === 'F11' || (e.key === 'Enter' && e.altKey);
    if (fullscreenKey) {
      // Fullscreen needs the press itself; the game never sees these keys, as on the desktop.
      e.preventDefault();
      e.stopImmediatePropagation();
      if (!e.repeat) toggleFullscreen();
      return;
    }
    if (held[e.key] && !e.ctrlKey && !e.metaKey) e.preventDefault();
  }, true);
  window.addEventListener('keyup', function (e) {
    if (e.key === 'F11' || (e.key === 'Enter' && e.altKey)) e.stopImmediatePropagation();
  }, true);
  fullscreen.addEventListener('click', function () { toggleFullscreen(); canvas.focus(); });
  canvas.addEventListener('pointerdown', function () { canvas.focus(); });

  // Going away: the game saves what is pending (a hidden tab does that already).
  window.addEventListener('pagehide', function () {
    if (Module['calledRun'] && Module['_kilat_page_leaving']) Module['_kilat_page_leaving']();
  });

  window.Module = {
    canvas: canvas,
    arguments: commandLine(),
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    // Emscripten reports the data download as "Downloading data... (loaded/total)".
    setStatus: function (text) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
      if (m) fill.style.width = Math.max(4, (100 * m[1]) / m[2]) + '%';
      if (text) status.textContent = text.replace(/\(.*\)/, '').replace('...', '…');
    },
    onRuntimeInitialized: function () {
      fill.style.width = '100%';
      window.kilatReadyAfterMs = performance.now();  // since the page's start
    },
    // The first frame is drawn: the loading cover goes.
    postRun: [function () {
      requestAnimationFrame(function () {
        show('loading', false);
        fullscreen.hidden = !document.documentElement.requestFullscreen;
        canvas.focus();
        window.kilatShownAfterMs = performance.now() - started;
        window.kilatFirstFrameMs = performance.now();  // since the page's start
      });
    }],
    // The scene as --dump writes it, for tests.
    kilatDump: function () {
      return JSON.parse(Module['UTF8ToString'](Module['_kilat_page_dump']()));
    },
    kilatClosed: function () {
      show('closed', true);
      fullscreen.hidden = true;
      if (document.fullscreenElement) document.exitFullscreen().catch(function () {});
    },
    onAbort: function (what) {
      document.getElementById('failed-text').textContent = 'Kilat stopped: ' + what;
      show('failed', true);
    },
  };
})();
