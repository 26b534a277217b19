#include "app/druck_datei.h"

#include "app/frm_main.h"
#include "base/environment.h"
#include "base/file_stuff.h"
#include "base/filer.h"
#include "base/joined_parts.h"
#include "base/safe_file.h"
#include "base/font_lists.h"
#include "base/layout_fonts.h"
#include "base/layout_version.h"
#include "calendar/feier_bilder.h"
#include "calendar/layout_kalender.h"
#include "calendar/zkw_felder.h"
#include "calendar_data/feiertage.h"
#include "calendar_data/kalender_dateien.h"
#include "calendar_data/ortslage.h"
#include "calendar_data/sternzeichen.h"
#include "controls/progress.h"
#include "document/document_state.h"
#include "document/edit_helper.h"
#include "document/layout_progress.h"
#include "document/status_fenster.h"
#include "pictures/image_cache.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/file_device_stream.h"
#include "platform/vcl/streams.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <limits>

namespace {

void Fortschritt(const TReader& Reader)
{
    if (ProgressLine)
        ProgressLine->PaintLine(int32_t(std::min<int64_t>(Reader.Position(), std::numeric_limits<int32_t>::max())));
}

QString OhneEndung(const QString& Datei)
{
    const QFileInfo info(Datei);
    return info.path() + QLatin1Char('/') + info.completeBaseName();
}

QString VersionsGrund(const char* Text, int32_t Gelesen, int32_t Neueste)
{
    return QString::fromUtf8(Text).arg(Gelesen).arg(Neueste);
}

// Removes the parts Datei01, Datei02, … from Ab on, as far as they run
// without a gap: a later join would otherwise append them.
void AlteTeileLoeschen(const QString& Datei, int32_t Ab)
{
    for (int32_t n = Ab; n < 100 && QFile::exists(DruckDateiTeil(Datei, n)); ++n)
        QFile::remove(DruckDateiTeil(Datei, n));
}

// The new print file, written through to a temporary file that replaces
// the target only when Fertig finds every write done.
class TNeueDruckDatei : public TFileDeviceStream<QSaveFile> {
public:
    explicit TNeueDruckDatei(const QString& Pfad) : TFileDeviceStream<QSaveFile>(Pfad)
    {
        if (!FDevice.open(QIODevice::WriteOnly))
            throw EFCreateError(QString::fromUtf8(vcl_messages::SFCreateError).arg(Pfad));
    }
    int64_t Read(void*, int64_t) override { return 0; }
    void SetSize(int64_t) override {}

    void Fertig()
    {
        // QSaveFile's commit does not notice a failing flush of its buffer.
        if (!FDevice.flush() || !FDevice.commit())
            throw EWriteError(QString::fromUtf8(vcl_messages::SWriteError));
    }
};

// The print file written straight into its parts: the first part's bytes
// are held until the file outgrows a part; from then on every part goes
// into a file beside its final name. So a large file is neither written
// whole, copied into parts nor deleted again.
class TDruckDateiTeile : public TStream {
public:
    explicit TDruckDateiTeile(const QString& Datei) : FDatei(Datei) {}
    int64_t Read(void*, int64_t) override { return 0; }
    int64_t Write(const void* Buffer, int64_t Count) override
    {
        const char* daten = static_cast<const char*>(Buffer);
        int64_t rest = Count;
        while (rest > 0) {
            if (FImTeil == DruckDateiTeilGroesse)
                NeuerTeil();
            const int64_t n = std::min(rest, DruckDateiTeilGroesse - FImTeil);
            if (FTeile.empty())
                FErster.append(daten, n);
            else if (FTeile.back()->File().write(daten, n) != n)
                return Count - rest;
            FImTeil += n;
            FGroesse += n;
            daten += n;
            rest -= n;
        }
        return Count;
    }
    int64_t Seek(int64_t Offset, TSeekOrigin Origin) override
    {
        // Only asked where it stands.
        return Origin == TSeekOrigin::soBeginning ? Offset : FGroesse + Offset;
    }
    void SetSize(int64_t) override {}
    int64_t Size() override { return FGroesse; }

    // The number of parts; none while the file fits into one.
    int32_t Teile() const { return int32_t(FTeile.size()); }
    // The whole file while it fits into one part.
    const QByteArray& Bytes() const { return FErster; }
    // Puts the parts in place of earlier ones under their names.
    void Ersetzen()
    {
        for (const auto& teil : FTeile) {
            FErsetzt = true;
            teil->Replace();
        }
    }
    // Whether Ersetzen put any part in place (or failed trying).
    bool Ersetzt() const { return FErsetzt; }

private:
    void NeuerTeil()
    {
        if (FTeile.empty()) {
            FTeile.push_back(std::make_unique<TReplacingFile>(DruckDateiTeil(FDatei, 1)));
            if (FTeile.back()->File().write(FErster) != FErster.size())
                throw EWriteError(QString::fromUtf8(vcl_messages::SWriteError));
            FErster = QByteArray();
        }
        FTeile.push_back(std::make_unique<TReplacingFile>(DruckDateiTeil(FDatei, int32_t(FTeile.size()) + 1)));
        FImTeil = 0;
    }

    QString FDatei;
    QByteArray FErster;
    std::vector<std::unique_ptr<TReplacingFile>> FTeile;
    int64_t FImTeil = 0;
    int64_t FGroesse = 0;
    bool FErsetzt = false;
};

}  // namespace

QString DruckDateiTeil(const QString& Datei, int32_t Nummer)
{
    return FilePartName(Datei, Nummer);
}

TDruckDatei::TDruckDatei(TDruckDateiForm* Form) : FForm(Form), FLayoutDatei(Form)
{
    if (!FForm) {
        FStandard = std::make_unique<TDruckDateiForm>();
        FForm = FStandard.get();
    }
}

TDruckDatei::~TDruckDatei() = default;

// ---------------------------------------------------------------- writing

void TDruckDatei::Erzeugen(TStream& Stream)
{
    TZKWFelder* felder = GetZKWFelder();
    TLayoutKalender* kalender = GetLayoutKalender();
    felder->GetUsedFonts();
    TWriter writer(Stream, 1024);
    if (ProgressLine)
        ProgressLine->InitLine(8, true, true);
    const auto schritt = [] {
        if (ProgressLine)
            ProgressLine->OneStep();
    };
    writer.WriteString(QString::fromLatin1(DruckDateiMagic));
    writer.WriteInteger(NeuesteDruckDateiVersion);
    writer.WriteInteger(NewestDateiVersion);
    writer.WriteInteger(NewestLayoutVersion);
    WritePrintFileFonts(writer);
    schritt();
    SchreibeOrtslage(writer);
    schritt();
    WriteKalenderDatenPrint(writer);
    schritt();
    SchreibeSternzeichenLayout(writer);
    schritt();
    ImageCache->Write(writer);
    schritt();
    kalender->_WritePrint(writer);
    schritt();
    Feiertage->WriteLayout(writer);
    schritt();
    FeierBilder->Write(writer);
    schritt();
    felder->_WritePrint(writer);
    for (int i = 0; i < 4; ++i)
        writer.WriteBoolean(false);
    writer.FlushBuffer();
}

bool TDruckDatei::Aufbereiten()
{
    TZKWFelder* felder = GetZKWFelder();
    if (!felder || !GetLayoutKalender())
        return false;
    if (felder->UseOLEObjects()) {
        FForm->MsgOLEObjekte();
        return false;
    }
    const QString datei = FForm->SDPrintFile(OldLayoutPath + AktLayoutName + QStringLiteral(".zkp"));
    if (datei.isEmpty())
        return false;
    Speichern(datei);
    return true;
}

void TDruckDatei::Speichern(const QString& Datei)
{
    // The number of parts written, 0 for one file, -1 when the parts could
    // not all be written: the file is then written whole and split as far
    // as it can be, as the user would otherwise lose the save.
    int32_t teile = -1;
    {
        const TStatusFenster status(QStringLiteral("Druck-Datei wird erzeugt ..."), 0);
        TDruckDateiTeile daten(Datei);
        try {
            Erzeugen(daten);
            daten.Ersetzen();
            teile = daten.Teile();
        } catch (const EStreamError&) {
            // Parts already in place are of no use without the rest.
            if (daten.Ersetzt())
                AlteTeileLoeschen(Datei, 1);
        }
        if (teile == 0) {
            SpeichereDateiSicher(Datei, daten.Bytes());
        } else if (teile < 0) {
            TNeueDruckDatei ganz(Datei);
            Erzeugen(ganz);
            ganz.Fertig();
        }
    }
    if (teile < 0) {
        Teilen(Datei);
        return;
    }
    AlteTeileLoeschen(Datei, teile + 1);
    if (teile > 0) {
        // An unsplit file of an earlier save goes, as after splitting.
        QFile::remove(Datei);
        const QString name = QFileInfo(Datei).fileName();
        FForm->MsgSplitFile(name, DruckDateiTeil(name, teile));
    }
}

void TDruckDatei::Teilen(const QString& Datei)
{
    const int64_t groesse = GetFileSize(Datei);
    if (groesse <= DruckDateiTeilGroesse) {
        AlteTeileLoeschen(Datei, 1);
        return;
    }
    // The unsplit file goes only when every part stands with its size.
    int32_t teile = 0;
    bool vollstaendig = false;
    try {
        teile = SplitFile(Datei, DruckDateiTeilGroesse);
        vollstaendig = teile > 1;
        for (int32_t n = 1; vollstaendig && n <= teile; ++n) {
            const int64_t erwartet = n < teile ? DruckDateiTeilGroesse : groesse - (teile - 1) * DruckDateiTeilGroesse;
            vollstaendig = GetFileSize(DruckDateiTeil(Datei, n)) == erwartet;
        }
    } catch (const EStreamError&) {
        vollstaendig = false;
    }
    if (!vollstaendig) {
        AlteTeileLoeschen(Datei, 1);
        FForm->MsgSplitFehler(Datei);
        return;
    }
    AlteTeileLoeschen(Datei, teile + 1);
    const QString name = QFileInfo(Datei).fileName();
    FForm->MsgSplitFile(name, DruckDateiTeil(name, teile));
    QFile::remove(Datei);
}

// ---------------------------------------------------------------- reading

bool TDruckDatei::Laden(const QString& Gewaehlt)
{
    TLayoutKalender* kalender = GetLayoutKalender();
    TZKWFelder* felder = GetZKWFelder();
    if (!kalender || !felder)
        return false;
    const TStatusFenster status(QStringLiteral("Druck-Datei wird geladen ..."), 0);
    QString datei = Gewaehlt;
    // The parts are read as they are joined into the file; whatever can
    // make the join fail shows before anything changes.
    TJoinedParts* teile = nullptr;
    std::unique_ptr<TStream> stream;
    try {
        if (QFileInfo(Gewaehlt).suffix().toLower() == QLatin1String("zkp01")) {
            datei = Gewaehlt.left(Gewaehlt.size() - 2);
            auto verbunden = std::make_unique<TJoinedParts>(Gewaehlt);
            teile = verbunden.get();
            stream = std::move(verbunden);
        } else {
            stream = std::make_unique<TFileStream>(datei, fmOpenRead);
        }
    } catch (const EStreamError&) {
        FForm->MsgPrintFileError(datei, QStringLiteral("Das Lesen der Datei verursachte einen unbekannten Fehler"));
        return false;
    }
    if (ProgressLine)
        ProgressLine->InitLine(int32_t(std::min<int64_t>(stream->Size(), std::numeric_limits<int32_t>::max())), true,
                               true);

    QString grund;
    bool veraendert = false;
    bool gelesen = false;
    QStringList neueSchriften;
    {
        std::unique_ptr<TLayoutVersionScope> versionen;
        try {
            TReader reader(*stream, 1024);
            // Everything that can refuse the file is read before anything
            // of the open layout or the data changes.
            int32_t druckVersion = 0;
            int32_t dateiVersion = 0;
            int32_t layoutVersion = 0;
            if (reader.ReadString() != QString::fromLatin1(DruckDateiMagic)) {
                grund = QStringLiteral("Die Datei ist keine Druckdatei!");
            } else if ((druckVersion = reader.ReadInteger()) > NeuesteDruckDateiVersion) {
                grund = VersionsGrund("Die Datei hat die Version %1,\rdas Programm kann aber nur bis Version %2 "
                                      "verarbeiten!",
                                      druckVersion, NeuesteDruckDateiVersion);
            } else if ((dateiVersion = reader.ReadInteger()) > NewestDateiVersion) {
                grund = VersionsGrund("Die Datei hat die Layout-Version %1,\rdas Programm kann aber nur bis Version "
                                      "%2 verarbeiten!",
                                      dateiVersion, NewestDateiVersion);
            } else if ((layoutVersion = dateiVersion >= 17 ? reader.ReadInteger() : dateiVersion) >
                       NewestLayoutVersion) {
                grund = VersionsGrund("Die Datei hat die Layout-Version %1,\rdas Programm kann aber nur bis Version "
                                      "%2 verarbeiten!",
                                      layoutVersion, NewestLayoutVersion);
            } else {
                // No program wrote a negative version: the head is damaged.
                if (druckVersion < 0 || dateiVersion < 0 || layoutVersion < 0)
                    RaiseReadError();
                versionen = std::make_unique<TLayoutVersionScope>(layoutVersion, dateiVersion);
                veraendert = true;
                DatenNeuLaden = true;
                FLayoutDatei.LayoutLeeren();
                kalender->Reset();
                ReadPrintFileFonts(reader);
                for (int i = 0; i < UsedFonts.Count(); ++i)
                    neueSchriften.append(UsedFonts[i]);
                Fortschritt(reader);
                LeseOrtslage(reader);
                if (!ReadKalenderDatenPrint(reader))
                    RaiseReadError();
                LeseSternzeichenLayout(reader);
                Fortschritt(reader);
                if (layoutVersion >= 20)
                    ImageCache->Read(reader, layoutVersion);
                if (!kalender->_ReadPrint(reader))
                    RaiseReadError();
                Feiertage->ReadLayout(reader, layoutVersion);
                FeierBilder->Read(reader);
                Fortschritt(reader);
                felder->_ReadPrint(reader);
                LayoutDateiVersion = dateiVersion;
                gelesen = true;
            }
        } catch (const std::exception&) {
            grund = QStringLiteral("Das Lesen der Datei verursachte einen unbekannten Fehler");
        }
    }
    if (teile) {
        try {
            teile->Finish();
        } catch (const EStreamError&) {
            if (gelesen)
                grund = QStringLiteral("Das Lesen der Datei verursachte einen unbekannten Fehler");
            gelesen = false;
        }
    }
    if (!gelesen) {
        FForm->MsgPrintFileError(datei, grund);
        if (veraendert)
            NeuerKalender();
        return false;
    }
    if (OnHideStatusWindow)
        OnHideStatusWindow();
    AktLayoutName = QFileInfo(datei).completeBaseName();
    AktLayoutFile = OhneEndung(datei);
    LayoutGeaendert = false;
    FForm->NachLesen();
    kalender->FillInspektorTree();
    FForm->OrtAnzeigen();
    FForm->InitNachLaden(false);
    if (!neueSchriften.isEmpty())
        FForm->MsgNeueSchriften(neueSchriften);
    return true;
}

void TDruckDatei::NeuerKalender()
{
    TLayoutKalender* kalender = GetLayoutKalender();
    FLayoutDatei.LayoutLeeren();
    kalender->Reset();
    kalender->SetFormat(kfDIN_A4_Querformat, -1);
    kalender->UpdateKalenderEnde();
    if (Feiertage)
        Feiertage->AlleVerwenden();
    if (FeierBilder)
        FeierBilder->Clear();
    AktLayoutName.clear();
    AktLayoutFile.clear();
    LayoutGeaendert = false;
    FForm->DatenNachladen();
    FForm->NachLesen();
    FForm->OrtAnzeigen();
    FForm->UpdateCaptions();
}
