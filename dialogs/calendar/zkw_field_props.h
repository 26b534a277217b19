#pragma once

// The program's properties panel model: the general kinds of the base
// model and the calendar kinds (calendar objects, week calendars, calendar
// pictures, calendar texts and notes). Their groups are the pages of the
// calendar object dialogs; the panel hides the groups the arrangement does
// not use, names some of them after the arrangement, keeps frames that show
// one setting in step and records every change as one undo step. Its five
// lists follow the base lists in the layout file's record.

#include "dialogs/objects/panel/field_props.h"

#include <QPointer>

class TFeldKalender;
class TFeldWochenKal;
class TFraDatumsZeileO;
class TFraDatumsZeileU;
class TFraFerienOben;
class TFraFerienUnten;
class TFraKalBilder;
class TFraKalFeldFerien;
class TFraKalFeldInhalt;
class TFraKalGitter;
class TFraKalKalenderWochen;
class TFraKalLeereZellen;
class TFraKalLinienTag;
class TFraKalMonatsnamen;
class TFraKalPersonen;
class TFraKalPlaSpalten;
class TFraKalPlaZeile;
class TFraKalRessourcen;
class TFraKalSpaltenKoepfe;
class TFraKalTagesdatum;
class TFraKalTagNotizen;
class TFraKalWochentage;
class TFraKalZeilenKoepfe;
class TFraObjKalBilder;
class TFraObjKalender;
class TFraObjNotizen;
class TFraObjText;
class TFraObjWochenKal;
class TFraWoKalGitter;
class TFraWoKalLinienDatum;
class TFraWoKalLinienTag;
class TFraWoKalTermine;
class TFraWoKalUhrzeiten;
class TKalPlaZeile;

class TZKWFieldProps : public TFieldProps {
public:
    // The calendar lists' positions in the layout file's record.
    enum TKalListe { plKalBilder = PropGrpCount, plNotizen, plText, plKalender, plWochenKal, plAnzahl };

    TZKWFieldProps();
    ~TZKWFieldProps() override;

    void ShowPropsOther(TFeldBasis* Feld) override;
    void TextAusrChanged() override;
    void Read(TReader& Reader) override;
    void Write(TWriter& Writer) const override;
    int32_t ListCount() const override { return plAnzahl; }
    TFieldPropGroups* PropGrp(int32_t Index) const override;
    void CreateGroups(QWidget* Owner) override;

private:
    void RegisterFrames();
    void BuildLists();
    void BuildKalenderList();
    void BuildWochenKalList();

    // The creators: the one frame of each class, connected.
    TFraObjKalender* GetFraObjKalender();
    TFraKalPlaSpalten* GetFraKalPlaSpalten();
    TFraKalPlaZeile* GetFraKalPlaZeile();
    TFraKalFeldInhalt* GetFraKalTagesfeld();
    TFraKalFeldFerien* GetFraKalFerien();
    TFraKalPersonen* GetFraKalPersonen();
    TFraKalRessourcen* GetFraKalRessourcen();
    TFraObjWochenKal* GetFraObjWochenKal();
    TFraDatumsZeileO* GetFraDatumsZeileO();
    TFraDatumsZeileU* GetFraDatumsZeileU();
    TFraFerienOben* GetFraFerienOben();
    TFraFerienUnten* GetFraFerienUnten();
    TFraObjNotizen* GetFraObjNotizen();
    TFraObjText* GetFraObjText();
    TFraObjKalBilder* GetFraObjKalBilder();
    // The frames whose only event is a change of the shown values.
    template <class TFrame>
    TFrame* GetInfoFrame(QPointer<TFrame>& Frame);

    // Binding by kind.
    void BindNotizen(TFeldBasis* Feld);
    void BindText(TFeldBasis* Feld);
    void BindKalBilder(TFeldBasis* Feld);
    void BindKalender(TFeldBasis* Feld);
    void BindWochenKal(TFeldBasis* Feld);
    // The calendar's frames loaded from FFeldKalender.
    void KalenderLaden();

    // The calendar list after the arrangement: which groups show, what the
    // grid, month-name and day-field frames offer, the planner rows.
    void KalenderGruppen();
    // The planner content of the arrangement and the planner-row group's
    // caption; the row frame then shows Zeile.
    void PlanerZeilen(const TKalPlaZeile* Zeile);
    // The four day-cell frames share one unit grid: all but Sender reload.
    void TagesfeldEinheiten(TObject* Sender);
    void KalTypeChanged();
    void Standard();

    // The week calendar's date rows or columns loaded into their frames.
    void DatumsZeilenLaden();
    // Which date-row, holiday and line groups show and how they are named.
    void WochenGruppen();
    // What the day-line, grid and date-row frames offer for the
    // arrangement.
    void WochenArtFreigaben();
    void WoKalTypeChanged();

    QPointer<TFraWoKalUhrzeiten> FFraWoKalUhrzeiten;
    QPointer<TFraWoKalLinienTag> FFraWoKalLinienTag;
    QPointer<TFraWoKalLinienDatum> FFraWoKalLinienDatum;
    QPointer<TFraWoKalTermine> FFraWoKalTermine;
    QPointer<TFraWoKalGitter> FFraWoKalGitter;
    QPointer<TFraDatumsZeileO> FFraDatumsZeileO;
    QPointer<TFraDatumsZeileU> FFraDatumsZeileU;
    QPointer<TFraFerienOben> FFraFerienOben;
    QPointer<TFraFerienUnten> FFraFerienUnten;
    QPointer<TFraKalPlaSpalten> FFraKalPlaSpalten;
    QPointer<TFraKalPlaZeile> FFraKalPlaZeile;
    QPointer<TFraKalFeldInhalt> FFraKalTagesfeld;
    QPointer<TFraKalFeldFerien> FFraKalFerien;
    QPointer<TFraKalPersonen> FFraKalPersonen;
    QPointer<TFraKalRessourcen> FFraKalRessourcen;
    QPointer<TFraKalTagNotizen> FFraKalTagNotizen;
    QPointer<TFraKalBilder> FFraKalBilder;
    QPointer<TFraKalLinienTag> FFraKalLinienTag;
    QPointer<TFraKalMonatsnamen> FFraKalMonatsnamen;
    QPointer<TFraKalKalenderWochen> FFraKalKalenderWochen;
    QPointer<TFraKalWochentage> FFraKalWochentage;
    QPointer<TFraKalTagesdatum> FFraKalTagesdatum;
    QPointer<TFraKalLeereZellen> FFraKalLeereZellen;
    QPointer<TFraKalGitter> FFraKalGitter;
    QPointer<TFraKalZeilenKoepfe> FFraKalZeilenKoepfe;
    QPointer<TFraKalSpaltenKoepfe> FFraKalSpaltenKoepfe;
    QPointer<TFraObjNotizen> FFraObjNotizen;
    QPointer<TFraObjText> FFraObjText;
    QPointer<TFraObjKalBilder> FFraObjKalBilder;
    QPointer<TFraObjWochenKal> FFraObjWochenKal;
    QPointer<TFraObjKalender> FFraObjKalender;

    std::unique_ptr<TFieldPropGroups> FPropGrp_Notizen;
    std::unique_ptr<TFieldPropGroups> FPropGrp_Text;
    std::unique_ptr<TFieldPropGroups> FPropGrp_KalBilder;
    std::unique_ptr<TFieldPropGroups> FPropGrp_Kalender;
    std::unique_ptr<TFieldPropGroups> FPropGrp_WochenKal;

    // The groups whose caption or visibility follows the arrangement.
    TFieldPropGroup* FFPG_DatumsZeileO = nullptr;
    TFieldPropGroup* FFPG_DatumsZeileU = nullptr;
    TFieldPropGroup* FFPG_FerienOben = nullptr;
    TFieldPropGroup* FFPG_FerienUnten = nullptr;
    TFieldPropGroup* FFPG_WoKalUhrzeiten = nullptr;
    TFieldPropGroup* FFPG_WoKalLinienTag = nullptr;
    TFieldPropGroup* FFPG_WoKalLinienDatum = nullptr;
    TFieldPropGroup* FFPG_WoKalTermine = nullptr;
    TFieldPropGroup* FFPG_WoKalGitter = nullptr;
    TFieldPropGroup* FFPG_KalPlaSpalten = nullptr;
    TFieldPropGroup* FFPG_KalPlaZeile = nullptr;
    TFieldPropGroup* FFPG_KalTagesfeld = nullptr;
    TFieldPropGroup* FFPG_KalFerien = nullptr;
    TFieldPropGroup* FFPG_KalPersonen = nullptr;
    TFieldPropGroup* FFPG_KalRessourcen = nullptr;
    TFieldPropGroup* FFPG_KalTagNotizen = nullptr;
    TFieldPropGroup* FFPG_KalBilder = nullptr;
    TFieldPropGroup* FFPG_KalLinienTag = nullptr;
    TFieldPropGroup* FFPG_KalMonatsnamen = nullptr;
    TFieldPropGroup* FFPG_KalKalenderWochen = nullptr;
    TFieldPropGroup* FFPG_KalWochentage = nullptr;
    TFieldPropGroup* FFPG_KalTagesdatum = nullptr;
    TFieldPropGroup* FFPG_KalLeereZellen = nullptr;
    TFieldPropGroup* FFPG_KalGitter = nullptr;
    TFieldPropGroup* FFPG_KalZeilenKoepfe = nullptr;
    TFieldPropGroup* FFPG_KalSpaltenKoepfe = nullptr;

    // The calendar and the week calendar shown last; their handlers work
    // on them.
    TFeldKalender* FFeldKalender = nullptr;
    TFeldWochenKal* FFeldWochenKal = nullptr;
};
