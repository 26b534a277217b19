// The calendar kinds' frames: their registration, the five lists of
// groups and the creators that make and connect each frame once.

#include "dialogs/calendar/zkw_field_props.h"

#include "controls/num_input.h"
#include "dialogs/calendar/fra_kal_bilder.h"
#include "dialogs/calendar/fra_kal_datum_texte.h"
#include "dialogs/calendar/fra_kal_feld_ferien.h"
#include "dialogs/calendar/fra_kal_feld_inhalt.h"
#include "dialogs/calendar/fra_kal_gitter.h"
#include "dialogs/calendar/fra_kal_koepfe.h"
#include "dialogs/calendar/fra_kal_leere_zellen.h"
#include "dialogs/calendar/fra_kal_linien_tag.h"
#include "dialogs/calendar/fra_kal_personen.h"
#include "dialogs/calendar/fra_kal_pla_spalten.h"
#include "dialogs/calendar/fra_kal_pla_zeile.h"
#include "dialogs/calendar/fra_kal_tag_notizen.h"
#include "dialogs/calendar/fra_obj_kal_bilder.h"
#include "dialogs/calendar/fra_obj_kalender.h"
#include "dialogs/calendar/fra_obj_wochen_kal.h"
#include "dialogs/calendar/fra_wo_kal_gitter.h"
#include "dialogs/calendar/fra_wo_kal_linien_datum.h"
#include "dialogs/calendar/fra_wo_kal_linien_tag.h"
#include "dialogs/calendar/fra_wo_kal_termine.h"
#include "dialogs/calendar/fra_wo_kal_uhrzeiten.h"
#include "dialogs/editors/text/fra_obj_text.h"
#include "dialogs/objects/fra_obj_notiz.h"

namespace {

// The undo caption that most frames' change handlers pass to FeldChanged.
const QString InfosGeaendert = QStringLiteral("(Angezeigte Infos geändert)");

}  // namespace

// Maps each frame class name to a creator that returns the existing frame or makes it. These names
// are the class strings that the groups in BuildLists are added with. The day-field name
// TFraKalFeldInhalt maps to GetFraKalTagesfeld.
void TZKWFieldProps::RegisterFrames()
{
    // The lambda captures nothing, so PropertyGroups is reached without this, and the creators
    // passed in are moved into it.
    const auto add = [](const char* Name, TCreateFrame Creator) {
        PropertyGroups->Add(QString::fromLatin1(Name), std::move(Creator));
    };
    // Every creator captures this, so the registry calls back into this model each time it needs a
    // frame.
    add("TFraObjKalender", [this] { return GetFraObjKalender(); });
    add("TFraKalPlaSpalten", [this] { return GetFraKalPlaSpalten(); });
    add("TFraKalPlaZeile", [this] { return GetFraKalPlaZeile(); });
    add("TFraKalFeldInhalt", [this] { return GetFraKalTagesfeld(); });
    add("TFraKalFeldFerien", [this] { return GetFraKalFerien(); });
    add("TFraKalPersonen", [this] { return GetFraKalPersonen(); });
    add("TFraKalRessourcen", [this] { return GetFraKalRessourcen(); });
    // Frames whose only event is a change of the shown values all go through the one template,
    // each with its own QPointer.
    add("TFraKalTagNotizen", [this] { return GetInfoFrame(FFraKalTagNotizen); });
    add("TFraKalBilder", [this] { return GetInfoFrame(FFraKalBilder); });
    add("TFraKalLinienTag", [this] { return GetInfoFrame(FFraKalLinienTag); });
    add("TFraKalMonatsnamen", [this] { return GetInfoFrame(FFraKalMonatsnamen); });
    add("TFraKalKalenderWochen", [this] { return GetInfoFrame(FFraKalKalenderWochen); });
    add("TFraKalWochentage", [this] { return GetInfoFrame(FFraKalWochentage); });
    add("TFraKalTagesdatum", [this] { return GetInfoFrame(FFraKalTagesdatum); });
    add("TFraKalLeereZellen", [this] { return GetInfoFrame(FFraKalLeereZellen); });
    add("TFraKalGitter", [this] { return GetInfoFrame(FFraKalGitter); });
    add("TFraKalZeilenKoepfe", [this] { return GetInfoFrame(FFraKalZeilenKoepfe); });
    add("TFraKalSpaltenKoepfe", [this] { return GetInfoFrame(FFraKalSpaltenKoepfe); });
    add("TFraObjWochenKal", [this] { return GetFraObjWochenKal(); });
    add("TFraWoKalUhrzeiten", [this] { return GetInfoFrame(FFraWoKalUhrzeiten); });
    add("TFraWoKalLinienTag", [this] { return GetInfoFrame(FFraWoKalLinienTag); });
    add("TFraWoKalLinienDatum", [this] { return GetInfoFrame(FFraWoKalLinienDatum); });
    add("TFraWoKalTermine", [this] { return GetInfoFrame(FFraWoKalTermine); });
    add("TFraWoKalGitter", [this] { return GetInfoFrame(FFraWoKalGitter); });
    add("TFraDatumsZeileO", [this] { return GetFraDatumsZeileO(); });
    add("TFraDatumsZeileU", [this] { return GetFraDatumsZeileU(); });
    add("TFraFerienOben", [this] { return GetFraFerienOben(); });
    add("TFraFerienUnten", [this] { return GetFraFerienUnten(); });
    add("TFraObjNotizen", [this] { return GetFraObjNotizen(); });
    add("TFraObjText", [this] { return GetFraObjText(); });
    add("TFraObjKalBilder", [this] { return GetFraObjKalBilder(); });
}

namespace {

// The groups every text-like list ends with, after its first group.
void TextGruppen(TFieldPropGroups& Liste)
{
    // Appends seven groups, all added with false, in the order they are to follow the list's first
    // group.
    Liste.AddGroup(QStringLiteral("Textformatierung"), 273, QStringLiteral("TFraTextInfos"), false);
    Liste.AddGroup(QStringLiteral("Schrifteffekte"), 271, QStringLiteral("TFraSchriftEffekte"), false);
    Liste.AddGroup(QStringLiteral("Schrift"), 270, QStringLiteral("TFraSchrift"), false);
    Liste.AddGroup(QStringLiteral("Rahmen + Füllung"), 269, QStringLiteral("TFraRahmenFuellung"), false);
    Liste.AddGroup(QStringLiteral("Objektschatten"), 274, QStringLiteral("TFraSchatten"), false);
    Liste.AddGroup(QStringLiteral("Lage + Größe"), 267, QStringLiteral("TFraLageGroesse"), false);
    Liste.AddGroup(QStringLiteral("Einrastpunkt"), 266, QStringLiteral("TFraEinrastpunkt"), false);
}

// Font, border and fill, shadow, position and snap point, closed.
void ObjektGruppen(TFieldPropGroups& Liste, const QString& Schatten, bool MitSchrift)
{
    // Only the calendar and week-calendar lists pass MitSchrift; the picture list gets no font
    // group.
    if (MitSchrift)
        Liste.AddGroup(QStringLiteral("Schrift"), 270, QStringLiteral("TFraSchrift"), false);
    Liste.AddGroup(QStringLiteral("Rahmen + Füllung"), 269, QStringLiteral("TFraRahmenFuellung"), false);
    // The shadow caption is the caller's: picture shadow for pictures, field shadow for both
    // calendars.
    Liste.AddGroup(Schatten, 274, QStringLiteral("TFraSchatten"), false);
    Liste.AddGroup(QStringLiteral("Lage + Größe"), 267, QStringLiteral("TFraLageGroesse"), false);
    Liste.AddGroup(QStringLiteral("Einrastpunkt"), 266, QStringLiteral("TFraEinrastpunkt"), false);
}

}  // namespace

// Each list opens with its kind's own frame as the one group added with true, followed by the
// shared groups. Notes and texts take TextGruppen, and pictures take ObjektGruppen without the
// font group.
void TZKWFieldProps::BuildLists()
{
    FPropGrp_Notizen = std::make_unique<TFieldPropGroups>();
    FPropGrp_Notizen->AddGroup(QStringLiteral("Eigenschaften"), 399, QStringLiteral("TFraObjNotizen"), true);
    TextGruppen(*FPropGrp_Notizen);

    FPropGrp_Text = std::make_unique<TFieldPropGroups>();
    FPropGrp_Text->AddGroup(QStringLiteral("Angezeigte Informationen"), 399, QStringLiteral("TFraObjText"), true);
    TextGruppen(*FPropGrp_Text);

    FPropGrp_KalBilder = std::make_unique<TFieldPropGroups>();
    // The picture list's first group uses the AddGroup overload without an image index.
    FPropGrp_KalBilder->AddGroup(QStringLiteral("Bilder/Grafiken"), QStringLiteral("TFraObjKalBilder"), true);
    ObjektGruppen(*FPropGrp_KalBilder, QStringLiteral("Bildschatten"), false);

    BuildKalenderList();
    BuildWochenKalList();
}

void TZKWFieldProps::BuildKalenderList()
{
    FPropGrp_Kalender = std::make_unique<TFieldPropGroups>();
    TFieldPropGroups& l = *FPropGrp_Kalender;
    // Captions are converted from UTF-8 because several contain umlauts, and class names from
    // Latin-1. add returns the new group, so the fields below can keep it.
    const auto add = [&l](const char* Caption, int32_t Bild, const char* Klasse) {
        return l.AddGroup(QString::fromUtf8(Caption), Bild, QString::fromLatin1(Klasse), false);
    };
    // The first group is added directly, and its pointer is not kept.
    l.AddGroup(QStringLiteral("Angezeigte Informationen"), 9, QStringLiteral("TFraObjKalender"), true);
    FFPG_KalPlaSpalten = add("Familienplaner: Spalten", 360, "TFraKalPlaSpalten");
    FFPG_KalPlaZeile = add("Zeilen", 361, "TFraKalPlaZeile");
    FFPG_KalTagesfeld = add("Tagesfeld", 309, "TFraKalFeldInhalt");
    FFPG_KalFerien = add("Ferien / Urlaube", 326, "TFraKalFeldFerien");
    FFPG_KalPersonen = add("Zeit-/Einsatztermine", 324, "TFraKalPersonen");
    FFPG_KalRessourcen = add("Ressourcen", 320, "TFraKalRessourcen");
    FFPG_KalTagNotizen = add("Notizen", 358, "TFraKalTagNotizen");
    FFPG_KalBilder = add("Bilder", 83, "TFraKalBilder");
    FFPG_KalLinienTag = add("Linien in Tagesfeld", 350, "TFraKalLinienTag");
    FFPG_KalMonatsnamen = add("Monatsnamen", 353, "TFraKalMonatsnamen");
    FFPG_KalKalenderWochen = add("Kalenderwochen", 355, "TFraKalKalenderWochen");
    FFPG_KalWochentage = add("Wochentage", 354, "TFraKalWochentage");
    FFPG_KalTagesdatum = add("Tagesdatum", 342, "TFraKalTagesdatum");
    FFPG_KalLeereZellen = add("Leere Zellen", 359, "TFraKalLeereZellen");
    FFPG_KalGitter = add("Gitterlinien / Abstände", 280, "TFraKalGitter");
    FFPG_KalZeilenKoepfe = add("Zeilenköpfe", 357, "TFraKalZeilenKoepfe");
    FFPG_KalSpaltenKoepfe = add("Spaltenköpfe", 356, "TFraKalSpaltenKoepfe");
    // The calendar list ends with the font group and then the shared object groups.
    ObjektGruppen(l, QStringLiteral("Feldschatten"), true);
}

void TZKWFieldProps::BuildWochenKalList()
{
    FPropGrp_WochenKal = std::make_unique<TFieldPropGroups>();
    TFieldPropGroups& l = *FPropGrp_WochenKal;
    const auto add = [&l](const char* Caption, int32_t Bild, const char* Klasse) {
        return l.AddGroup(QString::fromUtf8(Caption), Bild, QString::fromLatin1(Klasse), false);
    };
    // As in the calendar list, only the first group is left without a kept pointer. The upper and
    // lower date rows share image 342, and both holiday groups share 326.
    l.AddGroup(QStringLiteral("Angezeigte Informationen"), 23, QStringLiteral("TFraObjWochenKal"), true);
    FFPG_DatumsZeileO = add("Datumszeile (oben)", 342, "TFraDatumsZeileO");
    FFPG_DatumsZeileU = add("Datumszeile (unten)", 342, "TFraDatumsZeileU");
    FFPG_FerienOben = add("Ferien / Urlaub (oben)", 326, "TFraFerienOben");
    FFPG_FerienUnten = add("Ferien / Urlaub (unten)", 326, "TFraFerienUnten");
    FFPG_WoKalUhrzeiten = add("Uhrzeiten", 352, "TFraWoKalUhrzeiten");
    FFPG_WoKalLinienTag = add("Linien in Tagesfeld", 351, "TFraWoKalLinienTag");
    FFPG_WoKalLinienDatum = add("Linien in Datumsfeld", 350, "TFraWoKalLinienDatum");
    FFPG_WoKalTermine = add("Termine", 309, "TFraWoKalTermine");
    FFPG_WoKalGitter = add("Gitterlinien/Abstände", 280, "TFraWoKalGitter");
    ObjektGruppen(l, QStringLiteral("Feldschatten"), true);
}

// ------------------------------------------------------------- the creators

template <class TFrame>
TFrame* TZKWFieldProps::GetInfoFrame(QPointer<TFrame>& Frame)
{
    // Makes the frame on the first call, and makes it again if the QPointer has gone null because
    // the frame was destroyed. Its only handler records the common caption, and FrameErstellt runs
    // once for each frame made.
    if (!Frame) {
        Frame = new TFrame();
        Frame->OnChanged = [this](TObject*) { FeldChanged(InfosGeaendert); };
        FrameErstellt(Frame);
    }
    return Frame;
}

// Besides the caption, the calendar frame forwards type changes and the standard action to this
// model. It also passes its column and row counts to the planner frames whenever those exist.
TFraObjKalender* TZKWFieldProps::GetFraObjKalender()
{
    if (!FFraObjKalender) {
        FFraObjKalender = new TFraObjKalender();
        FFraObjKalender->OnChanged = [this](TObject*) { FeldChanged(InfosGeaendert); };
        FFraObjKalender->OnKalTypeChanged = [this](TObject*) { KalTypeChanged(); };
        FFraObjKalender->OnStandard = [this](TObject*) { Standard(); };
        FFraObjKalender->OnSpalten = [this](TObject*, int32_t Anzahl) {
            // Column counts travel both ways. This frame calls UpdateSpalten on the planner-column
            // frame, and that frame sets IIFPSpalten here. Each side tests its QPointer, since the
            // other frame may not have been made yet.
            if (FFraKalPlaSpalten)
                FFraKalPlaSpalten->UpdateSpalten(Anzahl);
        };
        FFraObjKalender->OnZeilen = [this](TObject*, int32_t Anzahl) {
            // Row counts follow the same pattern between the calendar frame's IIKPZeilen and the
            // planner-row frame.
            if (FFraKalPlaZeile)
                FFraKalPlaZeile->UpdateZeilen(Anzahl);
        };
        FrameErstellt(FFraObjKalender);
    }
    return FFraObjKalender;
}

TFraKalPlaSpalten* TZKWFieldProps::GetFraKalPlaSpalten()
{
    if (!FFraKalPlaSpalten) {
        FFraKalPlaSpalten = new TFraKalPlaSpalten();
        FFraKalPlaSpalten->OnChanged = [this](TObject*) { FeldChanged(InfosGeaendert); };
        FFraKalPlaSpalten->OnSpalten = [this](TObject*, int32_t Anzahl) {
            if (FFraObjKalender)
                FFraObjKalender->IIFPSpalten->SetValue(Anzahl);
        };
        FrameErstellt(FFraKalPlaSpalten);
    }
    return FFraKalPlaSpalten;
}

TFraKalPlaZeile* TZKWFieldProps::GetFraKalPlaZeile()
{
    if (!FFraKalPlaZeile) {
        FFraKalPlaZeile = new TFraKalPlaZeile();
        FFraKalPlaZeile->OnChanged = [this](TObject*) { FeldChanged(InfosGeaendert); };
        FFraKalPlaZeile->OnZeilen = [this](TObject*, int32_t Anzahl) {
            if (FFraObjKalender)
                FFraObjKalender->IIKPZeilen->SetValue(Anzahl);
        };
        FrameErstellt(FFraKalPlaZeile);
    }
    return FFraKalPlaZeile;
}

TFraKalFeldInhalt* TZKWFieldProps::GetFraKalTagesfeld()
{
    if (!FFraKalTagesfeld) {
        FFraKalTagesfeld = new TFraKalFeldInhalt();
        // The day-field frame is given the shared font frame from GetFraSchrift when it is
        // initialised.
        FFraKalTagesfeld->InitFrame(kfttTagesfeld, GetFraSchrift());
        FFraKalTagesfeld->OnChanged = [this](TObject*) { FeldChanged(InfosGeaendert); };
        // The day-field, holiday, persons and resources frames all report unit changes here with
        // themselves as Sender, so TagesfeldEinheiten can tell which of them reported.
        FFraKalTagesfeld->OnEinhChanged = [this](TObject* Sender) { TagesfeldEinheiten(Sender); };
        // This frame, the holiday frame and the four date-row frames are given an object name on
        // creation; the others use FrameErstellt's default.
        FrameErstellt(FFraKalTagesfeld, QStringLiteral("FraKalTagesfeld"));
    }
    return FFraKalTagesfeld;
}

TFraKalFeldFerien* TZKWFieldProps::GetFraKalFerien()
{
    if (!FFraKalFerien) {
        FFraKalFerien = new TFraKalFeldFerien();
        // The holiday frame is given the caption string "Tagesfeld" in place of the font frame.
        FFraKalFerien->InitFrame(kfttFerien, QStringLiteral("Tagesfeld"));
        FFraKalFerien->OnChanged = [this](TObject*) { FeldChanged(InfosGeaendert); };
        FFraKalFerien->OnEinhChanged = [this](TObject* Sender) { TagesfeldEinheiten(Sender); };
        FrameErstellt(FFraKalFerien, QStringLiteral("FraKalFerien"));
    }
    return FFraKalFerien;
}

TFraKalPersonen* TZKWFieldProps::GetFraKalPersonen()
{
    if (!FFraKalPersonen) {
        FFraKalPersonen = new TFraKalPersonen();
        FFraKalPersonen->InitFrame(kfttPersonen);
        FFraKalPersonen->OnChanged = [this](TObject*) { FeldChanged(InfosGeaendert); };
        FFraKalPersonen->OnEinhChanged = [this](TObject* Sender) { TagesfeldEinheiten(Sender); };
        FrameErstellt(FFraKalPersonen);
    }
    return FFraKalPersonen;
}

TFraKalRessourcen* TZKWFieldProps::GetFraKalRessourcen()
{
    if (!FFraKalRessourcen) {
        FFraKalRessourcen = new TFraKalRessourcen();
        FFraKalRessourcen->InitFrame(kfttRessourcen);
        FFraKalRessourcen->OnChanged = [this](TObject*) { FeldChanged(InfosGeaendert); };
        FFraKalRessourcen->OnEinhChanged = [this](TObject* Sender) { TagesfeldEinheiten(Sender); };
        FrameErstellt(FFraKalRessourcen);
    }
    return FFraKalRessourcen;
}

TFraObjWochenKal* TZKWFieldProps::GetFraObjWochenKal()
{
    if (!FFraObjWochenKal) {
        FFraObjWochenKal = new TFraObjWochenKal();
        FFraObjWochenKal->OnChanged = [this](TObject*) { FeldChanged(InfosGeaendert); };
        FFraObjWochenKal->OnKalTypeChanged = [this](TObject*) { WoKalTypeChanged(); };
        // When the frame asks for new tabs, WochenGruppen recomputes which week-calendar groups
        // show and how they are named.
        FFraObjWochenKal->OnUpdateTabs = [this](TObject*) { WochenGruppen(); };
        FrameErstellt(FFraObjWochenKal);
    }
    return FFraObjWochenKal;
}

namespace {

// The frames of one date row, content and holidays, share its unit grid:
// the one that did not report reloads its units.
const QString DatumsEinheitenGeaendert = QStringLiteral("(Datums-/Tagesfeld-Einheiten geändert)");

}  // namespace

TFraDatumsZeileO* TZKWFieldProps::GetFraDatumsZeileO()
{
    if (!FFraDatumsZeileO) {
        FFraDatumsZeileO = new TFraDatumsZeileO();
        FFraDatumsZeileO->InitFrame(kfttDatumOben, GetFraSchrift());
        FFraDatumsZeileO->OnChanged = [this](TObject*) { FeldChanged(InfosGeaendert); };
        // The upper date row is paired with the upper holidays. On a unit change it reloads the
        // holiday frame's units if that frame exists, and then it records the unit caption, not
        // the infos caption.
        FFraDatumsZeileO->OnEinhChanged = [this](TObject*) {
            if (FFraFerienOben)
                FFraFerienOben->UpdateEinheiten();
            FeldChanged(DatumsEinheitenGeaendert);
        };
        FrameErstellt(FFraDatumsZeileO, QStringLiteral("FraDatumsZeileO"));
    }
    return FFraDatumsZeileO;
}

TFraDatumsZeileU* TZKWFieldProps::GetFraDatumsZeileU()
{
    if (!FFraDatumsZeileU) {
        FFraDatumsZeileU = new TFraDatumsZeileU();
        FFraDatumsZeileU->InitFrame(kfttDatumUnten, GetFraSchrift());
        FFraDatumsZeileU->OnChanged = [this](TObject*) { FeldChanged(InfosGeaendert); };
        // The lower date row is paired with the lower holidays in the same way.
        FFraDatumsZeileU->OnEinhChanged = [this](TObject*) {
            if (FFraFerienUnten)
                FFraFerienUnten->UpdateEinheiten();
            FeldChanged(DatumsEinheitenGeaendert);
        };
        FrameErstellt(FFraDatumsZeileU, QStringLiteral("FraDatumsZeileU"));
    }
    return FFraDatumsZeileU;
}

TFraFerienOben* TZKWFieldProps::GetFraFerienOben()
{
    if (!FFraFerienOben) {
        FFraFerienOben = new TFraFerienOben();
        FFraFerienOben->InitFrame(kfttFerienOben, QStringLiteral("Datumsfeld"));
        FFraFerienOben->OnChanged = [this](TObject*) { FeldChanged(InfosGeaendert); };
        // This is the reverse direction: the upper holidays reload the upper date row's units and
        // then record the same unit caption.
        FFraFerienOben->OnEinhChanged = [this](TObject*) {
            if (FFraDatumsZeileO)
                FFraDatumsZeileO->UpdateEinheiten();
            FeldChanged(DatumsEinheitenGeaendert);
        };
        FrameErstellt(FFraFerienOben, QStringLiteral("FraFerienOben"));
    }
    return FFraFerienOben;
}

TFraFerienUnten* TZKWFieldProps::GetFraFerienUnten()
{
    if (!FFraFerienUnten) {
        FFraFerienUnten = new TFraFerienUnten();
        FFraFerienUnten->InitFrame(kfttFerienUnten, QStringLiteral("Datumsfeld"));
        FFraFerienUnten->OnChanged = [this](TObject*) { FeldChanged(InfosGeaendert); };
        // The lower holidays do the same for the lower date row.
        FFraFerienUnten->OnEinhChanged = [this](TObject*) {
            if (FFraDatumsZeileU)
                FFraDatumsZeileU->UpdateEinheiten();
            FeldChanged(DatumsEinheitenGeaendert);
        };
        FrameErstellt(FFraFerienUnten, QStringLiteral("FraFerienUnten"));
    }
    return FFraFerienUnten;
}

TFraObjNotizen* TZKWFieldProps::GetFraObjNotizen()
{
    if (!FFraObjNotizen) {
        FFraObjNotizen = new TFraObjNotizen();
        // The notes frame records a caption of its own in place of the common one.
        FFraObjNotizen->OnChanged = [this](TObject*) { FeldChanged(QStringLiteral("(Eigenschaften geändert)")); };
        FrameErstellt(FFraObjNotizen);
    }
    return FFraObjNotizen;
}

TFraObjText* TZKWFieldProps::GetFraObjText()
{
    if (!FFraObjText) {
        FFraObjText = new TFraObjText();
        // The text frame reports through OnTextChanged, not OnChanged, and still records the
        // common caption.
        FFraObjText->OnTextChanged = [this](TObject*) { FeldChanged(InfosGeaendert); };
        FrameErstellt(FFraObjText);
    }
    return FFraObjText;
}

TFraObjKalBilder* TZKWFieldProps::GetFraObjKalBilder()
{
    if (!FFraObjKalBilder) {
        FFraObjKalBilder = new TFraObjKalBilder();
        // The picture frame records its own caption on every change.
        FFraObjKalBilder->OnChanged = [this](TObject*) { FeldChanged(QStringLiteral("(Kalenderbilder geändert)")); };
        FrameErstellt(FFraObjKalBilder);
    }
    return FFraObjKalBilder;
}
