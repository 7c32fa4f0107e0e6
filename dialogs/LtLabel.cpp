#include "dialogs/LtLabel.h"

#include "platform_ui/event_guard.h"
#include "platform_ui/url_opener.h"

#include <QMouseEvent>

namespace fudemaru {

namespace {

// The font with no style (not bold, italic, underlined or struck out), in the colour.
TFont plainFont(QFont font, const QColor &color)
{
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return {font, color};
}

// The face colour of buttons in the widget's palette.
QColor buttonFace(const QWidget &widget) { return widget.palette().color(QPalette::Button); }

} // namespace

TLightLabel::TLightLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true); // the label paints its Color behind the text

    lightColor_ = buttonFace(*this);
    QFont lightFace; // the toolkit's default face and size
    lightFace.setUnderline(true);
    lightFont_ = {lightFace, Qt::blue};

    defaultColor_ = buttonFace(*this);
    defaultFont_ = plainFont(font(), Qt::blue);
    applyLook(defaultColor_, defaultFont_);

    // Copied from the label's font, which is now the default font.
    clickColor_ = buttonFace(*this);
    clickFont_ = plainFont(Font().font, Qt::red);
}

QColor TLightLabel::Color() const { return palette().color(QPalette::Window); }

void TLightLabel::setColor(const QColor &value)
{
    QPalette colors = palette();
    colors.setColor(QPalette::Window, value);
    setPalette(colors);
}

TFont TLightLabel::Font() const { return {font(), palette().color(QPalette::WindowText)}; }

void TLightLabel::setFont(const TFont &value)
{
    QLabel::setFont(value.font);
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, value.color);
    setPalette(colors);
}

void TLightLabel::setDefaultColor(const QColor &value)
{
    if (value == defaultColor_)
        return;
    defaultColor_ = value;
    if (defaultEnabled_)
        setColor(value);
}

void TLightLabel::setDefaultFont(const TFont &value)
{
    // Handed its own default font, the label has nothing to copy or show.
    if (&value == &defaultFont_)
        return;
    defaultFont_ = value;
    if (defaultEnabled_)
        setFont(value);
}

void TLightLabel::enterEvent(QEnterEvent *event)
{
    QLabel::enterEvent(event);
    runGuarded([this] {
        mouseInside_ = true;
        if (lightEnabled_)
            applyLook(lightColor_, lightFont_);
        if (onMouseEnter_)
            onMouseEnter_(this);
    });
}

void TLightLabel::leaveEvent(QEvent *event)
{
    QLabel::leaveEvent(event);
    runGuarded([this] {
        mouseInside_ = false;
        if (defaultEnabled_)
            applyLook(defaultColor_, defaultFont_);
        if (onMouseLeave_)
            onMouseLeave_(this);
    });
}

void TLightLabel::mousePressEvent(QMouseEvent *event) { MouseDown(event, true); }

// The second press of a double click starts no click of its own, so a double click
// opens the target once.
void TLightLabel::mouseDoubleClickEvent(QMouseEvent *event) { MouseDown(event, false); }

void TLightLabel::MouseDown(QMouseEvent *event, bool startsClick)
{
    QLabel::mousePressEvent(event);
    event->accept(); // the press stays with the label, so its release comes back here
    if (event->button() == Qt::LeftButton)
        clickPending_ = startsClick;
    runGuarded([this] {
        if (clickEnabled_)
            applyLook(clickColor_, clickFont_);
    });
}

void TLightLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool left = event->button() == Qt::LeftButton;
    const bool clicked = left && clickPending_ && rect().contains(event->position().toPoint());
    if (left)
        clickPending_ = false;
    QLabel::mouseReleaseEvent(event);
    event->accept();
    // As with the toolkit's own controls, the click comes before the release's handling.
    runGuarded([this, clicked] {
        if (clicked)
            Click();
        if (mouseInside_)
            applyLook(lightColor_, lightFont_);
        else
            applyLook(defaultColor_, defaultFont_);
    });
}

void TLightLabel::Click()
{
    jump();
    if (onClick_)
        onClick_(this);
}

void TLightLabel::applyLook(const QColor &color, const TFont &font)
{
    setColor(color);
    setFont(font);
}

void TLightLabel::jump() const
{
    if (!jumpTo_.isEmpty()) {
        switch (jumpType_) {
        case jtCust:
        case jtHome:
            urlOpener().open(jumpTo_);
            break;
        case jtMail:
            urlOpener().open(QStringLiteral("mailto:") + jumpTo_);
            break;
        case jtFile:
            urlOpener().open(QStringLiteral("file:///") + jumpTo_);
            break;
        case jtNone:
        case jtCaption:
            break;
        }
    }
    if (jumpType_ == jtCaption && !text().isEmpty())
        urlOpener().open(text());
}

} // namespace fudemaru
