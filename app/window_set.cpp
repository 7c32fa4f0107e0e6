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

WindowSet::WindowSet(const QString &programDir)
    : main_(std::make_unique<TfrmMain>(programDir, *this))
    , answer_([this] { return std::make_unique<TfrmAnswer>(main_->state, *main_); })
    , setup_([this] { return std::make_unique<TfrmSetup>(main_->state); })
    , add_([this] { return std::make_unique<TfrmAdd>(main_->state); })
    , result_([this] { return std::make_unique<TfrmResult>(main_->state, *main_); })
    , allEnd_([this] {
        auto allEnd = std::make_unique<TfrmAllEnd>(main_->state, *main_);
        allEnd->setErrorList(frmErrorList());
        return allEnd;
    })
    , errorList_([this] { return std::make_unique<TfrmErrorList>(main_->state); })
    , about_([] { return std::make_unique<TfrmAbout>(); })
    , acceptedDrawings_([this] { return std::make_unique<AcceptedDrawingsWindow>(main_->state); })
{
}

WindowSet::~WindowSet() = default;

TfrmAnswer &WindowSet::frmAnswer()
{
    return answer_.get();
}

TfrmSetup &WindowSet::frmSetup()
{
    return setup_.get();
}

TfrmAdd &WindowSet::frmAdd()
{
    return add_.get();
}

TfrmResult &WindowSet::frmResult()
{
    return result_.get();
}

TfrmAllEnd &WindowSet::frmAllEnd()
{
    return allEnd_.get();
}

TfrmErrorList &WindowSet::frmErrorList()
{
    return errorList_.get();
}

TfrmAbout &WindowSet::frmAbout()
{
    return about_.get();
}

AcceptedDrawingsWindow &WindowSet::frmAcceptedDrawings()
{
    return acceptedDrawings_.get();
}

} // namespace fudemaru
