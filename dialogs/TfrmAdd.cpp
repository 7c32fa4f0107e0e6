#include "dialogs/TfrmAdd.h"

#include "data/dictionary.h"
#include "platform_ui/drawing_pad.h"
#include "platform/cp932.h"
#include "platform_ui/event_guard.h"
#include "platform_ui/fonts.h"
#include "platform_ui/kana_input.h"
#include "platform_ui/message_boxes.h"
#include "platform_ui/qt_text.h"
#include "quiz/drill_state.h"
#include "quiz/entry.h"
#include "quiz/new_entry_check.h"

#include <QFrame>
#include <QShowEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <limits>
#include <optional>

namespace fudemaru {

namespace {

QLabel *label(const QString &caption, QRect geometry, QWidget *parent, Qt::Alignment alignment = Qt::AlignCenter)
{
    auto *result = new QLabel(caption, parent);
    result->setGeometry(geometry);
    result->setAlignment(alignment);
    return result;
}

// An edit for Japanese text of any length, which turns the input method on when it
// takes the focus.
QLineEdit *edit(QRect geometry, const QFont &font, QWidget *parent)
{
    auto *result = new QLineEdit(parent);
    result->setGeometry(geometry);
    result->setFont(font);
    result->setAttribute(Qt::WA_InputMethodEnabled);
    result->setMaxLength(std::numeric_limits<int>::max());
    askForKanaInput(result);
    return result;
}

// A typed field as the bytes of an entry line, or nothing, with a message naming the
// field, when it cannot be stored so that it reads back as typed: a character with no
// Shift-JIS form, a line break (it would split the entry), or a byte that would cut it
// short as that field of the line.
std::optional<std::string> entryField(const QString &text, const QString &name, EntryField field)
{
    std::string bytes;
    try {
        bytes = toCp932(text);
    } catch (const cp932::EncodeError &) {
        showMessage(name + QStringLiteral("に Shift-JIS で保存できない文字があります"));
        return std::nullopt;
    }
    if (bytes.find_first_of("\r\n") != std::string::npos) {
        showMessage(name + QStringLiteral("に改行は使えません"));
        return std::nullopt;
    }
    if (const std::size_t at = entryFieldCut(bytes, field); at != std::string::npos) {
        showMessage(name + QStringLiteral("に「") + QLatin1Char(bytes[at]) + QStringLiteral("」は使えません"));
        return std::nullopt;
    }
    return bytes;
}

// False, with a message, when a NUL byte ends the list's text early (a power cut can
// leave a run of them): the drill stops reading there, so an entry added after it would
// be confirmed and never asked.
bool listReadsToItsEnd(const std::string &path)
{
    const std::optional<std::int64_t> lines = linesBeforeNul(path);
    if (!lines)
        return true;
    showMessage(QStringLiteral("%1\nこの辞書ファイルは %2 行目より後が壊れています（NUL バイトがあります）。\n"
                               "追加しても出題されないため、追加しませんでした。")
                    .arg(fromCp932(path))
                    .arg(*lines));
    return false;
}

const QString kanjiName = QStringLiteral("漢字");
const QString yomiName = QStringLiteral("読み");
const QString meanName = QStringLiteral("意味");
const QString addedSuffix = QStringLiteral(" を追加しました。");

} // namespace

TfrmAdd::TfrmAdd(DrillState &state)
    : FormDialog(QStringLiteral("漢字の追加"), 257, 325, TitleButtons::CloseOnly), state_(state)
{
    // Created in the dialog's tab order: cmdAdd, cmdClose, pcAdd, then each tab's own.
    Panel1 = label(QStringLiteral("ここでは問題を作成します"), QRect(8, 8, 241, 17), this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setAutoFillBackground(true);
    QPalette black = Panel1->palette();
    black.setColor(QPalette::Window, Qt::black);
    black.setColor(QPalette::WindowText, Qt::white);
    Panel1->setPalette(black);

    cmdAdd = new QPushButton(QStringLiteral("追加 (&A)"), this);
    cmdAdd->setGeometry(40, 296, 73, 25);
    cmdAdd->setDefault(true);
    cmdClose = new QPushButton(QStringLiteral("閉じる (&C)"), this);
    cmdClose->setGeometry(144, 296, 73, 25);

    pcAdd = new QTabWidget(this);
    pcAdd->setGeometry(8, 40, 241, 249);

    tbsIdiom = new QWidget;
    Label1 = label(QStringLiteral("漢字 （例： 土産）"), QRect(8, 10, 217, 17), tbsIdiom);
    txtKanji = edit(QRect(8, 26, 217, 21), minchoFont(13, true), tbsIdiom);
    Label2 = label(QStringLiteral("↑の読み （例： みやげ）"), QRect(8, 48, 217, 17), tbsIdiom);
    txtYomi = edit(QRect(8, 64, 217, 21), minchoFont(13, true), tbsIdiom);
    Label3 = label(QStringLiteral("漢字を直接書いてください"), QRect(8, 88, 217, 17), tbsIdiom);
    imgKanji = new DrawingPad(
        PadFields{penDown, strokeStartX, strokeStartY, strokeEndX, strokeEndY, strokeDx, strokeDy, drawnCode,
                  &drawnPaths},
        QSize(217, 89), QPoint(233, 100), tbsIdiom);
    imgKanji->move(8, 104);
    cmdClear = new QPushButton(QStringLiteral("消す (&D)"), tbsIdiom);
    cmdClear->setGeometry(80, 200, 73, 17);
    pcAdd->addTab(tbsIdiom, QStringLiteral("熟語の追加"));

    tbs4idiom = new QWidget;
    Label5 = label(QStringLiteral("四字熟語の記入"), QRect(8, 6, 217, 17), tbs4idiom, Qt::AlignHCenter | Qt::AlignBottom);
    txt4kanji = edit(QRect(8, 27, 217, 24), gothicFont(16, true), tbs4idiom);
    Label6 = label(QStringLiteral("↑の読み"), QRect(8, 55, 217, 17), tbs4idiom);
    txt4yomi = edit(QRect(8, 72, 217, 24), gothicFont(16, true), tbs4idiom);
    Label4 = label(QStringLiteral("この四字熟語の意味"), QRect(8, 99, 217, 17), tbs4idiom);
    txtMean = edit(QRect(8, 120, 217, 24), gothicFont(16, true), tbs4idiom);
    pcAdd->addTab(tbs4idiom, QStringLiteral("四字熟語の追加"));

    connect(cmdAdd, &QPushButton::clicked, this, guardedSlot(this, &TfrmAdd::cmdAddClick));
    connect(cmdClose, &QPushButton::clicked, this, guardedSlot(this, &TfrmAdd::cmdCloseClick));
    connect(cmdClear, &QPushButton::clicked, this, guardedSlot(this, &TfrmAdd::cmdClearClick));
}

void TfrmAdd::showEvent(QShowEvent *event)
{
    FormDialog::showEvent(event);
    // A window restored by the desktop is not shown afresh.
    if (!event->spontaneous())
        runGuarded([this] { FormShow(); });
}


void TfrmAdd::FormShow()
{
    pcAdd->setCurrentWidget(tbsIdiom);
    imgKanji->preparePen();
    penDown = 0;
    drawnCode.clear();
    drawnPaths.clear();
    // Strokes of an earlier showing would otherwise stay visible without counting.
    imgKanji->whiten();
}

void TfrmAdd::cmdAddClick()
{
    if (pcAdd->currentWidget() == tbsIdiom) {
        jyukugoPath = state_.appDir + "dictionary/jyukugo.txt";
        addCompound();
    } else {
        yojiPath = state_.appDir + "dictionary/yoji.txt";
        addIdiom();
    }
}

void TfrmAdd::addCompound()
{
    if (txtKanji->text().isEmpty()) {
        showMessage(QStringLiteral("漢字を記入してください"));
        return;
    }
    if (txtYomi->text().isEmpty()) {
        showMessage(QStringLiteral("読みを記入してください"));
        return;
    }
    if (drawnCode.empty()) {
        showMessage(QStringLiteral("漢字が手書きで書かれていません"));
        return;
    }
    const std::optional<std::string> kanji = entryField(txtKanji->text(), kanjiName, EntryField::Headword);
    if (!kanji)
        return;
    const std::optional<std::string> yomi = entryField(txtYomi->text(), yomiName, EntryField::Reading);
    if (!yomi)
        return;
    // Every later drawing of the compound is judged against this one: the learner hears
    // of a drawing its reference strokes call wrong, and may draw it again.
    if (const std::optional<std::string> fault = newEntryDrawingFault(state_, *kanji, {drawnCode, drawnPaths});
        fault && !askQuestion(fromCp932(*fault), QStringLiteral("このまま追加"), QStringLiteral("書き直す")))
        return;
    // A file that cannot be opened ends the command silently; everything stays.
    if (!listReadsToItsEnd(jyukugoPath) || !appendEntry(jyukugoPath, entryLine(*kanji, *yomi, drawnCode)))
        return;
    const QString confirmation = txtKanji->text() + QLatin1Char('=') + txtYomi->text();
    txtKanji->clear();
    txtYomi->clear();
    cmdClearClick();
    showMessage(confirmation + addedSuffix);
}

void TfrmAdd::addIdiom()
{
    if (txt4kanji->text().isEmpty()) {
        showMessage(QStringLiteral("漢字を記入してください"));
        return;
    }
    if (txt4yomi->text().isEmpty()) {
        showMessage(QStringLiteral("読みを記入してください"));
        return;
    }
    if (txtMean->text().isEmpty()) {
        showMessage(QStringLiteral("四字熟語の意味を記入してください"));
        return;
    }
    const std::optional<std::string> kanji = entryField(txt4kanji->text(), kanjiName, EntryField::Headword);
    if (!kanji)
        return;
    const std::optional<std::string> yomi = entryField(txt4yomi->text(), yomiName, EntryField::IdiomReading);
    if (!yomi)
        return;
    const std::optional<std::string> mean = entryField(txtMean->text(), meanName, EntryField::Third);
    if (!mean)
        return;
    if (!listReadsToItsEnd(yojiPath) || !appendEntry(yojiPath, entryLine(*kanji, *yomi, *mean)))
        return;
    const QString confirmation = txt4kanji->text() + QLatin1Char('=') + txt4yomi->text();
    txt4kanji->clear();
    txt4yomi->clear();
    txtMean->clear();
    showMessage(confirmation + addedSuffix);
}

void TfrmAdd::cmdClearClick()
{
    imgKanji->clear();
}

void TfrmAdd::cmdCloseClick()
{
    close();
}

} // namespace fudemaru
