// The browser page's figures, in Debian's headless Chromium on localhost (see make web-bench):
// what the page downloads (gzip -9, as a static host would send it), when the loading bar and
// the first frame show, and a 30 s autoplay run: frames on time at 60 Hz and the logic time.
//   node bench/web_page.mjs BUILD_WEB
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

import { dump, launch, openGame } from '../web/test/browser.mjs';
import { serve } from '../web/test/serve.mjs';

const folder = process.argv[2] || 'build-web';
const files = ['kilat.html', 'kilat-page.js', 'kilat.js', 'kilat.wasm', 'kilat.data'];
let raw = 0, compressed = 0;
for (const f of files) {
  const bytes = await readFile(join(folder, f));
  const packed = gzipSync(bytes, { level: 9 }).length;
  raw += bytes.length;
  compressed += packed;
  console.log(`download ${f}: ${(bytes.length / 1e6).toFixed(2)} MB, ${(packed / 1e6).toFixed(2)} MB compressed`);
}
console.log(`download all: ${(raw / 1e6).toFixed(2)} MB, ${(compressed / 1e6).toFixed(2)} MB compressed`);

const server = await serve(folder);
const browser = await launch();
try {
  const starts = [];
  for (let i = 0; i < 5; ++i) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
    const page = await openGame(context, server.url);
    starts.push(await page.evaluate(() => ({
      bar: performance.getEntriesByName('first-contentful-paint')[0]?.startTime,
      ready: window.kilatReadyAfterMs,
      frame: window.kilatFirstFrameMs,
    })));
    await context.close();
  }
  for (const s of starts)
    console.log(`start: loading bar at ${s.bar.toFixed(0)} ms, runtime ready at ${s.ready.toFixed(0)} ms, first frame at ${s.frame.toFixed(0)} ms`);

  const seconds = 30;
  // Headless Chromium draws WebGL in software: the larger window measures its fill rate too.
  for (const [width, height] of [[1280, 720], [640, 360]]) {
  const context = await browser.newContext({ viewport: { width, height } });
  const page = await openGame(context, server.url,
                              { args: `--autoplay --scene game_level --frames ${seconds * 60} --stats -` });
  // Every display refresh of the run, by the browser's own clock.
  await page.evaluate(() => {
    window.kilatRefreshes = [];
    const tick = (t) => {
      window.kilatRefreshes.push(t);
      if (!window.kilatEnded) requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
    const closed = Module.kilatClosed;
    Module.kilatClosed = (code) => { window.kilatEnded = true; closed(code); };
  });
  await page.waitForFunction(() => window.kilatEnded, null, { timeout: (seconds + 60) * 1000 });
  const line = page.kilatLog.find((l) => l.startsWith('{"frames"'));
  const stats = JSON.parse(line);
  const times = await page.evaluate(() => window.kilatRefreshes);
  const gaps = times.slice(1).map((t, i) => t - times[i]);
  const late = gaps.filter((g) => g > 1000 / 60 * 1.5).length;
  const end = await dump(page);
  console.log(`autoplay ${seconds} s at ${width}x${height}: ${stats.frames} frames, scene at the end ${end.scene}` +
              `; refreshes on time ${(100 * (1 - late / gaps.length)).toFixed(2)}% (${late} of ${gaps.length} late)` +
              `; logic ms p50 ${stats.logic_ms.p50} p99 ${stats.logic_ms.p99} max ${stats.logic_ms.max}` +
              `; draw ms p99 ${stats.draw_ms.p99}`);
  await context.close();
  }
} finally {
  await browser.close();
  await server.close();
}
