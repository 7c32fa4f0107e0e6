#pragma once

#include <QString>

#include <functional>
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
class WindowSet;

// A program-wide reference to one of the dialogs while a WindowSet lives (null
// otherwise). The dialogs are hidden until a command shows one, and their constructors
// only build controls, so each is made when it is first reached through its reference:
// nothing of it can be seen before. It then lives, with what its controls hold, until the
// window set ends. There is one dialog of each class: every copy of a reference reaches
// the same one.
template <typename Form>
class FormReference {
public:
    Form *get() const
    {
        Slot &made = slot();
        if (!made.form && made.make)
            made.form = made.make();
        return made.form;
    }
    Form *operator->() const { return get(); }
    Form &operator*() const { return *get(); }
    operator Form *() const { return get(); }

private:
    friend class WindowSet;
    struct Slot {
        Form *form = nullptr;
        std::function<Form *()> make;
    };
    static Slot &slot()
    {
        static Slot made;
        return made;
    }
};

// The program-wide references to the eight windows.
extern TfrmMain *frmMain;
extern FormReference<TfrmAnswer> frmAnswer;
extern FormReference<TfrmSetup> frmSetup;
extern FormReference<TfrmAdd> frmAdd;
extern FormReference<TfrmResult> frmResult;
extern FormReference<TfrmAllEnd> frmAllEnd;
extern FormReference<TfrmErrorList> frmErrorList;
extern FormReference<TfrmAbout> frmAbout;
// The program's own window beside them: the list of accepted drawings.
extern FormReference<AcceptedDrawingsWindow> frmAcceptedDrawings;

// Creates the main window, readies the references to the dialogs, and destroys the
// windows at the end.
class WindowSet {
public:
    explicit WindowSet(const QString &programDir);
    ~WindowSet();
    WindowSet(const WindowSet &) = delete;
    WindowSet &operator=(const WindowSet &) = delete;

private:
    // The reference makes its dialog with `make` when first reached; `owner` keeps it.
    template <typename Form, typename Make>
    static void prepare(FormReference<Form> &, std::unique_ptr<Form> &owner, Make make)
    {
        FormReference<Form>::slot().make = [&owner, make] {
            owner = make();
            return owner.get();
        };
    }
    template <typename Form>
    static void release(FormReference<Form> &, std::unique_ptr<Form> &owner)
    {
        owner.reset();
        FormReference<Form>::slot() = {};
    }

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
