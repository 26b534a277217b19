/*
 * Finds fill-pattern packages on the server that are not installed here, lets the user pick some
 * and installs them. InitTextureCheck can fetch the list in a thread at start-up into the shared
 * PaketListe. Execute waits for that thread, or fetches the list itself when none is there, and
 * drops packages whose marker file PatternPath + Name + ".txt" exists. In check mode it offers
 * only packages never offered before. The dialog shows the rest sorted by name, fetches each info
 * text on first selection, and DownloadStarten downloads and unpacks the checked ones;
 * DoneTextureCheck joins the thread and clears the list.
 */
#include "output/online/texture_download_dlg.h"

#include "base/environment.h"
#include "base/hidden_texts.h"
#include "base/status.h"
#include "base/zkw_options.h"
#include "controls/ext_dlg.h"
#include "output/online/http_client_stuff.h"
#include "output/online/online_meldungen.h"
#include "output/online/texture_packages.h"
#include "platform/vcl/streams.h"
#include "platform/vcl/string_list.h"

#include <QDir>
#include <QFontMetrics>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The packages the check found; null until it ran.
std::unique_ptr<std::vector<TTexturPaket>> PaketListe;
// Set only by InitTextureCheck, and only when the texture server is set up; Execute waits on it
// before reading PaketListe.
std::unique_ptr<TCheckTexture> CheckThread;

void ListeFuellen(online::THTTPClient& Client)
{
    // The list is created before the fetch, and if the fetch throws in the thread, the catch there
    // resets it. Every name starts as not new.
    PaketListe = std::make_unique<std::vector<TTexturPaket>>();
    TStringList namen;
    GetMissingTextures(Client, namen);
    for (int32_t i = 0; i < namen.Count(); ++i)
        PaketListe->push_back({namen[i], false});
}

// The server counts as set up when the hidden text OnlineTexturen builds to a non-empty address.
bool TexturServerEingerichtet() { return !BuildHiddenText(QStringLiteral("OnlineTexturen")).isEmpty(); }

}  // namespace

void TCheckTexture::run()
{
    // An exception must not leave the thread: it would end the program. A
    // check that failed (no server, no answer) counts as not run.
    try {
        // The thread uses its own client, not the shared HTTPClient().
        online::THTTPClient client;
        ListeFuellen(client);
    } catch (...) {
        // With the list null, Execute fetches it again itself.
        PaketListe.reset();
    }
}

void InitTextureCheck()
{
    // Without a server no thread starts; Execute then finds CheckThread null and skips the wait.
    if (!TexturServerEingerichtet())
        return;
    CheckThread = std::make_unique<TCheckTexture>();
    CheckThread->start();
}

void DoneTextureCheck()
{
    // Joining first keeps the thread from writing the list after the reset; clearing both makes
    // the next Execute fetch afresh.
    if (CheckThread)
        CheckThread->wait();
    CheckThread.reset();
    PaketListe.reset();
}

void TTexturPaketDelegate::paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const
{
    QStyleOptionViewItem option(Option);
    // The style draws background, selection and check box with the text cleared. The name is drawn
    // by hand below, so that a "Neu: " prefix can go in front of it.
    initStyleOption(&option, Index);
    const QString name = option.text;
    option.text.clear();
    QStyle* style = option.widget ? option.widget->style() : nullptr;
    if (style)
        style->drawControl(QStyle::CE_ItemViewItem, &option, Painter, option.widget);
    // Without a widget style only the text is drawn, inside the item's whole rectangle.
    QRect rect = style ? style->subElementRect(QStyle::SE_ItemViewItemText, &option, option.widget) : option.rect;
    rect.adjust(2, 2, -2, -2);
    Painter->save();
    if (Index.data(TexturNeuRolle).toBool()) {
        QFont fett = option.font;
        fett.setBold(true);
        Painter->setFont(fett);
        Painter->setPen(Qt::red);
        const QString neu = QStringLiteral("Neu: ");
        Painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, neu);
        // The name starts after the bold prefix, whose width is measured with the bold font.
        rect.setLeft(rect.left() + QFontMetrics(fett).horizontalAdvance(neu));
    }
    Painter->setFont(option.font);
    // Selected rows use the highlighted text colour so the name stays readable.
    Painter->setPen(option.palette.color(option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    Painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, name);
    Painter->restore();
}

TDlgTextureDownload::TDlgTextureDownload(QWidget* Parent) : TForm(Parent)
{
    setWindowTitle(QStringLiteral("Download und Installation von weiteren Füllmustern:"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        QStringLiteral("Die folgenden Pakete mit Füllmustern können aus dem Internet geladen werden:"), this));
    auto* erklaerung = new QLabel(
        QStringLiteral("Die markierten Pakete werden geladen und automatisch im Unterverzeichnis \"Texturen\" des "
                       "Füllmuster-Verzeichnisses gespeichert. Dies kann einige Minuten dauern."),
        this);
    erklaerung->setWordWrap(true);
    layout->addWidget(erklaerung);
    CLBTexturen = new QListWidget(this);
    CLBTexturen->setItemDelegate(new TTexturPaketDelegate(CLBTexturen));
    CLBTexturen->setUniformItemSizes(true);
    layout->addWidget(CLBTexturen, 1);
    auto* gruppe = new QGroupBox(QStringLiteral("Infos zum markierten Paket:"), this);
    auto* gruppenLayout = new QVBoxLayout(gruppe);
    LbInfo = new QLabel(gruppe);
    LbInfo->setWordWrap(true);
    gruppenLayout->addWidget(LbInfo);
    layout->addWidget(gruppe);
    auto* knoepfe = new QHBoxLayout;
    BtnDownload = new TButton(this);
    BtnDownload->setText(QStringLiteral("Download starten"));
    // The Download button closes the dialog with Yes, which Execute turns into true; its OnClick
    // runs the downloads.
    BtnDownload->SetModalResult(mrYes);
    BtnDownload->SetDefault(true);
    BtnDownload->OnClick = [this](TObject*) { DownloadStarten(); };
    BtnAbbrechen = new TButton(this);
    BtnAbbrechen->setText(QStringLiteral("Abbrechen"));
    BtnAbbrechen->SetModalResult(mrCancel);
    BtnAbbrechen->SetCancel(true);
    knoepfe->addStretch(1);
    knoepfe->addWidget(BtnDownload);
    knoepfe->addWidget(BtnAbbrechen);
    layout->addLayout(knoepfe);
    MsgNoDownloads = NeueOnlineMeldung(this, QStringLiteral("Keine neue Füllmuster!"), mtInformation,
                                       {QStringLiteral("Auf dem Internet-Server liegen keine neuen"),
                                        QStringLiteral("Füllmuster-Pakete vor, die auf diesem Rechner"),
                                        QStringLiteral("noch nicht installiert wurden.")},
                                       BtnSet({mbOK}));
    // Execute fills the three %s places with the count wording, a plural letter, and "das Paket"
    // or "die Pakete".
    DlgDoDownload = NeueOnlineMeldung(this, QStringLiteral("Neue Füllmuster gefunden!"), mtConfirmation,
                                      {QStringLiteral("Es %s Füllmusterpakete auf dem Server gefunden."), QString(),
                                       QStringLiteral("Möchten Sie diese%s nun laden und installieren?"), QString(),
                                       QStringLiteral("Hinweis: Sie können %s auch später unter "),
                                       QStringLiteral("\"Verwaltung\" - \"Download: Füllmuster ...\" laden.")},
                                      BtnSet({mbYes, mbNo}));
    // Selecting a row shows its info, and checking or unchecking an item updates the Download
    // button.
    connect(CLBTexturen, &QListWidget::currentRowChanged, this, [this](int Row) { EintragGewaehlt(Row); });
    connect(CLBTexturen, &QListWidget::itemChanged, this, [this] { KnopfAktualisieren(); });
}

TDlgTextureDownload::~TDlgTextureDownload() = default;

bool TDlgTextureDownload::Execute(bool Check)
{
    // In check mode every silent return yields false; only the menu path tells the user why.
    if (!TexturServerEingerichtet()) {
        if (!Check)
            MsgKeinServer(this);
        return false;
    }
    // After this wait the thread no longer writes PaketListe while it is read below.
    if (CheckThread)
        CheckThread->wait();
    // If no thread ran or it failed, the list is fetched now over the shared client; without that
    // client there is nothing to show.
    if (!PaketListe) {
        online::THTTPClient* client = HTTPClient();
        if (!client)
            return false;
        ListeFuellen(*client);
    }
    // This runs on every call, so a package installed since the check is dropped as well.
    std::erase_if(*PaketListe,
                  [](const TTexturPaket& p) { return QFile::exists(PatternPath + p.Name + QStringLiteral(".txt")); });
    if (PaketListe->empty()) {
        if (!Check)
            OnlineMeldung(*MsgNoDownloads);
        return false;
    }
    if (Check) {
        int neue = 0;
        // A package not yet marked is flagged new and marked at once, so it is offered only at the
        // first check that sees it, whatever the user answers. For example, two unmarked packages
        // give neue 2 and the wording "wurden 2 neue", "" and "die Pakete".
        for (TTexturPaket& paket : *PaketListe)
            if (Optionen()->TextureNotMarked(paket.Name)) {
                paket.Neu = true;
                Optionen()->TextureMark(paket.Name);
                ++neue;
            }
        // With nothing new the check stays quiet, even if older packages are still missing.
        if (neue == 0)
            return false;
        const bool eines = neue == 1;
        if (OnlineMeldung(*DlgDoDownload, {eines ? QStringLiteral("wurde ein neues") : QStringLiteral("wurden %1 neue").arg(neue),
                                           eines ? QStringLiteral("s") : QString(),
                                           eines ? QStringLiteral("das Paket") : QStringLiteral("die Pakete")}) != mrYes)
            return false;
    }
    // The rows follow this copy sorted by name, so row i and FInfoTexte[i] refer to the same
    // package; PaketListe keeps its own order.
    std::vector<TTexturPaket> pakete = *PaketListe;
    std::sort(pakete.begin(), pakete.end(), [](const TTexturPaket& a, const TTexturPaket& b) { return a.Name < b.Name; });
    {
        // Keeps itemChanged from firing for each row as it is filled; the button state is set once
        // afterwards.
        const QSignalBlocker block(CLBTexturen);
        for (const TTexturPaket& paket : pakete) {
            auto* item = new QListWidgetItem(paket.Name, CLBTexturen);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(paket.Neu ? Qt::Checked : Qt::Unchecked);
            item->setData(TexturNeuRolle, paket.Neu);
            item->setSizeHint(QSize(0, 18));
        }
    }
    // One empty cache slot per row, which Info fills on demand.
    FInfoTexte.assign(pakete.size(), std::nullopt);
    KnopfAktualisieren();
    return ShowModal() == mrYes;
}

QString TDlgTextureDownload::Info(int Row)
{
    // The text is cached even when empty, so a failed fetch or a missing client is not retried for
    // that row in this dialog. Row must be one of the rows set up by Execute.
    if (!FInfoTexte[static_cast<size_t>(Row)]) {
        QString text;
        if (online::THTTPClient* client = HTTPClient())
            client->DownloadTexturInfo(CLBTexturen->item(Row)->text(), text);
        FInfoTexte[static_cast<size_t>(Row)] = text;
    }
    return *FInfoTexte[static_cast<size_t>(Row)];
}

void TDlgTextureDownload::EintragGewaehlt(int Row)
{
    // currentRowChanged sends -1 when the list has no current row.
    if (Row >= 0 && Row < CLBTexturen->count())
        LbInfo->setText(Info(Row));
}

void TDlgTextureDownload::KnopfAktualisieren()
{
    bool eines = false;
    for (int i = 0; i < CLBTexturen->count(); ++i)
        eines = eines || CLBTexturen->item(i)->checkState() == Qt::Checked;
    BtnDownload->setEnabled(eines);
}

void TDlgTextureDownload::DownloadStarten()
{
    online::THTTPClient* client = HTTPClient();
    if (!client)
        return;
    QDir().mkpath(PatternTexturePath);
    // Hides the status window on every way out, including an exception from InstallTexturePackage,
    // which ends the loop for the remaining packages.
    struct TStatusEnde {
        ~TStatusEnde()
        {
            if (FrmStatus)
                FrmStatus->Hide();
        }
    } statusEnde;
    for (int i = 0; i < CLBTexturen->count(); ++i) {
        if (CLBTexturen->item(i)->checkState() != Qt::Checked)
            continue;
        const QString name = CLBTexturen->item(i)->text();
        if (FrmStatus)
            FrmStatus->ShowStatus(QStringLiteral("Download des Paketes \"%1\" ...").arg(name), 100);
        TMemoryStream archiv;
        // A package whose download fails is skipped without a message.
        if (!client->DownloadTextur(name + QStringLiteral(".zip"), archiv))
            continue;
        if (FrmStatus)
            FrmStatus->ShowStatus(QStringLiteral("Entpacken des Paketes \"%1\" ...").arg(name), true);
        // The info text, cached or fetched now, is passed on with the archive bytes.
        InstallTexturePackage(name, archiv.Bytes(), Info(i));
        if (FrmStatus)
            FrmStatus->Hide();
    }
}
