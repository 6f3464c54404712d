// The page around the editor: the list of maps with an Open action, a
// download link and a delete button each, Import (a button and drag-and-drop
// of .map files), the designer's own folder (backends/web/page/folder.js),
// full screen, starting again once the editor has ended, and the service
// worker that keeps the page's files for use without the network. The maps
// are the files of the folder the editor works in: the stored maps, which the
// editor keeps in the browser's storage (Module.storeFiles, set up before
// the editor starts), or the mirror of the open folder.
'use strict';

const largestMap = folderAccess.largestMap;
const byId = id => document.getElementById(id);

function say(text) {
  byId('status').textContent = text;
}

// The folder the editor works in: the stored maps, or the open folder's mirror.
function currentFolder() {
  return Module.currentFolder || Module.workingFolder;
}

// Asks the editor's main loop for something between its passes, waking it.
function askEditor(kind, text) {
  if (!Module.pageRequests) Module.pageRequests = [];
  const request = { kind, text };
  Module.pageRequests.push(request);
  if (Module.endWait) Module.endWait();
  else Module.wakePending = true;
  return request;
}

// After a change the page made: into the browser's storage, and through to the open folder.
async function storeChanges() {
  await Module.storeFiles();
  const result = await folderAccess.store();
  if (result.outcome === 1 || result.outcome === 2) folderLost(result.problem);
  else if (result.outcome !== 0) say('The folder refused the change: ' + result.problem);
}

function storedMaps() {
  const folder = currentFolder();
  if (!folder) return [];
  const maps = [];
  for (const name of Module.FS.readdir(folder)) {
    if (name.startsWith('.')) continue;  // '.', '..' and the editor's temporary files
    const stat = Module.FS.stat(folder + '/' + name);
    if (Module.FS.isFile(stat.mode)) maps.push({ name, size: stat.size });
  }
  return maps.sort((a, b) => a.name.localeCompare(b.name));
}

function downloadMap(name) {
  const bytes = Module.FS.readFile(currentFolder() + '/' + name);
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}

async function deleteMap(name) {
  const where = Module.currentFolder ? 'from the folder ' + folderName() : 'stored map';
  if (!confirm(Module.currentFolder ? 'Delete ' + name + ' ' + where + '?' : 'Delete the stored map ' + name + '?')) return;
  try {
    Module.FS.unlink(currentFolder() + '/' + name);
  } catch (e) {
    say('Cannot delete ' + name + '.');
    return;
  }
  await storeChanges();
  say('Deleted ' + name + '.');
}

// Opens a map as OPEN MAP with its name does; the editor takes it between
// passes of its main loop, so a menu or a box must close first.
function sayIfStillWaiting(request, text) {
  setTimeout(() => {
    if (Module.pageRequests.includes(request)) say(text);
  }, 500);
}

function openMap(name) {
  const request = askEditor('open', name);
  say('Opening ' + name + '…');
  sayIfStillWaiting(request, name + ' opens as soon as the editor\'s menu or box is closed.');
}

function folderName() {
  return folderAccess.state.handle ? folderAccess.state.handle.name : '';
}

// A button of the list that gives the keyboard back to the editor once clicked.
function listButton(text, title, action) {
  const button = document.createElement('button');
  button.type = 'button';
  button.textContent = text;
  button.title = title;
  button.addEventListener('click', () => {
    button.blur();
    action();
  });
  return button;
}

function showMaps() {
  const list = byId('maps');
  list.textContent = '';
  const maps = storedMaps();
  byId('maps-heading').textContent = Module.currentFolder ? 'Folder ' + folderName() : 'Stored maps';
  byId('no-maps').textContent = Module.currentFolder
    ? 'No files in this folder yet. Save a map with SAVE MAP.'
    : 'No maps yet. Save one with SAVE MAP, import one, or drop .map files on the page.';
  for (const map of maps) {
    const item = document.createElement('li');
    const open = listButton(map.name, 'Open ' + map.name + ' in the editor', () => openMap(map.name));
    open.className = 'open';
    open.dataset.opens = map.name;
    const link = document.createElement('a');
    link.href = '#';
    link.textContent = '⤓';
    link.title = 'Download ' + map.name;
    link.dataset.map = map.name;
    link.addEventListener('click', event => {
      event.preventDefault();
      link.blur();
      downloadMap(map.name);
    });
    const size = document.createElement('span');
    size.className = 'size';
    size.textContent = map.size + ' B';
    const remove = listButton('Delete', 'Delete ' + map.name, () => deleteMap(map.name));
    remove.dataset.deletes = map.name;
    // The size and the two actions stay together, on the name's line or, for a
    // long name, right under it.
    const actions = document.createElement('span');
    actions.className = 'actions';
    actions.append(size, link, remove);
    item.append(open, actions);
    list.appendChild(item);
  }
  byId('no-maps').hidden = maps.length > 0;
}

// A name to store an imported file under: its own name, when it is one that
// the editor can be asked for (no folder part, no leading dot, a .map name).
function importName(name) {
  if (!/^[^/\\\0]+\.map$/i.test(name) || name.startsWith('.')) return null;
  return name;
}

function sizeText(bytes) {
  if (bytes < 1024) return bytes + ' bytes';
  if (bytes < 1 << 20) return (bytes / 1024).toFixed(1).replace(/\.0$/, '') + ' KiB';
  return (bytes / (1 << 20)).toFixed(1).replace(/\.0$/, '') + ' MiB';
}

async function importFiles(files) {
  const done = [];
  const refused = [];
  for (const file of files) {
    const name = importName(file.name);
    if (!name) {
      refused.push(file.name + ' (not a .map file: the editor opens only files whose names end in .map, without a folder part or a leading dot)');
      continue;
    }
    if (file.size > largestMap) {
      refused.push(file.name + ' (' + sizeText(file.size) + ': larger than the ' + sizeText(largestMap) +
        ' the editor takes in; a map the editor saves is about 3 KiB, so this is not a map file)');
      continue;
    }
    const path = currentFolder() + '/' + name;
    if (Module.FS.analyzePath(path).exists && !confirm('Replace ' + name + '?')) continue;
    try {
      Module.FS.writeFile(path, new Uint8Array(await file.arrayBuffer()));
      done.push(name);
    } catch (e) {
      refused.push(file.name + ' (cannot be stored: ' + (e.message || e.code || e) + ')');
    }
  }
  if (done.length) await storeChanges();
  const parts = [];
  if (done.length) parts.push('Imported ' + done.join(', ') + ': click a name in the list to open it.');
  if (refused.length) parts.push('Not imported: ' + refused.join(', ') + '.');
  say(parts.join(' '));
}

// The designer's own folder: chosen (the browser asks for the permission its
// own way), or the one chosen last, again after a reload (the browser asks
// once more, on a click).
async function useFolder(handle) {
  try {
    let permission = await handle.queryPermission({ mode: 'readwrite' });
    if (permission !== 'granted') permission = await handle.requestPermission({ mode: 'readwrite' });
    if (permission !== 'granted') {
      say('The browser did not allow the page to work in the folder ' + handle.name + '; the editor goes on with the stored maps.');
      return;
    }
    say('Reading the folder ' + handle.name + '…');
    const mirror = await folderAccess.open(handle);
    const request = askEditor('folder', mirror);
    sayIfStillWaiting(request, 'The editor changes to the folder ' + handle.name + ' as soon as its menu or box is closed.');
    rememberFolder(handle);
  } catch (error) {
    say('The folder ' + handle.name + ' cannot be read: ' + (error.message || error.name) + '.');
  }
}

async function chooseFolder() {
  let handle;
  try {
    handle = await window.showDirectoryPicker({ id: 'tessel-maps', mode: 'readwrite' });
  } catch (error) {
    if (error.name !== 'AbortError') say('No folder: ' + (error.message || error.name) + '.');
    return;
  }
  await useFolder(handle);
}

// The editor has changed folder (between passes of its main loop).
function folderSwitched(folder, problem) {
  if (problem) {
    say('The editor cannot work in ' + folder + ': ' + problem + '.');
    return;
  }
  const before = Module.currentFolder;
  Module.currentFolder = folder === Module.workingFolder ? null : folder;
  if (before && before !== folder) folderAccess.removeMirror(before);
  byId('close-folder').hidden = !Module.currentFolder;
  byId('reopen-folder').hidden = true;
  showMaps();
  if (Module.currentFolder)
    say('The editor works in the folder ' + folderName() + ': OPEN MAP, SAVE MAP and Ctrl+S read and write its files.');
  else if (lostFolder) offerFolderAgain();  // the page already says why
  else say('The editor works with the stored maps again.');
  lostFolder = false;
}

// The browser took back its permission to the folder: the editor is back
// with the stored maps (the editor's box says so too), where its recovery
// file keeps an unsaved map.
let lostFolder = false;
function folderLost(problem) {
  const name = folderName() || 'the folder';
  lostFolder = Boolean(Module.currentFolder);
  folderAccess.close();
  if (Module.currentFolder) askEditor('stored', '');
  say('The permission to ' + name + ' was taken back (' + problem + '). The editor works with the stored maps ' +
    'again, and keeps an unsaved map in a recovery file there. Open the folder again to go on in it.');
  byId('close-folder').hidden = true;
  offerFolderAgain();
}

function leaveFolder() {
  folderAccess.close().then(() => askEditor('stored', ''));
}

// The folder chosen last, kept in the browser's IndexedDB for the next visit.
function folderStore(mode, work) {
  return new Promise((done, failed) => {
    const opening = indexedDB.open('tessel-page', 1);
    opening.onupgradeneeded = () => opening.result.createObjectStore('folders');
    opening.onerror = () => failed(opening.error);
    opening.onsuccess = () => {
      const transaction = opening.result.transaction('folders', mode);
      const request = work(transaction.objectStore('folders'));
      transaction.oncomplete = () => done(request.result);
      transaction.onerror = () => failed(transaction.error);
    };
  });
}

function rememberFolder(handle) {
  folderStore('readwrite', folders => folders.put(handle, 'last')).catch(() => {});
}

async function offerFolderAgain() {
  if (!folderAccess.available) return;
  const handle = await folderStore('readonly', folders => folders.get('last')).catch(() => null);
  if (!handle || Module.currentFolder) return;
  const button = byId('reopen-folder');
  button.textContent = 'Open the folder ' + handle.name + ' again';
  button.hidden = false;
  button.onclick = () => {
    button.blur();
    useFolder(handle);
  };
}

function setUpControls() {
  const stage = byId('stage');
  stage.addEventListener('contextmenu', event => event.preventDefault());
  // A press on the picture takes the keys back from a page control.
  stage.addEventListener('mousedown', () => {
    if (document.activeElement && document.activeElement !== document.body) document.activeElement.blur();
  });
  byId('full-screen').addEventListener('click', event => {
    event.currentTarget.blur();
    if (document.fullscreenElement) document.exitFullscreen();
    else if (stage.requestFullscreen) stage.requestFullscreen().catch(() => say('Full screen is not allowed here.'));
  });
  const chooser = byId('import-file');
  byId('import').addEventListener('click', event => {
    event.currentTarget.blur();
    chooser.click();
  });
  chooser.addEventListener('change', () => {
    importFiles(Array.from(chooser.files)).finally(() => { chooser.value = ''; });
  });
  const hasFiles = event => event.dataTransfer && Array.from(event.dataTransfer.types).includes('Files');
  document.addEventListener('dragover', event => {
    if (!hasFiles(event)) return;
    event.preventDefault();
    event.dataTransfer.dropEffect = 'copy';
    document.body.classList.add('dropping');
  });
  document.addEventListener('dragleave', event => {
    if (!event.relatedTarget) document.body.classList.remove('dropping');
  });
  document.addEventListener('drop', event => {
    document.body.classList.remove('dropping');
    if (!hasFiles(event)) return;
    event.preventDefault();
    importFiles(Array.from(event.dataTransfer.files));
  });
  byId('restart').addEventListener('click', () => location.reload());
  if (folderAccess.available) {
    byId('folder-hint').hidden = false;
    byId('open-folder').hidden = false;
    byId('open-folder').addEventListener('click', event => {
      event.currentTarget.blur();
      chooseFolder();
    });
    byId('close-folder').addEventListener('click', event => {
      event.currentTarget.blur();
      leaveFolder();
    });
    // Back from another program that may have changed the folder's files.
    const refresh = () => {
      if (!Module.currentFolder || document.hidden) return;
      folderAccess.refresh().then(read => { if (read) showMaps(); }).catch(() => {});
    };
    window.addEventListener('focus', refresh);
    document.addEventListener('visibilitychange', refresh);
  }
}

// The service worker keeps the page's files, so that the page starts without
// the network once it has been visited; a new version that is served replaces
// it and starts with the next load.
function setUpOffline() {
  byId('version').textContent = 'Version ' + tesselBuild.version + ' (build ' + tesselBuild.build + ')';
  if (!('serviceWorker' in navigator)) return;
  const hadWorker = Boolean(navigator.serviceWorker.controller);
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (hadWorker) byId('update').hidden = false;
  });
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('sw.js').catch(error => console.warn('no offline copy: ' + error.message));
  });
  byId('reload').addEventListener('click', () => location.reload());
}

var Module = {
  print: line => console.log(line),
  printErr: line => console.warn(line),
  onRuntimeInitialized: () => {
    byId('loading').hidden = true;
    offerFolderAgain();
  },
  // After the stored maps were read in, and after every store.
  onFilesStored: problem => {
    showMaps();
    if (problem) say('The maps cannot be kept in this browser: ' + problem);
  },
  pageRequests: [],
  onPageRequestTaken: request => {
    if (request.kind === 'open') say('');
  },
  onFolderSwitched: folderSwitched,
  // The editor found the permission gone while it wrote.
  onFolderLeft: problem => {
    Module.currentFolder = null;
    folderLost(problem);
    showMaps();
  },
  storeFolder: () => folderAccess.store(),
  onEditorEnd: () => {
    byId('ended').hidden = false;
    byId('restart').focus();
  },
  onAbort: what => say('The editor stopped: ' + what),
};

// One editor at a time: two pages storing the same folder would each drop the
// other's new maps, since a store makes the browser's copy what the page holds.
// A page that finds the editor open elsewhere waits until that one closes (a
// reload waits only for the page it replaces).
function startEditor() {
  const script = document.createElement('script');
  script.src = 'tessel.js';
  document.body.appendChild(script);
}

setUpControls();
setUpOffline();
if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
if (navigator.locks) {
  const waiting = setTimeout(() => {
    byId('loading').textContent = 'The editor is open in another tab or window of this browser; it starts here once that one is closed.';
  }, 1000);
  navigator.locks.request('tessel-editor', () => {
    clearTimeout(waiting);
    byId('loading').textContent = 'Loading the editor…';
    startEditor();
    return new Promise(() => {});  // held for as long as the page lives
  });
} else {
  startEditor();
}
