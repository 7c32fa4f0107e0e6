#include "dialogs/TfrmAnswer.h"

#include "data/dictionary.h"
#include "dialogs/drill_choice_area.h"
#include "dialogs/drill_window.h"
#include "platform_ui/event_guard.h"
#include "platform/library_error.h"
#include "platform_ui/fonts.h"
#include "platform_ui/message_boxes.h"
#include "platform_ui/radio_group.h"
#include "platform_ui/spin_edit.h"
#include "quiz/drill_flow.h"
#include "quiz/drill_state.h"

#include <QCloseEvent>
#include <QShowEvent>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace fudemaru {

namespace {

QCheckBox *checkBox(const QString &caption, int top, QWidget *parent)
{
    auto *box = new QCheckBox(caption, parent);
    box->setGeometry(8, top, 177, 17);
    return box;
}

// Where the area below the described controls (client area 193 × 229) begins.
constexpr int areaTop = 232;

QPushButton *button(const QString &caption, int left, QWidget *parent)
{
    auto *result = new QPushButton(caption, parent);
    result->setGeometry(left, 200, 65, 25);
    return result;
}

} // namespace

TfrmAnswer::TfrmAnswer(DrillState &state, DrillWindow &window)
    : FormDialog(QStringLiteral("出題の設定"), 193, areaTop + DrillChoiceArea::areaHeight + 4, TitleButtons::None)
    , state_(state)
    , window_(window)
{
    // Created in the tab order.
    chkSameQuestion = checkBox(QStringLiteral("前回と同じ問題をする"), 8, this);
    chkErrorOnly = checkBox(QStringLiteral("前回間違えた問題だけする"), 24, this);
    chkRandom = checkBox(QStringLiteral("ランダムに出題しない"), 40, this);

    rgpQuestionType = new RadioGroup(QStringLiteral("出題形式"), 2, this);
    rgpQuestionType->setGeometry(8, 120, 177, 33);
    rgpQuestionType->addItem(QStringLiteral("読み"));
    rgpQuestionType->addItem(QStringLiteral("書き"));

    cseQuestionNum = new SpinEdit(1, 999, this);
    cseQuestionNum->setGeometry(96, 160, 57, 27);
    cseQuestionNum->setFont(gothicFont(17, true));
    cseQuestionNum->setValue(10);

    cmdOk = button(QStringLiteral("&OK"), 24, this);
    cmdOk->setDefault(true);
    cmdCancel = button(QStringLiteral("ｷｬﾝｾﾙ"), 104, this);

    rgpQuestionFile = new RadioGroup(QStringLiteral("問題集の設定"), 1, this);
    rgpQuestionFile->setGeometry(8, 64, 177, 49);
    rgpQuestionFile->addItem(QStringLiteral("熟語"));
    rgpQuestionFile->addItem(QStringLiteral("四字熟語"));

    Label1 = new QLabel(QStringLiteral("出題数 ："), this);
    Label1->setGeometry(32, 161, 65, 25);
    Label1->setAlignment(Qt::AlignCenter);

    // Below the described controls: the grades and the order of a drill's words.
    choices = new DrillChoiceArea(this);
    choices->move(8, areaTop);
    choices->setChangeHandler(guardedSlot(this, &TfrmAnswer::showQualifyingWords));

    disableReplayBoxes();

    connect(chkSameQuestion, &QCheckBox::toggled, this, guardedSlot(this, &TfrmAnswer::chkSameQuestionClick));
    connect(chkErrorOnly, &QCheckBox::toggled, this, guardedSlot(this, &TfrmAnswer::chkErrorOnlyClick));
    connect(chkRandom, &QCheckBox::toggled, this, guardedSlot(this, &TfrmAnswer::chkRandomClick));
    rgpQuestionType->setClickHandler(guardedSlot(this, &TfrmAnswer::rgpQuestionTypeClick));
    rgpQuestionFile->setClickHandler(guardedSlot(this, &TfrmAnswer::rgpQuestionFileClick));
    connect(cmdOk, &QPushButton::clicked, this, guardedSlot(this, &TfrmAnswer::cmdOkClick));
    connect(cmdCancel, &QPushButton::clicked, this, guardedSlot(this, &TfrmAnswer::cmdCancelClick));
}

void TfrmAnswer::disableReplayBoxes()
{
    previousDrill_ = false;
    chkSameQuestion->setEnabled(false);
    chkErrorOnly->setEnabled(false);
}

void TfrmAnswer::showEvent(QShowEvent *event)
{
    FormDialog::showEvent(event);
    // A window restored by the desktop is not shown afresh.
    if (!event->spontaneous())
        runGuarded([this] { FormShow(); });
}

void TfrmAnswer::closeEvent(QCloseEvent *event)
{
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    FormDialog::closeEvent(event);
}

// Each step works through the handlers of the controls it changes.
void TfrmAnswer::FormShow()
{
    const bool listChanges = rgpQuestionFile->itemIndex() != 0; // its handler counts the words then
    rgpQuestionFile->setItemIndex(0);
    rgpQuestionType->setItemIndex(0);
    chkSameQuestion->setChecked(false);
    chkErrorOnly->setChecked(false);
    chkRandom->setChecked(false);
    if (!listChanges)
        showQualifyingWords();
}

void TfrmAnswer::showQualifyingWords()
{
    // Only a drill's start reports a list it cannot read; here the count just says so.
    try {
        choices->showCounts(window_.questionPool(drillOptions(state_, choices->order(), choices->range())));
    } catch (const LibraryError &) {
        choices->showListUnreadable();
    }
}

void TfrmAnswer::rgpQuestionFileClick()
{
    rgpQuestionType->clearItems();
    if (rgpQuestionFile->itemIndex() == 0) {
        state_.yojiMode = 0;
        state_.dictPath = state_.appDir + "dictionary/jyukugo.txt";
        window_.setQuestionFontPointSize(14);
        rgpQuestionType->addItem(QStringLiteral("読み"));
        rgpQuestionType->addItem(QStringLiteral("書き"));
    } else if (rgpQuestionFile->itemIndex() == 1) {
        state_.yojiMode = 1;
        state_.dictPath = state_.appDir + "dictionary/yoji.txt";
        window_.setQuestionFontPointSize(12);
        rgpQuestionType->addItem(QStringLiteral("読み"));
        rgpQuestionType->addItem(QStringLiteral("意味"));
    }
    showQualifyingWords();
    // Always a change, as the items were just replaced.
    rgpQuestionType->setItemIndex(0);
}

// The prompt first, then writeMode, then the controls shown and hidden.
void TfrmAnswer::rgpQuestionTypeClick()
{
    const bool idioms = state_.yojiMode == 1;
    if (rgpQuestionType->itemIndex() == 0) {
        window_.setPrompt(idioms ? QStringLiteral("次の四字熟語の読みはなに？") : QStringLiteral("次の漢字の読みはなに？"));
        state_.writeMode = 0;
        window_.applyLayout(DrillWindow::Layout::Reading);
    } else if (rgpQuestionType->itemIndex() == 1) {
        window_.setPrompt(idioms ? QStringLiteral("次の意味の四字熟語はなに？") : QStringLiteral("次の漢字を書きなさい"));
        state_.writeMode = 1;
        window_.applyLayout(idioms ? DrillWindow::Layout::IdiomWriting : DrillWindow::Layout::CompoundWriting);
    }
}

void TfrmAnswer::chkSameQuestionClick()
{
    if (chkSameQuestion->isChecked()) {
        state_.sameQuestion = 1;
        lockForReplay(chkErrorOnly, state_.lastQuestionNum);
    } else {
        state_.sameQuestion = 0;
        unlockAfterReplay(chkErrorOnly);
    }
}

void TfrmAnswer::chkErrorOnlyClick()
{
    if (!chkErrorOnly->isChecked()) {
        state_.errorOnly = 0;
        unlockAfterReplay(chkSameQuestion);
    } else if (state_.lastHazureCount != 0) {
        state_.errorOnly = 1;
        lockForReplay(chkSameQuestion, state_.lastHazureCount);
    } else {
        showMessage(QStringLiteral("前回は全問正解しています"));
        chkErrorOnly->setChecked(false);
    }
}

void TfrmAnswer::chkRandomClick()
{
    if (chkRandom->isChecked()) {
        state_.noRandom = 1;
        if (chkSameQuestion->isEnabled()) {
            chkSameQuestion->setChecked(false);
            chkSameQuestion->setEnabled(false);
            chkErrorOnly->setChecked(false);
            chkErrorOnly->setEnabled(false);
        }
    } else {
        state_.noRandom = 0;
        // Unchecked because a replay box was checked, the other replay box stays locked.
        if (!chkSameQuestion->isChecked() && !chkErrorOnly->isChecked()) {
            offerReplay(chkSameQuestion);
            offerReplay(chkErrorOnly);
        }
    }
}

void TfrmAnswer::lockForReplay(QCheckBox *otherReplayBox, std::int32_t count)
{
    otherReplayBox->setChecked(false);
    otherReplayBox->setEnabled(false);
    chkRandom->setChecked(false);
    chkRandom->setEnabled(false);
    rgpQuestionFile->setItemIndex(state_.lastQuestionFile);
    rgpQuestionFile->setEnabled(false);
    cseQuestionNum->setValue(count);
    cseQuestionNum->setEnabled(false);
}

void TfrmAnswer::unlockAfterReplay(QCheckBox *otherReplayBox)
{
    offerReplay(otherReplayBox);
    chkRandom->setEnabled(true);
    rgpQuestionFile->setEnabled(true);
    cseQuestionNum->setEnabled(true);
}

void TfrmAnswer::offerReplay(QCheckBox *replayBox)
{
    // After Stop, or before any drill, there are no lists to replay from.
    if (previousDrill_)
        replayBox->setEnabled(true);
}

void TfrmAnswer::cmdOkClick()
{
    confirm(drillOptions(state_, choices->order(), choices->range()));
}

void TfrmAnswer::startJournalDrill(const JournalDrill &drill)
{
    // As the learner would choose them here: the list, the question type, no replay, a
    // count of the journal's words; then OK as for the 苦手 order over every grade.
    rgpQuestionFile->setItemIndex(drill.list == WordList::Idioms ? 1 : 0);
    rgpQuestionType->setItemIndex(drill.type == QuestionType::Reading ? 0 : 1);
    chkSameQuestion->setChecked(false);
    chkErrorOnly->setChecked(false);
    cseQuestionNum->setValue(static_cast<int>(drill.words.size()));
    DrillOptions options = drillOptions(state_, DrillOrder::Weak, GradeRange{});
    options.words = drill.words;
    confirm(options);
}

void TfrmAnswer::confirm(const DrillOptions &options)
{
    DrillState &s = state_;
    // A count typed outside the range and confirmed with Enter is pulled into it here.
    cseQuestionNum->clampToRange();
    s.askedCount = 0;
    s.questionTotal = cseQuestionNum->value();
    s.lastQuestionNum = cseQuestionNum->value();
    s.lastQuestionFile = rgpQuestionFile->itemIndex();
    if (rgpQuestionFile->itemIndex() == -1) {
        showMessage(QStringLiteral("問題集が指定されていません"));
        return;
    }
    if (s.questionTotal == 0) {
        showMessage(QStringLiteral("出題数が指定されていません"));
        return;
    }
    std::optional<DrillState::Pool> pool;
    if (!options.usualDrill()) {
        QuestionPool words = window_.questionPool(options);
        const auto count = static_cast<std::int32_t>(words.lines.size());
        if (count == 0) {
            showMessage(QStringLiteral("出題の範囲と順番に合う単語がありません"));
            return;
        }
        if (count < s.questionTotal) {
            showMessage(QStringLiteral("出題の範囲と順番に合う単語は %1 語なので、%1 問出題します").arg(count));
            s.questionTotal = count;
            s.lastQuestionNum = count;
        }
        pool = DrillState::Pool{std::move(words.lines), options.order != DrillOrder::Usual || s.noRandom == 1};
    }
    chkSameQuestion->setEnabled(true);
    chkErrorOnly->setEnabled(true);
    previousDrill_ = true;
    window_.flow().start(options, std::move(pool));
    close();
}

void TfrmAnswer::cmdCancelClick()
{
    close();
}

} // namespace fudemaru
