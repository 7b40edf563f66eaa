#pragma once

class QFileDialog;

// A file dialog of Qt's own that shows the disk and changes nothing on it:
// no rename (F2 or a slow click), no delete, no drag that moves a file
// into another folder. A pupil at a school computer can pick a file and
// never move or remove a classmate's work. Where newFolders, it keeps one
// change: a new folder, named in a question of its own.
void keepFilesAsTheyAre(QFileDialog &dialog, bool newFolders);
