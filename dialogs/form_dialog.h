#pragma once

#include <QDialog>

class QKeyEvent;
class QWidget;

namespace fudemaru {

// Which buttons a dialog's title bar carries.
enum class TitleButtons {
    None,      // no system menu, no close box
    CloseOnly, // the close box (the system menu) alone
};

// A fixed-size dialog of the window set: hidden, not destroyed, when closed; its client
// area has the size of its layout table and the window font "ＭＳ Ｐゴシック" 12 px.
class FormDialog : public QDialog {
public:
    FormDialog(const QString &caption, int clientWidth, int clientHeight, TitleButtons buttons);

    // Moves the dialog so its top-left corner lies at the given offsets from the owner's
    // current top-left corner (not kept on the screen), then shows it modally until closed.
    void showModalAt(const QWidget &owner, int topOffset, int leftOffset);

protected:
    // Runs in showModalAt before the dialog is placed: a dialog whose height follows what
    // it shows takes its size here, as the window manager places a window by the size it
    // has when it is moved.
    virtual void beforePlacing() {}

    // Esc does nothing: a dialog closes only through its own buttons, even the two that
    // have a ｷｬﾝｾﾙ button (the answer and the settings dialogs).
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace fudemaru
