#pragma once

#include <QProxyStyle>

namespace fudemaru {

// The toolkit's own style as it is, except that the one image it reads at start, the
// icon of a menu bar's button for menus that do not fit, is read as the PNG it is
// (readPng): the menu bar asks for it when it is made, and the toolkit would load every
// image plugin to read it.
class ToolkitStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};

} // namespace fudemaru
