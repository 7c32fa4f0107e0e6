#pragma once

#include "quiz/drill_state.h"

#include <QMainWindow>

namespace fudemaru {

// The main window: shows the question, takes the answer and carries every command.
// It owns the drill state.
class TfrmMain : public QMainWindow {
public:
    // programDir: the folder of the executable; every file of the program lies there.
    explicit TfrmMain(QString programDir);

    DrillState state;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void FormShow();

    QString programDir_;
    bool shown_ = false;
};

} // namespace fudemaru
