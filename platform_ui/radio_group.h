#pragma once

#include <QGroupBox>

#include <functional>
#include <vector>

class QRadioButton;

namespace fudemaru {

// A captioned group of radio buttons laid out in one or more columns, filled column by
// column. Its click handler runs whenever the selection really changes: by a user's
// click and by setItemIndex() alike, never when the selected item is chosen again.
class RadioGroup : public QGroupBox {
public:
    RadioGroup(const QString &caption, int columns, QWidget *parent = nullptr);

    void addItem(const QString &text);
    // Removes every item; no item is selected afterwards and the handler does not run.
    void clearItems();

    int count() const { return static_cast<int>(buttons_.size()); }
    QString itemText(int index) const;
    QRadioButton *itemButton(int index) const { return buttons_.at(static_cast<std::size_t>(index)); }

    // The selected item, -1 when none is.
    int itemIndex() const;
    // Selects the item; an index outside the items selects none.
    void setItemIndex(int index);

    void setClickHandler(std::function<void()> handler) { onClick_ = std::move(handler); }

protected:
    void resizeEvent(QResizeEvent *event) override;
    // The frame runs through the middle of the caption, which stands on it; the items
    // lie below the caption, inside the frame, even in a group only one row high.
    void paintEvent(QPaintEvent *event) override;

private:
    void arrange();
    void placeInTabOrder(QRadioButton *button);
    void updateTabStop();
    void clicked();

    int columns_;
    std::vector<QRadioButton *> buttons_;
    std::function<void()> onClick_;
};

} // namespace fudemaru
