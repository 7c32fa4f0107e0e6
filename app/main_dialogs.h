#pragma once

namespace fudemaru {

class TfrmAnswer;
class TfrmSetup;
class TfrmAdd;
class TfrmResult;
class TfrmAllEnd;
class TfrmErrorList;
class TfrmAbout;
class AcceptedDrawingsWindow;

// The dialogs the main window opens, one of each class. Each is made when it is first
// reached: the dialogs are hidden until a command shows one and their constructors only
// build controls, so nothing of a dialog can be seen before. It then lives, with what its
// controls hold, until the window set ends.
class MainDialogs {
public:
    virtual TfrmAnswer &frmAnswer() = 0;
    virtual TfrmSetup &frmSetup() = 0;
    virtual TfrmAdd &frmAdd() = 0;
    virtual TfrmResult &frmResult() = 0;
    virtual TfrmAllEnd &frmAllEnd() = 0;
    virtual TfrmErrorList &frmErrorList() = 0;
    virtual TfrmAbout &frmAbout() = 0;
    // The program's own window beside them: the list of accepted drawings.
    virtual AcceptedDrawingsWindow &frmAcceptedDrawings() = 0;

protected:
    ~MainDialogs() = default;
};

} // namespace fudemaru
