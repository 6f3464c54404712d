// Driving the editor's page in Debian's chromium: the browser and the page,
// the editor's pointer in screen pixels, keys, and the picture's pixels.
import { readFile } from 'node:fs/promises';
import puppeteer from 'puppeteer-core';
import { PNG } from 'pngjs';

export const sleep = ms => new Promise(done => setTimeout(done, ms));

// Big enough for a stage of 1280 x 800 beside the page's controls: the
// picture at 4 x, so that every mouse unit (half a pixel) is a whole CSS pixel.
export const viewport = { width: 1520, height: 820 };

export async function launchBrowser(chromium, profile) {
  return puppeteer.launch({
    executablePath: chromium,
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--no-first-run', '--no-default-browser-check', '--disable-gpu',
           '--autoplay-policy=no-user-gesture-required', '--mute-audio'],
    defaultViewport: viewport,
    protocolTimeout: 60000,
  });
}

// Waits until check() is true, polling; throws with the description after the time.
export async function waitFor(description, check, seconds = 10) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    if (await check()) return;
    if (Date.now() > end) throw new Error(`timed out waiting for ${description}`);
    await sleep(40);
  }
}

export class EditorPage {
  constructor(page) {
    this.page = page;
    this.box = null;
  }

  async open(url) {
    const started = Date.now();
    await this.page.goto(url, { waitUntil: 'load' });
    await this.waitForCanvas();
    return Date.now() - started;
  }

  async waitForCanvas() {
    await this.page.waitForFunction(() => {
      const canvas = document.getElementById('screen');
      return canvas && !canvas.hidden && canvas.getBoundingClientRect().width > 0 && Module.screenContext;
    }, { timeout: 20000 });
    this.box = await this.page.evaluate(() => {
      const r = document.getElementById('screen').getBoundingClientRect();
      return { left: r.left, top: r.top, width: r.width, height: r.height };
    });
  }

  // The client position of screen pixel (x, y), as the mouse unit 2x, y.
  at(x, y) {
    return {
      x: Math.floor(this.box.left + (2 * x + 0.5) * this.box.width / 640),
      y: Math.floor(this.box.top + (y + 0.5) * this.box.height / 200),
    };
  }

  async move(x, y) {
    const p = this.at(x, y);
    await this.page.mouse.move(p.x, p.y);
  }

  async click(x, y, button = 'left') {
    await this.move(x, y);
    await sleep(30);
    await this.page.mouse.down({ button });
    await sleep(120);
    await this.page.mouse.up({ button });
    await sleep(120);
  }

  async drag(button, x1, y1, x2, y2) {
    await this.move(x1, y1);
    await sleep(30);
    await this.page.mouse.down({ button });
    await sleep(80);
    const steps = Math.floor((Math.max(Math.abs(x2 - x1), Math.abs(y2 - y1)) + 2) / 3);
    for (let i = 1; i <= steps; ++i) {
      await this.move(x1 + Math.trunc((x2 - x1) * i / steps), y1 + Math.trunc((y2 - y1) * i / steps));
      await sleep(40);
    }
    await sleep(80);
    await this.page.mouse.up({ button });
    await sleep(120);
  }

  // Whole notches, as a mouse wheel sends them: one event of 120 pixels each.
  async wheel(down, right, shift) {
    if (shift) await this.page.keyboard.down('Shift');
    for (let i = 0; i < Math.abs(down); ++i) await this.page.mouse.wheel({ deltaY: 120 * Math.sign(down) });
    for (let i = 0; i < Math.abs(right); ++i) await this.page.mouse.wheel({ deltaX: 120 * Math.sign(right) });
    if (shift) await this.page.keyboard.up('Shift');
    await sleep(150);
  }

  async park() {
    await this.move(3, 100);
    await sleep(80);
  }

  async type(text) {
    for (const c of text) {
      await this.page.keyboard.press(c);
      await sleep(60);
    }
  }

  async key(name) {
    await this.page.keyboard.press(name);
    await sleep(60);
  }

  // The canvas's 320 x 200 pixels as RGB numbers 0xRRGGBB.
  async pixels() {
    return this.page.evaluate(() => {
      const canvas = document.getElementById('screen');
      const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      const out = new Array(canvas.width * canvas.height);
      for (let i = 0; i < out.length; ++i) out[i] = (data[4 * i] << 16) | (data[4 * i + 1] << 8) | data[4 * i + 2];
      return out;
    });
  }

  async pixel(x, y) {
    return (await this.pixels())[y * 320 + x];
  }

  async files() {
    return this.page.evaluate(() => {
      const folder = Module.workingFolder;
      return Module.FS.readdir(folder).filter(n => !n.startsWith('.') && Module.FS.isFile(Module.FS.stat(folder + '/' + n).mode));
    });
  }

  async fileBytes(name) {
    const bytes = await this.page.evaluate(n => Array.from(Module.FS.readFile(Module.workingFolder + '/' + n)), name);
    return Buffer.from(bytes);
  }

  async listedMaps() {
    return this.page.$$eval('#maps [data-opens]', buttons => buttons.map(b => b.dataset.opens));
  }
}

// A PNG as RGB numbers 0xRRGGBB, with its size.
export async function readPng(path) {
  const png = PNG.sync.read(await readFile(path));
  const out = new Array(png.width * png.height);
  for (let i = 0; i < out.length; ++i)
    out[i] = (png.data[4 * i] << 16) | (png.data[4 * i + 1] << 8) | png.data[4 * i + 2];
  return { width: png.width, height: png.height, pixels: out };
}

export function writePng(path, width, height, rgb, writeFileSync) {
  const png = new PNG({ width, height });
  for (let i = 0; i < width * height; ++i) {
    png.data[4 * i] = (rgb[i] >> 16) & 255;
    png.data[4 * i + 1] = (rgb[i] >> 8) & 255;
    png.data[4 * i + 2] = rgb[i] & 255;
    png.data[4 * i + 3] = 255;
  }
  writeFileSync(path, PNG.sync.write(png));
}

// Where two pictures of 320 x 200 differ: the count and the first pixel.
export function difference(a, b) {
  let count = 0;
  let first = null;
  for (let i = 0; i < 320 * 200; ++i) {
    if (a[i] !== b[i]) {
      if (!first) first = { x: i % 320, y: Math.floor(i / 320), got: a[i].toString(16), expected: b[i].toString(16) };
      ++count;
    }
  }
  return { count, first };
}
