#include "platform_ui/radio_group.h"

#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <qdrawutil.h>

#include <algorithm>

namespace fudemaru {

RadioGroup::RadioGroup(const QString &caption, int columns, QWidget *parent)
    : QGroupBox(caption, parent)
    , columns_(columns)
{
}

void RadioGroup::addItem(const QString &text)
{
    auto *button = new QRadioButton(text, this);
    placeInTabOrder(button);
    buttons_.push_back(button);
    // The button that becomes checked reports the change, after the previous one has
    // been unchecked, so the handler sees the new selection.
    connect(button, &QRadioButton::toggled, this, [this](bool checked) {
        updateTabStop();
        if (checked)
            clicked();
    });
    arrange();
    updateTabStop();
    button->show();
}

void RadioGroup::clearItems()
{
    // Taken out of the group at once; deleted later, as the call may come from a
    // handler that one of these buttons is running.
    for (QRadioButton *button : buttons_) {
        button->blockSignals(true);
        button->setParent(nullptr);
        button->deleteLater();
    }
    buttons_.clear();
}

QString RadioGroup::itemText(int index) const
{
    return itemButton(index)->text();
}

int RadioGroup::itemIndex() const
{
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        if (buttons_[i]->isChecked())
            return static_cast<int>(i);
    }
    return -1;
}

void RadioGroup::setItemIndex(int index)
{
    if (index >= 0 && index < count()) {
        itemButton(index)->setChecked(true);
        return;
    }
    const int selected = itemIndex();
    if (selected < 0)
        return;
    // A checked exclusive button refuses to be unchecked on its own.
    QRadioButton *button = itemButton(selected);
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(true);
    clicked();
}

void RadioGroup::updateTabStop()
{
    // Tab enters the group at its selected item (at the first when none is); the arrow
    // keys move between the items.
    const int stop = std::max(itemIndex(), 0);
    for (int i = 0; i < count(); ++i)
        itemButton(i)->setFocusPolicy(i == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

void RadioGroup::clicked()
{
    if (onClick_)
        onClick_();
}

void RadioGroup::resizeEvent(QResizeEvent *event)
{
    QGroupBox::resizeEvent(event);
    arrange();
}

void RadioGroup::paintEvent(QPaintEvent *)
{
    // Drawn here rather than by the style, which puts the frame below the caption's
    // full height and so across a one-row group's items.
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    qDrawShadeRect(&painter, rect().adjusted(0, metrics.height() / 2, 0, 0), palette(), true, 1);
    const QRect caption(6, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
    painter.fillRect(caption, palette().window());
    style()->drawItemText(&painter, caption, Qt::AlignCenter, palette(), isEnabled(), title(), QPalette::WindowText);
}

void RadioGroup::arrange()
{
    if (buttons_.empty())
        return;
    // Below the caption the rows share the height, the columns share the width.
    const int rows = (count() + columns_ - 1) / columns_;
    const int top = fontMetrics().height();
    const int rowHeight = (height() - top - 2) / rows;
    const int columnWidth = (width() - 16) / columns_;
    for (int i = 0; i < count(); ++i) {
        const int column = i / rows;
        const int row = i % rows;
        itemButton(i)->setGeometry(8 + column * columnWidth, top + row * rowHeight, columnWidth, rowHeight);
    }
}

void RadioGroup::placeInTabOrder(QRadioButton *button)
{
    // A child created later joins the end of the window's focus chain; the items belong
    // where the group stands, after the last item or after the control before the group.
    QWidget *before = buttons_.empty() ? nullptr : buttons_.back();
    for (QWidget *w = previousInFocusChain(); !before && w != this && !w->isWindow(); w = w->previousInFocusChain()) {
        if (w->focusPolicy() != Qt::NoFocus && !isAncestorOf(w))
            before = w;
    }
    if (before)
        QWidget::setTabOrder(before, button);
}

} // namespace fudemaru
