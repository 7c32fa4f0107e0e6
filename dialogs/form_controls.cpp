/*
 * Creates labels, panels and buttons at fixed pixel positions. The form passed in becomes their Qt
 * parent and deletes them, so callers keep the pointers without owning them.
 */
#include "dialogs/form_controls.h"

#include <QLabel>
#include <QPushButton>

namespace fudemaru {

QLabel *addLabel(QWidget *form, const QString &text, const QRect &geometry, Qt::Alignment horizontal)
{
    auto *label = new QLabel(form);
    // Otherwise QLabel guesses the format, and text resembling markup would be rendered as such.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setAlignment(horizontal | Qt::AlignVCenter);
    label->setGeometry(geometry);
    return label;
}

QLabel *addPanel(QWidget *form, const QString &caption, const QRect &geometry, const QFont &font,
                 const QColor &background, const QColor &text)
{
    QLabel *panel = addLabel(form, caption, geometry, Qt::AlignHCenter);
    panel->setFont(font);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(1);
    // Without this the label does not paint its Window colour.
    panel->setAutoFillBackground(true);
    QPalette colours = panel->palette();
    colours.setColor(QPalette::Window, background);
    panel->setPalette(colours);
    setPanelTextColour(panel, text);
    return panel;
}

void setPanelTextColour(QLabel *panel, const QColor &text)
{
    // Changes one role in a copy of the current palette, so the background set by addPanel
    // survives.
    QPalette colours = panel->palette();
    colours.setColor(QPalette::WindowText, text);
    panel->setPalette(colours);
}

QPushButton *addButton(QWidget *form, const QString &caption, const QRect &geometry)
{
    auto *button = new QPushButton(caption, form);
    button->setGeometry(geometry);
    return button;
}

} // namespace fudemaru
