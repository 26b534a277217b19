#include "app/druck_datei.h"

#include "app/frm_main.h"
#include "base/environment.h"
#include "base/file_stuff.h"
#include "base/filer.h"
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
        if (!FDevice.commit())
            throw EWriteError(QString::fromUtf8(vcl_messages::SWriteError));
    }
};

}  // namespace

QString DruckDateiTeil(const QString& Datei, int32_t Nummer)
{
    return Datei + QStringLiteral("%1").arg(Nummer, 2, 10, QLatin1Char('0'));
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
    {
        const TStatusFenster status(QStringLiteral("Druck-Datei wird erzeugt ..."), 0);
        TNeueDruckDatei daten(Datei);
        Erzeugen(daten);
        daten.Fertig();
    }
    Teilen(Datei);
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
    if (QFileInfo(Gewaehlt).suffix().toLower() == QLatin1String("zkp01")) {
        datei = Gewaehlt.left(Gewaehlt.size() - 2);
        try {
            JoinFileParts(Gewaehlt);
        } catch (const EStreamError&) {
            FForm->MsgPrintFileError(datei, QStringLiteral("Das Lesen der Datei verursachte einen unbekannten Fehler"));
            return false;
        }
    }

    std::unique_ptr<TFileStream> stream;
    try {
        stream = std::make_unique<TFileStream>(datei, fmOpenRead);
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
