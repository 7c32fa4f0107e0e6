#pragma once

class QWidget;

namespace fudemaru {

// Whenever the edit takes the focus, asks the input method to turn Japanese input on
// for it. Qt has no input hint that selects kana input; fcitx5 takes the request on
// its D-Bus controller, which acts on the input field that has the focus (and an
// input method such as mozc then types hiragana, its starting mode). The request is
// repeated over about a second while the edit keeps the focus, so that it also
// reaches the first field of a window just shown. Without fcitx5 the request goes
// nowhere and the edit behaves as any other.
void askForKanaInput(QWidget *edit);

// Asks the input method now, in the same way, to turn Japanese input on for the edit,
// as long as the edit has the focus (the request acts on whatever field has it).
void askForKanaInputNow(QWidget *edit);

// Whether the requests for the edit still go on: until they end, a learner's switch of
// the input method may be undone by the next one.
bool stillAskingForKanaInput(QWidget *edit);

} // namespace fudemaru
