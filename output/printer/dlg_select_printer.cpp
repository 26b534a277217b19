/*
 * Builds a fixed-width modal form that asks for a printer and makes the choice the selected
 * printer. The form holds two stacked pages: one names a preferred printer that was not found, the
 * other asks for the default printer of a new calendar. Below them are a drop-down list of
 * printers and an OK button. Each static Execute creates the form under a unique_ptr with the main
 * form as parent, picks the page and calls Run. Run fills the list, preselects the current
 * printer, shows the form, then selects the chosen name on the printer and returns it.
 */
#include "output/printer/dlg_select_printer.h"

#include "base/basics_forms.h"
#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "output/printer/lum_printers.h"

#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

// A label that breaks long text into lines, so it fits the form's fixed width of 360.
QLabel* WrappedLabel(const QString& Text)
{
    auto* label = new QLabel(Text);
    label->setWordWrap(true);
    return label;
}

}  // namespace

TDlgSelectPrinter::TDlgSelectPrinter(TPrinter& APrinter, QWidget* Parent) : TForm(Parent), FPrinter(APrinter)
{
    setWindowTitle(QStringLiteral("Bevorzugter Drucker nicht gefunden!"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setFixedWidth(360);
    auto* layout = new QVBoxLayout(this);

    // Page order matters: index 0 is the "Layout" page and index 1 the "Vorlage" page, and each
    // Execute chooses its page by these numbers.
    Notebook1 = new QStackedWidget;
    auto* seiteLayout = new QWidget;
    seiteLayout->setObjectName(QStringLiteral("Layout"));
    auto* l = new QVBoxLayout(seiteLayout);
    l->addWidget(new QLabel(QStringLiteral("Der als \"Bevorzugter Drucker\" angegebene Drucker")));
    // Left empty here; the Execute for a missing printer fills it with the quoted name of that
    // printer.
    LbDrucker = new QLabel;
    l->addWidget(LbDrucker);
    l->addWidget(new QLabel(QStringLiteral("konnte nicht gefunden werden!")));
    l->addWidget(new QLabel(QStringLiteral("Statt dessen wird folgender Drucker verwendet:")));
    Notebook1->addWidget(seiteLayout);

    auto* seiteVorlage = new QWidget;
    seiteVorlage->setObjectName(QStringLiteral("Vorlage"));
    auto* v = new QVBoxLayout(seiteVorlage);
    v->addWidget(WrappedLabel(
        QStringLiteral("Bitte geben Sie den Drucker an, auf den standardmäßig der fertige Kalender ausgegeben "
                       "werden soll.\nDiese Angabe kann jeder Zeit unter \"Layout/Kompletter Kalender\" geändert "
                       "werden.")));
    Notebook1->addWidget(seiteVorlage);
    layout->addWidget(Notebook1);

    CBDrucker = new TDataComboBox;
    // A drop-down list lets the user pick only listed names, so the text read after closing is
    // always one of the printers.
    CBDrucker->SetStyle(csDropDownList);
    CBDrucker->SetItemHeight(15);
    layout->addWidget(CBDrucker);

    ImgButton2 = new TImgButton(this);
    ImgButton2->SetKind(bkOK);
    ImgButton2->SetCaption(QStringLiteral("OK"));
    ImgButton2->SetDefault(true);
    // The OK button closes the modal form with mrOk.
    ImgButton2->SetModalResult(mrOk);
    ImgButton2->setFixedSize(105, 30);
    layout->addWidget(ImgButton2, 0, Qt::AlignHCenter);
}

QString TDlgSelectPrinter::Run()
{
    // The list is sorted as the user reads it.
    QStringList namen;
    const TStringList& printers = FPrinter.Printers();
    for (int i = 0; i < printers.Count(); ++i)
        namen.append(printers.Get(i));
    // The names are compared case-insensitively, so "hp" and "HP" sort next to each other and not
    // by code point.
    std::sort(namen.begin(), namen.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    for (const QString& name : namen)
        CBDrucker->Items().Add(name);
    // PrinterName selects the default printer first when none is selected yet, so the list opens
    // on a real entry.
    CBDrucker->SetText(FPrinter.PrinterName());
    CenterFormOnMainForm(*this);
    ShowModal();
    const QString result = CBDrucker->Text();
    // SetPrinterName looks the text up with IndexOf; a name not in the list gives -1, and -1 makes
    // SetPrinterIndex select the default printer.
    FPrinter.SetPrinterName(result);
    return result;
}

QString TDlgSelectPrinter::Execute(TPrinter& APrinter)
{
    auto dialog = std::make_unique<TDlgSelectPrinter>(APrinter, MainForm());
    dialog->Notebook1->setCurrentIndex(1);
    return dialog->Run();
}

QString TDlgSelectPrinter::Execute() { return Execute(Printer()); }

QString TDlgSelectPrinter::Execute(TPrinter& APrinter, const QString& Drucker)
{
    auto dialog = std::make_unique<TDlgSelectPrinter>(APrinter, MainForm());
    // The name is shown in double quotes, for example "Laser" becomes "\"Laser\"".
    dialog->LbDrucker->setText(u'"' + Drucker + u'"');
    dialog->Notebook1->setCurrentIndex(0);
    return dialog->Run();
}

QString TDlgSelectPrinter::Execute(const QString& Drucker) { return Execute(Printer(), Drucker); }
