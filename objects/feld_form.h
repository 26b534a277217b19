#pragma once

// The shape object: a text-bearing object whose outline is one of the
// outline kinds (rectangles, ovals, polygons, stars, crosses, cushions,
// cylinders, a raised or sunken board, a stripe across a corner) with the
// inner fill, border line, shadow and text of the text object base. The
// zoom thread may paint it while the UI thread destroys it, so painting
// and destruction hold the object's lock.

#include "decoration/rahmen_form.h"
#include "document/feld_text_basis.h"
#include "platform/gdiplus/gp_pen.h"
#include "platform/vcl/colors.h"

#include <QString>

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

class TRahmenInfos;

// The corner across which the diagonal stripe runs.
enum TFormDStrPos : uint8_t { fdspObenLinks, fdspObenRechts, fdspUntenLinks, fdspUntenRechts };
constexpr int32_t FormDStrPosCount = fdspUntenRechts + 1;

// The kind chooser's items: text and outline kind, in list order.
using TFormTypList = std::vector<std::pair<QString, TFormTyp>>;

class TFeldForm : public TFeldTextBasis {
public:
    TFeldForm(TLayoutBereich* Bereich, TPreviewBase* Preview, float PosX, float PosY);
    ~TFeldForm() override;

    static std::unique_ptr<TFeldBasis> CreateClone(const TFeldBasis& Source);
    static std::unique_ptr<TFeldBasis> CreateCopy(const TFeldBasis& Source, float OffsetX, float OffsetY);

    // Empties Items and adds the 24 kinds offered (the 3D star is not).
    static void FillFormTypList(TFormTypList& Items);
    // The object name of a kind; "" beyond the last kind.
    static QString FormTypName(TFormTyp Kind);

    QString GetFeldTypeName() const override;
    void PaintSchatten(TMyGraphics& Graphics) override;
    void _Read(TReader& Reader) override;
    void _Write(TWriter& Writer) const override;
    void CopyValues(const TFeldBasis& Source) override;
    void DrawFocusRect(bool Scaling) override;
    void Paint(TMyGraphics& Graphics) override;
    void PaintOnBitmap(TMyGraphics& Graphics) override;
    void ResetPaths() override;

    // The whole shape with its text in Rect, the object rectangle around
    // the origin.
    void PaintShape(TMyGraphics& Graphics, const TGPRectF& Rect);
    // The form, outer and inner paths of the kind in PathRect.
    void BuildShapePaths(const TGPRectF& OutRect, const TGPRectF& PathRect);

    TRahmenInfos& FormInfos() const { return *FFormInfos; }
    TFormTyp FormTyp() const;
    TRahmenForm& RahmenForm() const;
    float RahmenBreite() const { return FRahmenBreite; }
    void SetRahmenBreite(float Value) { FRahmenBreite = Value; }
    bool RahmenAuto() const { return FRahmenAuto; }
    void SetRahmenAuto(bool Value) { FRahmenAuto = Value; }
    TColor RahmenHell() const { return FRahmenHell; }
    void SetRahmenHell(TColor Value) { FRahmenHell = Value; }
    TColor RahmenDunkel() const { return FRahmenDunkel; }
    void SetRahmenDunkel(TColor Value) { FRahmenDunkel = Value; }
    TFormDStrPos DStrPosition() const { return FDStrPosition; }
    void SetDStrPosition(TFormDStrPos Value) { FDStrPosition = Value; }
    int32_t DStrHoehe() const { return FDStrHoehe; }
    void SetDStrHoehe(int32_t Value) { FDStrHoehe = Value; }
    int32_t DStrWinkel() const { return FDStrWinkel; }
    void SetDStrWinkel(int32_t Value) { FDStrWinkel = Value; }
    bool TafelLinien() const { return FTafelLinien; }
    void SetTafelLinien(bool Value) { FTafelLinien = Value; }
    uint32_t TLFarbe() const { return FTLColor; }
    void SetTLFarbe(uint32_t Value) { FTLColor = Value; }
    float TLDicke() const { return FTLDicke; }
    void SetTLDicke(float Value) { FTLDicke = Value; }
    DashStyle TLStil() const { return FTLDashStyle; }
    void SetTLStil(DashStyle Value) { FTLDashStyle = Value; }
    float TxtRotate() const { return FTxtRotate; }

private:
    TFeldForm(const TFeldBasis& Source, bool Copy, float OffsetX, float OffsetY);
    void AssignForm(const TFeldForm& Source);
    bool IsTafelKind() const { return FormTyp() == ftErhTafel || FormTyp() == ftVertTafel; }

    // Builds the kind's paths in PathRect; false for the kinds without a
    // builder of the outline form or the stripe.
    bool BuildForm(const TGPRectF& OutRect, const TGPRectF& PathRect);
    void BuildDiagStreifen(const TGPRectF& OutRect, const TGPRectF& PathRect);
    // The board's four bevel sides as polygons of the form path.
    void BuildTafel(const TGPRectF& OutRect, const TGPRectF& PathRect);
    void PaintPathShape(TMyGraphics& Graphics, const TGPRectF& Rect);
    void PaintTafel(TMyGraphics& Graphics, const TGPRectF& Rect, const TGPRectF& FillRect);
    // FillRect filled inside Clip with the text cut out; with Abstand the
    // margin between Margin and the inner path is filled again.
    void FillMasked(TMyGraphics& Graphics, const TGPRectF& FillRect, const TGPGraphicsPath& Clip,
                    const TGPGraphicsPath& Margin);
    void PrepareText(TMyGraphics& Graphics);

    // The record forms of older layouts.
    void ReadRecordA(TReader& Reader);
    void ReadRecordB(TReader& Reader);
    void ReadRecordC(TReader& Reader);
    void ReadRecordD(TReader& Reader);
    // Outline kind, Gleichseitig and the polygon settings the records share.
    void ReadOldOutline(TReader& Reader, bool WithRelativ);
    void ReadOldRahmen(TReader& Reader, bool FloatBreite);
    void ReadOldTafelLinien(TReader& Reader);
    void ReadOldRundungen(TReader& Reader);
    void ReadStripe(TReader& Reader);
    // The border line of the oldest records, made from the board lines.
    void BorderFromTafelLinien(bool WithDashStyle);

    std::unique_ptr<TRahmenInfos> FFormInfos;
    float FRahmenBreite = 50.0f;
    bool FRahmenAuto = true;
    TColor FRahmenHell = 0xC0C0C0;
    TColor FRahmenDunkel = 0x808080;
    TFormDStrPos FDStrPosition = fdspUntenRechts;
    int32_t FDStrHoehe = 33;
    int32_t FDStrWinkel = 45;
    bool FTafelLinien = false;
    float FTLDicke = 5.0f;
    uint32_t FTLColor = 0xFFFF0000;
    DashStyle FTLDashStyle = DashStyleSolid;
    float FTxtRotate = 0;
    std::unique_ptr<std::mutex> FLock;
};
