#pragma once

#include "dialogs/form_dialog.h"

namespace fudemaru {

class TfrmAnswer : public FormDialog {
public:
    TfrmAnswer();
};

} // namespace fudemaru
