#pragma once

#include "dialogs/form_dialog.h"

namespace fudemaru {

class TfrmAbout : public FormDialog {
public:
    TfrmAbout();
};

} // namespace fudemaru
