#pragma once

#include <QProxyStyle>

namespace fudemaru {

// The toolkit's own style as it is, except for the one image it would read at the start,
// the icon of a menu bar's button for menus that do not fit: the menu bar asks for it
// when it is made, and the button shows only when the bar is too narrow for its menus.
// Its PNGs are read when the icon is first drawn, as the PNGs they are (readPng): left
// to guess, the toolkit would load every image plugin to read them.
class ToolkitStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};

} // namespace fudemaru
