#pragma once

#include <QString>

#include <memory>

namespace fudemaru {

class TfrmMain;
class TfrmAnswer;
class TfrmSetup;
class TfrmAdd;
class TfrmResult;
class TfrmAllEnd;
class TfrmErrorList;
class TfrmAbout;
class AcceptedDrawingsWindow;

// The program-wide references to the eight windows; set while a WindowSet lives.
extern TfrmMain *frmMain;
extern TfrmAnswer *frmAnswer;
extern TfrmSetup *frmSetup;
extern TfrmAdd *frmAdd;
extern TfrmResult *frmResult;
extern TfrmAllEnd *frmAllEnd;
extern TfrmErrorList *frmErrorList;
extern TfrmAbout *frmAbout;
// The program's own window beside them: the list of accepted drawings.
extern AcceptedDrawingsWindow *frmAcceptedDrawings;

// Creates the windows once, main window first, and destroys them at the end.
class WindowSet {
public:
    explicit WindowSet(const QString &programDir);
    ~WindowSet();
    WindowSet(const WindowSet &) = delete;
    WindowSet &operator=(const WindowSet &) = delete;

private:
    std::unique_ptr<TfrmMain> main_;
    std::unique_ptr<TfrmAnswer> answer_;
    std::unique_ptr<TfrmSetup> setup_;
    std::unique_ptr<TfrmAdd> add_;
    std::unique_ptr<TfrmResult> result_;
    std::unique_ptr<TfrmAllEnd> allEnd_;
    std::unique_ptr<TfrmErrorList> errorList_;
    std::unique_ptr<TfrmAbout> about_;
    std::unique_ptr<AcceptedDrawingsWindow> acceptedDrawings_;
};

} // namespace fudemaru
