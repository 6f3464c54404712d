// The editor's web page in a real headless browser (Debian's chromium):
// the title box, placing, painting and a drag, the menu, SAVE MAP and OPEN
// MAP, each picture compared with the native editor's for the same session
// (tests/web/session.txt, played natively by web_session_replay), the saved
// bytes compared with the native editor's, a reload that keeps the maps,
// import (button and drag-and-drop), download, delete, EXIT EDITOR, a map
// opened from the list, the manifest and the icons, a folder on disk
// through the File System Access API (an origin-private one), and the page
// started again with the network gone.
// Prints "N passed, N failed"; exits 1 when any failed.
//   node browser_test.mjs --page DIR --server serve_static.mjs --chromium PATH
//        --session session.txt --native DIR --artifacts DIR
import { mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { EditorPage, difference, launchBrowser, readPng, sleep, viewport, waitFor, writePng } from './page_driver.mjs';

const options = {};
for (let i = 2; i < process.argv.length; i += 2) options[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
for (const need of ['page', 'server', 'chromium', 'session', 'native', 'artifacts']) {
  if (!options[need]) {
    console.error(`missing --${need}`);
    process.exit(2);
  }
}
mkdirSync(options.artifacts, { recursive: true });

let passed = 0;
let failed = 0;
async function check(name, body) {
  try {
    await body();
    ++passed;
    console.log(`[ PASS ] ${name}`);
  } catch (error) {
    ++failed;
    console.log(`[ FAIL ] ${name}: ${error.message}`);
  }
}
function expect(condition, message) {
  if (!condition) throw new Error(message);
}

const { serveFolder } = await import(pathToFileURL(options.server));
const server = await serveFolder(options.page, 0);
const url = `http://127.0.0.1:${server.address().port}/`;
const profile = mkdtempSync(join(tmpdir(), 'tessel-browser-'));
const browser = await launchBrowser(options.chromium, profile);
let page = await browser.newPage();
const consoleLines = [];
const missing = [];
function watch(p) {
  p.on('console', message => consoleLines.push(message.text()));
  p.on('response', response => { if (response.status() === 404) missing.push(response.url()); });
  p.on('pageerror', error => consoleLines.push('page error: ' + error.message));
  p.on('dialog', dialog => dialog.accept());
}
watch(page);
browser.on('targetcreated', async target => {
  const created = await target.page();
  if (created && created !== page) watch(created);
});
const editor = new EditorPage(page);

async function saveShot(name) {
  writePng(join(options.artifacts, name + '.png'), 320, 200, await editor.pixels(), writeFileSync);
}

// The picture now against the native editor's at the same point of the session.
async function samePictureAsNative(name, region = null) {
  await sleep(150);
  const got = await editor.pixels();
  writePng(join(options.artifacts, name + '.png'), 320, 200, got, writeFileSync);
  const expected = (await readPng(join(options.native, name + '.png'))).pixels;
  if (region) {
    for (let y = 0; y < 200; ++y)
      for (let x = 0; x < 320; ++x)
        if (x < region.x1 || x > region.x2 || y < region.y1 || y > region.y2) got[y * 320 + x] = expected[y * 320 + x];
  }
  const diff = difference(got, expected);
  expect(diff.count === 0, `${diff.count} pixels differ from the native editor's, first ${JSON.stringify(diff.first)}`);
}

// Plays the session up to (not including) the next snapshot; returns its name or null at the end.
const sessionLines = readFileSync(options.session, 'utf8').split('\n');
let sessionAt = 0;
async function playToSnapshot() {
  while (sessionAt < sessionLines.length) {
    const line = sessionLines[sessionAt++].trim();
    if (!line || line.startsWith('#')) continue;
    const [verb, ...args] = line.split(/\s+/);
    const n = args.map(Number);
    switch (verb) {
      case 'click': await editor.click(n[0], n[1], args[2] === 'right' ? 'right' : 'left'); break;
      case 'drag': await editor.drag(args[0], n[1], n[2], n[3], n[4]); break;
      case 'type': await editor.type(args[0]); break;
      case 'key': await editor.key(args[0]); break;
      case 'move': await editor.move(n[0], n[1]); await sleep(60); break;
      case 'wheel': await editor.wheel(n[0], n[1], args[2] === 'shift'); break;
      case 'park': await editor.park(); break;
      case 'wait': await sleep(n[0] * 1000); break;
      case 'snapshot': return args[0];
      default: throw new Error(`unknown session step ${verb}`);
    }
  }
  return null;
}

// A menu command that asks for a name: the menu, the entry, the name, Enter, the close box.
const openEntry = 95;
const saveEntry = 112;
async function menuWithName(entryY, name) {
  await editor.click(304, 15);
  await editor.click(160, entryY);
  await sleep(200);
  await editor.type(name);
  await editor.key('Enter');
  await sleep(300);
  await editor.click(209, 59);
  await editor.park();
}

async function withCtrl(letter) {
  await page.keyboard.down('Control');
  await page.keyboard.press(letter);
  await page.keyboard.up('Control');
  await sleep(150);
}

async function waitForTitle(title) {
  await waitFor(`the page's title "${title}"`, async () => (await page.title()) === title);
}

// The region where the message box stands, against a picture without it.
function boxShows(now, before) {
  let differ = 0;
  for (let y = 95; y < 140; ++y) for (let x = 100; x < 220; ++x) if (now[y * 320 + x] !== before[y * 320 + x]) ++differ;
  return differ > 200;
}

// Files of the origin-private folder "designer", for a folder on disk.
function designerFiles() {
  return page.evaluate(async () => {
    const folder = await (await navigator.storage.getDirectory()).getDirectoryHandle('designer', { create: true });
    const files = {};
    for await (const [name, entry] of folder.entries())
      if (entry.kind === 'file') files[name] = Array.from(new Uint8Array(await (await entry.getFile()).arrayBuffer()));
    return files;
  });
}

const titleBox = { x1: 0, y1: 0, x2: 319, y2: 199 };
const mapArea = { x1: 6, y1: 26, x2: 314, y2: 198 };

try {
  await check('the page loads and shows the title box as the native editor does', async () => {
    await editor.open(url);
    await waitFor('the title box', async () => (await editor.pixel(117, 135)) === 0x555555);
    expect((await playToSnapshot()) === 'title', 'the session starts with the title');
    await samePictureAsNative('title', titleBox);
  });

  await check('the picture fills the stage by a whole factor, centred and crisp', async () => {
    expect(editor.box.width === 1280 && editor.box.height === 800, `the canvas shows at ${editor.box.width} x ${editor.box.height}`);
    const stage = await page.evaluate(() => {
      const r = document.getElementById('stage').getBoundingClientRect();
      return { left: r.left, top: r.top, width: r.width, height: r.height };
    });
    const spareX = stage.width - editor.box.width - 2 * (editor.box.left - stage.left);
    const spareY = stage.height - editor.box.height - 2 * (editor.box.top - stage.top);
    expect(Math.abs(spareX) <= 1 && Math.abs(spareY) <= 1, 'the picture is not centred on the stage');
    const shotPath = join(options.artifacts, 'page-title.png');
    await page.screenshot({ path: shotPath });
    const shot = await readPng(shotPath);
    const pixels = await editor.pixels();
    let wrong = 0;
    for (let y = 0; y < 200; y += 3) {
      for (let x = 0; x < 320; x += 3) {
        for (const [dx, dy] of [[0, 0], [3, 3], [1, 2]]) {
          const sx = Math.round(editor.box.left) + 4 * x + dx;
          const sy = Math.round(editor.box.top) + 4 * y + dy;
          if (shot.pixels[sy * shot.width + sx] !== pixels[y * 320 + x]) ++wrong;
        }
      }
    }
    expect(wrong === 0, `${wrong} screen pixels are not their picture pixel's colour (blurred or misplaced)`);
  });

  // The session: each snapshot compared with the native editor's.
  const described = {
    started: 'ACCEPT closes the title box on the first screen',
    edited: 'placing, a left drag, a wall painted by a right drag, a palette piece and level numbers',
    wheeled: 'the wheel moves the view, sideways with Shift',
    menu: 'the menu opens',
    saved: 'SAVE MAP takes a typed name and the menu closes',
    new: 'NEW MAP empties the map',
    reopened: 'OPEN MAP brings the saved map back',
  };
  for (;;) {
    let name = null;
    try {
      name = await playToSnapshot();
    } catch (error) {
      await check('the session plays', () => { throw error; });
      break;
    }
    if (name === null) break;
    await check(`${described[name] || name}: the same picture as the native editor's`, () => samePictureAsNative(name));
  }
  await sleep(300);

  await check('the saved maps have the native editor\'s bytes', async () => {
    for (const file of ['SESSION.MAP', 'AGAIN.MAP']) {
      const native = readFileSync(join(options.native, file));
      const got = await editor.fileBytes(file);
      expect(Buffer.compare(native, got) === 0, `${file}: ${got.length} bytes, differing from the native ${native.length}`);
    }
  });

  await check('over the page\'s controls the pointer rests: no scrolling, no edits', async () => {
    // Out across the right edge: passing over the edge may scroll, staying beyond it must not.
    const start = editor.at(160, 100);
    await page.mouse.move(start.x, start.y);
    await page.mouse.move(viewport.width - 40, start.y, { steps: 20 });
    await sleep(300);
    const before = await editor.pixels();
    await page.mouse.down();
    await page.mouse.up();
    await page.mouse.down({ button: 'right' });
    await page.mouse.up({ button: 'right' });
    await sleep(1000);
    const after = await editor.pixels();
    await saveShot('over-the-controls');
    const diff = difference(after, before);
    expect(diff.count === 0, `${diff.count} pixels changed while the pointer was over the page's controls`);
    await editor.park();
  });

  await check('the status line shows as text in the side panel where the picture fills the stage\'s height', async () => {
    await waitFor('the status line\'s text', () => page.evaluate(() => {
      const lines = document.getElementById('status-text');
      return lines && !lines.hidden && lines.parentElement.id === 'side' && lines.getBoundingClientRect().width > 0;
    }));
    const shown = await page.evaluate(() => {
      const strip = document.getElementById('status-strip');
      const pixels = strip.getContext('2d').getImageData(0, 0, strip.width, strip.height).data;
      const colours = new Set();
      for (let i = 0; i < pixels.length; i += 4) colours.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
      const lines = document.getElementById('status-text');
      return { width: strip.width, height: strip.height, colours: colours.size, stripHidden: strip.hidden,
               text: lines.textContent, fontSize: parseFloat(getComputedStyle(lines).fontSize),
               fits: lines.scrollWidth <= lines.clientWidth };
    });
    expect(shown.width === 320 && shown.height === 29, `the strip is ${shown.width} x ${shown.height}`);
    expect(shown.colours >= 2, 'the strip holds no text');
    expect(shown.stripHidden, 'the strip\'s picture shows beside its text');
    expect(/NO FINDINGS/.test(shown.text) && shown.text === shown.text.toUpperCase() && !/ \n| $/.test(shown.text),
           `the side panel says "${shown.text}"`);
    expect(shown.fontSize >= 11 && shown.fits, `the text is ${shown.fontSize} px and ${shown.fits ? 'fits' : 'runs over'}`);
    await page.screenshot({ path: join(options.artifacts, 'page-status-strip.png') });
  });

  await check('the stored maps are listed with download links', async () => {
    const listed = await editor.listedMaps();
    expect(JSON.stringify(listed) === JSON.stringify(['AGAIN.MAP', 'SESSION.MAP']), `listed: ${listed.join(', ')}`);
  });

  await check('a reload keeps the maps', async () => {
    await page.reload({ waitUntil: 'load' });
    await editor.waitForCanvas();
    await waitFor('the title box after the reload', async () => (await editor.pixel(117, 135)) === 0x555555);
    const files = (await editor.files()).sort();
    expect(JSON.stringify(files) === JSON.stringify(['AGAIN.MAP', 'SESSION.MAP']), `files after the reload: ${files.join(', ')}`);
    const native = readFileSync(join(options.native, 'SESSION.MAP'));
    expect(Buffer.compare(native, await editor.fileBytes('SESSION.MAP')) === 0, 'SESSION.MAP changed in the reload');
    await editor.click(160, 135);
    await editor.park();
  });

  const importFolder = mkdtempSync(join(tmpdir(), 'tessel-import-'));
  await check('Import stores a .map file under its name, and OPEN MAP opens it', async () => {
    const file = join(importFolder, 'imported.map');
    writeFileSync(file, readFileSync(join(options.native, 'SESSION.MAP')));
    const input = await page.$('#import-file');
    await input.uploadFile(file);
    await waitFor('the imported map in the list', async () => (await editor.listedMaps()).includes('imported.map'));
    await editor.click(304, 15);
    await editor.click(160, 95);
    await sleep(200);
    await editor.type('imported.map');
    await editor.key('Enter');
    await sleep(300);
    await editor.click(209, 59);
    await editor.park();
    // After the reload the toolbar shows the first selection: the map itself must be the saved one.
    await samePictureAsNative('reopened', mapArea);
  });

  await check('a .map file dropped on the page is stored; another file is refused', async () => {
    await page.evaluate(() => {
      const transfer = new DataTransfer();
      transfer.items.add(new File(['1\r\n'], 'dropped.map'));
      transfer.items.add(new File(['notes'], 'notes.txt'));
      document.getElementById('stage').dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
    });
    await waitFor('the dropped map in the list', async () => (await editor.listedMaps()).includes('dropped.map'));
    const status = await page.$eval('#status', e => e.textContent);
    expect(status.includes('notes.txt'), `the page does not say that notes.txt was refused: "${status}"`);
    expect(!(await editor.files()).includes('notes.txt'), 'notes.txt was stored');
  });

  await check('a stored map downloads with its bytes', async () => {
    const downloads = join(options.artifacts, 'downloads');
    rmSync(downloads, { recursive: true, force: true });
    mkdirSync(downloads, { recursive: true });
    const session = await page.createCDPSession();
    await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    await page.click('#maps a[data-map="SESSION.MAP"]');
    await waitFor('the download', async () => readdirSync(downloads).includes('SESSION.MAP'));
    await sleep(200);
    const native = readFileSync(join(options.native, 'SESSION.MAP'));
    expect(Buffer.compare(native, readFileSync(join(downloads, 'SESSION.MAP'))) === 0, 'the downloaded bytes differ');
  });

  await check('Delete removes a stored map, also after a reload', async () => {
    await page.click('#maps button[data-deletes="dropped.map"]');
    await waitFor('the map to leave the list', async () => !(await editor.listedMaps()).includes('dropped.map'));
    await sleep(200);
    await page.reload({ waitUntil: 'load' });
    await editor.waitForCanvas();
    await waitFor('the title box after the reload', async () => (await editor.pixel(117, 135)) === 0x555555);
    const files = (await editor.files()).sort();
    expect(JSON.stringify(files) === JSON.stringify(['AGAIN.MAP', 'SESSION.MAP', 'imported.map']), `files: ${files.join(', ')}`);
    await editor.click(160, 135);
    await editor.park();
  });

  await check('a second tab waits while the editor is open in the first, then starts', async () => {
    const second = await browser.newPage();
    try {
      await second.goto(url, { waitUntil: 'load' });
      await sleep(1500);
      const waiting = await second.evaluate(() => ({
        started: typeof Module.FS !== 'undefined',
        says: document.getElementById('loading').textContent,
      }));
      expect(!waiting.started, 'the second tab started an editor of its own');
      expect(/another tab/.test(waiting.says), `the second tab says "${waiting.says}"`);
      await page.close();
      const editor2 = new EditorPage(second);
      await editor2.waitForCanvas();
      const files = (await editor2.files()).sort();
      expect(files.includes('SESSION.MAP'), `files in the second tab: ${files.join(', ')}`);
    } finally {
      page = second;
      editor.page = second;
      await editor.waitForCanvas();
      await second.bringToFront();
    }
    await waitFor('the title box in the second tab', async () => (await editor.pixel(117, 135)) === 0x555555);
    await editor.click(160, 135);
    await editor.park();
  });

  await check('EXIT EDITOR shows the closing line in the page and offers to start again', async () => {
    await editor.click(304, 15);
    await editor.click(160, 163);
    await page.waitForSelector('#text-screen:not([hidden])', { timeout: 5000 });
    const text = await page.$eval('#text-screen', e => e.textContent);
    expect(text.trim() === 'FOR MORE FUN VISIT MY OWN PAGE', `the text screen says "${text}"`);
    expect(await page.$eval('#screen', e => e.hidden), 'the canvas is still shown');
    expect(!(await page.$eval('#ended', e => e.hidden)), 'no way to start again');
    await page.screenshot({ path: join(options.artifacts, 'page-ended.png') });
    await Promise.all([page.waitForNavigation({ waitUntil: 'load' }), page.click('#restart')]);
    await editor.waitForCanvas();
    await waitFor('the title box after starting again', async () => (await editor.pixel(117, 135)) === 0x555555);
    await editor.park();
    await samePictureAsNative('title', titleBox);
  });

  await check('a refused placement rings the bell', async () => {
    await editor.click(160, 135);  // the title box of the new start
    await editor.park();
    const before = await page.evaluate(() => Module.bellsRung || 0);
    await editor.click(49, 35);  // the first piece may stand only in the inner rows
    await editor.park();
    const after = await page.evaluate(() => Module.bellsRung || 0);
    expect(after > before, 'no bell');
    const tones = await page.evaluate(() => Module.bell && Module.bell.tonesStarted);
    expect(tones > 0, `no tone sounded after the user's clicks (${tones})`);
    // The sound sleeps between tones: a quiet page keeps no audio running.
    await waitFor('the sound to sleep after the tone',
                  () => page.evaluate(() => Module.bell.context.state === 'suspended'), 3);
    const again = await page.evaluate(() => Module.bellsRung);
    await editor.click(49, 35);
    await editor.park();
    expect(await page.evaluate(() => Module.bellsRung) > again, 'no bell the second time');
    await waitFor('a tone after the sound woke again',
                  () => page.evaluate(t => Module.bell.tonesStarted > t, tones), 3);
  });

  await check('the Full screen button shows the stage alone, picture centred; F11 leaves it', async () => {
    await page.click('#full-screen');
    await waitFor('full screen', () => page.evaluate(() => document.fullscreenElement?.id === 'stage'));
    await sleep(200);
    const inFull = await page.evaluate(() => {
      const c = document.getElementById('screen').getBoundingClientRect();
      return { left: c.left, top: c.top, width: c.width, height: c.height, w: innerWidth, h: innerHeight };
    });
    const scale = Math.min(Math.floor(inFull.w / 320), Math.floor(inFull.h / 200));
    expect(inFull.width === 320 * scale && inFull.height === 200 * scale, `the picture shows at ${inFull.width} x ${inFull.height}`);
    expect(Math.abs(inFull.left - (inFull.w - inFull.width) / 2) <= 1, 'the picture is not centred');
    await page.screenshot({ path: join(options.artifacts, 'page-full-screen.png') });
    await editor.key('F11');
    await waitFor('the end of full screen', () => page.evaluate(() => document.fullscreenElement === null));
  });

  await check('an unsaved change is kept in a recovery file, stored with the maps', async () => {
    await editor.click(49, 120);  // a piece in the inner rows
    await editor.park();
    await waitFor('the recovery file in the list of stored maps',
      async () => (await editor.listedMaps()).some(name => /^RECOVER\d*\.MAP$/.test(name)), 10);
    const title = await page.title();
    expect(title.startsWith('*'), `the page's title does not show the unsaved change: "${title}"`);
  });

  await check('Open in the list opens a stored map as OPEN MAP does: one undo step, the titles, the bytes saved back', async () => {
    await editor.park();
    const before = await editor.pixels();
    await page.click('#maps [data-opens="SESSION.MAP"]');
    await waitForTitle('SESSION.MAP - TESSEL');
    await editor.park();
    await samePictureAsNative('reopened', mapArea);
    await menuWithName(saveEntry, 'back.map');
    const native = readFileSync(join(options.native, 'SESSION.MAP'));
    expect(Buffer.compare(native, await editor.fileBytes('BACK.MAP')) === 0, 'BACK.MAP differs from the SESSION.MAP it was opened from');
    await waitForTitle('BACK.MAP - TESSEL');
    await withCtrl('z');  // the save is no step: this undoes the opening
    await editor.park();
    const undone = difference(await editor.pixels(), before);
    expect(undone.count === 0, `one undo does not bring back the map before the opening: ${undone.count} pixels differ`);
    await withCtrl('y');
    await editor.park();
    await samePictureAsNative('reopened', mapArea);
  });

  await check('Open in the list waits while the menu is open, and says so', async () => {
    await editor.click(304, 15);
    await editor.park();
    await page.click('#maps [data-opens="AGAIN.MAP"]');
    await sleep(800);
    const status = await page.$eval('#status', e => e.textContent);
    expect(/menu or box is closed/.test(status), `the page says "${status}"`);
    expect((await page.title()) !== 'AGAIN.MAP - TESSEL', 'the map opened inside the menu');
    await editor.click(209, 59);
    await waitForTitle('AGAIN.MAP - TESSEL');
    await editor.park();
  });

  await check('the manifest and the icons are served and valid', async () => {
    const manifestUrl = await page.$eval('link[rel="manifest"]', link => link.href);
    const manifest = await (await fetch(manifestUrl)).json();
    expect(manifest.name && manifest.short_name === 'TESSEL', `names: ${manifest.name}, ${manifest.short_name}`);
    expect(manifest.display === 'standalone' && manifest.start_url === './', `display ${manifest.display}, start ${manifest.start_url}`);
    expect(/^#[0-9a-f]{6}$/i.test(manifest.background_color) && /^#[0-9a-f]{6}$/i.test(manifest.theme_color), 'colours');
    const icons = [...manifest.icons, { src: await page.$eval('link[rel="icon"]', link => link.getAttribute('href')), sizes: '32x32', type: 'image/png' }];
    expect(icons.some(icon => parseInt(icon.sizes, 10) >= 192), 'no icon large enough to install');
    for (const icon of icons) {
      const response = await fetch(new URL(icon.src, manifestUrl));
      expect(response.ok && response.headers.get('content-type') === icon.type, `${icon.src}: ${response.status} ${response.headers.get('content-type')}`);
      const file = join(options.artifacts, 'served-' + icon.src);
      writeFileSync(file, Buffer.from(await response.arrayBuffer()));
      const png = await readPng(file);
      expect(`${png.width}x${png.height}` === icon.sizes, `${icon.src} is ${png.width} x ${png.height}, not ${icon.sizes}`);
    }
    expect(missing.length === 0, `not found: ${missing.join(', ')}`);
  });

  await check('a folder on disk: OPEN MAP matches case, a refused file, a save written through, a disk change read in', async () => {
    const session = Array.from(readFileSync(join(options.native, 'SESSION.MAP')));
    await page.evaluate(async bytes => {
      const folder = await (await navigator.storage.getDirectory()).getDirectoryHandle('designer', { create: true });
      const put = async (name, data) => {
        const stream = await (await folder.getFileHandle(name, { create: true })).createWritable();
        await stream.write(data);
        await stream.close();
      };
      await put('lower.map', new Uint8Array(bytes));
      await put('HUGE.MAP', new Uint8Array(2 << 20));
      await useFolder(folder);
    }, session);
    await waitFor('the folder in the list', async () => (await page.$eval('#maps-heading', e => e.textContent)) === 'Folder designer');
    const listed = (await editor.listedMaps()).sort();
    expect(JSON.stringify(listed) === JSON.stringify(['HUGE.MAP', 'lower.map']), `listed: ${listed.join(', ')}`);

    await menuWithName(openEntry, 'lower.map');  // typed, it is LOWER.MAP
    await waitForTitle('lower.map - TESSEL');
    await samePictureAsNative('reopened', mapArea);

    const beforeBox = await editor.pixels();
    await editor.click(304, 15);
    await editor.click(160, openEntry);
    await sleep(200);
    await editor.type('huge.map');
    await editor.key('Enter');
    await sleep(400);
    await saveShot('folder-refused');
    expect(boxShows(await editor.pixels(), beforeBox), 'no message box for a file larger than the editor takes');
    await editor.key('Enter');
    await sleep(300);
    await editor.click(209, 59);
    await editor.park();
    expect((await page.title()) === 'lower.map - TESSEL', `the refused file changed the level: ${await page.title()}`);

    await editor.click(270, 170);  // the unique piece moves there
    await editor.park();
    await waitForTitle('*lower.map - TESSEL');
    await withCtrl('s');
    await waitForTitle('lower.map - TESSEL');
    await sleep(300);
    const files = await designerFiles();
    const saved = Buffer.from(files['lower.map']);
    const mirror = Buffer.from(await page.evaluate(() => Array.from(Module.FS.readFile(Module.currentFolder + '/lower.map'))));
    expect(Buffer.compare(saved, mirror) === 0 && Buffer.compare(saved, Buffer.from(session)) !== 0, 'the save did not reach the disk');
    const names = Object.keys(files).sort();
    expect(JSON.stringify(names) === JSON.stringify(['HUGE.MAP', 'lower.map']), `files on disk: ${names.join(', ')}`);
    expect(files['HUGE.MAP'].length === 2 << 20, 'the refused file changed on disk');

    await page.evaluate(async bytes => {
      const folder = await (await navigator.storage.getDirectory()).getDirectoryHandle('designer');
      const stream = await (await folder.getFileHandle('outside.map', { create: true })).createWritable();
      await stream.write(new Uint8Array(bytes));
      await stream.close();
      window.dispatchEvent(new Event('focus'));
    }, session);
    await waitFor('a file made on disk in the list', async () => (await editor.listedMaps()).includes('outside.map'));
  });

  await check('a lost permission to the folder: the editor says so in its box and keeps the map in the stored recovery file', async () => {
    const before = await editor.pixels();
    await page.evaluate(() => { folderAccess.state.handle.queryPermission = async () => 'prompt'; });
    await editor.click(236, 170);
    await editor.park();
    await waitFor('the editor back with the stored maps', () => page.evaluate(() => !Module.currentFolder), 10);
    await waitFor('the message box', async () => boxShows(await editor.pixels(), before));
    await saveShot('folder-lost');
    const status = await page.$eval('#status', e => e.textContent);
    expect(/permission/.test(status) && /recovery file/.test(status), `the page says "${status}"`);
    await editor.key('Enter');
    await editor.park();
    await waitFor('the recovery file in the stored maps', async () => (await editor.files()).some(name => /^RECOVER\d*\.MAP$/.test(name)), 10);
    expect(!(await page.$eval('#reopen-folder', e => e.hidden)), 'no way to open the folder again');
    // Undone to the saved level, the recovery file goes again.
    await withCtrl('z');
    await editor.park();
  });

  await check('two clicks made between two looks of the editor are both taken', async () => {
    await editor.park();
    await sleep(300);
    const before = await editor.pixels();
    const cells = [[5, 3], [12, 7]];
    // Every event in one task of the page: the editor does not run in between.
    await page.evaluate(points => {
      const stage = document.getElementById('stage');
      const fire = (target, type, p, button, buttons) => target.dispatchEvent(new MouseEvent(type,
        { clientX: p.x, clientY: p.y, button, buttons, bubbles: true, cancelable: true }));
      for (const p of points) {
        fire(window, 'mousemove', p, 0, 0);
        fire(stage, 'mousedown', p, 2, 2);
        fire(window, 'mouseup', p, 2, 0);
      }
    }, cells.map(([vc, vr]) => editor.at(17 * vc + 15, 17 * vr + 35)));
    await sleep(500);
    await editor.park();
    await sleep(300);
    const after = await editor.pixels();
    await saveShot('two-quick-clicks');
    const changedIn = (vc, vr) => {
      let changed = 0;
      for (let y = 17 * vr + 28; y <= 17 * vr + 43; ++y)
        for (let x = 17 * vc + 8; x <= 17 * vc + 23; ++x) changed += before[y * 320 + x] !== after[y * 320 + x];
      return changed;
    };
    for (const [vc, vr] of cells) expect(changedIn(vc, vr) > 0, `no wall in view cell (${vc},${vr})`);
    expect(changedIn(9, 5) === 0, 'a wall between the two cells: the clicks were taken as a drag');
  });

  await check('a room with Shift + right drag, a block selected, copied with Ctrl+C and pasted with Ctrl+V, then undone', async () => {
    await editor.park();
    await sleep(300);
    const before = await editor.pixels();
    const cellChanged = (a, b, vc, vr) => {
      let changed = 0;
      for (let y = 17 * vr + 28; y <= 17 * vr + 43; ++y)
        for (let x = 17 * vc + 8; x <= 17 * vc + 23; ++x) changed += a[y * 320 + x] !== b[y * 320 + x];
      return changed > 0;
    };
    const centre = (vc, vr) => [17 * vc + 15, 17 * vr + 35];
    await page.keyboard.down('Shift');
    await editor.drag('right', ...centre(1, 1), ...centre(3, 2));
    await page.keyboard.up('Shift');
    await editor.park();
    await sleep(300);
    const room = await editor.pixels();
    for (let vr = 1; vr <= 2; ++vr)
      for (let vc = 1; vc <= 3; ++vc) expect(cellChanged(before, room, vc, vr), `no wall of the room in view cell (${vc},${vr})`);
    expect(!cellChanged(before, room, 4, 1), 'the room reaches past its rectangle');
    await page.keyboard.down('Control');
    await page.keyboard.down('Shift');
    await editor.drag('left', ...centre(1, 1), ...centre(3, 2));
    await page.keyboard.up('Shift');
    await page.keyboard.press('c');
    await page.keyboard.up('Control');
    await sleep(150);
    await editor.move(...centre(8, 5));
    await sleep(100);
    await withCtrl('v');
    await editor.key('Escape');  // the selection's frame goes
    await editor.park();
    await sleep(300);
    const pasted = await editor.pixels();
    await saveShot('room-copied-and-pasted');
    for (let vr = 5; vr <= 6; ++vr)
      for (let vc = 8; vc <= 10; ++vc) expect(cellChanged(before, pasted, vc, vr), `nothing pasted in view cell (${vc},${vr})`);
    await withCtrl('z');
    await withCtrl('z');
    await editor.park();
    await sleep(300);
    const undone = difference(await editor.pixels(), before);
    expect(undone.count === 0, `two undos do not bring back the map before the room: ${undone.count} pixels differ`);
  });

  await check('with the network gone the page starts again, opens a stored map and saves', async () => {
    await page.evaluate(() => navigator.serviceWorker.ready);
    await waitFor('the service worker in control', () => page.evaluate(() => Boolean(navigator.serviceWorker.controller)));
    const version = await page.$eval('#version', e => e.textContent);
    expect(/^Version \d/.test(version), `the page shows "${version}"`);
    await page.setOfflineMode(true);
    server.closeAllConnections();
    await new Promise(done => server.close(done));
    const started = Date.now();
    await page.reload({ waitUntil: 'load' });
    await editor.waitForCanvas();
    await waitFor('the title box offline', async () => (await editor.pixel(117, 135)) === 0x555555);
    await editor.click(160, 135);
    await editor.park();
    // The recovery file the lost permission left is offered at start: left with Escape.
    for (let boxes = 0; boxes < 2; ++boxes) {
      await sleep(300);
      await editor.key('Escape');
    }
    await page.click('#maps [data-opens="SESSION.MAP"]');
    await waitForTitle('SESSION.MAP - TESSEL');
    await menuWithName(saveEntry, 'offline.map');
    await waitForTitle('OFFLINE.MAP - TESSEL');
    const native = readFileSync(join(options.native, 'SESSION.MAP'));
    expect(Buffer.compare(native, await editor.fileBytes('OFFLINE.MAP')) === 0, 'OFFLINE.MAP differs');
    expect((await page.$eval('#version', e => e.textContent)) === version, 'another version offline');
  });


  const errors = consoleLines.filter(line => /error|abort|exception/i.test(line));
  await check('the page logs no errors', async () => {
    expect(errors.length === 0, errors.join(' | '));
  });
  rmSync(importFolder, { recursive: true, force: true });
} catch (error) {
  ++failed;
  console.log(`[ FAIL ] the browser test stopped: ${error.stack || error.message}`);
} finally {
  writeFileSync(join(options.artifacts, 'console.txt'), consoleLines.join('\n') + '\n');
  await browser.close().catch(() => {});
  server.close();
  server.closeAllConnections();
  rmSync(profile, { recursive: true, force: true });
}

console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
