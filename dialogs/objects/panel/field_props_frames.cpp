// The creators of the panel's property frames: each frame is made once,
// its events connected to the change path with their undo texts.

#include "dialogs/objects/panel/field_props.h"

#include "base/environment.h"
#include "controls/prompt_editing.h"
#include "dialogs/editors/text/fra_obj_grafik_text.h"
#include "dialogs/editors/text/fra_obj_mengentext.h"
#include "dialogs/editors/text/fra_schrift.h"
#include "dialogs/editors/text/fra_schrift_effekte.h"
#include "dialogs/editors/text/fra_tanzende_zeichen.h"
#include "dialogs/editors/text/fra_text.h"
#include "dialogs/editors/text/fra_text_infos.h"
#include "dialogs/objects/fra_bild.h"
#include "dialogs/objects/fra_bild_ausrichtung.h"
#include "dialogs/objects/fra_einrastpunkt.h"
#include "dialogs/objects/fra_innere_fuellung.h"
#include "dialogs/objects/fra_lage_groesse.h"
#include "dialogs/objects/fra_obj_form.h"
#include "dialogs/objects/fra_obj_grafik.h"
#include "dialogs/objects/fra_obj_linie.h"
#include "dialogs/objects/fra_obj_rahmen.h"
#include "dialogs/objects/fra_obj_shape.h"
#include "dialogs/objects/fra_pp_fuellung.h"
#include "dialogs/objects/fra_pp_rahmen_infos.h"
#include "dialogs/objects/fra_rahmen_fuellung.h"
#include "dialogs/objects/fra_schatten.h"
#include "dialogs/objects/panel/fra_pp_formen.h"
#include "document/feld_basis.h"
#include "document/feld_text_basis.h"
#include "document/layout_basis.h"
#include "objects/feld_passepartout.h"
#include "objects/passepartout_formen.h"
#include "text/text_info.h"

namespace {

// Makes Field's frame on the first call; Connect wires its events.
template <class TFra, class TConnect>
TFra* Einmal(QPointer<TFra>& Field, TConnect Connect)
{
    // QPointer turns null when its frame is destroyed, so a frame deleted elsewhere is made again
    // and reconnected on the next call. Connect runs exactly once for each frame made. The frame
    // is created here without a parent.
    if (!Field) {
        Field = new TFra;
        Connect(*Field);
    }
    return Field;
}

} // namespace

void TFieldProps::StatusZeigen() const
{
    // Without a shown object the status line is left alone.
    if (FAktFeld)
        SetStatusText(FAktFeld->StatusText());
}

TFraInnereFuellung* TFieldProps::GetFraInnereFuellung()
{
    return Einmal(FFraInnereFuellung, [this](TFraInnereFuellung& F) {
        // Handlers that only call FeldChanged need no Aendern test, because FeldChanged itself
        // ignores events during binding or without a shown object.
        F.OnChanged = [this](TObject*) { FeldChanged(QStringLiteral("(innere Füllung geändert)")); };
        FrameErstellt(&F);
    });
}

TFraLageGroesse* TFieldProps::GetFraLageGroesse()
{
    return Einmal(FFraLageGroesse, [this](TFraLageGroesse& F) {
        F.OnAbstandChanged = [this](QWidget*, float Value) {
            // Tested first because the handler writes to FAktFeld before recording.
            if (!Aendern())
                return;
            FAktFeld->SetAbstand(Value);
            // A distance change resets the object's text characters and asks the rich-text frame
            // for a width update before the step is recorded.
            FAktFeld->ResetTextChars();
            MengentextBreite();
            FeldChanged(QStringLiteral("(Textabstand geändert)"));
        };
        F.OnBereichChanged = [this](TObject* Sender) {
            if (!Aendern())
                return;
            // Only a TLayoutBereich sender that differs from the current area is applied. The step
            // is recorded even when the area stayed the same.
            if (auto* bereich = dynamic_cast<TLayoutBereich*>(Sender); bereich && bereich != FAktFeld->Bereich())
                FAktFeld->SetBereich(bereich);
            MengentextBreite();
            FeldChanged(QStringLiteral("(Bereich geändert)"));
        };
        F.OnDrehungChanged = [this](QWidget*, float Value) {
            if (!Aendern())
                return;
            FAktFeld->SetFldAngle(Value);
            FeldChanged(QStringLiteral("(Drehung geändert)"));
        };
        F.OnGroesseChanged = [this](TObject*) {
            if (!Aendern())
                return;
            // The frame writes its size values into the object. The text characters are reset and
            // the width update is requested, as after a distance change.
            FFraLageGroesse->GetInfos(*FAktFeld);
            FAktFeld->ResetTextChars();
            MengentextBreite();
            FeldChanged(QStringLiteral("(Größe geändert)"));
        };
        F.OnLageChanged = [this](TObject*) {
            if (!Aendern())
                return;
            // Only the position is taken. Unlike a size change, the text characters are not reset
            // and no width update is posted.
            FFraLageGroesse->GetLage(*FAktFeld);
            FeldChanged(QStringLiteral("(Lage geändert)"));
        };
        FrameErstellt(&F);
    });
}

TFraRahmenFuellung* TFieldProps::GetFraRahmenFuellung()
{
    return Einmal(FFraRahmenFuellung, [this](TFraRahmenFuellung& F) {
        // A fill change only records. A border change also resets the text characters.
        F.OnChangeFuellung = [this](TObject*) { FeldChanged(QStringLiteral("(Füllung geändert)")); };
        F.OnChangeRahmen = [this](TObject*) {
            if (!Aendern())
                return;
            FAktFeld->ResetTextChars();
            // The rich text's inner width depends on the border.
            MengentextBreite();
            FeldChanged(QStringLiteral("(Rahmen geändert)"));
        };
        F.OnChangeDrehen = [this](TObject*) {
            FeldChanged(QStringLiteral("(Drehung der Füllung / des Rahmens geändert)"));
        };
        FrameErstellt(&F);
    });
}

TFraSchatten* TFieldProps::GetFraSchatten()
{
    return Einmal(FFraSchatten, [this](TFraSchatten& F) {
        F.OnChange = [this](TObject*) { FeldChanged(QStringLiteral("(Objektschatten geändert)")); };
        FrameErstellt(&F);
    });
}

TFraSchrift* TFieldProps::GetFraSchrift()
{
    return Einmal(FFraSchrift, [this](TFraSchrift& F) {
        F.OnChange = [this](TObject*) {
            if (!Aendern())
                return;
            // Only text objects carry the parent-font flag. Other objects skip it but are still
            // reset and recorded.
            if (auto* text = dynamic_cast<TFeldTextBasis*>(FAktFeld))
                text->SetUseParentFont(FFraSchrift->UseParentFont());
            FAktFeld->ResetTextChars();
            FeldChanged(QStringLiteral("(Schrift geändert)"));
        };
        FrameErstellt(&F, QStringLiteral("FFraSchrift"));
    });
}

TFraSchriftEffekte* TFieldProps::GetFraSchriftEffekte()
{
    return Einmal(FFraSchriftEffekte, [this](TFraSchriftEffekte& F) {
        F.OnChange = [this](TObject*) {
            if (!Aendern())
                return;
            FAktFeld->ResetTextChars();
            FeldChanged(QStringLiteral("(Schrifteffekte geändert)"));
        };
        // Answered through CharCount from whichever object is shown when the frame asks.
        F.OnGetCharCount = [this](QWidget*) { return CharCount(); };
        FrameErstellt(&F);
    });
}

TFraText* TFieldProps::GetFraText()
{
    return Einmal(FFraText, [this](TFraText& F) {
        F.OnChange = [this](TObject*) { FeldChanged(QStringLiteral("(Text geändert)")); };
        FrameErstellt(&F);
    });
}

TFraTextInfos* TFieldProps::GetFraTextInfos()
{
    return Einmal(FFraTextInfos, [this](TFraTextInfos& F) {
        F.OnChange = [this](TObject*) {
            if (!Aendern())
                return;
            FAktFeld->ResetTextChars();
            auto* text = dynamic_cast<TFeldTextBasis*>(FAktFeld);
            // The text frame's memo follows the new alignment, except for ftNotizen objects or
            // when that frame does not exist yet.
            if (text && FAktFeld->FeldType() != ftNotizen && FFraText)
                FFraText->MmText->SetAlignment(text->TextInfo().AktHorzAlignment());
            FeldChanged(QStringLiteral("(Textformatierung geändert)"));
            // Posted after the step is recorded, so the main window checks its text-rectangle
            // commands against the new formatting.
            PostToOwner(WM_TEXTRECT_PRUEFEN);
        };
        // Both events are routed to virtual methods, so a derived model can supply its own hint
        // and its own alignment handling.
        F.OnGetDisabledText = [this](TObject*, QWidget*, QString& Text) { GetDisabledHint(Text); };
        F.OnTextAusrChanged = [this](TObject*) { TextAusrChanged(); };
        FrameErstellt(&F);
    });
}

TFraTextFormatierung* TFieldProps::GetFraTextFormatierung()
{
    return Einmal(FFraTextFormatierung, [this](TFraTextFormatierung& F) {
        F.OnChangeFormat = [this](TObject*) {
            if (!Aendern())
                return;
            FAktFeld->ResetTextChars();
            FeldChanged(QStringLiteral("(Textformatierung geändert)"));
            // Same path as the text-format frame, but the main window is asked to check the
            // text-path commands instead.
            PostToOwner(WM_TEXTPFAD_PRUEFEN);
        };
        F.OnTextAusrChanged = [this](TObject*) { TextAusrChanged(); };
        FrameErstellt(&F);
    });
}

TFraTanzendeZeichen* TFieldProps::GetFraTanzendeZeichen()
{
    return Einmal(FFraTanzendeZeichen, [this](TFraTanzendeZeichen& F) {
        F.OnChangeZeichen = [this](TObject*) { FeldChanged(QStringLiteral("(\"Tanzende Zeichen\" geändert)")); };
        F.OnGetCharCount = [this](QWidget*) { return CharCount(); };
        FrameErstellt(&F);
    });
}

TFraBildAusrichtung* TFieldProps::GetFraBildAusrichtung()
{
    return Einmal(FFraBildAusrichtung, [this](TFraBildAusrichtung& F) {
        F.OnChanged = [this](TObject*) { FeldChanged(QStringLiteral("(Bildausrichtung geändert)")); };
        FrameErstellt(&F);
    });
}

TFraEinrastpunkt* TFieldProps::GetFraEinrastpunkt()
{
    return Einmal(FFraEinrastpunkt, [this](TFraEinrastpunkt& F) {
        F.OnChanged = [this](TObject*) { FeldChanged(QStringLiteral("(Einrastpunkt geändert)")); };
        FrameErstellt(&F);
    });
}

TFraBild* TFieldProps::GetFraObjBild()
{
    return Einmal(FFraObjBild, [this](TFraBild& F) {
        F.OnChanged = [this](TObject*) { FeldChanged(QStringLiteral("(Bild / Bild-Vignette geändert)")); };
        FrameErstellt(&F);
    });
}

TFraObjForm* TFieldProps::GetFraObjForm()
{
    return Einmal(FFraObjForm, [this](TFraObjForm& F) {
        F.OnFormChanged = [this](TObject*) {
            if (!Aendern())
                return;
            FeldChanged(QStringLiteral("(Form geändert)"));
            // After the step, the status line shows the object's new status text. The line and
            // frame-type handlers do the same.
            StatusZeigen();
        };
        FrameErstellt(&F);
    });
}

TFraObjLinie* TFieldProps::GetFraObjLinie()
{
    return Einmal(FFraObjLinie, [this](TFraObjLinie& F) {
        F.OnLinieChanged = [this](TObject*) {
            if (!Aendern())
                return;
            FeldChanged(QStringLiteral("(Linienart geändert)"));
            StatusZeigen();
        };
        // A pattern change only records; unlike a line-type change, it does not refresh the status
        // line.
        F.OnMusterChanged = [this](TObject*) { FeldChanged(QStringLiteral("(Linienmuster geändert)")); };
        FrameErstellt(&F);
    });
}

TFraObjGrafik* TFieldProps::GetFraObjGrafik()
{
    // No event is connected to this frame here.
    return Einmal(FFraObjGrafik, [this](TFraObjGrafik& F) { FrameErstellt(&F); });
}

TFraObjRahmen* TFieldProps::GetFraObjRahmen()
{
    return Einmal(FFraObjRahmen, [this](TFraObjRahmen& F) {
        F.OnRahmenChanged = [this](TObject*) {
            if (!Aendern())
                return;
            FeldChanged(QStringLiteral("(Rahmenart geändert)"));
            StatusZeigen();
        };
        FrameErstellt(&F);
    });
}

TFraObjMengentext* TFieldProps::GetFraObjMengentext()
{
    return Einmal(FFraObjMengentext, [this](TFraObjMengentext& F) {
        F.OnTextChanged = [this](TObject*) { FeldChanged(QStringLiteral("(Text geändert)")); };
        FrameErstellt(&F);
    });
}

TFraObjShape* TFieldProps::GetFraObjShape()
{
    return Einmal(FFraObjShape, [this](TFraObjShape& F) {
        F.OnShapeChanged = [this](TObject*) { FeldChanged(QStringLiteral("(Shapeform geändert)")); };
        FrameErstellt(&F);
    });
}

TFraObjGrafikText* TFieldProps::GetFraObjGrafikText()
{
    return Einmal(FFraObjGrafikText, [this](TFraObjGrafikText& F) {
        F.OnGrafikTextChanged = [this](TObject*) { FeldChanged(QStringLiteral("(Grafiktext geändert)")); };
        FrameErstellt(&F);
    });
}

TFraPPAussen* TFieldProps::GetFraPPAussen()
{
    return Einmal(FFraPPAussen, [this](TFraPPAussen& F) {
        F.OnChanged = [this](TObject*) {
            if (!Aendern())
                return;
            // OuterForm().Invalidate() runs before the step is recorded, and only when the object
            // is a passepartout.
            if (auto* pp = dynamic_cast<TFeldPassepartout*>(FAktFeld))
                pp->OuterForm().Invalidate();
            FeldChanged(QStringLiteral("(Äußere Form geändert)"));
        };
        // Named, unlike most frames, through FrameErstellt's Name.
        FrameErstellt(&F, QStringLiteral("FraPPAussen"));
    });
}

TFraPPInnen* TFieldProps::GetFraPPInnen()
{
    return Einmal(FFraPPInnen, [this](TFraPPInnen& F) {
        F.OnChanged = [this](TObject*) {
            if (!Aendern())
                return;
            // The inner form mirrors the outer one: invalidate first, then record.
            if (auto* pp = dynamic_cast<TFeldPassepartout*>(FAktFeld))
                pp->InnerForm().Invalidate();
            FeldChanged(QStringLiteral("(Innere Form geändert)"));
        };
        FrameErstellt(&F, QStringLiteral("FraPPInnen"));
    });
}

TFraPPRahmenInfos* TFieldProps::GetFraPPRand()
{
    return Einmal(FFraPPRand, [this](TFraPPRahmenInfos& F) {
        F.OnChanged = [this](TObject*) { FeldChanged(QStringLiteral("(Rand geändert)")); };
        FrameErstellt(&F);
    });
}

TFraPPFuellung* TFieldProps::GetFraPPFuellung()
{
    return Einmal(FFraPPFuellung, [this](TFraPPFuellung& F) {
        F.OnChanged = [this](TObject*) { FeldChanged(QStringLiteral("(Füllung geändert)")); };
        // A new image also calls InvalidateBild before recording. A plain fill change only
        // records.
        F.OnImageChanged = [this](TObject*) {
            if (!Aendern())
                return;
            if (auto* pp = dynamic_cast<TFeldPassepartout*>(FAktFeld))
                pp->InvalidateBild();
            FeldChanged(QStringLiteral("(Bild geändert)"));
        };
        FrameErstellt(&F);
    });
}
