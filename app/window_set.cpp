#include "app/window_set.h"

#include "app/TfrmMain.h"
#include "dialogs/TfrmAbout.h"
#include "dialogs/TfrmAdd.h"
#include "dialogs/TfrmAllEnd.h"
#include "dialogs/TfrmAnswer.h"
#include "dialogs/TfrmErrorList.h"
#include "dialogs/TfrmResult.h"
#include "dialogs/TfrmSetup.h"

namespace fudemaru {

TfrmMain *frmMain = nullptr;
TfrmAnswer *frmAnswer = nullptr;
TfrmSetup *frmSetup = nullptr;
TfrmAdd *frmAdd = nullptr;
TfrmResult *frmResult = nullptr;
TfrmAllEnd *frmAllEnd = nullptr;
TfrmErrorList *frmErrorList = nullptr;
TfrmAbout *frmAbout = nullptr;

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
    create(answer_, frmAnswer);
    create(setup_, frmSetup);
    create(add_, frmAdd);
    create(result_, frmResult);
    create(allEnd_, frmAllEnd);
    create(errorList_, frmErrorList);
    create(about_, frmAbout);
}

WindowSet::~WindowSet()
{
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
}

} // namespace fudemaru
