#pragma once

#include <QWidget>

namespace fudemaru {

// A panel framed by two one-pixel bevels, an outer one at its edge and an inner one
// just inside it, each lowered, raised or absent. It fills its background with its
// palette's window colour.
class BevelPanel : public QWidget {
public:
    enum class Bevel { None, Lowered, Raised };

    BevelPanel(Bevel inner, Bevel outer, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Bevel inner_;
    Bevel outer_;
};

} // namespace fudemaru
