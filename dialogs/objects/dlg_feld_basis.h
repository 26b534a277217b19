#pragma once

// The skeleton of every object property dialog. A dialog edits the object
// itself, live, while a copy of the same kind keeps the reference values:
// "Zuweisen" makes the current values the reference, "Zurücksetzen" goes
// back to it, accepting records one undo step and discarding copies the
// reference back. Each kind adds its pages and frames, loads them in
// FillFrames and reports every change through DoChange. One instance per
// kind is made on first use and kept; it remembers its place and page.

#include "controls/forms.h"
#include "dialogs/objects/fra_dlg_buttons.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QMenu;
class TFeldBasis;
class TFraEinrastpunkt;
class TFraLageGroesse;
class TLayoutWindow;
class TMyPageControl;
class TMyTabSheet;

// One entry of a dialog's page list: the page's caption and picture.
struct TDlgSeite {
    QString Caption;
    int32_t ImageIndex;
};

// What a dialog kind keeps between calls.
struct TDlgFeldZustand {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t PageIndex = 0;
    // Every page in page order, hidden ones included; built once.
    std::optional<std::vector<TDlgSeite>> Seiten;
};

class TDlgFeldBasis : public TForm {
    Q_OBJECT
public:
    ~TDlgFeldBasis() override;

    // Shows the dialog modally on Feld; the page view Preview (may be null)
    // is repainted for changes. PageIndex < 0 opens the remembered page.
    // True when the user accepted; the dialog recorded the undo step then,
    // unless Undo is off (the caller's own dialog records it).
    bool Run(TFeldBasis& Feld, TLayoutWindow* Preview, int32_t PageIndex, TDlgFeldZustand& Zustand,
             bool Undo = true);
    std::vector<TDlgSeite> BuildPageList() const;

    // Closing asks FormCloseQuery first.
    void done(int Result) override;

    TFeldBasis* OrgFeld() const { return FOrgFeld; }
    TFeldBasis& OldFeld() const { return *FOldFeld; }
    TLayoutWindow* Preview() const { return FPreview; }

    TMyPageControl* PageControl1;
    TFraDlgButtons* FraDlgButtons;
    QMenu* PMTabSheets;

protected:
    // OldFeld: an empty object of the kind, holding the reference values.
    TDlgFeldBasis(std::unique_ptr<TFeldBasis> OldFeld, const QString& Caption, int32_t HelpContext);

    TMyTabSheet* AddPage(const QString& Caption, int32_t ImageIndex, int32_t HelpContext, QWidget* Frame);
    // Shows or hides a page's tab and its entry in the tab popup.
    void SetPageVisible(int32_t Index, bool Visible);
    // For entries that edit no object: the page view repainted for changes.
    void SetPreview(TLayoutWindow* Preview) { FPreview = Preview; }
    // Once the pages exist: the tab popup, the button bar, page 0.
    void FormCreate();

    // Loads every frame from the object.
    virtual void FillFrames() = 0;
    // Work once the dialog is filled, just before it shows.
    virtual void BeforeShow() {}
    // Work once the dialog closed, before its result is recorded.
    virtual void AfterShow() {}
    // Work after another page became the active one.
    virtual void PageChanged() {}
    // Work before the old values are copied back on a discard.
    virtual void BeforeDiscard() {}
    // Work after the old values were copied back on a discard.
    virtual void AfterDiscard() {}
    // The page a requested index opens (a kind may replace a hidden page).
    virtual int32_t MapPageIndex(int32_t Index) const { return Index; }
    // Whether a cancel may drop the changes (the button bar asks).
    virtual bool CanDiscard();
    // The help topic of the page shown.
    virtual int32_t ActivePageHelpContext() const;

    // A frame changed the object: repaint the page view when Repaint, and
    // the changes may now be accepted.
    void DoChange(bool Repaint);
    // Text typed but not yet taken: the changes may be accepted.
    void ChangeInput();
    // The position and snap point pages as most kinds take them: area,
    // rotation, size and place go to the object at once and repaint; the
    // snap point does not show on the page.
    void ConnectLagePages(TFraLageGroesse* Lage, TFraEinrastpunkt* Einrastpunkt);
    // Rotation, size and place of the position page go to the object unless
    // Laden is set (the frames are being loaded); each then reports through
    // Geaendert. Typed input that is not yet taken enables accepting.
    void ConnectLageGroesse(TFraLageGroesse* Lage, const bool& Laden, const std::function<void()>& Geaendert);

    void keyPressEvent(QKeyEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    bool FormCloseQuery(int Result);
    void CreateTabSheetMenu();
    void TabSheetMenuClick(int32_t PageIndex);
    void PageControl1Change();
    void DlgButtonClick(TFraDlgBtnType BtnType);
    void ActivatePage(int32_t Index);
    void PlaceWindow(const TDlgFeldZustand& Zustand);

    TLayoutWindow* FPreview = nullptr;
    TFeldBasis* FOrgFeld = nullptr;
    std::unique_ptr<TFeldBasis> FOldFeld;
};

// The program-wide instance of one dialog kind and its remembered state.
template <class TDlg>
class TDlgFeldArt {
public:
    TDlg& Instance()
    {
        if (!FInstance)
            FInstance = std::make_unique<TDlg>();
        return *FInstance;
    }
    const std::vector<TDlgSeite>& Seiten()
    {
        if (!Zustand.Seiten)
            Zustand.Seiten = Instance().BuildPageList();
        return *Zustand.Seiten;
    }
    void Free()
    {
        FInstance.reset();
        Zustand = TDlgFeldZustand();
    }

    TDlgFeldZustand Zustand;

private:
    std::unique_ptr<TDlg> FInstance;
};
