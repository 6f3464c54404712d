// Measures the editor's web page in Debian's headless chromium (run by
// tools/measure/web_page.sh): the sizes of its files (and gzipped), the time
// from navigation to the title box on the screen, press-to-picture latency
// in the page (5 rounds) beside the same on a page that only draws a square
// into a canvas (the browser's own share of a press), the CPU that the whole
// browser uses with the editor idle (with the stored maps, and with a folder
// open through the File System Access API, an origin-private one) against a
// blank page in the same run (IDLE_SECONDS, 20, each after SETTLE_SECONDS,
// 10), and the time to the title box again with the network gone (from the
// service worker's copy).
//   node web_page.mjs --page DIR --server serve_static.mjs --chromium PATH
import { mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';
import { execFileSync } from 'node:child_process';
import { EditorPage, launchBrowser, sleep, waitFor } from './page_driver.mjs';

const options = {};
for (let i = 2; i < process.argv.length; i += 2) options[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
const kb = bytes => (bytes / 1024).toFixed(1) + ' KiB';
const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

console.log('Sizes of the page:');
for (const name of readdirSync(options.page).sort()) {
  const bytes = readFileSync(join(options.page, name));
  console.log(`  ${name.padEnd(22)} ${kb(bytes.length).padStart(10)}  gzipped ${kb(gzipSync(bytes, { level: 9 }).length).padStart(10)}`);
}

// Every frame the page draws, timed in the page, and whether it shows the
// title box (the outline of its ACCEPT button, attribute 8, at (117, 135)).
const probe = () => {
  window.probe = { presents: [], titleAt: null, pressAt: null, latencies: [], watchFrames: false, frameBegun: false, late: 0 };
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (image, ...rest) {
    put.call(this, image, ...rest);
    const now = performance.now();
    const i = 4 * (135 * image.width + 117);
    const title = image.data[i] === 0x55 && image.data[i + 1] === 0x55 && image.data[i + 2] === 0x55;
    const pressAt = window.probe.pressAt;
    window.probe.pressAt = null;
    if (pressAt !== null && window.probe.watchFrames && window.probe.frameBegun) window.probe.late += 1;
    requestAnimationFrame(() => {
      const painted = performance.now();
      if (title && window.probe.titleAt === null) window.probe.titleAt = painted;
      if (pressAt !== null) window.probe.latencies.push(painted - pressAt);
    });
  };
  window.addEventListener('mousedown', event => {
    window.probe.pressAt = event.timeStamp;
    if (window.probe.watchFrames) {
      // Whether the browser begins a frame before the press's picture is in.
      window.probe.frameBegun = false;
      requestAnimationFrame(() => { window.probe.frameBegun = true; });
    }
  }, true);
};

// CPU seconds of a process and all its descendants, from /proc.
function treeCpuSeconds(root) {
  const ticks = Number(execFileSync('getconf', ['CLK_TCK']).toString().trim());
  const parents = new Map();
  const cpu = new Map();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parents.set(Number(entry), Number(fields[1]));
      cpu.set(Number(entry), (Number(fields[11]) + Number(fields[12])) / ticks);
    } catch { /* gone */ }
  }
  let total = 0;
  for (const [pid, seconds] of cpu) {
    for (let p = pid; p; p = parents.get(p)) {
      if (p === root) { total += seconds; break; }
    }
  }
  return total;
}

async function idleCpu(browser, seconds) {
  const pid = browser.process().pid;
  const before = treeCpuSeconds(pid);
  await sleep(seconds * 1000);
  return (treeCpuSeconds(pid) - before) / seconds;
}

// COUNT rounds (5) of 20 presses, each at screen pixel (x, y) of the inner map
// rows (moveTo takes it there), left and right button by turns from round
// FIRST (0, left) on; the latencies that the probe saw, per round.
async function pressRounds(page, moveTo, count = 5, first = 0) {
  const rounds = [];
  for (let round = 0; round < count; ++round) {
    await page.evaluate(() => { window.probe.latencies = []; });
    for (let i = 0; i < 20; ++i) {
      await moveTo(17 * (i % 10) + 15, 17 * (5 + Math.floor(i / 10)) + 35);
      await sleep(60);
      const button = (first + round) % 2 === 0 ? 'left' : 'right';
      await page.mouse.down({ button });
      await sleep(80);
      await page.mouse.up({ button });
      await sleep(120);
    }
    const latencies = await page.evaluate(() => window.probe.latencies);
    rounds.push({ median: median(latencies), min: Math.min(...latencies), max: Math.max(...latencies), count: latencies.length });
  }
  return rounds;
}

function report(what, rounds) {
  const medians = rounds.map(r => r.median);
  console.log(`${what}, 5 rounds of 20 presses: ` +
              `median ${median(medians).toFixed(2)} ms (round medians ${Math.min(...medians).toFixed(2)}-` +
              `${Math.max(...medians).toFixed(2)} ms), range ${Math.min(...rounds.map(r => r.min)).toFixed(2)}-` +
              `${Math.max(...rounds.map(r => r.max)).toFixed(2)} ms`);
  for (const [i, r] of rounds.entries())
    console.log(`  round ${i + 1}: median ${r.median.toFixed(2)} ms, ${r.min.toFixed(2)}-${r.max.toFixed(2)} ms over ${r.count} presses`);
}

// The browser's own share of a press: a page with nothing but a canvas of the
// editor's size that puts one 16 x 16 square of a new colour into it in its
// mousedown handler, measured by the same probe.
const floorPage = `<!doctype html><body style="margin:0;background:#000">
<canvas id="screen" width="320" height="200" style="width:960px;height:600px;image-rendering:pixelated"></canvas>
<script>
  const context = document.getElementById('screen').getContext('2d');
  const square = context.createImageData(16, 16);
  let shade = 0;
  addEventListener('mousedown', event => {
    shade = (shade + 37) & 255;
    for (let i = 0; i < square.data.length; i += 4) square.data.set([shade, 255 - shade, 128, 255], i);
    context.putImageData(square, Math.floor(event.offsetX / 3), Math.floor(event.offsetY / 3));
  });
</script></body>`;

const { serveFolder } = await import(pathToFileURL(options.server));
const server = await serveFolder(options.page, 0);
const url = `http://127.0.0.1:${server.address().port}/`;
const profile = mkdtempSync(join(tmpdir(), 'tessel-measure-'));
const browser = await launchBrowser(options.chromium, profile);
try {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(probe);
  const editor = new EditorPage(page);

  const titles = [];
  for (let run = 0; run < 5; ++run) {
    await editor.open(url);
    await waitFor('the title box', () => page.evaluate(() => window.probe.titleAt !== null));
    titles.push(await page.evaluate(() => window.probe.titleAt));
  }
  console.log(`Navigation to the title box on the screen: first load ${titles[0].toFixed(0)} ms, median ` +
              `${median(titles).toFixed(0)} ms (${titles.map(t => t.toFixed(0)).join(', ')} ms in 5 loads; ` +
              `from the second on the service worker answers)`);

  await editor.click(160, 135);  // a user's click: it readies the sound as well
  await editor.park();
  await sleep(300);
  // Placing the selected piece in 20 cells of the inner rows, one click each,
  // in each of 5 rounds; every other round clears them again with the right
  // button, so that every press changes the picture.
  const editorPresses = await pressRounds(page, (x, y) => editor.move(x, y));
  report("Press to picture (press event to the first frame after the editor's picture)", editorPresses);
  // One more round, asking for a frame at each press (which the figures above
  // leave alone): a picture put in after that frame began missed it.
  await page.evaluate(() => { window.probe.watchFrames = true; window.probe.late = 0; });
  const [watched] = await pressRounds(page, (x, y) => editor.move(x, y), 1, 1);
  const late = await page.evaluate(() => { window.probe.watchFrames = false; return window.probe.late; });
  console.log(`  pictures in the browser's first frame after their press: ${watched.count - late} of ${watched.count}`);

  // Each figure after the browser has settled (the sound's service ends a
  // while after the sound sleeps).
  const settle = Number(process.env.SETTLE_SECONDS || 10);
  const seconds = Number(process.env.IDLE_SECONDS || 20);
  await editor.park();
  await sleep(settle * 1000);
  const editorIdle = await idleCpu(browser, seconds);
  const sound = await page.evaluate(() => Module.bell && Module.bell.context.state);
  await page.evaluate(async () => {
    const folder = await (await navigator.storage.getDirectory()).getDirectoryHandle('measure', { create: true });
    for (let i = 1; i <= 20; ++i) {
      const stream = await (await folder.getFileHandle(`LEVEL${i}.MAP`, { create: true })).createWritable();
      await stream.write(new Uint8Array(3000));
      await stream.close();
    }
    await useFolder(folder);
  });
  await waitFor('the folder open', () => page.evaluate(() => Boolean(Module.currentFolder)));
  await editor.park();
  await sleep(settle * 1000);
  const folderIdle = await idleCpu(browser, seconds);

  const offline = [];
  await page.setOfflineMode(true);
  server.closeAllConnections();
  server.close();
  for (let run = 0; run < 5; ++run) {
    await editor.open(url);
    await waitFor('the title box', () => page.evaluate(() => window.probe.titleAt !== null));
    offline.push(await page.evaluate(() => window.probe.titleAt));
  }
  console.log(`Offline, navigation to the title box: median ${median(offline).toFixed(0)} ms ` +
              `(${offline.map(t => t.toFixed(0)).join(', ')} ms in 5 loads)`);

  await page.goto('about:blank');
  await sleep(settle * 1000);
  const blankIdle = await idleCpu(browser, seconds);
  console.log(`Idle CPU of the whole browser over ${seconds} s, after ${settle} s to settle: editor idle ` +
              `${(100 * editorIdle).toFixed(2)} % of a core (sound ${sound}), with a folder of 20 maps open ` +
              `${(100 * folderIdle).toFixed(2)} %, blank page ${(100 * blankIdle).toFixed(2)} % of a core`);

  await page.setOfflineMode(false);
  await page.goto(`data:text/html,${encodeURIComponent(floorPage)}`, { waitUntil: 'load' });
  await sleep(300);
  const floorPresses = await pressRounds(page, (x, y) => page.mouse.move(3 * x + 1, 3 * y + 1));
  report('The same on a page with only a canvas that puts a square into it at each press', floorPresses);
} finally {
  await browser.close().catch(() => {});
  server.close();
  server.closeAllConnections();
  rmSync(profile, { recursive: true, force: true });
}
