#pragma once

// The editor of one graphic font: 90 slot tiles in which the user loads a
// picture per character (file dialog or dropped files), places its base
// line and side lines with the mouse, sets the width of the space and the
// gap between characters, and saves the font in the user's graphic-fonts
// folder. The font changes only when it is saved.

#include "controls/forms.h"
#include "platform/vcl/geometry_types.h"
#include "platform/vcl/vcl_object.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

class QLabel;
class TDlgGraphicFonts;
class TDropFilesPanel;
class TExtDialog;
class TFloatInput;
class TGFCharInfo;
class TGPImage;
class TGraphicFont;
class TImgButton;
class TImgSpeedBtn;
class TLumScrollBox;

enum TFGFSilder { fgfsNone, fgfsBaseL, fgfsBaseR, fgfsLeft, fgfsRight };

// One slot tile: the picture and its three lines.
class TFraGraphicsFonts : public QWidget, public TObject {
    Q_OBJECT
public:
    TFraGraphicsFonts(TDlgGraphicFonts* Dialog, QWidget* Parent, int Index);
    ~TFraGraphicsFonts() override;

    // Shows the slot's character (nullptr: an empty slot).
    void SetCharInfo(TGFCharInfo* CharInfo);
    // Writes the tile into the font's slot.
    void GetCharInfo(TGraphicFont& Font);
    // The file's bytes become the picture; the lines go to the edges.
    void LoadImage(const QString& Filename);
    // Lays the picture and the lines out from the metrics.
    void UpdateImgRect();

    int Index() const { return FIndex; }
    bool HasPicture() const { return !FBytes.isEmpty(); }
    const QByteArray& Bytes() const { return FBytes; }
    bool Changed() const { return FChanged; }
    const TRect& OutRect() const { return FOutRect; }
    const TRect& ImgRect() const { return FImgRect; }
    int BLine() const { return FBLine; }
    int LLine() const { return FLLine; }
    int RLine() const { return FRLine; }
    TFGFSilder Slider() const { return FSlider; }
    // The paint box as it would be drawn now.
    QImage Render() const;

    TDropFilesPanel* DropFileTarget;
    QLabel* LbZeichen;
    TImgSpeedBtn* BtnDatei;
    TImgSpeedBtn* BtnLoeschen;
    QWidget* PBZeichen;
    std::unique_ptr<TExtDialog> DlgEntfernen;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Clear();
    void DecodeImage();
    void BtnDateiClick();
    void BtnLoeschenClick();
    void DropFiles(const QStringList& Files);
    void MouseMove(QPoint Pos, bool LeftDown);
    void MouseDown(QPoint Pos);
    TFGFSilder SliderAt(QPoint Pos) const;

    TDlgGraphicFonts* FDialog;
    int FIndex;
    QByteArray FBytes;
    std::unique_ptr<TGPImage> FImage;
    QString FFilename;
    float FBaseLine = 0;
    float FLOffset = 0;
    float FROffset = 0;
    TRect FOutRect;
    TRect FImgRect;
    int FBLine = 0;
    int FLLine = 0;
    int FRLine = 0;
    TRect FBSliderL;
    TRect FBSliderR;
    TRect FLSlider;
    TRect FRSlider;
    TFGFSilder FSlider = fgfsNone;
    int FDelta = 0;
    bool FChanged = false;
};

class TDlgGraphicFonts : public TForm {
    Q_OBJECT
public:
    explicit TDlgGraphicFonts(QWidget* Parent = nullptr);
    ~TDlgGraphicFonts() override;

    // Edits the font; true when it was saved. A new font (without a name)
    // gets its name when it is saved.
    static bool Execute(TGraphicFont& GraphicFont);

    // The dialog loaded for the font.
    void Load(TGraphicFont& GraphicFont);
    // Loads the files, sorted by name, into the slots from StartIdx on;
    // those beyond the last slot are left out.
    void SetMultiChars(QStringList Files, int StartIdx);
    void BtnZuordnenClick();
    void BtnUebernehmenClick();

    TFraGraphicsFonts* Frame(int Index) const { return FFrames.at(size_t(Index)); }
    bool Saved() const { return FSaved; }
    TGraphicFont* GraphicFont() const { return FGraphicFont; }

    TLumScrollBox* SCZeichen;
    TFloatInput* FISpaceSize;
    TFloatInput* FICharSpace;
    TImgButton* BtnZuordnen;
    TImgButton* BtnUebernehmen;
    TImgButton* BtnVerwerfen;
    TImgButton* BtnHelp;
    std::unique_ptr<TExtDialog> MsgWrongPath;
    std::unique_ptr<TExtDialog> MsgSaveError;
    std::unique_ptr<TExtDialog> DlgVerwerfen;

    void done(int Result) override;

private:
    // The name of a new font from the save dialog; false when cancelled.
    bool AskFontName();

    std::vector<TFraGraphicsFonts*> FFrames;
    TGraphicFont* FGraphicFont = nullptr;
    bool FChanged = false;
    bool FSaved = false;
    bool FLoading = false;
};
