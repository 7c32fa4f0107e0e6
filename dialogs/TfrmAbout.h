#pragma once

#include "dialogs/form_dialog.h"

class QLabel;
class QPushButton;

namespace fudemaru {

class BevelPanel;
class TLightLabel;

// The about box: the program's name, icon and version, and the contact address as a
// link that opens a new mail.
class TfrmAbout : public FormDialog {
public:
    TfrmAbout();

    BevelPanel *Panel1;
    QLabel *Image1;
    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    TLightLabel *LightLabel1;
    QPushButton *Button1;

private:
    void Button1Click();
};

} // namespace fudemaru
