#pragma once

#include "dialogs/form_dialog.h"
#include "handwriting/stroke_code.h"

#include <cstdint>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace fudemaru {

class DrawingPad;
struct DrillState;

// The add-entry dialog: appends a compound, drawn once on its own pad for its stroke
// code, or a four-character idiom with its meaning to the word lists.
class TfrmAdd : public FormDialog {
public:
    explicit TfrmAdd(DrillState &state);

    // The dialog's own fields; the drill state's fields of these names are the main pad's.
    std::string yojiPath;     // set by every add on the idioms tab
    std::string jyukugoPath;  // set by every add on the compounds tab
    std::string drawnCode;    // stroke code drawn on imgKanji
    std::int32_t strokeStartX = 0;
    std::int32_t strokeStartY = 0;
    std::int32_t strokeEndX = 0;
    std::int32_t strokeEndY = 0;
    std::int32_t penDown = 0;
    std::int32_t strokeDx = 0;
    std::int32_t strokeDy = 0;
    // The points of each stroke of drawnCode, for checking the drawing against the
    // compound's reference strokes.
    std::vector<StrokePath> drawnPaths;

    QLabel *Panel1;
    QPushButton *cmdAdd;
    QPushButton *cmdClose;
    QTabWidget *pcAdd;
    QWidget *tbsIdiom;   // the compounds tab
    QLabel *Label1;
    QLineEdit *txtKanji;
    QLabel *Label2;
    QLineEdit *txtYomi;
    QLabel *Label3;
    DrawingPad *imgKanji;
    QPushButton *cmdClear;
    QWidget *tbs4idiom;  // the idioms tab
    QLabel *Label5;
    QLineEdit *txt4kanji;
    QLabel *Label6;
    QLineEdit *txt4yomi;
    QLabel *Label4;
    QLineEdit *txtMean;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void cmdAddClick();
    void cmdClearClick();
    void cmdCloseClick();

    void addCompound();
    void addIdiom();

    DrillState &state_;
};

} // namespace fudemaru
