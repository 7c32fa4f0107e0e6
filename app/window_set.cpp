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
FormReference<TfrmAnswer> frmAnswer;
FormReference<TfrmSetup> frmSetup;
FormReference<TfrmAdd> frmAdd;
FormReference<TfrmResult> frmResult;
FormReference<TfrmAllEnd> frmAllEnd;
FormReference<TfrmErrorList> frmErrorList;
FormReference<TfrmAbout> frmAbout;
FormReference<AcceptedDrawingsWindow> frmAcceptedDrawings;

WindowSet::WindowSet(const QString &programDir)
{
    main_ = std::make_unique<TfrmMain>(programDir);
    frmMain = main_.get();
    TfrmMain *main = main_.get();
    DrillState *state = &main->state;
    prepare(frmAnswer, answer_, [=] { return std::make_unique<TfrmAnswer>(*state, *main); });
    prepare(frmSetup, setup_, [=] { return std::make_unique<TfrmSetup>(*state); });
    prepare(frmAdd, add_, [=] { return std::make_unique<TfrmAdd>(*state); });
    prepare(frmResult, result_, [=] { return std::make_unique<TfrmResult>(*state, *main); });
    prepare(frmAllEnd, allEnd_, [=] {
        auto allEnd = std::make_unique<TfrmAllEnd>(*state, *main);
        allEnd->setErrorList(*frmErrorList);
        return allEnd;
    });
    prepare(frmErrorList, errorList_, [=] { return std::make_unique<TfrmErrorList>(*state); });
    prepare(frmAbout, about_, [] { return std::make_unique<TfrmAbout>(); });
    prepare(frmAcceptedDrawings, acceptedDrawings_, [=] { return std::make_unique<AcceptedDrawingsWindow>(*state); });
}

WindowSet::~WindowSet()
{
    release(frmAcceptedDrawings, acceptedDrawings_);
    release(frmAbout, about_);
    release(frmErrorList, errorList_);
    release(frmAllEnd, allEnd_);
    release(frmResult, result_);
    release(frmAdd, add_);
    release(frmSetup, setup_);
    release(frmAnswer, answer_);
    main_.reset();
    frmMain = nullptr;
}

} // namespace fudemaru
