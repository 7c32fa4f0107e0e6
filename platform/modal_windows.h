#pragma once

class QDialog;
class QWidget;

namespace fudemaru {

// Makes `mainWindow` the window the program's modal windows (its dialogs and message
// boxes) stay with, for as long as it lives. While one is open the main window takes no
// input, so the two never part: activating the main window restores the modal windows
// and raises them, minimising it minimises them, and a modal window minimised on its own
// (a window manager may offer that) takes the main window along. Restoring the main
// window is left to the window manager, which restores its transients with it (see
// execModal) and activates it.
void keepModalWindowsWith(QWidget *mainWindow);

// Shows the dialog modally and returns its result. The dialog is made a transient of the
// window it blocks (the topmost modal window open, or else the main window), so that
// window managers minimise, restore and stack them together; when it closes, that window
// is activated again, so that the keyboard goes back to it.
int execModal(QDialog &dialog);

} // namespace fudemaru
