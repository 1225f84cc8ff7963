// The browser page played in headless Chromium: loading, starting a run by mouse and by touch,
// keys, the store across reloads, restarts and a second tab, and the layout at other shapes.
//   node page.test.mjs BUILD_WEB_FOLDER
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { serve } from './serve.mjs';
import { buttonCentre, colourCount, dump, find, findAll, launch, launchKeeping, openGame,
         publishedHost,
         waitForDump } from './browser.mjs';

const folder = process.argv[2] || 'build-web';
const shots = join(folder, 'screenshots');
const server = await serve(folder);
const browser = await launch();
after(async () => {
  await browser.close();
  await server.close();
});

async function expectPicture(page, name) {
  const png = await page.screenshot({ path: join(shots, name + '.png') });
  const colours = await colourCount(page, png);
  assert.ok(colours > 40, `${name}: a drawn picture has many colours, this one ${colours}`);
}

function hero(d) {
  return find(d, 'hero');
}

test('the page loads, shows the menu and starts a run on a click on PLAY', { timeout: 120000 }, async () => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const page = await openGame(context, server.url);
  await expectPicture(page, 'menu-16x9');
  const play = await buttonCentre(page, 'btnStartGames');
  await page.mouse.click(play.x, play.y);
  await waitForDump(page, (d) => d.scene === 'game_level' && hero(d), 'the run');
  await page.waitForTimeout(500);
  await expectPicture(page, 'run-16x9');
  assert.deepEqual(page.kilatErrors, []);
  await context.close();
});

test('in a run, Space jumps and period throws a shuriken; the browser keeps none of them', { timeout: 120000 }, async () => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const page = await openGame(context, server.url, { args: '--scene game_level' });
  const ground = await waitForDump(page, (d) => {
    const h = hero(d);
    return h && Math.abs(h.body.velocity[1]) < 0.01 && d.frame > 60 ? h.position[1] : null;
  }, 'the hero on the ground');
  await page.keyboard.press('Space');
  await waitForDump(page, (d) => hero(d).position[1] > ground + 0.5, 'the hero in the air');
  await waitForDump(page, (d) => Math.abs(hero(d).position[1] - ground) < 0.05, 'the landing');
  await page.keyboard.press('Period');
  await waitForDump(page, (d) => findAll(d, (o) => o.name === 'shuriken').length > 0, 'a shuriken');
  // The page would scroll on Space and find on slash if the browser took them.
  const scrolled = await page.evaluate(() => window.scrollY + document.documentElement.scrollTop);
  assert.equal(scrolled, 0);
  await page.keyboard.press('Slash');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'canvas');
  assert.deepEqual(page.kilatErrors, []);
  await context.close();
});

test('on a phone-shaped touch screen a tap on PLAY starts a run, and two thumbs act at once', { timeout: 120000 }, async () => {
  const context = await browser.newContext({
    viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
  const page = await openGame(context, server.url);
  assert.equal(await page.evaluate(() => Module.canvas.width), 844 * 3, 'crisp: device pixels');
  await expectPicture(page, 'menu-phone');
  const play = await buttonCentre(page, 'btnStartGames');
  await page.touchscreen.tap(play.x, play.y);
  await waitForDump(page, (d) => d.scene === 'game_level' && hero(d), 'the run');
  const ground = await waitForDump(page, (d) => {
    const h = hero(d);
    return h && Math.abs(h.body.velocity[1]) < 0.01 && d.frame > 60 ? h.position[1] : null;
  }, 'the hero on the ground');
  // One thumb holds jump while the other presses shuriken: both reach the game.
  const jump = await buttonCentre(page, 'btnJump');
  const shuriken = await buttonCentre(page, 'btnShuriken');
  const cdp = await context.newCDPSession(page);
  const left = { ...jump, id: 1 }, right = { ...shuriken, id: 2 };
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [left] });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [left, right] });
  await page.waitForTimeout(100);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [left] });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await waitForDump(page, (d) => hero(d).position[1] > ground + 0.3 &&
                                  findAll(d, (o) => o.name === 'shuriken').length > 0,
                    'a jump and a shuriken at once');
  assert.deepEqual(page.kilatErrors, []);
  await context.close();
});

test('upright on a phone the page asks to turn it', { timeout: 120000 }, async () => {
  const context = await browser.newContext({
    viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
  const page = await openGame(context, server.url);
  assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('rotate')).display), 'flex');
  await page.setViewportSize({ width: 844, height: 390 });
  assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('rotate')).display), 'none');
  await context.close();
});

test('the canvas follows a resize to 4:3 and to 21:9 and the layout follows it', { timeout: 120000 }, async () => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const page = await openGame(context, server.url);
  const wide = await buttonCentre(page, 'btnStartGames');
  for (const [width, height, name] of [[960, 720, 'menu-4x3'], [1680, 720, 'menu-21x9']]) {
    await page.setViewportSize({ width, height });
    await page.waitForFunction(([w, h]) => Module.canvas.width === w && Module.canvas.height === h,
                               [width, height]);
    const centre = await waitForDump(page, (d) => {
      const b = find(d, 'btnStartGames');
      const x = b && b.rect[0] + b.rect[2] / 2;
      return b && Math.abs(x - width / 2) < 2 ? b : null;
    }, `PLAY centred at ${width}x${height}`);
    assert.ok(centre, name);
    await page.waitForTimeout(300);
    await expectPicture(page, name);
  }
  assert.ok(wide.x > 0);
  assert.deepEqual(page.kilatErrors, []);
  await context.close();
});

test('progress survives a reload and a closed browser; a second tab neither writes nor loses it', { timeout: 120000 }, async () => {
  const profile = await mkdtemp(join(tmpdir(), 'kilat-browser-'));
  let context = null;
  try {
    const soul = (d) => d.prefs.total_soul;
    context = await launchKeeping(profile, { viewport: { width: 1280, height: 720 } });
    let page = await openGame(context, server.url);
    assert.equal(soul(await dump(page)), 0, 'a fresh browser starts empty');
    // The developers' store tool sets the currencies as the game would, through the store.
    await page.goto(`${server.url}?args=--cheat`);
    await page.waitForFunction(() => window.kilatShownAfterMs !== undefined);
    assert.equal(soul(await dump(page)), 10000);
    await page.waitForTimeout(300);  // past the store's promise of 0.1 s
    await page.reload();
    await page.waitForFunction(() => window.kilatShownAfterMs !== undefined);
    assert.equal(soul(await dump(page)), 10000, 'after a reload');

    // A second tab, told to wipe the currencies, sees the progress but must not save.
    const second = await openGame(context, server.url, { args: '--reset currency' });
    assert.equal(soul(await dump(second)), 0, 'the second tab wiped its own copy');
    await second.waitForTimeout(300);
    assert.ok(second.kilatLog.some((l) => l.includes('in use by another running copy')),
              'the second tab says the progress is not saved there');
    await second.close();
    await context.close();

    context = await launchKeeping(profile, { viewport: { width: 1280, height: 720 } });
    page = await openGame(context, server.url);
    assert.equal(soul(await dump(page)), 10000, 'after the browser was closed and opened');
    assert.deepEqual(page.kilatErrors, []);
  } finally {
    if (context) await context.close();
    await rm(profile, { recursive: true, force: true });
  }
});

test('a link from elsewhere chooses the scene but cannot reset or fake progress', { timeout: 120000 }, async () => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const published = server.url.replace('127.0.0.1', publishedHost);
  const page = await openGame(context, published, { args: '--scene game_level' });
  assert.equal((await dump(page)).scene, 'game_level');
  await page.goto(`${published}?args=--cheat`);
  await page.waitForFunction(() => window.kilatShownAfterMs !== undefined);
  const d = await dump(page);
  assert.equal(d.scene, 'main_menu', 'the whole command line is dropped');
  assert.equal(d.prefs.total_soul, 0, 'no souls from a link');
  assert.ok(page.kilatLog.some((l) => l.includes('--cheat is taken from the address only')));
  await context.close();
});

test('a hidden tab pauses the run at once, as a lost focus does on the desktop', { timeout: 120000 }, async () => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const page = await openGame(context, server.url, { args: '--scene game_level' });
  await waitForDump(page, (d) => d.frame > 60 && d.time_scale > 0, 'the run under way');
  // What the browser does when the tab is switched away; no frame runs after it.
  await page.evaluate(() => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
    window.kilatHiddenAt = Module.kilatDump().frame;
    document.dispatchEvent(new Event('visibilitychange'));
  });
  const d = await dump(page);
  assert.equal(d.time_scale, 0, 'paused');
  assert.ok(d.frame <= (await page.evaluate(() => window.kilatHiddenAt)) + 2, 'within the event');
  assert.deepEqual(page.kilatErrors, []);
  await context.close();
});

test("the quit dialog's Yes ends the game and the page offers to play again", { timeout: 120000 }, async () => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const page = await openGame(context, server.url);
  await buttonCentre(page, 'btnStartGames');  // the menu is ready
  await page.keyboard.press('Escape');
  const yes = await buttonCentre(page, 'btnQuitYes');
  await page.mouse.click(yes.x, yes.y);
  await page.waitForSelector('#closed:not([hidden])');
  await page.click('#closed button');
  await page.waitForFunction(() => window.kilatShownAfterMs !== undefined);
  assert.deepEqual(page.kilatErrors, []);
  await context.close();
});
