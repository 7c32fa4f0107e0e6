#pragma once

#include "dialogs/form_dialog.h"

namespace fudemaru {

class TfrmResult : public FormDialog {
public:
    TfrmResult();
};

} // namespace fudemaru
