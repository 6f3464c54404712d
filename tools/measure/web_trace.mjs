// Where the browser spends its time with the editor's page: records a trace
// with Chromium's tracing (the categories below), first of the idle editor
// for --seconds, then of --presses clicks on the map, and prints the busiest
// threads and the longest kinds of work on each. The traces are kept in
// --out for chrome://tracing or the Performance panel.
//   node web_trace.mjs --page DIR --server serve_static.mjs --chromium PATH [--seconds 10] [--out DIR]
// (tools/measure/web_trace.sh builds the page and runs it.)
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { EditorPage, launchBrowser, sleep } from './page_driver.mjs';

const options = { seconds: '10', presses: '20', out: tmpdir() };
for (let i = 2; i < process.argv.length; i += 2) options[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];

const categories = ['devtools.timeline', 'disabled-by-default-devtools.timeline', 'toplevel', 'blink', 'cc',
                    'gpu', 'viz', 'audio', 'media', 'renderer.scheduler', 'v8', 'benchmark', 'input'];

// Busy time per process and thread, and its longest kinds of work: only
// top-level slices (not nested in another of the same thread) count.
function summarise(path, label) {
  const { traceEvents } = JSON.parse(readFileSync(path, 'utf8'));
  const names = new Map();
  for (const e of traceEvents) {
    if (e.ph === 'M' && e.name === 'process_name') names.set(`${e.pid}`, e.args.name);
    if (e.ph === 'M' && e.name === 'thread_name') names.set(`${e.pid}:${e.tid}`, e.args.name);
  }
  const threads = new Map();
  const slices = traceEvents.filter(e => e.ph === 'X' && e.dur !== undefined).sort((a, b) => a.ts - b.ts);
  const openUntil = new Map();
  for (const e of slices) {
    const key = `${e.pid}:${e.tid}`;
    if ((openUntil.get(key) ?? -1) > e.ts) continue;
    openUntil.set(key, e.ts + e.dur);
    const thread = threads.get(key) ?? { busy: 0, count: 0, kinds: new Map() };
    thread.busy += e.dur;
    thread.count += 1;
    thread.kinds.set(e.name, (thread.kinds.get(e.name) ?? 0) + e.dur);
    threads.set(key, thread);
  }
  console.log(`\n${label}: busy time per thread (top-level trace slices), ${path}`);
  for (const [key, t] of [...threads].sort((a, b) => b[1].busy - a[1].busy).slice(0, 10)) {
    const [pid] = key.split(':');
    const kinds = [...t.kinds].sort((a, b) => b[1] - a[1]).slice(0, 4)
      .map(([name, dur]) => `${name} ${(dur / 1000).toFixed(1)} ms`).join(', ');
    console.log(`  ${(names.get(pid) ?? pid).padEnd(16)} ${(names.get(key) ?? key).padEnd(24)} ` +
                `${(t.busy / 1000).toFixed(1).padStart(8)} ms in ${String(t.count).padStart(5)} slices: ${kinds}`);
  }
}

const { serveFolder } = await import(pathToFileURL(options.server));
const server = await serveFolder(options.page, 0);
const url = `http://127.0.0.1:${server.address().port}/`;
const profile = mkdtempSync(join(tmpdir(), 'tessel-trace-'));
const browser = await launchBrowser(options.chromium, profile);
try {
  const page = await browser.newPage();
  const editor = new EditorPage(page);
  await editor.open(url);
  await sleep(1500);
  await editor.click(160, 135);  // the title box's ACCEPT: readies the sound as a user's click does
  await editor.park();
  await sleep(3000);
  const idle = join(options.out, 'tessel-idle-trace.json');
  await page.tracing.start({ path: idle, categories });
  await sleep(Number(options.seconds) * 1000);
  await page.tracing.stop();
  summarise(idle, `Editor idle for ${options.seconds} s`);

  const presses = join(options.out, 'tessel-press-trace.json');
  await page.tracing.start({ path: presses, categories });
  for (let i = 0; i < Number(options.presses); ++i) {
    await editor.move(17 * (i % 10) + 15, 17 * (5 + Math.floor(i / 10)) + 35);
    await sleep(60);
    await page.mouse.down();
    await sleep(80);
    await page.mouse.up();
    await sleep(120);
  }
  await page.tracing.stop();
  summarise(presses, `${options.presses} presses on the map`);
} finally {
  await browser.close().catch(() => {});
  server.close();
  rmSync(profile, { recursive: true, force: true });
}
