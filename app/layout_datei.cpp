/*
 * Reads and writes the layout file (.zkl) of the program-wide calendar document and its object
 * list, with all questions and messages going through a TLayoutDateiForm. Opening resolves a name
 * or asks for a file, then LayoutLaden opens the stream before emptying anything and hands it to
 * Lesen, which checks the head and reads each section only from the file or layout version that
 * has it. Saving may ask for a name or confirm overwriting an older-format file, then Schreiben
 * writes a temporary file and renames it onto the .zkl, optionally keeping the old one as .zkbak.
 * Two scope classes disable the window with a status display and keep the loading flag set,
 * undoing both however the block ends.
 */
#include "app/layout_datei.h"

#include "base/environment.h"
#include "base/filer.h"
#include "base/layout_version.h"
#include "base/zkw_options.h"
#include "calendar/feier_bilder.h"
#include "calendar/layout_kalender.h"
#include "calendar/zkw_felder.h"
#include "calendar_data/feiertage.h"
#include "controls/used_colors.h"
#include "document/document_state.h"
#include "document/edit_helper.h"
#include "document/feld_basis.h"
#include "document/layout_progress.h"
#include "document/undo_redo.h"
#include "document/zoom_thread.h"
#include "drawing/structure_patterns.h"
#include "drawing/texture_library.h"
#include "pictures/image_cache.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/file_device_stream.h"
#include "platform/vcl/streams.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <limits>


namespace {

// Undoes the main window's state of a read or a write at the end, also on
// failure.
class TFormScope {
public:
    // Schritte is the status window's range. LayoutLaden passes 0 here and shows the window again
    // with the file size once it knows it.
    TFormScope(TLayoutDateiForm& Form, const QString& Meldung, int32_t Schritte) : FForm(Form)
    {
        FForm.SetFormEnabled(false);
        if (OnShowStatusWindow)
            OnShowStatusWindow(Meldung, Schritte);
    }
    // Runs on every exit from the enclosing block, thrown exceptions included, so the window is
    // always enabled again.
    ~TFormScope()
    {
        if (OnHideStatusWindow)
            OnHideStatusWindow();
        FForm.SetFormEnabled(true);
    }
    // Copying is deleted so that only the one scope that disabled the window enables it again.
    TFormScope(const TFormScope&) = delete;
    TFormScope& operator=(const TFormScope&) = delete;

private:
    TLayoutDateiForm& FForm;
};

// Keeps the referenced flag true for its lifetime and sets it false at the end, also on an
// exception. It does not restore an earlier value.
class TLoadingScope {
public:
    explicit TLoadingScope(bool& Loading) : FLoading(Loading) { FLoading = true; }
    ~TLoadingScope() { FLoading = false; }
    TLoadingScope(const TLoadingScope&) = delete;
    TLoadingScope& operator=(const TLoadingScope&) = delete;

private:
    bool& FLoading;
};

QString Quoted(const QString& Name) { return QLatin1Char('"') + Name + QLatin1Char('"'); }

// Drops only the last extension and keeps the folder: "/a/b.x.zkl" gives "/a/b.x". A bare
// "plan.zkl" gives "plan", but "./plan.zkl" keeps its prefix as "./plan".
QString OhneEndung(const QString& FileName)
{
    const QFileInfo info(FileName);
    return info.path() == QStringLiteral(".") && !FileName.startsWith(QStringLiteral("./"))
               ? info.completeBaseName()
               : info.path() + QLatin1Char('/') + info.completeBaseName();
}

// The folder always ends with a slash: "/a/b.zkl" gives "/a/", and a bare name gives "./".
QString Ordner(const QString& FileName)
{
    QString ordner = QFileInfo(FileName).path();
    if (!ordner.endsWith(QLatin1Char('/')))
        ordner += QLatin1Char('/');
    return ordner;
}

// Handles queued events such as repaints but no user input, so the disabled window takes no clicks
// or keys in between.
void ProcessPending() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

// The new layout file, written straight through to the file; Fertig
// hands the last bytes to the system and reports whether every write
// succeeded.
class TNeueDatei : public TFileDeviceStream<QFile> {
public:
    // Truncate empties any existing file of that name. A failed open throws EFCreateError naming
    // the path.
    explicit TNeueDatei(const QString& Pfad) : TFileDeviceStream<QFile>(Pfad)
    {
        if (!FDevice.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw EFCreateError(QString::fromUtf8(vcl_messages::SFCreateError).arg(Pfad));
    }
    // The stream is write-only, so reading yields no bytes.
    int64_t Read(void*, int64_t) override { return 0; }

    // The flush result is taken before close, and the error state is checked again after close. A
    // failure in either step throws EWriteError.
    void Fertig()
    {
        const bool ok = FDevice.flush() && FDevice.error() == QFileDevice::NoError;
        FDevice.close();
        if (!ok || FDevice.error() != QFileDevice::NoError)
            throw EWriteError(QString::fromUtf8(vcl_messages::SWriteError));
    }
};

// Renames Von onto Nach, replacing it in one step.
bool Ersetze(const QString& Von, const QString& Nach)
{
    // Unlike QFile::rename, which refuses an existing target, std::rename replaces one on POSIX
    // systems. encodeName converts both paths to the file system's encoding.
    return std::rename(QFile::encodeName(Von).constData(), QFile::encodeName(Nach).constData()) == 0;
}

}  // namespace

// Without a form, the object creates and owns a default one in FStandard. A form that is passed in
// is not owned and must outlive this object.
TLayoutDatei::TLayoutDatei(TLayoutDateiForm* Form) : FForm(Form)
{
    if (!FForm) {
        FStandard = std::make_unique<TLayoutDateiForm>();
        FForm = FStandard.get();
    }
}

TLayoutDatei::~TLayoutDatei() = default;

// ---------------------------------------------------------------- empty

void TLayoutDatei::LayoutLeeren()
{
    // Each program-wide part is skipped when it does not exist. The calendar itself is cleared
    // only after the selection, the object list and the picture cache.
    if (ZoomThread)
        ZoomThread->Clear();
    if (AktFeld)
        AktFeld->Deselect();
    AktFeld = nullptr;
    if (EditHelper)
        EditHelper->ClearSelBuffer();
    if (TZKWFelder* felder = GetZKWFelder())
        felder->ClearList();
    if (ImageCache)
        ImageCache->Clear();
    FForm->ClearInspektor();
    if (TLayoutKalender* kalender = GetLayoutKalender())
        kalender->Clear();
    FForm->EigenschaftenEinklappen();
}

// -------------------------------------------------------------- reading

bool TLayoutDatei::LayoutOeffnen(const QString& Name)
{
    QString datei;
    if (!Name.isEmpty()) {
        // A bare name that already carries the extension (as typed on a
        // command line) does not get it twice.
        const bool mitEndung = Name.endsWith(QStringLiteral(".zkl"), Qt::CaseInsensitive);
        // A name containing a slash is treated as a path and always gets exactly one ".zkl":
        // "/a/b.txt" opens "/a/b.zkl". A bare name is looked up in OldLayoutPath.
        datei = Name.contains(QLatin1Char('/')) ? OhneEndung(Name) + QStringLiteral(".zkl")
                                                : OldLayoutPath + (mitEndung ? Name : Name + QStringLiteral(".zkl"));
    } else {
        // Only dialog answer 6 with a non-empty file goes on; anything else returns false without
        // reading.
        if (FForm->DlgOpenFile(AktLayoutName.isEmpty(), datei) != 6 || datei.isEmpty())
            return false;
    }
    const bool gelesen = LayoutLaden(datei, false);
    // The folder is remembered even when reading failed, so the next dialog or bare name starts
    // there.
    OldLayoutPath = Ordner(datei);
    return gelesen;
}

bool TLayoutDatei::LayoutLaden(const QString& FileName, bool AlsVorlage)
{
    // Without the calendar document or the object list, nothing is touched and false is returned.
    if (!GetLayoutKalender() || !GetZKWFelder())
        return false;
    // The file is opened before anything is emptied: a layout that cannot
    // be read from leaves the open one as it is.
    std::unique_ptr<TFileStream> stream;
    try {
        stream = std::make_unique<TFileStream>(FileName, fmOpenRead);
    } catch (const EStreamError&) {
        return false;
    }
    bool ergebnis = false;
    {
        // FLoading stays true until this block closes: it covers emptying and reading but not
        // InitNachLaden below.
        const TLoadingScope loading(FLoading);
        const TFormScope form(*FForm, Quoted(QFileInfo(FileName).completeBaseName()) +
                                          QStringLiteral(" wird geladen ..."), 0);
        FForm->DatenNachladen();
        LayoutLeeren();
        TLayoutKalender* kalender = GetLayoutKalender();
        kalender->Reset();
        AktLayoutName = QFileInfo(FileName).completeBaseName();
        AktLayoutFile = OhneEndung(FileName);
        // Lesen reports progress as the reader's byte position, so the range becomes the file
        // size, capped at the largest int32_t.
        if (OnShowStatusWindow)
            OnShowStatusWindow(Quoted(AktLayoutName) + QStringLiteral(" wird geladen ..."),
                               int32_t(std::min<int64_t>(stream->Size(), std::numeric_limits<int32_t>::max())));
        ergebnis = Lesen(FileName, *stream);
        // After a failed read, the name and every current pointer into the partly read document
        // are reset, and the object list is emptied.
        if (!ergebnis) {
            AktLayoutName.clear();
            AktFeld = nullptr;
            AktGitter = nullptr;
            AktFLinien = nullptr;
            AktBereich = nullptr;
            LastHitFeld = nullptr;
            FForm->ClearInspektor();
            if (TZKWFelder* felder = GetZKWFelder())
                felder->ClearList();
        }
    }
    // Runs after both scopes have ended, on success and failure alike. Only a successful read that
    // is not a template enters the history.
    FForm->InitNachLaden(AlsVorlage);
    if (ergebnis && !AlsVorlage)
        FForm->AddToHistory(OhneEndung(FileName) + QStringLiteral(".zkl"));
    return ergebnis;
}

bool TLayoutDatei::Lesen(const QString& FileName, TStream& Stream)
{
    TLayoutKalender* kalender = GetLayoutKalender();
    TZKWFelder* felder = GetZKWFelder();
    const QString name = QFileInfo(FileName).completeBaseName();
    QString grund;
    bool gelesen = false;
    {
        // The version scope is kept until this block closes, after the extended object data has
        // been read, and is gone before FillInspektorTree.
        std::unique_ptr<TLayoutVersionScope> versionen;
        try {
            TReader reader(Stream, 4096);
            // Progress is the reader's position in bytes, reported after each group of sections.
            const auto fortschritt = [&] { LayoutFortschritt(reader.Position()); };
            if (reader.ReadString() != QString::fromLatin1(LayoutDateiMagic)) {
                grund = QStringLiteral("Die angegeben Datei ist keine Zeitkorb-Layoutdatei!");
            } else {
                const int32_t dateiVersion = reader.ReadInteger();
                // Files before version 17 hold one number, used as both file and layout version.
                // From 17 on, a separate layout version follows. Example: file version 12 gives
                // layout version 12.
                const int32_t layoutVersion = dateiVersion < 17 ? dateiVersion : reader.ReadInteger();
                versionen = std::make_unique<TLayoutVersionScope>(layoutVersion, dateiVersion);
                // LayoutSpeichern compares this with NewestDateiVersion to ask before overwriting
                // an older-format file.
                LayoutDateiVersion = dateiVersion;
                fortschritt();
                // A newer file or layout version is refused before any section is read.
                if (dateiVersion > NewestDateiVersion || layoutVersion > NewestLayoutVersion) {
                    grund = QStringLiteral("Die Datei wurde von einer höheren Programmversion erzeugt!");
                } else if (dateiVersion < 0 || layoutVersion < 0) {
                    // No program wrote a negative version: the head is damaged.
                    grund = QStringLiteral("Allgemeiner Lesefehler! (Vermutlich ist die Datei beschädigt.)");
                } else {
                    // From file version 13 come the skipped preview image, colours (layout 29+),
                    // properties (28+), textures, structures (25+) and the holiday data. Before
                    // file version 17, holidays are reset to all used and holiday pictures are
                    // emptied instead of being read.
                    if (dateiVersion >= 13) {
                        SkipPreviewImage(reader);
                        if (layoutVersion >= 29)
                            ReadUsedColors(reader);
                        if (layoutVersion >= 28)
                            EigenschaftenLesen(reader);
                        GPTextures->Read(reader);
                        if (layoutVersion >= 25)
                            GPStrukturen->Read(reader);
                        fortschritt();
                        if (dateiVersion < 17) {
                            Feiertage->AlleVerwenden();
                            FeierBilder->Clear();
                        } else {
                            if (layoutVersion >= 21)
                                ImageCache->Read(reader, layoutVersion);
                            Feiertage->ReadLayout(reader, layoutVersion);
                            FeierBilder->Read(reader);
                        }
                        fortschritt();
                    }
                    // Layout version 20 stored the picture cache here, outside the block above.
                    // From 21 on, it comes before the holidays.
                    if (layoutVersion == 20)
                        ImageCache->Read(reader, layoutVersion);
                    if (!kalender->_Read(reader)) {
                        grund = QStringLiteral("Allgemeiner Lesefehler! (Vermutlich ist die Datei beschädigt.)");
                    } else {
                        fortschritt();
                        // Undo steps are emptied only when the document was read and the undo
                        // object is a TUndoRedo.
                        if (auto* undo = dynamic_cast<TUndoRedo*>(GetEditUndo()))
                            undo->Clear();
                        felder->_Read(reader);
                        fortschritt();
                        // Layers follow the objects only from layout version 28.
                        if (layoutVersion >= 28)
                            kalender->ReadLayer(reader);
                        ProcessPending();
                        gelesen = true;
                    }
                }
            }
            // Any refusal empties the object list and marks the format unknown (kfUnbekannt, -1)
            // before the message; gelesen stays false.
            if (!grund.isEmpty()) {
                felder->ClearList();
                kalender->SetFormat(kfUnbekannt, -1);
                FForm->MsgLayoutError(grund);
            }
        } catch (const EStreamError& e) {
            gelesen = false;
            FForm->MsgReadError2(name, e.Message());
        } catch (const std::exception&) {
            gelesen = false;
            FForm->MsgReadError();
        }
        // Called after every attempt, whether it succeeded or not.
        FForm->NachLesen();
        if (gelesen) {
            // The reader's try block has ended, so the extended object data is read straight from
            // Stream, and only after a successful main read.
            try {
                felder->_ReadExtended(Stream);
            } catch (const EStreamError& e) {
                gelesen = false;
                FForm->MsgReadError2(name, e.Message());
            }
        }
    }
    // The inspector tree is filled only for a completely read layout.
    if (gelesen)
        kalender->FillInspektorTree();
    return gelesen;
}

// -------------------------------------------------------------- writing

bool TLayoutDatei::LayoutSpeichern(bool SpeichernUnter)
{
    if (!GetLayoutKalender() || !GetZKWFelder())
        return false;
    const QString alteDatei = AktLayoutFile + QStringLiteral(".zkl");
    // A plain save of a named layout from an older file version asks first: answer 1 overwrites, 2
    // turns into "save as", and anything else cancels.
    if (!SpeichernUnter && !AktLayoutName.isEmpty() && LayoutDateiVersion < NewestDateiVersion) {
        const int32_t antwort = FForm->DlgLayoutDatei(alteDatei);
        if (antwort == 2)
            SpeichernUnter = true;
        else if (antwort != 1)
            return false;
    }
    // "Save as", or a layout without a name, asks for a file that starts in OldLayoutPath and
    // proposes the current name.
    if (SpeichernUnter || AktLayoutName.isEmpty()) {
        QString datei;
        for (;;) {
            datei = FForm->SDLayout(OldLayoutPath, AktLayoutName.isEmpty()
                                                       ? QString()
                                                       : OldLayoutPath + AktLayoutName + QStringLiteral(".zkl"));
            if (datei.isEmpty())
                return false;
            // The loop repeats only when the older-format file itself is chosen: answer 1 accepts
            // it, 2 asks again, and anything else cancels. Absolute paths let "./a.zkl" and its
            // full path match.
            if (LayoutDateiVersion >= NewestDateiVersion ||
                QFileInfo(datei).absoluteFilePath() != QFileInfo(alteDatei).absoluteFilePath())
                break;
            const int32_t antwort = FForm->DlgLayoutDatei(alteDatei);
            if (antwort == 1)
                break;
            if (antwort != 2)
                return false;
        }
        // The new name and folder are taken over, and the captions updated, before writing starts.
        AktLayoutName = QFileInfo(datei).completeBaseName();
        OldLayoutPath = Ordner(datei);
        FForm->UpdateCaptions();
        AktLayoutFile = OhneEndung(datei);
        ProcessPending();
    }
    // Only a successful write clears the changed flag, enters the history and marks the version
    // newest, so later saves no longer ask about the old format.
    if (!Schreiben(AktLayoutFile))
        return false;
    LayoutGeaendert = false;
    FForm->AddToHistory(AktLayoutFile + QStringLiteral(".zkl"));
    LayoutDateiVersion = NewestDateiVersion;
    return true;
}

bool TLayoutDatei::Schreiben(const QString& Pfad)
{
    TZKWFelder* felder = GetZKWFelder();
    TLayoutKalender* kalender = GetLayoutKalender();
    // The status range is one step per cached picture and per object, plus 8.
    const TFormScope form(*FForm, Quoted(AktLayoutName) + QStringLiteral(" wird gespeichert ..."),
                          ImageCache->Count() + felder->Count() + 8);
    // Structure marks are reset, then the document and the objects mark the resources they use,
    // before anything is written.
    GPStrukturen->ResetUsed();
    kalender->UpdateUsedResources();
    felder->UpdateUsedResources();

    // For Pfad "/a/Plan", data goes to "/a/Plan.~zkl", the finished file is "/a/Plan.zkl", and the
    // previous file may become "/a/Plan.zkbak".
    const QString temp = Pfad + QStringLiteral(".~zkl");
    const QString datei = Pfad + QStringLiteral(".zkl");
    const QString sicherung = Pfad + QStringLiteral(".zkbak");
    try {
        TNeueDatei daten(temp);
        {
            // The TWriter's block ends before the extended object data is written to the same
            // file.
            TWriter writer(daten, 4096);
            SchreibeLayoutDatei(writer);
        }
        felder->_WriteExtended(daten);
        daten.Fertig();
    } catch (const std::exception& e) {
        const auto* fehler = dynamic_cast<const Exception*>(&e);
        FForm->MsgSchreibFehler(fehler ? fehler->Message() : QString::fromLocal8Bit(e.what()));
        return false;
    }
    // The previous file stays until the new one is complete; with the
    // backup option it becomes the backup first.
    const bool sichern = Optionen() && Optionen()->BackupFile() && QFile::exists(datei);
    // An existing backup is removed first, then the current .zkl becomes the backup. If either
    // step fails, the new data stays in the temporary file.
    if (sichern) {
        if (QFile::exists(sicherung) && !QFile::remove(sicherung)) {
            FForm->MsgSchreibFehler(QStringLiteral("Die Sicherungsdatei %1 kann nicht ersetzt werden.").arg(sicherung));
            return false;
        }
        if (!QFile::rename(datei, sicherung)) {
            FForm->MsgSchreibFehler(QStringLiteral("Die Sicherungsdatei %1 kann nicht angelegt werden.").arg(sicherung));
            return false;
        }
    }
    // If the new file cannot take the .zkl name, a backup made above is renamed back to it.
    if (!Ersetze(temp, datei)) {
        if (sichern)
            QFile::rename(sicherung, datei);
        FForm->MsgSchreibFehler(QStringLiteral("Die Datei %1 kann nicht geschrieben werden.").arg(datei));
        return false;
    }
    return true;
}
