#pragma once

#include "app/main_dialogs.h"

#include <QString>

#include <functional>
#include <memory>

namespace fudemaru {

class TfrmMain;

// One window made by `make` when first reached, and kept from then on.
template <typename Form>
class LazyForm {
public:
    explicit LazyForm(std::function<std::unique_ptr<Form>()> make) : make_(std::move(make)) {}

    Form &get()
    {
        if (!form_)
            form_ = make_();
        return *form_;
    }

private:
    std::function<std::unique_ptr<Form>()> make_;
    std::unique_ptr<Form> form_;
};

// The program's windows: creates the main window, hands it the dialogs (each made when it
// is first reached), and destroys them all at the end, the dialogs first.
class WindowSet final : public MainDialogs {
public:
    explicit WindowSet(const QString &programDir);
    ~WindowSet();
    WindowSet(const WindowSet &) = delete;
    WindowSet &operator=(const WindowSet &) = delete;

    TfrmMain &frmMain() { return *main_; }
    TfrmAnswer &frmAnswer() override;
    TfrmSetup &frmSetup() override;
    TfrmAdd &frmAdd() override;
    TfrmResult &frmResult() override;
    TfrmAllEnd &frmAllEnd() override;
    TfrmErrorList &frmErrorList() override;
    TfrmAbout &frmAbout() override;
    AcceptedDrawingsWindow &frmAcceptedDrawings() override;

private:
    // Destroyed in the reverse order: the dialogs, then the main window they serve. The
    // main window is made first and handed the set, which it reaches only once it runs.
    std::unique_ptr<TfrmMain> main_;
    LazyForm<TfrmAnswer> answer_;
    LazyForm<TfrmSetup> setup_;
    LazyForm<TfrmAdd> add_;
    LazyForm<TfrmResult> result_;
    LazyForm<TfrmAllEnd> allEnd_;
    LazyForm<TfrmErrorList> errorList_;
    LazyForm<TfrmAbout> about_;
    LazyForm<AcceptedDrawingsWindow> acceptedDrawings_;
};

} // namespace fudemaru
