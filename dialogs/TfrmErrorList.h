#pragma once

#include "dialogs/form_dialog.h"

namespace fudemaru {

class TfrmErrorList : public FormDialog {
public:
    TfrmErrorList();
};

} // namespace fudemaru
