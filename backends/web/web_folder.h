#pragma once
// The designer's own folder on disk, where the browser offers the File System
// Access API: the page mirrors its files into a folder of the in-memory file
// system (backends/web/page/folder.js), the editor works in that mirror, and
// every change the editor makes there is written through to the disk
// (a temporary file, then the replacement) before the editor goes on.
namespace tessel::web {

// Writes the editor's changes through to the open folder and waits until
// they are on disk; does nothing while no folder is open. A write the disk
// refused raises ServiceError (a save is then not reported done). When the
// browser took back its permission to the folder, the editor goes back to the
// stored maps, the message box says so at the next pass, and a write raises
// "permission denied": the unsaved map then goes to the stored recovery file.
void storeOpenFolder();

}  // namespace tessel::web
