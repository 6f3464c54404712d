// The page around the editor: the list of stored maps with a download link
// and a delete button each, Import (a button and drag-and-drop of .map
// files), full screen, and starting again once the editor has ended. The
// maps are the files of the editor's working folder, which the editor keeps
// in the browser's storage (Module.storeFiles, set up before the editor starts).
'use strict';

const largestMap = 1 << 20;  // what the editor takes in
const byId = id => document.getElementById(id);

function say(text) {
  byId('status').textContent = text;
}

function storedMaps() {
  const folder = Module.workingFolder;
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
  const bytes = Module.FS.readFile(Module.workingFolder + '/' + name);
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}

async function deleteMap(name) {
  if (!confirm('Delete the stored map ' + name + '?')) return;
  try {
    Module.FS.unlink(Module.workingFolder + '/' + name);
  } catch (e) {
    say('Cannot delete ' + name + '.');
    return;
  }
  await Module.storeFiles();
  say('Deleted ' + name + '.');
}

function showMaps() {
  const list = byId('maps');
  list.textContent = '';
  const maps = storedMaps();
  for (const map of maps) {
    const item = document.createElement('li');
    const link = document.createElement('a');
    link.href = '#';
    link.textContent = map.name;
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
    const remove = document.createElement('button');
    remove.type = 'button';
    remove.textContent = 'Delete';
    remove.title = 'Delete ' + map.name;
    remove.dataset.deletes = map.name;
    remove.addEventListener('click', () => {
      remove.blur();
      deleteMap(map.name);
    });
    item.append(link, size, remove);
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

async function importFiles(files) {
  const done = [];
  const refused = [];
  for (const file of files) {
    const name = importName(file.name);
    if (!name) { refused.push(file.name + ' (not a .map file)'); continue; }
    if (file.size > largestMap) { refused.push(file.name + ' (too large)'); continue; }
    const path = Module.workingFolder + '/' + name;
    if (Module.FS.analyzePath(path).exists && !confirm('Replace the stored map ' + name + '?')) continue;
    try {
      Module.FS.writeFile(path, new Uint8Array(await file.arrayBuffer()));
      done.push(name);
    } catch (e) {
      refused.push(file.name + ' (cannot be stored)');
    }
  }
  if (done.length) await Module.storeFiles();
  const parts = [];
  if (done.length) parts.push('Imported ' + done.join(', ') + ': open with OPEN MAP.');
  if (refused.length) parts.push('Not imported: ' + refused.join(', ') + '.');
  say(parts.join(' '));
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
}

var Module = {
  print: line => console.log(line),
  printErr: line => console.warn(line),
  onRuntimeInitialized: () => { byId('loading').hidden = true; },
  // After the stored maps were read in, and after every store.
  onFilesStored: problem => {
    showMaps();
    if (problem) say('The maps cannot be kept in this browser: ' + problem);
  },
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
