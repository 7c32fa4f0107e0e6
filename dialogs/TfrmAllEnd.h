#pragma once

#include "dialogs/form_dialog.h"

namespace fudemaru {

class TfrmAllEnd : public FormDialog {
public:
    TfrmAllEnd();
};

} // namespace fudemaru
