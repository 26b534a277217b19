#pragma once

#include <memory>

class TDMZentral;
class TFrmMain;
class TFrmStatus;

// The program's windows after the start-up units: the splash form, the
// application title, the main window with the forms made beside it. The
// main window shows itself once its own start-up is done.
class TProgramForms {
public:
    TProgramForms();
    ~TProgramForms();
    TProgramForms(const TProgramForms&) = delete;
    TProgramForms& operator=(const TProgramForms&) = delete;

    TFrmMain& FrmMain() const { return *FFrmMain; }

private:
    std::unique_ptr<TFrmMain> FFrmMain;
    std::unique_ptr<TDMZentral> FDMZentral;
    std::unique_ptr<TFrmStatus> FFrmStatus;
};

// The program entry after the start-up units: its windows and the event
// loop. Returns when the loop ends.
int RunProgram();
