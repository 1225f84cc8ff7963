// Debian's Chromium, headless, driven by playwright-core; helpers shared by the page's tests
// and its benchmark.
import { chromium } from 'playwright-core';

export const publishedHost = 'kilat.test';
export const chromiumPath = process.env.CHROMIUM || '/usr/bin/chromium';
// Software WebGL is all a headless machine has; no sandbox inside CI's containers.
export const chromiumArgs = ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader',
                             '--autoplay-policy=no-user-gesture-required',
                             // A name that is not this machine's, for the page as published.
                             `--host-resolver-rules=MAP ${publishedHost} 127.0.0.1`];

export function launch() {
  return chromium.launch({ executablePath: chromiumPath, headless: true, args: chromiumArgs });
}

export function launchKeeping(userDataDir, options = {}) {
  return chromium.launchPersistentContext(userDataDir, {
    executablePath: chromiumPath, headless: true, args: chromiumArgs, ...options });
}

// Opens the page and waits for its first frame. Collects the page's errors and its console
// errors in page.kilatErrors, and every console line in page.kilatLog.
export async function openGame(context, url, { args } = {}) {
  const page = await context.newPage();
  page.kilatErrors = [];
  page.kilatLog = [];
  page.on('pageerror', (e) => page.kilatErrors.push('page error: ' + e.message));
  page.on('console', (m) => {
    page.kilatLog.push(m.text());
    if (m.type() === 'error') page.kilatErrors.push('console error: ' + m.text());
  });
  const address = args ? `${url}?args=${encodeURIComponent(args)}` : url;
  await page.goto(address);
  await page.waitForFunction(() => window.kilatShownAfterMs !== undefined, null, { timeout: 60000 });
  return page;
}

export function dump(page) {
  return page.evaluate(() => Module.kilatDump());
}

// The first object of the dump with this name, depth first.
export function find(node, name) {
  for (const o of node.objects || node.children || []) {
    if (o.name === name) return o;
    const inner = find(o, name);
    if (inner) return inner;
  }
  return null;
}

export function findAll(node, test, out = []) {
  for (const o of node.objects || node.children || []) {
    if (test(o)) out.push(o);
    findAll(o, test, out);
  }
  return out;
}

// Waits until `check(dump)` gives a true value and returns it.
export async function waitForDump(page, check, what, timeout = 30000) {
  const until = Date.now() + timeout;
  let last = null;
  while (Date.now() < until) {
    last = await dump(page);
    const found = check(last);
    if (found) return found;
    await page.waitForTimeout(100);
  }
  throw new Error(`timed out waiting for ${what}; scene ${last && last.scene}`);
}

// The centre of a button in CSS pixels, once it is shown at its full size and stands still
// (menus slide and grow their buttons in).
export async function buttonCentre(page, name) {
  const ratio = await page.evaluate(() => window.devicePixelRatio);
  let last = '';
  const button = await waitForDump(page, (d) => {
    const b = find(d, name);
    const shown = b && b.active && b.rect && b.rect[2] > 0 && b.rect[3] > 0;
    const rect = shown ? b.rect.join() : '';
    const still = shown && rect === last;
    last = rect;
    return still ? b : null;
  }, `the button ${name}`);
  const [x, y, w, h] = button.rect;
  return { x: (x + w / 2) / ratio, y: (y + h / 2) / ratio };
}

// How many distinct colours a screenshot has: a blank or failed page has one or two.
export async function colourCount(page, png) {
  return page.evaluate(async (base64) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + base64;
    await image.decode();
    const c = document.createElement('canvas');
    c.width = image.width;
    c.height = image.height;
    const g = c.getContext('2d');
    g.drawImage(image, 0, 0);
    const pixels = g.getImageData(0, 0, c.width, c.height).data;
    const seen = new Set();
    for (let i = 0; i < pixels.length; i += 4 * 7) seen.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
    return seen.size;
  }, png.toString('base64'));
}
