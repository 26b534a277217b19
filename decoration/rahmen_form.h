#pragma once

// Outline forms of frame-line stacks and form objects: the holder of the
// three cached paths (form, outer and inner path) and the outline kind with
// its polygon, rounding and bulge settings, which builds those paths.

#include "drawing/shape_params.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/vcl/vcl_object.h"

#include <cstdint>
#include <memory>
#include <vector>

class TReader;
class TWriter;
class TRahmenInfos;

enum TFormTyp {
    ftRechteck,
    ftRoundRect,
    ftAchteck,
    ftOval,
    ftEllipse,
    ftRaute,
    ftSechseckH,
    ftSechseckV,
    ftPolygon,
    ftStern,
    ftSternPoly,
    ftKreuz1,
    ftKreuz2,
    ftKreuz3,
    ftParallel,
    ftTrapez,
    ftErhTafel,
    ftVertTafel,
    ftDiagStreifen,
    ftSternAbger,
    ftSternKonkav,
    ftStern3D,
    ftSternWeihn,
    ftKissen,
    ftZylinder
};
constexpr int32_t FormTypCount = ftZylinder + 1;
// The kinds a stored record may hold: older records carry kinds beyond the
// last one (they draw nothing), and a layout keeping such a shape must read
// back after it is saved again.
constexpr int32_t StoredFormTypRange = 32;

// The direction of a rotation: 0 up to 45 degrees, 1 up to 135, 2 up to
// 225 (or from -180 to below -135), 3 up to 315 (or from -135 to below -45).
uint8_t DrehungQuadrant(float Angle);

// Three paths made empty on first use and voided whenever the geometry
// changes, plus the rectangles of the last drawing.
class TFormBasis : public TObject {
public:
    TFormBasis() = default;
    ~TFormBasis() override;
    TFormBasis(const TFormBasis&) = delete;
    TFormBasis& operator=(const TFormBasis&) = delete;

    TGPGraphicsPath* GetFormPath();
    TGPGraphicsPath* GetOuterPath();
    TGPGraphicsPath* GetInnerPath();
    TGPGraphicsPath* FormPath() { return GetFormPath(); }
    TGPGraphicsPath* OuterPath() { return GetOuterPath(); }
    TGPGraphicsPath* InnerPath() { return GetInnerPath(); }

    // The contour Offset / 2 inside (inner) or outside (outer) the form
    // path, or the form path itself for an Offset of 0 or less; a form path
    // that was never built adds nothing. An offset contour is traced from
    // the form path as it is now, but only when the path is first asked
    // for (painting needs neither), and tracing costs more than painting:
    // the traced contours are kept for the next call with the same form
    // path and offset, as every paint builds the paths anew.
    void SetInnerPath(float Offset, bool OuterSubPath);
    void SetOuterPath(float Offset, bool OuterSubPath);
    void VoidPaths();

    const TGPRectF& OuterRect() const { return FOuterRect; }
    const TGPRectF& InnerRect() const { return FInnerRect; }
    void SetOuterRect(const TGPRectF& Value) { FOuterRect = Value; }
    void SetInnerRect(const TGPRectF& Value) { FInnerRect = Value; }

protected:
    // Traces the offset contours still owed, before a path is used or
    // replaced directly (else the contour would land on the new path).
    void TraceOffsets();

    std::unique_ptr<TGPGraphicsPath> FFormPath;
    std::unique_ptr<TGPGraphicsPath> FOuterPath;
    std::unique_ptr<TGPGraphicsPath> FInnerPath;
    TGPRectF FOuterRect;
    TGPRectF FInnerRect;

private:
    // An offset contour owed by a path (Pending): traced from Form, or
    // when Form is empty from TracedForm, whose traced contours are kept.
    struct TOffsetTrace {
        bool Pending = false;
        bool OuterSubPath = false;
        std::unique_ptr<TGPGraphicsPath> Form;
        float Offset = 0;
        std::unique_ptr<TGPGraphicsPath> TracedForm;
        float TracedOffset = 0;
        std::unique_ptr<TGPGraphicsPath> Contours;
    };
    static void Request(TOffsetTrace& Trace, const TGPGraphicsPath& Form, float Offset, bool OuterSubPath);
    static void Resolve(TOffsetTrace& Trace, TGPGraphicsPath& Path);

    TOffsetTrace FOuterOffset;
    TOffsetTrace FInnerOffset;
};

// One outline kind with its settings. A change of the kind, the old
// hexagon flag or a setting voids the parent's paths.
class TRahmenForm : public TObject {
public:
    TRahmenForm(TFormBasis* Parent, TFormTyp Form);
    TRahmenForm(TFormBasis* Parent, const TRahmenForm& Source);
    TRahmenForm(TFormBasis* Parent, TReader& Reader);
    TRahmenForm(const TRahmenForm&) = delete;
    TRahmenForm& operator=(const TRahmenForm&) = delete;

    TFormBasis* Parent() const { return FParent; }
    TFormTyp Form() const { return FForm; }
    void SetForm(TFormTyp Value);
    bool Alt6EckForm() const { return FAlt6EckForm; }
    void SetAlt6EckForm(bool Value);
    TPolygonInfos& FormInfos() { return *FFormInfos; }
    const TPolygonInfos& FormInfos() const { return *FFormInfos; }
    TRundungenInfos& Rundungen() { return *FRundungen; }
    const TRundungenInfos& Rundungen() const { return *FRundungen; }
    TBuchtungenInfos& Buchtungen() { return *FBuchtungen; }
    const TBuchtungenInfos& Buchtungen() const { return *FBuchtungen; }

    // The kind (0..24), the three settings and, from layout version 36,
    // the old hexagon flag; older records set it. Voids nothing.
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;
    void Copy(const TRahmenForm& Source);

    // Adds the outline of the kind in FormRect to Path; OuterRect is the
    // slant base of the parallelogram and the trapezoid.
    void CreateFormPath(TGPGraphicsPath& Path, const TGPRectF& OuterRect, const TGPRectF& FormRect) const;

    // Adding the outline of one kind to a path.
    void CreateRechteck(TGPGraphicsPath& Path, const TGPRectF& PathRect) const;
    void CreateRoundRect(TGPGraphicsPath& Path, const TGPRectF& PathRect) const;
    void CreateAchteck(TGPGraphicsPath& Path, const TGPRectF& PathRect) const;
    void CreateOval(TGPGraphicsPath& Path, const TGPRectF& PathRect) const;
    void CreateEllipse(TGPGraphicsPath& Path, const TGPRectF& PathRect) const;
    void CreateRaute(TGPGraphicsPath& Path, const TGPRectF& PathRect) const;
    void CreateSechseckH(TGPGraphicsPath& Path, const TGPRectF& PathRect) const;
    void CreateSechseckV(TGPGraphicsPath& Path, const TGPRectF& PathRect) const;
    void CreatePolygon(TGPGraphicsPath& Path, const TGPRectF& PathRect) const;
    void CreateStern(TGPGraphicsPath& Path, const TGPRectF& PathRect) const;
    void CreateSternPoly(TGPGraphicsPath& Path, const TGPRectF& PathRect) const;
    // Empties Path first.
    void CreateKreuz(TGPGraphicsPath& Path, const TGPRectF& OutRect, const TGPRectF& PathRect) const;
    void CreateParallel(TGPGraphicsPath& Path, const TGPRectF& OutRect, const TGPRectF& PathRect) const;
    void CreateTrapez(TGPGraphicsPath& Path, const TGPRectF& OutRect, const TGPRectF& PathRect) const;
    void CreateSternAbger(TGPGraphicsPath& Path, const TGPRectF& PathRect) const;
    void CreateSternKonkav(TGPGraphicsPath& Path, const TGPRectF& PathRect) const;
    void CreateStern3D(TGPGraphicsPath& Path, const TGPRectF& PathRect) const;
    void CreateSternWeihn(TGPGraphicsPath& Path, const TGPRectF& PathRect) const;
    void CreateKissen(TGPGraphicsPath& Path, const TGPRectF& PathRect) const;
    void CreateZylinder(TGPGraphicsPath& Path, const TGPRectF& PathRect) const;

    // Building the parent's form path in PathRect and its outer and inner
    // paths DeltaO outside and DeltaI inside it.
    void CreateRechteck(const TGPRectF& OutRect, const TGPRectF& PathRect, float DeltaO, float DeltaI);
    void CreateRoundRect(const TGPRectF& OutRect, const TGPRectF& PathRect, float DeltaO, float DeltaI);
    void CreateAchteck(const TGPRectF& OutRect, const TGPRectF& PathRect, float DeltaO, float DeltaI);
    void CreateOval(const TGPRectF& OutRect, const TGPRectF& PathRect, float DeltaO, float DeltaI);
    void CreateEllipse(const TGPRectF& OutRect, const TGPRectF& PathRect, float DeltaO, float DeltaI);
    void CreateRaute(const TGPRectF& OutRect, const TGPRectF& PathRect, float DeltaO, float DeltaI);
    void CreateSechseckH(const TGPRectF& OutRect, const TGPRectF& PathRect, float DeltaO, float DeltaI);
    void CreateSechseckV(const TGPRectF& OutRect, const TGPRectF& PathRect, float DeltaO, float DeltaI);
    void CreatePolygon(const TGPRectF& OutRect, const TGPRectF& PathRect, float DeltaO, float DeltaI);
    void CreateStern(const TGPRectF& OutRect, const TGPRectF& PathRect, float DeltaO, float DeltaI);
    void CreateSternPoly(const TGPRectF& OutRect, const TGPRectF& PathRect, float DeltaO, float DeltaI);
    void CreateKreuz(const TGPRectF& OutRect, const TGPRectF& PathRect, float DeltaO, float DeltaI);
    void CreateParallel(const TGPRectF& OutRect, const TGPRectF& PathRect, float DeltaO, float DeltaI);
    void CreateTrapez(const TGPRectF& OutRect, const TGPRectF& PathRect, float DeltaO, float DeltaI);
    void CreateSternAbger(const TGPRectF& OutRect, const TGPRectF& PathRect, float DeltaO, float DeltaI);
    void CreateSternKonkav(const TGPRectF& OutRect, const TGPRectF& PathRect, float DeltaO, float DeltaI);
    // The parent's form path is the rounded rectangle, not the star.
    void CreateStern3D(const TGPRectF& OutRect, const TGPRectF& PathRect, float DeltaO, float DeltaI);
    void CreateSternWeihn(const TGPRectF& OutRect, const TGPRectF& PathRect, float DeltaO, float DeltaI);
    void CreateKissen(const TGPRectF& OutRect, const TGPRectF& PathRect, float DeltaO, float DeltaI);
    void CreateZylinder(const TGPRectF& OutRect, const TGPRectF& PathRect, float DeltaO, float DeltaI);

    // The hexagons of older layouts: 45-degree bevels of half the height
    // (lying) or half the width (standing).
    static void AddAlt6EckH(TGPGraphicsPath& Path, const TGPRectF& R);
    static void AddAlt6EckV(TGPGraphicsPath& Path, const TGPRectF& R);

    // A cushion or cylinder: Rect moved in by the size of every bulge;
    // every other kind: Rect.
    TGPRectF DeflateRect(const TGPRectF& Rect) const;
    // Nesting of cushion and cylinder frames: how far a side moves in, the
    // rectangle inside, and the gap towards a neighbouring frame.
    TGPRectF DeflateRect(const TGPRectF& Rect, const TRahmenInfos* InnerFrame) const;
    float DeltaO(const TRahmenInfos& InnerFrame) const;
    float DeltaR(const TRahmenInfos& InnerFrame) const;
    float DeltaU(const TRahmenInfos& InnerFrame) const;
    float DeltaL(const TRahmenInfos& InnerFrame) const;
    float GapTop(const TRahmenInfos& Neighbor) const;
    float GapRight(const TRahmenInfos& Neighbor) const;
    float GapBottom(const TRahmenInfos& Neighbor) const;
    float GapLeft(const TRahmenInfos& Neighbor) const;

private:
    void MakeInfos();
    void InfosChanged(TObject* Sender);
    void VoidParent();
    bool Bulging() const { return FForm == ftKissen || FForm == ftZylinder; }
    // The 2 Ecken facet triangles of the 3D star, one path each.
    void CreateStern3DFacets(const TGPRectF& R, std::vector<std::unique_ptr<TGPGraphicsPath>>& Pool) const;
    // Empties the parent's paths, builds its form path with Build and
    // derives outer and inner paths.
    template <typename TBuild>
    void BuildParent(TBuild Build, float DeltaO, float DeltaI, bool InnerOuterSub, bool OuterOuterSub);

    TFormBasis* FParent = nullptr;
    TFormTyp FForm = ftRechteck;
    std::unique_ptr<TPolygonInfos> FFormInfos;
    std::unique_ptr<TRundungenInfos> FRundungen;
    std::unique_ptr<TBuchtungenInfos> FBuchtungen;
    bool FAlt6EckForm = false;
};
