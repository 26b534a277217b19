#pragma once

// The download of texture packages: a check at program start finds the
// packages the server has and this computer lacks; the dialog offers the
// new ones after start-up, or all missing ones from the menu, and installs
// the checked ones.

#include "controls/forms.h"

#include <QListWidget>
#include <QStyledItemDelegate>
#include <QThread>

#include <memory>
#include <optional>
#include <vector>

class QLabel;
class TExtDialog;

// One missing package; Neu while it was not offered before.
struct TTexturPaket {
    QString Name;
    bool Neu = false;
};

// Asks the server for the missing packages with a client of its own.
class TCheckTexture : public QThread {
    Q_OBJECT
public:
    using QThread::QThread;

protected:
    void run() override;
};

// Starts the check thread; the shutdown waits for it and drops the list.
void InitTextureCheck();
void DoneTextureCheck();

// The item data that marks a new package in the list.
constexpr int TexturNeuRolle = Qt::UserRole + 1;

// Draws "Neu: " in red bold before the name of a new package.
class TTexturPaketDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;
};

class TDlgTextureDownload : public TForm {
    Q_OBJECT
public:
    explicit TDlgTextureDownload(QWidget* Parent = nullptr);
    ~TDlgTextureDownload() override;

    // Check: after start-up, shown only for new packages the user agrees
    // to load; else all missing packages. True on "Download starten".
    bool Execute(bool Check);

    QListWidget* CLBTexturen;
    QLabel* LbInfo;
    TButton* BtnDownload;
    TButton* BtnAbbrechen;
    std::unique_ptr<TExtDialog> MsgNoDownloads;
    std::unique_ptr<TExtDialog> DlgDoDownload;

private:
    void EintragGewaehlt(int Row);
    void KnopfAktualisieren();
    void DownloadStarten();
    QString Info(int Row);

    std::vector<std::optional<QString>> FInfoTexte;
};
