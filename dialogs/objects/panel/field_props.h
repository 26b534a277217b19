#pragma once

// The model behind the properties panel: the lists of groups of the
// general object kinds, the one instance of each property frame (made when
// a kind that uses it is shown first), the binding of the frames to the
// selected object and the change path by which every edit becomes one undo
// step. The calendar kinds are added by a derived model that overrides the
// virtual operations; the program uses one model, handed in at start-up.

#include "dialogs/objects/panel/property_groups.h"
#include "platform/vcl/vcl_object.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>

class QWidget;
class TFeldBasis;
class TFraBild;
class TFraBildAusrichtung;
class TFraEinrastpunkt;
class TFraInnereFuellung;
class TFraLageGroesse;
class TFraObjForm;
class TFraObjGrafik;
class TFraObjGrafikText;
class TFraObjLinie;
class TFraObjMengentext;
class TFraObjRahmen;
class TFraObjShape;
class TFraPPAussen;
class TFraPPFuellung;
class TFraPPInnen;
class TFraPPRahmenInfos;
class TFraRahmenFuellung;
class TFraSchatten;
class TFraSchrift;
class TFraSchriftEffekte;
class TFraTanzendeZeichen;
class TFraText;
class TFraTextFormatierung;
class TFraTextInfos;
class TReader;
class TTextInfo;
class TWriter;

// The main window's messages after a formatting change: check the
// text-rectangle and text-path commands.
inline constexpr int WM_TEXTRECT_PRUEFEN = 0x87D7;
inline constexpr int WM_TEXTPFAD_PRUEFEN = 0x87D8;

class TFieldProps {
public:
    // The lists of the layout file's record that this model keeps.
    static constexpr int32_t PropGrpCount = 12;

    TFieldProps();
    virtual ~TFieldProps();
    TFieldProps(const TFieldProps&) = delete;
    TFieldProps& operator=(const TFieldProps&) = delete;

    // The hint over a disabled text direction; HintText holds the frame's
    // own text and may be replaced.
    virtual void GetDisabledHint(QString& HintText);
    // Binds the frames of a kind that ShowProps does not know and makes
    // its list current (PropGrp_Aktuell); nothing here.
    virtual void ShowPropsOther(TFeldBasis* Feld);
    // Aligns a text frame's memo after the horizontal alignment changed.
    virtual void TextAusrChanged();
    // The layout file's record of the open states: the twelve lists of
    // the general kinds (a derived model reads and writes its own after
    // them). The passepartout list only above layout version 36.
    virtual void Read(TReader& Reader);
    virtual void Write(TWriter& Writer) const;
    // How many of the layout file's lists Read and Write handle.
    virtual int32_t ListCount() const { return PropGrpCount; }
    // Registers the frame classes and builds the lists; Owner is the main
    // window. Called once.
    virtual void CreateGroups(QWidget* Owner);
    virtual void UpdateQuelle() {}
    virtual void UpdateSeriendruck() {}

    // Shows the groups of one selected object (nothing while collapsed).
    void ShowProps(TFeldBasis* Feld);
    // Shows no groups: several objects (Grouped), none (Editable) or one
    // that cannot be edited.
    void ShowPropsClear(bool Editable, bool Grouped);
    // Shows what the selection asks for.
    void UpdateProps();
    // Reloads position and size and the panel's caption.
    void UpdateLageGroesse();
    // Reloads the graphic-text formatting frame from TextInfo.
    void UpdateTextFormatierung(TTextInfo& TextInfo);
    // Records one undo step Text of the shown object, repaints it and marks
    // the layout changed.
    void FeldChanged(const QString& Text);

    // CreateGroups has run.
    bool GroupsCreated() const { return FPropGrp_Gruppe != nullptr; }
    TFeldBasis* AktFeld() const { return FAktFeld; }
    TFieldPropGroups* PropGrp_Aktuell() const { return FPropGrp_Aktuell; }
    // The list of the record's position Index (0 .. ListCount() - 1).
    virtual TFieldPropGroups* PropGrp(int32_t Index) const;

    // Kept for the derived models; the panel never fires it.
    TNotifyEvent OnSerTextChanged;

protected:
    // The common part of binding: makes the list's frames, shows the
    // object's caption, binds position and snap point and makes List
    // current. AbstandText empty: the position frame's default caption.
    void BindAllgemein(TFeldBasis* Feld, TFieldPropGroups& List, const QString& AbstandText = QString());
    // The characters of the shown object's own text above code 32, at
    // least 4.
    int32_t CharCount() const;
    // Whether a frame event is the user's change of the shown object (not
    // one fired while the frames are loaded).
    bool Aendern() const;
    // Posts the rich-text message when the rich-text list is shown.
    void MengentextBreite();
    // Made with the owner's screen density in mind, named when Name is
    // given; the creators of the derived model use it as well.
    void FrameErstellt(QWidget* Frame, const QString& Name = QString()) const;

    // The creators: the one frame of each class.
    TFraInnereFuellung* GetFraInnereFuellung();
    TFraLageGroesse* GetFraLageGroesse();
    TFraRahmenFuellung* GetFraRahmenFuellung();
    TFraSchatten* GetFraSchatten();
    TFraSchrift* GetFraSchrift();
    TFraSchriftEffekte* GetFraSchriftEffekte();
    TFraText* GetFraText();
    TFraTextInfos* GetFraTextInfos();
    TFraTextFormatierung* GetFraTextFormatierung();
    TFraTanzendeZeichen* GetFraTanzendeZeichen();
    TFraBildAusrichtung* GetFraBildAusrichtung();
    TFraEinrastpunkt* GetFraEinrastpunkt();
    TFraBild* GetFraObjBild();
    TFraObjForm* GetFraObjForm();
    TFraObjLinie* GetFraObjLinie();
    TFraObjGrafik* GetFraObjGrafik();
    TFraObjRahmen* GetFraObjRahmen();
    TFraObjMengentext* GetFraObjMengentext();
    TFraObjShape* GetFraObjShape();
    TFraObjGrafikText* GetFraObjGrafikText();
    TFraPPAussen* GetFraPPAussen();
    TFraPPInnen* GetFraPPInnen();
    TFraPPRahmenInfos* GetFraPPRand();
    TFraPPFuellung* GetFraPPFuellung();

    QWidget* FOwner = nullptr;
    TFeldBasis* FAktFeld = nullptr;
    std::unique_ptr<TFeldBasis> FOldFeld;

    QPointer<TFraInnereFuellung> FFraInnereFuellung;
    QPointer<TFraLageGroesse> FFraLageGroesse;
    QPointer<TFraRahmenFuellung> FFraRahmenFuellung;
    QPointer<TFraSchatten> FFraSchatten;
    QPointer<TFraSchrift> FFraSchrift;
    QPointer<TFraSchriftEffekte> FFraSchriftEffekte;
    QPointer<TFraText> FFraText;
    QPointer<TFraTextInfos> FFraTextInfos;
    QPointer<TFraTextFormatierung> FFraTextFormatierung;
    QPointer<TFraTanzendeZeichen> FFraTanzendeZeichen;
    QPointer<TFraBildAusrichtung> FFraBildAusrichtung;
    QPointer<TFraEinrastpunkt> FFraEinrastpunkt;
    QPointer<TFraBild> FFraObjBild;
    QPointer<TFraObjForm> FFraObjForm;
    QPointer<TFraObjLinie> FFraObjLinie;
    QPointer<TFraObjGrafik> FFraObjGrafik;
    QPointer<TFraObjRahmen> FFraObjRahmen;
    QPointer<TFraObjMengentext> FFraObjMengentext;
    QPointer<TFraObjShape> FFraObjShape;
    QPointer<TFraObjGrafikText> FFraObjGrafikText;
    QPointer<TFraPPAussen> FFraPPAussen;
    QPointer<TFraPPInnen> FFraPPInnen;
    QPointer<TFraPPRahmenInfos> FFraPPRand;
    QPointer<TFraPPFuellung> FFraPPFuellung;

    TFieldPropGroups* FPropGrp_Aktuell = nullptr;
    std::unique_ptr<TFieldPropGroups> FPropGrp_Gruppe;
    std::unique_ptr<TFieldPropGroups> FPropGrp_Bild;
    std::unique_ptr<TFieldPropGroups> FPropGrp_Flaeche;
    std::unique_ptr<TFieldPropGroups> FPropGrp_Form;
    std::unique_ptr<TFieldPropGroups> FPropGrp_Linie;
    std::unique_ptr<TFieldPropGroups> FPropGrp_Grafik;
    std::unique_ptr<TFieldPropGroups> FPropGrp_Objekt;
    std::unique_ptr<TFieldPropGroups> FPropGrp_Rahmen;
    std::unique_ptr<TFieldPropGroups> FPropGrp_MengenText;
    std::unique_ptr<TFieldPropGroups> FPropGrp_Shape;
    std::unique_ptr<TFieldPropGroups> FPropGrp_GrafikText;
    std::unique_ptr<TFieldPropGroups> FPropGrp_Passepartout;

private:
    void RegisterFrames();
    void BuildLists();
    // Shows kind by kind; false for a kind this model does not know.
    bool BindKind(TFeldBasis* Feld);
    void BindText(TFeldBasis* Feld, const QString& PromptText, uint16_t Erlaubt);
    void PostToOwner(int Msg) const;
    // The status line shows the object's status text.
    void StatusZeigen() const;

    // True while the frames are loaded: their events record nothing.
    bool FBinding = false;
};

// The program-wide model; null outside InitFieldProps/DoneFieldProps.
TFieldProps* FieldProps();
// Makes the registry and installs Props as the program's model (the
// calendar variant hands its derived model in here).
void InitFieldProps(std::unique_ptr<TFieldProps> Props);
// Frees the model, then the registry with the group frames.
void DoneFieldProps();
