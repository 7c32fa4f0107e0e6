#pragma once

class QDialog;
class QWidget;

namespace fudemaru {

// Makes `mainWindow` the window the program's modal windows (its dialogs and message
// boxes) stay with, for as long as it lives. While one is open the main window takes no
// input, so the two never part: window managers minimise and restore a modal window with
// the window it is a transient of (see execModal), and activating the main window brings
// the modal windows back, the topmost taking the keyboard.
void keepModalWindowsWith(QWidget *mainWindow);

// Shows the dialog modally and returns its result. The dialog is made a transient of the
// window it blocks (the topmost modal window open, or else the main window), so that
// window managers minimise, restore and stack them together; when it closes, that window
// is activated again, so that the keyboard goes back to it.
int execModal(QDialog &dialog);

} // namespace fudemaru
