/*
 * Starts the program environment and shows the program's messages. The printer services sit in one
 * function-local object that SetPrinterServices replaces and the message routines read; an unset
 * function there counts as no printer name or no valid printer. HandleAppException and
 * ShowPrinterFallback each have a dialog overload that DialogShow turns into a TMessageShow, so
 * all texts reach the dialog's placeholders the same way. InitProgramEnvironment must run
 * SetupSharedDataFolders before the libraries load, because that call sets PatternPath and
 * StructurePath. DoneProgramEnvironment then empties those global strings again.
 */
#include "base/program_environment.h"

#include "base/basics_folders.h"
#include "base/cursors.h"
#include "base/environment.h"
#include "base/status.h"
#include "controls/app_help.h"
#include "controls/dlg_colors.h"
#include "controls/ext_dlg.h"
#include "controls/progress.h"
#include "drawing/gp_shared.h"
#include "drawing/structure_patterns.h"
#include "drawing/texture_library.h"
#include "platform/vcl/exceptions.h"
#include "platform/win/clipboard_formats.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace {

TPrinterServices& Services()
{
    // Built on first use, so SetPrinterServices works from any start-up code, and every caller
    // shares this one instance.
    static TPrinterServices services;
    return services;
}

const QString CR = QStringLiteral("\n");

QString NetworkPrinterNote()
{
    return CR + CR + QStringLiteral("Vermutlich ist der ausgewählte Drucker ein Netzwerk-Drucker") + CR +
           QStringLiteral("und derzeit wegen Netzproblemen nicht verfügbar!") + CR + CR +
           QStringLiteral("Eventuell kann das Problem dadurch gelöst werden,") + CR +
           QStringLiteral("dass über \"Systemsteuerung/Drucker\" ein anderer") + CR +
           QStringLiteral("(verfügbarer) Drucker als Standard-Drucker ausgewählt") + CR +
           QStringLiteral("und dieses Programm neu gestartet wird.");
}

QString CurrentPrinterName()
{
    // An unset PrinterName gives an empty name instead of calling an empty std::function, which
    // would throw std::bad_function_call.
    return Services().PrinterName ? Services().PrinterName() : QString();
}

QString MessageOf(const std::exception& E)
{
    // The program's own Exception supplies its Message; any other std::exception gives its what()
    // text, read as UTF-8.
    if (const auto* e = dynamic_cast<const Exception*>(&E))
        return e->Message();
    return QString::fromUtf8(E.what());
}

// Windows that stay on top step back behind the message while it shows.
class TTopmostPause {
public:
    TTopmostPause()
    {
        // setWindowFlag hides a visible window, so show() is needed to bring it back without the
        // flag.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
                w->setWindowFlag(Qt::WindowStaysOnTopHint, false);
                w->show();
                FPaused.emplace_back(w);
            }
        }
    }
    ~TTopmostPause()
    {
        // A QPointer turns null when its window is destroyed while the message shows, so closed
        // windows are skipped here.
        for (const QPointer<QWidget>& w : FPaused) {
            if (w) {
                w->setWindowFlag(Qt::WindowStaysOnTopHint, true);
                w->show();
            }
        }
    }
    // Copying is blocked because a copy would restore the same windows a second time.
    TTopmostPause(const TTopmostPause&) = delete;
    TTopmostPause& operator=(const TTopmostPause&) = delete;

private:
    std::vector<QPointer<QWidget>> FPaused;
};

TMessageShow DialogShow(TExtDialog& Dialog)
{
    return [&Dialog](const QStringList& Texts) {
        // Three texts fill three placeholders; otherwise the first two go on, and value() gives an
        // empty string for a missing one, so one text or none still works.
        if (Texts.size() == 3)
            Dialog.ExecuteParams({Texts[0], Texts[1], Texts[2]});
        else
            Dialog.ExecuteParams({Texts.value(0), Texts.value(1)});
    };
}

}  // namespace

void SetPrinterServices(TPrinterServices Value)
{
    Services() = std::move(Value);
}

const TPrinterServices& PrinterServices()
{
    return Services();
}

bool HandleAppException(TExtDialog& Dialog, const std::exception& E)
{
    return HandleAppException(DialogShow(Dialog), E);
}

bool HandleAppException(const TMessageShow& Show, const std::exception& E)
{
    const QString message = MessageOf(E);
    bool terminate = false;
    try {
        // The pause lasts only for the try block, so the windows are back on top before the
        // program is asked to end.
        TTopmostPause pause;
        if (dynamic_cast<const EOutOfResources*>(&E)) {
            Show({message + CR + QStringLiteral("Grund: Die in Windows verfügbaren Ressourcen sind erschöpft."),
                  QStringLiteral("Beenden Sie ggf. andere Programme,") + CR +
                      QStringLiteral("damit verwendete Ressourcen wieder freigegeben werden!")});
        } else if (dynamic_cast<const EOutOfMemory*>(&E)) {
            Show({message + CR + QStringLiteral("Grund: Kein Arbeitsspeicher mehr verfügbar."),
                  QStringLiteral("Es wird empfohlen, das Programm zu beenden!")});
        } else if (dynamic_cast<const EPrinter*>(&E)) {
            // Only these two exact messages add the note about a network printer; any other
            // printer error shows the printer name and the message alone.
            const bool network = message == QStringLiteral("Ausgewählter Drucker ist ungültig") ||
                                 message == QStringLiteral("Operation auf ausgewähltem Drucker nicht verfügbar");
            Show({CurrentPrinterName(), message, network ? NetworkPrinterNote() : QString()});
        } else if (const auto* os = dynamic_cast<const EOSError*>(&E); os && os->ErrorCode() == 87) {
            // Only exhausted resources end the program; other system errors
            // leave the open layout to be saved.
            Show({message, CR + QStringLiteral("Die System-Ressourcen sind erschöpft!") + CR +
                               QStringLiteral("Vermutlich sind zu viele Programme aktiv.") + CR + CR +
                               QStringLiteral("Das Programm wird automatisch beendet!")});
            // Code 87 is the only case that ends the program; every other branch leaves terminate
            // false.
            terminate = true;
        } else {
            Show({message, QStringLiteral("Es wird empfohlen, das Programm zu beenden!")});
        }
    } catch (...) {
        // The handler of last resort raises nothing itself.
    }
    // exit needs an application object; without one the caller learns of the request only from the
    // return value.
    if (terminate && QCoreApplication::instance())
        QCoreApplication::exit(1);
    return terminate;
}

void ShowPrinterFallback(TExtDialog& Dialog, bool AutoSelect)
{
    ShowPrinterFallback(DialogShow(Dialog), AutoSelect);
}

void ShowPrinterFallback(const TMessageShow& Show, bool AutoSelect)
{
    const TPrinterServices& services = Services();
    // A valid printer shows nothing, but a missing PrinterValid counts as invalid and the notice
    // is shown.
    if (services.PrinterValid && services.PrinterValid())
        return;
    // The name is read before any automatic choice, so the first text names the printer that
    // failed.
    const QString oldName = CurrentPrinterName();
    QString text;
    if (AutoSelect) {
        // An automatic choice counts only if the new name lacks "fax" in any case; selecting "Fax
        // Server" still switches the printer but shows the text that the setup dialog cannot open.
        if (services.SelectFirstUsablePrinter && services.SelectFirstUsablePrinter() &&
            !CurrentPrinterName().contains(QStringLiteral("fax"), Qt::CaseInsensitive))
            text = QStringLiteral("Es wurde automatisch der Drucker \"") + CurrentPrinterName() +
                   QStringLiteral("\" ausgewählt.");
        else
            text = QStringLiteral("Aus diesem Grund kann das Dialog-Fenster \"Drucker einrichten\" nicht angezeigt werden!");
    } else {
        text = QStringLiteral("Es wird empfohlen einen anderen, verfügbaren Drucker auszuwählen!") + CR +
               QStringLiteral("(Einige Funktionen des Programms könnten sonst fehlerhaft") + CR +
               QStringLiteral("oder überhaupt nicht funktionieren!)");
    }
    Show({oldName, text});
}

bool MoveFolder(const QString& Source, const QString& Dest)
{
    QDir().mkpath(Dest);
    const QDir source(Source);
    // Hidden and system files are included so the folder can end up empty; the count of files sets
    // the range of the status display.
    const QStringList files = source.entryList(QDir::Files | QDir::Hidden | QDir::System);
    if (!files.isEmpty()) {
        if (FrmStatus)
            FrmStatus->ShowStatus(QString(), int32_t(files.size()));
        for (const QString& name : files) {
            const QString target = QDir(Dest).filePath(name);
            // QFile::rename does not overwrite, so an existing target is removed first.
            QFile::remove(target);
            QFile::rename(source.filePath(name), target);
            if (ProgressLine)
                ProgressLine->OneStep();
        }
        if (FrmStatus)
            FrmStatus->Hide();
    }
    // rmdir only removes an empty folder, so a file that failed to move, or any sub-folder, makes
    // the result false.
    return QDir().rmdir(Source);
}

void CopyFolderFiles(const QString& Source, const QString& Dest)
{
    QDir().mkpath(Dest);
    const QDir source(Source);
    for (const QString& name : source.entryList(QDir::Files | QDir::Hidden)) {
        const QString target = QDir(Dest).filePath(name);
        // QFile::copy does not overwrite either, so the target is removed first; the copy is not
        // checked.
        QFile::remove(target);
        QFile::copy(source.filePath(name), target);
        if (ProgressLine)
            ProgressLine->OneStep();
    }
}

void SetupSharedDataFolders(const QString& InstallFolder, const QString& UserFolder)
{
    InstallDataPath = InstallFolder;
    // UserFolder is joined without a separator, so it has to end with one.
    SharedDataPath = UserFolder + QStringLiteral("Gemeinsame Dateien") + PathDelim;
    QDir().mkpath(SharedDataPath);
    PatternPath = SharedDataPath + QStringLiteral("Füllmuster") + PathDelim;
    PatternTexturePath = PatternPath + QStringLiteral("Texturen") + PathDelim;
    StructurePath = SharedDataPath + QStringLiteral("Strukturen") + PathDelim;
    SymbolPath = SharedDataPath + QStringLiteral("R-Symbole") + PathDelim;
    // An existing pattern folder stands for a finished first run: even if "Strukturen" was deleted
    // later, nothing is copied again.
    if (QFileInfo(PatternPath).isDir())
        return;
    CopyFolderFiles(InstallDataPath + QStringLiteral("Füllmuster") + PathDelim, PatternPath);
    CopyFolderFiles(InstallDataPath + QStringLiteral("Strukturen") + PathDelim, StructurePath);
    CopyFolderFiles(InstallDataPath + QStringLiteral("R-Symbole") + PathDelim, SymbolPath);
}

void InitProgramEnvironment()
{
    SetHelpFile(ExePath + ExeBaseName + QStringLiteral(".wvd"));
    SetupSharedDataFolders(GetCommonDataFolder(), GetUserDataFolder());
    const QStringList extensions{QStringLiteral("bmp"), QStringLiteral("jpg"), QStringLiteral("png"),
                                 QStringLiteral("gif")};
    // Each library is loaded only when its global object exists.
    if (GPTextures)
        LoadTextures(PatternPath, extensions);
    if (GPStrukturen)
        GPStrukturen->Load(StructurePath, extensions);
    RegisterObjectCursors();
    EnsureAppDataFolder();
    ClipFormatField = RegisterClipboardFormat(QStringLiteral("QMR: RKT-Field"));
    HelpContextErweitert = 12;
    HelpContextFarbkreis = 206;
    HelpContextStandard = 17;
}

void DoneProgramEnvironment()
{
    // Every global path and name string is emptied; StatusPanel is only set to null here, not
    // deleted.
    for (QString* text : {&AktLayoutName, &AktLayoutFile, &RootPath, &DataPath, &PicturePath, &GraphicsPath,
                          &TexturePath, &LayoutPath, &OldDataPath, &OldPicturePath, &OldGraphicsPath,
                          &OldTexturePath, &OldSymbolPath, &OldLayoutPath, &ExportPath, &InstallDataPath,
                          &SharedDataPath, &PatternPath, &PatternTexturePath, &StructurePath, &SymbolPath,
                          &StatusText})
        text->clear();
    StatusPanel = nullptr;
}
