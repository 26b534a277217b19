#pragma once

// Frame-line stacks: parallel lines drawn one inside the other along an
// outline form, the outermost first. On a rectangle every line has its own
// corner kind and corner size.

#include "base/obj_pool.h"
#include "decoration/rahmen_ecken.h"
#include "decoration/rahmen_form.h"
#include "platform/gdiplus/gp_pen.h"

#include <memory>

class TMyGraphics;
class TRahmenInfos;

class TRLinienInfo : public TObject {
public:
    // Square corners of size 10.
    TRLinienInfo(TRahmenInfos* Parent, uint32_t Farbe, float Dicke, float Abstand);
    TRLinienInfo(TRahmenInfos* Parent, TRLEckenTyp Typ, uint32_t Farbe, float Dicke, float Abstand, float Delta);
    // A copy with the source's parent.
    TRLinienInfo(const TRLinienInfo& Source);
    TRLinienInfo(TRahmenInfos* Parent, TReader& Reader);
    TRLinienInfo& operator=(const TRLinienInfo&) = delete;

    virtual void Copy(const TRLinienInfo& Source);
    virtual void Write(TWriter& Writer) const;

    TRahmenInfos* Parent() const { return FParent; }
    void SetParent(TRahmenInfos* Value) { FParent = Value; }
    uint32_t Farbe() const { return FFarbe; }
    void SetFarbe(uint32_t Value);
    float Dicke() const { return FDicke; }
    void SetDicke(float Value);
    // The gap to the next inner line; changing it voids nothing.
    float Abstand() const { return FAbstand; }
    void SetAbstand(float Value) { FAbstand = Value; }
    TRLEckenTyp Typ() const { return FTyp; }
    void SetTyp(TRLEckenTyp Value);
    float Delta() const { return FDelta; }
    void SetDelta(float Value);
    // Paints inside the path it strokes.
    const TGPPen* LinePen() const { return FLinePen.get(); }

    float Breite() const { return FDicke + FAbstand; }
    TGPRectF DeflateRect(const TGPRectF& Rect) const;
    void InflateRect(TGPRectF& Rect) const;
    void CreateFramePath(TGPGraphicsPath& Path, const TGPRectF& OutRect, float Delta) const;
    void CreateClippingPath(TGPGraphicsPath& Path, const TGPRectF& OutRect) const;
    void Draw(TMyGraphics& Graphics, const TGPRectF& OutRect) const;
    void DrawPath(TMyGraphics& Graphics, const TGPGraphicsPath& Path) const;
    // Path shrunk by Offset; Offset then grows by this line's width and gap.
    void DrawPath(TMyGraphics& Graphics, const TGPGraphicsPath& Path, float& Offset) const;

private:
    void ReadLinie(TReader& Reader);
    void CreateLinePen();
    void VoidParent();

    TRahmenInfos* FParent = nullptr;
    uint32_t FFarbe = 0xFF000000;
    float FDicke = 0;
    float FAbstand = 0;
    TRLEckenTyp FTyp = rletEckig;
    float FDelta = 10;
    std::unique_ptr<TGPPen> FLinePen;
};

class TRahmenInfos : public TFormBasis {
public:
    explicit TRahmenInfos(TFormTyp Form);
    TRahmenInfos(TFormTyp Form, uint32_t Farbe, float Dicke);
    TRahmenInfos(uint32_t Farbe, float Dicke, float Abstand);
    TRahmenInfos(TFormTyp Form, uint32_t Farbe, float Dicke, float Abstand, float Oben, float Rechts, float Unten,
                 float Links);
    TRahmenInfos(TRLEckenTyp Typ, uint32_t Farbe, float Dicke, float Abstand, float Delta);
    TRahmenInfos(const TRahmenInfos& Source);
    ~TRahmenInfos() override;
    TRahmenInfos& operator=(const TRahmenInfos&) = delete;

    TRahmenForm& Form() { return *FForm; }
    const TRahmenForm& Form() const { return *FForm; }
    bool LinienAnz() const { return FLinienAnz; }
    void SetLinienAnz(bool Value) { FLinienAnz = Value; }
    TObjPool<TRLinienInfo>& Linien() { return FLinien; }
    const TObjPool<TRLinienInfo>& Linien() const { return FLinien; }

    // From layout version 33 the outline and LinienAnz, then the lines;
    // older records keep the outline, set the old hexagons and show lines.
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;
    void Copy(const TRahmenInfos& Source);

    int Add(TRLinienInfo* Linie);
    int Add(uint32_t Farbe, float Dicke, float Abstand);
    int Add(TRLEckenTyp Typ, uint32_t Farbe, float Dicke, float Abstand, float Delta);
    void Insert(int Idx, TRLinienInfo* Linie);
    void MoveLinie(int FromIdx, int ToIdx);
    // Idx then stays below the number of lines unless it was the last one:
    // then it becomes the number of lines.
    void Delete(int& Idx);
    int Count() const { return FLinien.Count(); }
    TRLinienInfo* First() const { return FLinien.First(); }
    TRLinienInfo* Last() const { return FLinien.Last(); }
    TRLinienInfo* GetLinie(int Idx) const { return FLinien.Items(Idx); }
    TRLinienInfo* Linie(int Idx) const { return GetLinie(Idx); }

    // The sum of every line's width and gap; 0 with lines hidden.
    float Breite() const;

    // The stack in OutRect; afterwards InnerRect holds the rectangle inside
    // the lines (with GetFillRect up to the innermost line's middle), moved
    // in by a cushion's or cylinder's bulges. Clear rebuilds the form path.
    void Draw(TMyGraphics& Graphics, const TGPRectF& OutRect, bool GetFillRect, bool Clear);
    void Draw(TMyGraphics& Graphics, const TGPRectF& OutRect, TGPRectF& InnerRect, bool GetFillRect, bool Clear);
    void Draw(TMyGraphics& Graphics, const TGPRectF& OutRect, const TRahmenInfos* InnerFrame, TGPRectF& InnerRect,
              bool GetFillRect, bool Clear);
    // Path stroked in the first line's colour and width.
    void Draw(TMyGraphics& Graphics, const TGPGraphicsPath* Path) const;
    // Narrows the clip to the form path.
    void Clip(TMyGraphics& Graphics, const TGPRectF& OutRect);

    TGPGraphicsPath* GetOuterPath(const TGPRectF& OutRect, bool Clear);
    TGPGraphicsPath* GetOuterPath(const TGPRectF& OutRect, TGPRectF& OuterRect, bool Clear);
    TGPRectF GetOuterRect(const TGPRectF& OutRect) const;
    TGPGraphicsPath* GetInnerPath(const TGPRectF& OutRect, bool Clear);
    TGPGraphicsPath* GetInnerPath(const TGPRectF& OutRect, TGPRectF& InnerRect, bool Clear);
    TGPRectF GetInnerRect(const TGPRectF& OutRect, bool WithLines) const;
    TGPRectF GetInnerRect(const TGPRectF& OutRect, const TRahmenInfos* InnerFrame, bool WithLines) const;
    // Rounded and bevelled outlines: the lower corners' rounding taken off
    // the rectangle's width.
    void AdjustWidth(TGPRectF& InnerRect) const;

    float AusbuchtungO() const;
    float AusbuchtungR() const;
    float AusbuchtungU() const;
    float AusbuchtungL() const;

    using TFormBasis::GetFormPath;
    using TFormBasis::GetInnerPath;
    using TFormBasis::GetOuterPath;

private:
    void DrawStack(TMyGraphics& Graphics, const TGPRectF& OutRect, bool GetFillRect, bool Clear);
    void BuildFormPath(const TGPRectF& OutRect);
    TGPRectF DrawRectLines(TMyGraphics& Graphics, const TGPRectF& OutRect) const;
    static void DrawCornerMarks(TMyGraphics& Graphics, const TRLinienInfo& Linie, const TGPRectF& R);
    TGPRectF BuildInnerPath(const TGPRectF& OutRect, bool Clear);
    bool HasLines() const { return FLinienAnz && FLinien.Count() > 0; }
    float Ausbuchtung(float Bulge) const;

    std::unique_ptr<TRahmenForm> FForm;
    bool FLinienAnz = true;
    TObjPool<TRLinienInfo> FLinien{true, false};
};
