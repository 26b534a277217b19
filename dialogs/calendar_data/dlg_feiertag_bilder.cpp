/*
 * Edits the pictures and symbols attached to holidays and special days, with one tab for each kind
 * over a shared data dialog. The tab sets FSondertage, which picks the list FeierBilder fills and
 * the choices in the holiday combo. FelderZeigen copies an entry's picture infos and metafile
 * bytes into the working copies FAktBild, FAktStream and FAktImage; the radios and buttons edit
 * only these, and FelderUebernehmen writes the kind checked back into the entry. UpdateOK enables
 * "Übernehmen" only for a chosen day with content of the checked kind, and EingabenPruefen relies
 * on that state.
 */
#include "dialogs/calendar_data/dlg_feiertag_bilder.h"

#include "dialogs/open_file/dlg_open_file.h"
#include "base/basics_forms.h"
#include "calendar/feier_bilder.h"
#include "calendar_data/feiertage.h"
#include "controls/app_help.h"
#include "controls/data_combo_box.h"
#include "controls/dlg_colors.h"
#include "controls/form_builders.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "dialogs/calendar_data/meldungen.h"
#include "dialogs/objects/dlg_bild_info.h"
#include "drawing/my_graphics.h"
#include "pictures/bild_infos.h"
#include "platform/gdiplus/gp_metafile.h"
#include "platform/vcl/date_time.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/streams.h"
#include "platform/vcl/string_list.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPainter>
#include <QScopedValueRollback>
#include <QTabBar>

namespace {

constexpr int32_t FeiertagBilderHelpContext = 2521;
constexpr int TabFeiertage = 0;
constexpr int TabSondertage = 1;
constexpr int PanelBreite = 330;
constexpr int PanelHoehe = 320;
// The preview without a picture.
const QColor Hellgrau(240, 240, 240);

// The folder the symbols were last chosen in, for the rest of the run.
QString& SymbolOrdner()
{
    static QString ordner;
    return ordner;
}

// These casts hold only while every entry comes from NeuerEintrag or the FeierBilder lists.
TFeierBild* Bild(TObject* Info) { return static_cast<TFeierBild*>(Info); }
const TFeierBild* Bild(const TObject* Info) { return static_cast<const TFeierBild*>(Info); }

// A metafile of the bytes, null when they hold none.
std::unique_ptr<TGPImage> Metafile(TMemoryStream& Stream)
{
    // An empty stream yields no picture; otherwise the position is reset before and after decoding
    // so the bytes can be read or copied again, and anything that is not a metafile with nonzero
    // size is rejected.
    if (Stream.Size() == 0)
        return nullptr;
    Stream.SetPosition(0);
    auto bild = std::make_unique<TGPMetafile>(Stream);
    Stream.SetPosition(0);
    if (bild->GetType() != ImageTypeMetafile || bild->GetWidth() == 0 || bild->GetHeight() == 0)
        return nullptr;
    return bild;
}

}  // namespace

TDlgFeiertagBilder::TDlgFeiertagBilder(QWidget* Parent)
    : TDatenDialog(Parent, TTeile{}), FAktStream(std::make_unique<TMemoryStream>()),
      FAktBild(std::make_unique<TBildInfos>())
{
    setWindowTitle(QStringLiteral("Bilder zu Feier- und Sondertagen verwalten:"));
    SetWidgetHelpContext(this, FeiertagBilderHelpContext);
    TCFeiertage = new QTabBar(this);
    TCFeiertage->addTab(QStringLiteral("Feiertage"));
    TCFeiertage->addTab(QStringLiteral("Sondertage"));
    connect(TCFeiertage, &QTabBar::currentChanged, this, [this](int Tab) { TabGewechselt(Tab); });

    LbArt = new QLabel(QStringLiteral("Feiertag:"), PnInfo);
    LbArt->setGeometry(10, 12, 80, 20);
    CBFeiertag = new TDataComboBox(PnInfo);
    CBFeiertag->SetStyle(csDropDownList);
    CBFeiertag->setGeometry(90, 8, PanelBreite - 100, 24);
    CBFeiertag->OnChange = [this](TObject*) { UpdateOK(); };
    RBBild = AddRadio(PnInfo, QStringLiteral("Bild:"), QRect(10, 44, 80, 22));
    BtnEditBild = AddPictureButton(PnInfo, bkEdit, QStringLiteral("Bild bearbeiten"), QRect(90, 40, 30, 30));
    RBSymbol = AddRadio(PnInfo, QStringLiteral("Symbol:"), QRect(150, 44, 80, 22));
    BtnFileOpen = AddPictureButton(PnInfo, bkFileOpen, QStringLiteral("Symbol laden"), QRect(230, 40, 30, 30));
    auto* gruppe = new QButtonGroup(this);
    gruppe->addButton(RBBild);
    gruppe->addButton(RBSymbol);
    RBBild->OnClick = [this](TObject*) { RBBildClick(); };
    RBSymbol->OnClick = [this](TObject*) { RBSymbolClick(); };
    BtnEditBild->OnClick = [this](TObject*) { BtnEditBildClick(); };
    BtnFileOpen->OnClick = [this](TObject*) { BtnFileOpenClick(); };
    auto* vorschau = new TDlgPaintBox(PnInfo);
    vorschau->setGeometry(10, 80, PanelBreite - 20, PanelHoehe - 90);
    vorschau->OnPaint = [this](QPainter& Canvas) { PBImagePaint(Canvas); };
    PBImage = vorschau;

    BtnNeu->SetCaption(QStringLiteral("Neu"));
    BtnAendern->SetCaption(QStringLiteral("Ändern"));
    BtnLoeschen->SetCaption(QStringLiteral("Löschen"));
    // The three placeholders take the kind ("Symbol" or "Bild"), the tab's day kind and the day's
    // name, in the order BtnLoeschenClick passes them.
    DlgBildLoeschen = NeueFrage(this, QStringLiteral("Löschen?"),
                                {"Soll das %s zum %s \"%s\"", "aus der Layoutdatei gelöscht werden?"});
    SetzeGroesse(PanelBreite, PanelHoehe);
    // The tabs stand above list and panel.
    constexpr int TabHoehe = 28;
    // The form grows by the tab bar's 28 pixels and each shared control moves down by the same
    // amount, so the tabs sit above list and panel.
    setFixedSize(width(), height() + TabHoehe);
    for (QWidget* w : {static_cast<QWidget*>(LBListe), static_cast<QWidget*>(BtnNeu), static_cast<QWidget*>(BtnAendern),
                       static_cast<QWidget*>(BtnLoeschen), static_cast<QWidget*>(PnInfo),
                       static_cast<QWidget*>(BtnSchliessen), static_cast<QWidget*>(BtnHilfe)})
        w->move(w->x(), w->y() + TabHoehe);
    TCFeiertage->setGeometry(8, 8, width() - 16, TabHoehe - 2);
}

TDlgFeiertagBilder::~TDlgFeiertagBilder() = default;

bool TDlgFeiertagBilder::Execute()
{
    // Without a FeierBilder store there is nothing to edit, and the result is unchanged.
    if (!FeierBilder)
        return false;
    uint16_t jahr = 0;
    uint16_t monat = 0;
    uint16_t tag = 0;
    DecodeDate(Date(), jahr, monat, tag);
    // The holidays are computed for the current year before the lists are filled.
    FeiertageBerechneJahr(jahr, false);
    TDlgFeiertagBilder form;
    form.Oeffnen();
    CenterFormOnMainForm(form);
    form.ShowModal();
    return form.Changed();
}

void TDlgFeiertagBilder::Oeffnen()
{
    // FLaden keeps TabGewechselt from reacting to this programmatic tab choice.
    FLaden = true;
    TCFeiertage->setCurrentIndex(TabFeiertage);
    FLaden = false;
    FSondertage = false;
    FFeiertag = nullptr;
    FSondertag = nullptr;
    LbArt->setText(QStringLiteral("Feiertag:"));
    Init();
}

void TDlgFeiertagBilder::TabGewechselt(int Tab)
{
    if (FLaden)
        return;
    (FSondertage ? FSondertag : FFeiertag) = Bild(FAktInfo);
    FSondertage = Tab == TabSondertage;
    LbArt->setText(FSondertage ? QStringLiteral("Sondertag:") : QStringLiteral("Feiertag:"));
    ShowInfo(FSondertage ? FSondertag : FFeiertag);
    FillList();
}

void TDlgFeiertagBilder::SetEditing(bool Editing)
{
    TDatenDialog::SetEditing(Editing);
    // The tab changes only while the dialog browses.
    TCFeiertage->setEnabled(!Editing);
    BtnFileOpen->setEnabled(Editing && RBSymbol->isChecked());
    // Each kind's button works only while editing with that kind's radio checked.
    BtnEditBild->setEnabled(Editing && RBBild->isChecked());
    if (Editing) {
        CBFeiertag->setFocus();
        UpdateOK();
    }
}

void TDlgFeiertagBilder::FuelleListe(TStringList& Strings) { FeierBilder->FillBildInfos(Strings, FSondertage); }

std::unique_ptr<TObject> TDlgFeiertagBilder::NeuerEintrag() { return std::make_unique<TFeierBild>(); }

void TDlgFeiertagBilder::EintragHinzufuegen(std::unique_ptr<TObject> Info)
{
    // Ownership passes from the dialog to the store.
    FeierBilder->Add(std::unique_ptr<TFeierBild>(Bild(Info.release())));
}

void TDlgFeiertagBilder::EintragLoeschen(TObject* Info)
{
    // The remembered entries of both tabs are cleared, or a later tab switch would show a freed
    // entry.
    if (FFeiertag == Info)
        FFeiertag = nullptr;
    if (FSondertag == Info)
        FSondertag = nullptr;
    FeierBilder->Delete(Bild(Info));
}

QString TDlgFeiertagBilder::EintragName(const TObject* Info) const
{
    // The name is the holiday's; an entry without a holiday has an empty name.
    const TFeiertagInfo* tag = Info ? Bild(Info)->Feiertag() : nullptr;
    return tag ? tag->Name() : QString();
}

// Sorting after each accept keeps the refilled list in the store's order.
void TDlgFeiertagBilder::NachUebernehmen() { FeierBilder->Sort(); }

QWidget* TDlgFeiertagBilder::ErstesEdit() const { return CBFeiertag; }

void TDlgFeiertagBilder::FelderZeigen(const TObject* Info)
{
    const TFeierBild* bild = Bild(Info);
    // Checking the kind below is loading, not the user's choice: it must not
    // open the file chooser or the picture dialog.
    const QScopedValueRollback<bool> laden(FLaden, true);
    CBFeiertag->Items().Clear();
    // An exclusive button group will not let its checked radio be cleared, so exclusivity is
    // lifted to leave both radios unchecked.
    RBBild->group()->setExclusive(false);
    RBBild->setChecked(false);
    RBSymbol->setChecked(false);
    RBBild->group()->setExclusive(true);
    FAktImage.reset();
    FAktStream->Clear();
    FAktBild = std::make_unique<TBildInfos>();
    if (bild) {
        // A new entry starts with no day chosen; the combo's data -1 below then selects nothing.
        const TFeiertagInfo* tag = NeuInfo() ? nullptr : bild->Feiertag();
        TStringList tage;
        FeierBilder->FillFeiertage(tage, tag, FSondertage);
        for (int i = 0; i < tage.Count(); ++i)
            CBFeiertag->Items().AddObject(tage[i], ItemValue(tage.Objects(i)));
        CBFeiertag->SetData(tag ? ItemValue(static_cast<const TObject*>(tag)) : -1);
        if (!NeuInfo()) {
            (bild->Symbol() ? RBSymbol : RBBild)->setChecked(true);
            if (bild->BildInfos())
                FAktBild = std::make_unique<TBildInfos>(*bild->BildInfos());
            // The entry's bytes are copied into the working stream with the entry's own position
            // restored, so discarding an edit leaves the entry untouched.
            if (bild->EMFImage()) {
                bild->EMFImage()->SetPosition(0);
                FAktStream->CopyFrom(*bild->EMFImage(), bild->EMFImage()->Size());
                bild->EMFImage()->SetPosition(0);
                FAktImage = Metafile(*FAktStream);
            }
        }
    } else {
        CBFeiertag->SetItemIndex(-1);
    }
    PBImage->update();
}

void TDlgFeiertagBilder::FelderUebernehmen(TObject* Info)
{
    TFeierBild* bild = Bild(Info);
    bild->SetFeiertag(static_cast<TFeiertagInfo*>(reinterpret_cast<TObject*>(CBFeiertag->Data())));
    bild->SetSymbol(RBSymbol->isChecked());
    // Only the checked kind is kept: a symbol drops the picture infos and a picture drops the
    // metafile bytes.
    if (bild->Symbol()) {
        bild->SetBildInfos(nullptr);
        bild->SetEMFImage(FAktStream.get());
    } else {
        bild->SetEMFImage(nullptr);
        bild->SetBildInfos(FAktBild.get());
    }
}

// The check of the name in the base class is replaced, since the name comes from the chosen day;
// UpdateOK has already tested the inputs.
bool TDlgFeiertagBilder::EingabenPruefen() { return BtnOK->isEnabled(); }

void TDlgFeiertagBilder::BtnLoeschenClick()
{
    TFeierBild* bild = Bild(FAktInfo);
    // Nothing is deleted while editing, without a selected entry, or while the data is locked.
    if (Editing() || !bild || Gesperrt())
        return;
    const QString art = bild->Symbol() ? QStringLiteral("Symbol") : QStringLiteral("Bild");
    const QString tag = FSondertage ? QStringLiteral("Sondertag") : QStringLiteral("Feiertag");
    if (DlgBildLoeschen->ExecuteParams({art, tag, EintragName(bild)}) != mrYes)
        return;
    // FAktInfo is cleared before the entry is freed, so no later step sees a freed pointer.
    FAktInfo = nullptr;
    EintragLoeschen(bild);
    SetChangedFlag();
    ShowInfo(nullptr);
    FillList();
}

void TDlgFeiertagBilder::RBBildClick()
{
    // Only the user's choice while editing reacts; the radio being unchecked covers a click that
    // unchecks it.
    if (FLaden || !Editing() || !RBBild->isChecked())
        return;
    BtnEditBild->setEnabled(true);
    BtnFileOpen->setEnabled(false);
    PBImage->update();
    // Choosing "Bild" with no picture yet opens the picture dialog at once.
    if (FAktBild->Empty())
        BtnEditBildClick();
    UpdateOK();
}

void TDlgFeiertagBilder::RBSymbolClick()
{
    if (FLaden || !Editing() || !RBSymbol->isChecked())
        return;
    BtnFileOpen->setEnabled(true);
    BtnEditBild->setEnabled(false);
    PBImage->update();
    // Choosing "Symbol" with no loaded metafile opens the file chooser at once.
    if (!FAktImage)
        BtnFileOpenClick();
    UpdateOK();
}

void TDlgFeiertagBilder::BtnEditBildClick()
{
    if (!TDlgBildInfo::Execute(true, FAktBild))
        return;
    UpdateOK();
    PBImage->update();
}

void TDlgFeiertagBilder::BtnFileOpenClick()
{
    if (!TDlgOpenFile::Execute(false, SymbolOrdner(), QStringLiteral("Grafik auswählen ...")))
        return;
    SymbolLaden(TDlgOpenFile::Instance().Filename());
}

void TDlgFeiertagBilder::SymbolLaden(const QString& Datei)
{
    FAktImage.reset();
    // A failed read empties the stream; a readable file that is no metafile keeps its bytes but
    // leaves FAktImage null, so "Übernehmen" stays off in both cases.
    try {
        FAktStream->LoadFromFile(Datei);
        FAktImage = Metafile(*FAktStream);
    } catch (const Exception&) {
        FAktStream->Clear();
    }
    UpdateOK();
    PBImage->update();
}

void TDlgFeiertagBilder::UpdateOK()
{
    // For example, with a day chosen and "Symbol" checked, OK is on only while a metafile is
    // loaded, whatever picture FAktBild holds.
    const bool tag = CBFeiertag->ItemIndex() >= 0;
    const bool symbol = RBSymbol->isChecked() && FAktImage;
    const bool bild = RBBild->isChecked() && !FAktBild->Empty();
    BtnOK->setEnabled(Editing() && tag && (symbol || bild));
}

void TDlgFeiertagBilder::PBImagePaint(QPainter& Canvas)
{
    // Grey means no entry is shown; white with the checked kind's content, where a picture is
    // drawn only if its radio is checked and it is not empty.
    if (!FAktInfo && !NeuInfo()) {
        Canvas.fillRect(PBImage->rect(), Hellgrau);
        return;
    }
    Canvas.fillRect(PBImage->rect(), Qt::white);
    TMyGraphics graphics(&Canvas, false, true);
    const TGPRectF flaeche(0, 0, float(PBImage->width()), float(PBImage->height()));
    if (RBBild->isChecked() && !FAktBild->Empty())
        FAktBild->PaintBild(graphics, flaeche);
    else if (RBSymbol->isChecked() && FAktImage)
        graphics.DrawScaledImage(FAktImage.get(), flaeche);
}
