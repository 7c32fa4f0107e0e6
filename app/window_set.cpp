#include "app/window_set.h"

#include "app/TfrmMain.h"
#include "dialogs/TfrmAbout.h"
#include "dialogs/TfrmAdd.h"
#include "dialogs/TfrmAllEnd.h"
#include "dialogs/TfrmAnswer.h"
#include "dialogs/TfrmErrorList.h"
#include "dialogs/TfrmResult.h"
#include "dialogs/TfrmSetup.h"
#include "dialogs/accepted_drawings.h"

namespace fudemaru {

TfrmMain *frmMain = nullptr;
TfrmAnswer *frmAnswer = nullptr;
TfrmSetup *frmSetup = nullptr;
TfrmAdd *frmAdd = nullptr;
TfrmResult *frmResult = nullptr;
TfrmAllEnd *frmAllEnd = nullptr;
TfrmErrorList *frmErrorList = nullptr;
TfrmAbout *frmAbout = nullptr;
AcceptedDrawingsWindow *frmAcceptedDrawings = nullptr;

namespace {

template <typename Form, typename... Args>
Form *create(std::unique_ptr<Form> &owner, Form *&reference, Args &&...args)
{
    owner = std::make_unique<Form>(std::forward<Args>(args)...);
    reference = owner.get();
    return reference;
}

} // namespace

WindowSet::WindowSet(const QString &programDir)
{
    create(main_, frmMain, programDir);
    DrillState &state = main_->state;
    create(answer_, frmAnswer, state, *main_);
    create(setup_, frmSetup, state);
    create(add_, frmAdd, state);
    create(result_, frmResult, state, *main_);
    create(allEnd_, frmAllEnd, state, *main_);
    create(errorList_, frmErrorList, state);
    allEnd_->setErrorList(*errorList_);
    create(about_, frmAbout);
    create(acceptedDrawings_, frmAcceptedDrawings, state);
}

WindowSet::~WindowSet()
{
    acceptedDrawings_.reset();
    about_.reset();
    errorList_.reset();
    allEnd_.reset();
    result_.reset();
    add_.reset();
    setup_.reset();
    answer_.reset();
    main_.reset();
    frmMain = nullptr;
    frmAnswer = nullptr;
    frmSetup = nullptr;
    frmAdd = nullptr;
    frmResult = nullptr;
    frmAllEnd = nullptr;
    frmErrorList = nullptr;
    frmAbout = nullptr;
    frmAcceptedDrawings = nullptr;
}

} // namespace fudemaru
