#pragma once

#include <QAbstractSpinBox>

namespace fudemaru {

// A numeric box with a minimum, a maximum and two arrows that step by 1. Unlike
// QSpinBox it lets any text be typed: its value is the integer written in it, and the
// range is enforced only when the box loses the focus, when it is set from code or when
// its owner asks for it.
class SpinEdit : public QAbstractSpinBox {
public:
    SpinEdit(int minimum, int maximum, QWidget *parent = nullptr);

    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }

    // The integer written in the box, also when it lies outside the range (a value typed
    // and confirmed with Enter). Full-width digits and signs read as their ASCII forms.
    // Text that is not an integer reads as the minimum, and the box is then set to show
    // the minimum.
    int value();

    // Shows the value, pulled into the range.
    void setValue(int value);

    // Pulls the value written in the box into the range.
    void clampToRange();

    void stepBy(int steps) override;

protected:
    StepEnabled stepEnabled() const override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    int minimum_;
    int maximum_;
};

} // namespace fudemaru
