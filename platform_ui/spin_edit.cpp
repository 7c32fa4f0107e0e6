#include "platform_ui/spin_edit.h"

#include "platform/integer_text.h"
#include "platform/library_error.h"

#include <QLineEdit>

#include <algorithm>

namespace fudemaru {

namespace {

// The text with full-width digits and signs, which an input method in kana mode
// commits, as their ASCII forms.
std::string asciiNumber(const QString &text)
{
    QString ascii = text;
    for (QChar &c : ascii) {
        if (c >= QChar(0xFF10) && c <= QChar(0xFF19))
            c = QChar(u'0' + (c.unicode() - 0xFF10));
        else if (c == QChar(0xFF0B))
            c = u'+';
        else if (c == QChar(0xFF0D))
            c = u'-';
    }
    return ascii.toStdString();
}

} // namespace

SpinEdit::SpinEdit(int minimum, int maximum, QWidget *parent)
    : QAbstractSpinBox(parent)
    , minimum_(minimum)
    , maximum_(maximum)
{
    setValue(minimum_);
}

int SpinEdit::value()
{
    try {
        return toInteger(asciiNumber(text()));
    } catch (const IntegerConversionError &) {
        setValue(minimum_);
        return minimum_;
    }
}

void SpinEdit::setValue(int value)
{
    lineEdit()->setText(QString::number(std::clamp(value, minimum_, maximum_)));
}

void SpinEdit::clampToRange()
{
    setValue(value());
}

void SpinEdit::stepBy(int steps)
{
    // Widened, so that stepping from the largest integer cannot overflow.
    const long long stepped = static_cast<long long>(value()) + steps;
    setValue(static_cast<int>(std::clamp<long long>(stepped, minimum_, maximum_)));
    selectAll();
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const
{
    // Both arrows always work: a step from a value outside the range lands inside it.
    return StepUpEnabled | StepDownEnabled;
}

void SpinEdit::focusOutEvent(QFocusEvent *event)
{
    clampToRange();
    QAbstractSpinBox::focusOutEvent(event);
}

} // namespace fudemaru
