#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>

#include <functional>
#include <utility>

namespace fudemaru {

// A font together with the colour its text is drawn in.
struct TFont {
    QFont font;
    QColor color;

    bool operator==(const TFont &) const = default;
};

// What a click on a link label hands to the desktop.
enum TJumpType {
    jtNone,    // nothing
    jtCust,    // JumpTo as it stands
    jtHome,    // JumpTo as it stands (a web address)
    jtMail,    // "mailto:" and JumpTo
    jtFile,    // "file:///" and JumpTo
    jtCaption, // the label's own caption
};

// An event handler, told which control sent the event.
using TNotifyEvent = std::function<void(QObject *sender)>;

// A link label: a text label with three looks (a look is a background colour and a
// font): the default look while the pointer is elsewhere, the light look while it is
// over the label and the click look while a mouse button is held down on it. A click
// opens the label's target through the desktop, then runs OnClick.
class TLightLabel : public QLabel {
public:
    explicit TLightLabel(QWidget *parent = nullptr);

    // The look in force: the background colour and the font with its colour.
    QColor Color() const;
    void setColor(const QColor &value);
    TFont Font() const;
    void setFont(const TFont &value);
    using QLabel::setFont;

    QColor LightColor() const { return lightColor_; }
    void setLightColor(const QColor &value) { lightColor_ = value; }
    const TFont &LightFont() const { return lightFont_; }
    void setLightFont(const TFont &value) { lightFont_ = value; }
    bool LightEnabled() const { return lightEnabled_; }
    void setLightEnabled(bool value) { lightEnabled_ = value; }

    // Written while DefaultEnabled, these show at once.
    QColor DefaultColor() const { return defaultColor_; }
    void setDefaultColor(const QColor &value);
    const TFont &DefaultFont() const { return defaultFont_; }
    void setDefaultFont(const TFont &value);
    bool DefaultEnabled() const { return defaultEnabled_; }
    void setDefaultEnabled(bool value) { defaultEnabled_ = value; }

    QColor ClickColor() const { return clickColor_; }
    void setClickColor(const QColor &value) { clickColor_ = value; }
    const TFont &ClickFont() const { return clickFont_; }
    void setClickFont(const TFont &value) { clickFont_ = value; }
    bool ClickEnabled() const { return clickEnabled_; }
    void setClickEnabled(bool value) { clickEnabled_ = value; }

    TJumpType JumpType() const { return jumpType_; }
    void setJumpType(TJumpType value) { jumpType_ = value; }
    const QString &JumpTo() const { return jumpTo_; }
    void setJumpTo(const QString &value) { jumpTo_ = value; }

    void setOnMouseEnter(TNotifyEvent handler) { onMouseEnter_ = std::move(handler); }
    void setOnMouseLeave(TNotifyEvent handler) { onMouseLeave_ = std::move(handler); }
    void setOnClick(TNotifyEvent handler) { onClick_ = std::move(handler); }

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

    // A left button pressed and released on the label: the jump, then OnClick.
    virtual void Click();

private:
    void MouseDown(QMouseEvent *event, bool startsClick);
    void applyLook(const QColor &color, const TFont &font);
    void jump() const;

    QColor lightColor_;
    TFont lightFont_;
    bool lightEnabled_ = true;
    QColor defaultColor_;
    TFont defaultFont_;
    bool defaultEnabled_ = true;
    QColor clickColor_;
    TFont clickFont_;
    bool clickEnabled_ = true;
    TJumpType jumpType_ = jtCust;
    QString jumpTo_;
    TNotifyEvent onMouseEnter_;
    TNotifyEvent onMouseLeave_;
    TNotifyEvent onClick_;

    bool mouseInside_ = false;
    bool clickPending_ = false; // a left press on the label awaits its release
};

} // namespace fudemaru
