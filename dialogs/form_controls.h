#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QFont;
class QLabel;
class QPushButton;
class QWidget;

namespace fudemaru {

// Controls placed at fixed positions on a form, as its layout table gives them.

// A label of fixed size; its text is plain text, never markup, and vertically centred.
QLabel *addLabel(QWidget *form, const QString &text, const QRect &geometry,
                 Qt::Alignment horizontal = Qt::AlignLeft);

// A panel: its caption centred on a filled ground inside a lowered bevel.
QLabel *addPanel(QWidget *form, const QString &caption, const QRect &geometry, const QFont &font,
                 const QColor &background, const QColor &text);
void setPanelTextColour(QLabel *panel, const QColor &text);

QPushButton *addButton(QWidget *form, const QString &caption, const QRect &geometry);

} // namespace fudemaru
