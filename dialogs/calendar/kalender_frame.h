#pragma once

// The base of the calendar property pages. A page edits the object it was
// given in place, field by field, and reports every change through one
// notice; it never copies the object. Loading the controls writes nothing
// and notifies nothing. A page bound while hidden loads when it is shown.
// The helpers connect the usual kinds of controls to a field so that each
// handler returns at once while the page loads and otherwise writes its
// field and notifies.

#include "platform/gdiplus/gp_image_types.h"
#include "platform/vcl/vcl_object.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class QLineEdit;
class QTimer;
class TDataComboBox;
class TExtDialog;
class TFillInfo;
class TFloatInput;
class TFontInfo;
class TIntInput;
class TLumCheckPanel;
class TLumColorBox;
class TMyCheckBox;
class TMyRadioButton;
class TImgSpeedBtn;
class TZellFuellung;
struct TGroesseGruppe;
struct TLinienGruppe;
struct TSchriftGruppe;
struct TTagFuellGruppe;

class TKalenderFrame : public QWidget, public TObject {
    Q_OBJECT
public:
    explicit TKalenderFrame(QWidget* Parent = nullptr);
    ~TKalenderFrame() override;

    bool MustUpdate() const { return FMustUpdate; }

    // The text inputs' deferred notice: one-shot, 500 ms after the last
    // keystroke.
    QTimer* Timer1;
    // "Fehlerhafter Wert!" with the two limits.
    std::unique_ptr<TExtDialog> MsgRangeError;

    // The change notice to the host.
    TNotifyEvent OnChanged;

protected:
    // Sets every control from the bound object; runs under FUpdating.
    virtual void ShowInfos() = 0;

    // After a new object was bound: loads now when the page is visible,
    // else when it is shown next.
    void InfosGesetzt();
    // Loads now, visible or not.
    void Laden();
    // Before another object is bound: a text notice still pending goes to
    // the host now, so that it is recorded against the object it belongs to.
    void OffeneTextMeldung();
    void DoChanged();

    // Runs Zeigen as loading does: the handlers it raises write nothing.
    void OhneMeldung(const std::function<void()>& Zeigen);
    // Writes through Schreiben and notifies, unless the page is loading.
    void Aendere(const std::function<void()>& Schreiben);

    // The handler kinds. Inputs report an entry outside their range with
    // MsgRangeError and store nothing.
    void VerbindeZahl(TIntInput* Input, std::function<void(int32_t)> Setzen);
    // Millimetres shown, tenths stored.
    void VerbindeLaenge(TFloatInput* Input, std::function<void(float)> Setzen);
    // Whole percentages shown, fractions stored.
    void VerbindeAnteil(TIntInput* Input, std::function<void(float)> Setzen);
    // Abhaengige are enabled with the box, plain panels and group boxes by
    // their own state.
    void VerbindeCheckBox(TMyCheckBox* Box, std::function<void(bool)> Setzen,
                          std::initializer_list<QWidget*> Abhaengige = {});
    void VerbindeCheckPanel(TLumCheckPanel* Panel, std::function<void(bool)> Setzen);
    // The ordinal of the chosen button; Freigabe then recomputes the
    // enabling that depends on the group.
    void VerbindeRadioGruppe(std::vector<TMyRadioButton*> Gruppe, std::function<void(int32_t)> Setzen,
                             std::function<void()> Freigabe = {});
    // The value the chosen item carries.
    void VerbindeCombo(TDataComboBox* Combo, std::function<void(int32_t)> Setzen);
    // The box's button asks the colour dialog with opacity.
    void VerbindeFarbe(TLumColorBox* Box, std::function<void(ARGB)> Setzen);
    // The button (and a double click on the preview) opens the fill editor
    // on the fill itself; only a confirmed edit repaints and notifies.
    void VerbindeFuellung(TImgSpeedBtn* Button, QWidget* Vorschau, std::function<TFillInfo*()> Fuellung);
    // The text is stored at every keystroke; the notice follows by Timer1.
    void VerbindeText(QLineEdit* Edit, std::function<void(const QString&)> Setzen);
    // A font group's controls connected to the font Font gives. A new
    // family stores the style the style box then selects, or with
    // StilBehalten the style chosen before, even where the family lacks it.
    void VerbindeSchrift(TSchriftGruppe& Gruppe, std::function<TFontInfo*()> Font, bool StilBehalten = false);

    // The shared control groups connected to the fields they edit.
    void VerbindeGroesse(TGroesseGruppe& Gruppe, std::function<void(int32_t)> Art, std::function<void(float)> Relativ,
                         std::function<void(float)> Fest);
    void VerbindeLinien(TLinienGruppe& Gruppe, std::function<void(bool)> VwDicke, std::function<void(float)> Dicke,
                        std::function<void(bool)> VwFarbe, std::function<void(ARGB)> Farbe);
    void VerbindeTagFuellung(TTagFuellGruppe& Gruppe, std::function<TZellFuellung*()> Fuellung,
                             std::function<void(bool)> Fuellen);
    static void ZeigeGroesse(TGroesseGruppe& Gruppe, int32_t Art, float Relativ, float Fest);
    static void ZeigeLinien(TLinienGruppe& Gruppe, bool VwDicke, float Dicke, bool VwFarbe, ARGB Farbe);
    static void ZeigeTagFuellung(TTagFuellGruppe& Gruppe, bool Fuellen, const TZellFuellung& Fuellung);

    // Loading helpers.
    static double LaengeAnzeige(float Zehntel) { return Zehntel / 10.0; }
    static int32_t AnteilAnzeige(float Anteil);
    static void ZeigeRadio(const std::vector<TMyRadioButton*>& Gruppe, int32_t Ordinal);

    // A new font family Name: the style box is refilled with the styles
    // the family offers and the style it showed is sought again; the style
    // actually selected is returned.
    static int32_t SchriftWechseln(TDataComboBox* StilBox, const QString& Name);

    void showEvent(QShowEvent* Event) override;

    bool FUpdating = false;
    bool FMustUpdate = false;
};

// A preview box of a fill, painted as the property pages show fills; a
// double click acts as its button.
class TFuellungsVorschau : public QWidget {
    Q_OBJECT
public:
    explicit TFuellungsVorschau(QWidget* Parent = nullptr);
    std::function<TFillInfo*()> Fuellung;
    std::function<void()> OnDblClick;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
};
