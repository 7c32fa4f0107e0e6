#pragma once

#include "dialogs/form_dialog.h"

namespace fudemaru {

class TfrmAdd : public FormDialog {
public:
    TfrmAdd();
};

} // namespace fudemaru
