// The designer's own folder on disk, where the browser offers the File System
// Access API (showDirectoryPicker). Its files are mirrored into a folder of
// the editor's in-memory file system, and the editor works there (the page
// asks its main loop to change folder between passes): OPEN MAP, SAVE MAP,
// Ctrl+S and the recovery file then go by the editor's own rules (names
// matched ignoring case, a temporary file then the rename). After every
// change the editor makes, Module.storeFolder writes the files it changed
// through to the disk, again as a temporary file that is then moved over the
// old one, and removes those it removed; the editor waits for it. When the
// page comes back to the front, files changed on disk meanwhile are read in
// again, unless the editor has changed them since.
'use strict';

const folderAccess = (() => {
  const temporaryPrefix = '.tessel-save-';
  const largestMap = 1 << 20;  // what the editor takes in
  // A file larger than the editor takes is mirrored as this many zero bytes
  // (all such files share one buffer), so that the editor refuses it by its
  // size, as it would the file itself.
  let beyondLimit = null;

  const state = {
    handle: null,        // the FileSystemDirectoryHandle of the open folder
    mirror: null,        // its mirror's path in the editor's file system
    mirrors: 0,          // mirrors made so far: each open gets a fresh one
    known: new Map(),    // name -> { node, timestamp, lastModified, size } as last in step
    queue: Promise.resolve(),
  };

  // Reading, writing and refreshing never overlap.
  function inTurn(work) {
    const run = state.queue.then(work);
    state.queue = run.catch(() => {});
    return run;
  }

  function nodeAt(path) {
    try {
      return Module.FS.lookupPath(path).node;
    } catch (e) {
      return null;
    }
  }

  // Still as it was when it was last in step with the disk: the editor's
  // saves rename a new file over the old one (a new node), and a write in
  // place moves its time stamp.
  function unchangedSince(node, known) {
    return node !== null && node === known.node && node.timestamp === known.timestamp;
  }

  const lostPermission = error => error && (error.name === 'NotAllowedError' || error.name === 'SecurityError');

  // The folder's own files (folders inside it are not reached), with the
  // bytes of those the editor would take in.
  async function readFolder(handle) {
    const entries = [];
    for await (const [name, entry] of handle.entries()) {
      if (entry.kind !== 'file' || name.startsWith(temporaryPrefix) || name.endsWith('.crswap')) continue;
      const file = await entry.getFile();
      entries.push({ name, file });
    }
    return entries;
  }

  async function bytesOf(file) {
    if (file.size <= largestMap) return new Uint8Array(await file.arrayBuffer());
    if (!beyondLimit) beyondLimit = new Uint8Array(largestMap + 1);
    return beyondLimit;
  }

  function note(name, file) {
    const node = nodeAt(state.mirror + '/' + name);
    state.known.set(name, { node, timestamp: node ? node.timestamp : 0, lastModified: file.lastModified, size: file.size });
  }

  // Brings the disk's files into the mirror, all in one go once they are read
  // (the editor must not see half a folder); a file the editor changed since
  // it was last in step stays as the editor left it.
  async function readIn(entries) {
    const FS = Module.FS;
    const contents = [];
    for (const entry of entries) {
      const known = state.known.get(entry.name);
      if (known && known.lastModified === entry.file.lastModified && known.size === entry.file.size) continue;
      contents.push({ entry, bytes: await bytesOf(entry.file) });
    }
    for (const { entry, bytes } of contents) {
      const path = state.mirror + '/' + entry.name;
      const known = state.known.get(entry.name);
      const node = nodeAt(path);
      if (known ? !unchangedSince(node, known) : node !== null) continue;
      FS.writeFile(path, bytes, { canOwn: bytes === beyondLimit });
      note(entry.name, entry.file);
    }
    const onDisk = new Set(entries.map(entry => entry.name));
    for (const [name, known] of state.known) {
      if (onDisk.has(name)) continue;
      const path = state.mirror + '/' + name;
      if (unchangedSince(nodeAt(path), known)) {
        FS.unlink(path);
        state.known.delete(name);
      }
    }
  }

  // A temporary file beside the target, moved over it once it is complete.
  async function writeSafely(folder, name, bytes) {
    const temporaryName = temporaryPrefix + Math.random().toString(36).slice(2, 10);
    const temporary = await folder.getFileHandle(temporaryName, { create: true });
    try {
      const stream = await temporary.createWritable();
      await stream.write(bytes);
      await stream.close();
      await temporary.move(folder, name);
    } catch (error) {
      await folder.removeEntry(temporaryName).catch(() => {});
      throw error;
    }
    return (await folder.getFileHandle(name)).getFile();
  }

  // What the editor changed in the mirror since the last store.
  function changes() {
    const FS = Module.FS;
    const writes = [];
    const present = new Set();
    for (const name of FS.readdir(state.mirror)) {
      if (name === '.' || name === '..' || name.startsWith(temporaryPrefix)) continue;
      const node = nodeAt(state.mirror + '/' + name);
      if (!node || !FS.isFile(node.mode)) continue;
      present.add(name);
      const known = state.known.get(name);
      if (!known || !unchangedSince(node, known)) writes.push(name);
    }
    const removals = [...state.known.keys()].filter(name => !present.has(name));
    return { writes, removals };
  }

  // The outcomes are those of backends/web/web_folder.cpp: 0 stored, 1 the
  // permission was lost with something to write, 2 lost with only removals,
  // 3 the disk refused, 4 the disk is full.
  function store() {
    return inTurn(async () => {
      if (!state.handle) return { outcome: 0 };
      const { writes, removals } = changes();
      if (writes.length === 0 && removals.length === 0) return { outcome: 0 };
      const lost = problem => {
        forget();
        return { outcome: writes.length ? 1 : 2, problem };
      };
      const permission = await state.handle.queryPermission({ mode: 'readwrite' });
      if (permission !== 'granted') return lost('the permission to write in the folder is ' + permission);
      try {
        for (const name of writes) {
          const path = state.mirror + '/' + name;
          const node = nodeAt(path);
          const timestamp = node.timestamp;
          const file = await writeSafely(state.handle, name, Module.FS.readFile(path));
          state.known.set(name, { node, timestamp, lastModified: file.lastModified, size: file.size });
        }
        for (const name of removals) {
          await state.handle.removeEntry(name).catch(error => {
            if (error.name !== 'NotFoundError') throw error;
          });
          state.known.delete(name);
        }
      } catch (error) {
        if (lostPermission(error)) return lost(error.message || error.name);
        return { outcome: error.name === 'QuotaExceededError' ? 4 : 3, problem: error.message || error.name };
      }
      return { outcome: 0 };
    });
  }

  function forget() {
    state.handle = null;
    state.known = new Map();
  }

  // Reads a chosen folder into a fresh mirror; returns the mirror's path,
  // for the editor to change to.
  function open(handle) {
    return inTurn(async () => {
      const entries = await readFolder(handle);
      const mirror = '/folder' + (++state.mirrors === 1 ? '' : '-' + state.mirrors);
      Module.FS.mkdir(mirror);
      const before = { handle: state.handle, mirror: state.mirror, known: state.known };
      state.handle = handle;
      state.mirror = mirror;
      state.known = new Map();
      try {
        await readIn(entries);
      } catch (error) {
        Object.assign(state, before);
        throw error;
      }
      return mirror;
    });
  }

  // Files changed on disk while the page was in the background.
  function refresh() {
    return inTurn(async () => {
      if (!state.handle) return false;
      if ((await state.handle.queryPermission({ mode: 'readwrite' })) !== 'granted') return false;
      await readIn(await readFolder(state.handle));
      return true;
    });
  }

  // An old mirror, once the editor has left it.
  function removeMirror(path) {
    const FS = Module.FS;
    if (!path || path === state.mirror || !FS.analyzePath(path).exists) return;
    for (const name of FS.readdir(path)) if (name !== '.' && name !== '..') FS.unlink(path + '/' + name);
    FS.rmdir(path);
  }

  return {
    available: typeof window.showDirectoryPicker === 'function',
    state,
    open,
    store,
    refresh,
    close: () => inTurn(async () => forget()),
    removeMirror,
    largestMap,
  };
})();
