#pragma once

#include "dialogs/form_dialog.h"

namespace fudemaru {

class TfrmSetup : public FormDialog {
public:
    TfrmSetup();
};

} // namespace fudemaru
