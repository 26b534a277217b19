/*
 * Reads and writes the properties panel's state lists, writes every section of a layout file in
 * file order, paints the preview picture and reads that picture back from a file's head.
 * TEigenschaftenZustand keeps the lists that the panel's model does not hold. EigenschaftenLesen
 * and EigenschaftenSchreiben let the model handle its own lists first, then handle the rest here,
 * starting at the model's list count. The preview reader reads only a file's head, and
 * InitLayoutDatei hooks the thumbnail reader in as OnLayoutImage.
 */
#include "app/layout_datei.h"

#include "base/basics_system.h"
#include "base/filer.h"
#include "base/layout_version.h"
#include "base/options.h"
#include "base/program_identity.h"
#include "calendar/feier_bilder.h"
#include "calendar/kalender_seite.h"
#include "calendar/layout_kalender.h"
#include "calendar/zkw_felder.h"
#include "calendar_data/feiertage.h"
#include "controls/used_colors.h"
#include "document/document_state.h"
#include "document/layers.h"
#include "document/layout_progress.h"
#include "drawing/gp_pictures.h"
#include "drawing/my_graphics.h"
#include "drawing/structure_patterns.h"
#include "dialogs/objects/panel/field_props.h"
#include "drawing/texture_library.h"
#include "pictures/image_cache.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/vcl/streams.h"

#include <QImage>

int32_t LayoutDateiVersion = 0;
TEigenschaftenZustand EigenschaftenZustand;

// ------------------------------------------------ properties-panel state

void TEigenschaftenZustand::Clear()
{
    for (auto& liste : FListen)
        liste.clear();
}

void TEigenschaftenZustand::Read(TReader& Reader, int32_t Ab)
{
    // All lists from Ab on are emptied before any is read, so a skipped passepartout list ends up
    // empty and keeps no groups from an earlier layout.
    for (int32_t i = Ab; i < ListenAnzahl; ++i)
        FListen[i].clear();
    for (int32_t i = Ab; i < ListenAnzahl; ++i) {
        // Files up to layout version 36 have no passepartout list.
        if (i == PassepartoutListe && LayoutVersion <= 36)
            continue;
        // Each list is a run of entries ended by a false flag; each entry is a true flag, the
        // frame-class name and the open flag.
        while (Reader.ReadBoolean()) {
            QString name = Reader.ReadString();
            const bool offen = Reader.ReadBoolean();
            FListen[i].emplace_back(std::move(name), offen);
        }
    }
}

void TEigenschaftenZustand::Write(TWriter& Writer, int32_t Ab) const
{
    // Every list from Ab on is written, the passepartout list included, because the writer always
    // stamps the newest layout version. A list with groups A (open) and B (closed), for example,
    // gives true, "A", true, true, "B", false, false.
    for (int32_t i = Ab; i < ListenAnzahl; ++i) {
        for (const TGruppe& gruppe : FListen[i]) {
            Writer.WriteBoolean(true);
            Writer.WriteString(gruppe.first);
            Writer.WriteBoolean(gruppe.second);
        }
        Writer.WriteBoolean(false);
    }
}

namespace {

// The panel's model once its groups exist.
TFieldProps* PanelModell()
{
    TFieldProps* props = FieldProps();
    return props && props->GroupsCreated() ? props : nullptr;
}

} // namespace

void EigenschaftenLesen(TReader& Reader)
{
    TFieldProps* props = PanelModell();
    if (props)
        props->Read(Reader);
    // The model's record comes first in the file, and ListCount says where this state's lists
    // begin. A count of 12, for example, leaves lists 12 to 16 here; without a model, all 17 lists
    // are read here.
    EigenschaftenZustand.Read(Reader, props ? props->ListCount() : 0);
}

void EigenschaftenSchreiben(TWriter& Writer)
{
    TFieldProps* props = PanelModell();
    if (props)
        props->Write(Writer);
    EigenschaftenZustand.Write(Writer, props ? props->ListCount() : 0);
}

// ---------------------------------------------------------------- writing

namespace {

// The current week, month and year and the output flag for as long as
// the preview is painted.
class TVorschauZustand {
public:
    // Saves the current week, month, year and output flag so that the destructor restores them,
    // even when painting throws.
    TVorschauZustand() : FWoche(AktWoche), FMonat(AktMonat), FJahr(AktJahr), FDruck(DruckAktiv) {}
    ~TVorschauZustand()
    {
        AktWoche = FWoche;
        AktMonat = FMonat;
        AktJahr = FJahr;
        DruckAktiv = FDruck;
    }
    TVorschauZustand(const TVorschauZustand&) = delete;
    TVorschauZustand& operator=(const TVorschauZustand&) = delete;

private:
    uint16_t FWoche;
    uint16_t FMonat;
    uint16_t FJahr;
    bool FDruck;
};

}  // namespace

void PaintVorschauBild(TMyGraphics& Graphics)
{
    TLayoutKalender* kalender = GetLayoutKalender();
    TKalenderSeite* seite = kalender ? kalender->GetKalenderSeite(0) : nullptr;
    if (!seite)
        return;
    const TVorschauZustand zustand;
    AktWoche = kalender->StartWoche();
    AktMonat = kalender->StartMonat();
    AktJahr = kalender->StartJahr();
    DruckAktiv = true;
    // Below 128 MB of free memory, the page's field images are freed before painting.
    if (GetFreeMemoryMB() < 128)
        if (TZKWFelder* felder = GetZKWFelder())
            felder->FreeImages(seite);
    kalender->RestoreAllRects();
    seite->PaintHintergrund(Graphics);
    if (TLayers* layers = seite->Layers()) {
        layers->Paint(Graphics, seite->Bereich1());
        layers->Paint(Graphics, seite->Bereich2());
    }
}

void SchreibeLayoutDatei(TWriter& Writer)
{
    TLayoutKalender* kalender = GetLayoutKalender();
    TZKWFelder* felder = GetZKWFelder();
    // The head (magic, file version, layout version, then the preview) is what VorschauLesen reads
    // back. StatusSchritt advances the save progress between sections.
    Writer.WriteString(QString::fromLatin1(LayoutDateiMagic));
    Writer.WriteInteger(NewestDateiVersion);
    Writer.WriteInteger(NewestLayoutVersion);
    // The callback ignores its context pointer, which is passed as null.
    kalender->SchreibeVorschau(
        Writer, [](void*, TMyGraphics& Graphics) { PaintVorschauBild(Graphics); }, nullptr);
    StatusSchritt();
    WriteUsedColors(Writer);
    StatusSchritt();
    EigenschaftenSchreiben(Writer);
    StatusSchritt();
    GPTextures->Write(Writer);
    StatusSchritt();
    GPStrukturen->Write(Writer);
    StatusSchritt();
    ImageCache->Write(Writer);
    Feiertage->WriteLayout(Writer);
    StatusSchritt();
    FeierBilder->Write(Writer);
    StatusSchritt();
    kalender->_Write(Writer);
    StatusSchritt();
    felder->_WriteLayout(Writer);
    kalender->WriteLayer(Writer);
}

// ---------------------------------------------------------------- preview

namespace {

// The preview picture of an open layout file, read with versions of its
// own: nothing program-wide is touched.
std::unique_ptr<TGPImage> VorschauLesen(const QString& FileName)
{
    TFileStream stream(FileName, fmOpenRead);
    TReader reader(stream, 4096);
    if (reader.ReadString() != QString::fromLatin1(LayoutDateiMagic))
        return nullptr;
    // File versions below 13 hold no preview. From version 17 on, the layout version follows the
    // file version and is skipped here.
    const int32_t dateiVersion = reader.ReadInteger();
    if (dateiVersion < 13)
        return nullptr;
    if (dateiVersion > 16)
        reader.ReadInteger();
    // A false flag means the file was saved without a preview picture.
    if (!reader.ReadBoolean())
        return nullptr;
    return ReadGPImage(reader);
}

}  // namespace

std::unique_ptr<TGPImage> LayoutVorschauLesen(const QString& FileName)
{
    std::unique_ptr<TGPImage> bild = VorschauLesen(FileName);
    return bild ? bild->Clone() : nullptr;
}

std::unique_ptr<TGPImage> LayoutMiniaturLesen(const QString& FileName)
{
    std::unique_ptr<TGPImage> bild;
    try {
        bild = VorschauLesen(FileName);
    } catch (const std::exception&) {
        return nullptr;
    }
    if (!bild)
        return nullptr;
    // The preview is scaled to fit within 150 × 150 with its aspect ratio kept, so a 600 × 300
    // preview becomes 150 × 75; a smaller preview is enlarged.
    const QImage klein = bild->NativeImage().scaled(150, 150, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return std::make_unique<TGPBitmap>(klein);
}

// The thumbnail reader stays the OnLayoutImage hook until DoneLayoutDatei sets the hook back to
// null.
void InitLayoutDatei() { OnLayoutImage = LayoutMiniaturLesen; }

void DoneLayoutDatei() { OnLayoutImage = nullptr; }
