#pragma once

// A group: an object on a layer that stands for several objects and
// moves, sizes, aligns and paints them as one. Its members are objects of
// the object list that lie on no layer; the group lists them without
// owning them and names them by ID in files.

#include "document/feld_basis.h"

#include <memory>
#include <vector>

class TFeldGruppe : public TFeldBasis {
public:
    // An empty group, as the factory makes it before reading.
    explicit TFeldGruppe(TPreviewBase* Preview);
    ~TFeldGruppe() override;

    // Groups the objects of Gruppe that lie on the layer and in the area
    // of the first one; the group takes the first one's place on its
    // layer and belongs to the object list.
    static TFeldGruppe* Create(const std::vector<TFeldBasis*>& Gruppe);
    // The base values with the ID, without members.
    static std::unique_ptr<TFeldBasis> CreateClone(const TFeldBasis& Source);
    // ID 0, moved; the members' copies join the object list at once.
    static std::unique_ptr<TFeldBasis> CreateCopy(const TFeldBasis& Source, float OffsetX, float OffsetY);

    QString GetFeldTypeName() const override;
    void SetBereich(TLayoutBereich* Value) override;
    void SetHeight(float Value) override;
    void SetLayer(TLayer* Value) override;
    void SetPosX(float Value) override;
    void SetPosY(float Value) override;
    void SetWidth(float Value) override;
    void _Read(TReader& Reader) override;
    void _Write(TWriter& Writer) const override;
    void _WritePrint(TWriter& Writer) const override;
    int32_t AnzFelder(bool SubFelder) const override;
    void BeforeDelete() override;
    void CreateMoveBitmap(TMyGraphics& Graphics, bool LineMoving) override;
    void FreeMoveBitmap() override;
    void FreeShowBitmap() override;
    QString GetText(int32_t AufnNr, bool Edit) const override;
    void ChangePos(float DeltaX, float DeltaY, bool CanFlip) override;
    void ChangeSize(float dx, float dy, TSizeTypeSet SizeTypeSet, bool CanFlip) override;
    void DrawFocusRect(bool Scaling) override;
    void EndChanging() override;
    void EndChanging(bool DoOffset) override;
    void GetAlignLines(float AktLeft, float AktTop, float AktRight, float AktBottom, float& LeftS, float& LeftE,
                       float& TopS, float& TopE, float& RightS, float& RightE, float& BottomS,
                       float& BottomE) const override;
    void GetUsedFonts(QPainter& Canvas) override;
    bool IsSpecial() const override;
    void MoveLeft(bool Shift) override;
    void MoveHCenter(bool Shift) override;
    void MoveRight(bool Shift) override;
    void MoveTop(bool Shift) override;
    void MoveVCenter(bool Shift) override;
    void MoveBottom(bool Shift) override;
    void Paint(TMyGraphics& Graphics) override;
    void PaintMoveBitmap(TMyGraphics& Graphics, int32_t Zoom) override;
    void PaintOnBitmap(TMyGraphics& Graphics) override;
    void ResetPaths() override;
    void ResetTextChars() override;
    void UpdateGruppenFelder() override;
    void UpdateSDInfos() override;
    bool UseDatenquelle() const override;
    bool UseOLEObjects() const override;

    void AddFeld(TFeldBasis* Feld);
    void ClearFelder();
    int32_t Count() const { return int32_t(FFelder.size()); }
    TFeldBasis* GetFeld(int32_t Index) const { return FFelder[size_t(Index)]; }
    const std::vector<TFeldBasis*>& Felder() const { return FFelder; }
    // Dissolves the group onto the active layer at the group's place, in
    // member order; the first member, null for an empty group.
    TFeldBasis* MoveObjects();
    // Moves the members of that kind out of the group onto the top of the
    // active layer; the first of them, null when none.
    TFeldBasis* MoveObjects(TFeldType FeldType);

private:
    TFeldGruppe(const TFeldBasis& Source, bool Copy, float OffsetX, float OffsetY);
    // The place and size a member takes at the end of a pending resize.
    void ScaledMember(const TFeldBasis& Feld, float& PosX, float& PosY, float& Width, float& Height) const;
    void MoveMembersBy(float DeltaX, float DeltaY);
    void ReadOldMembers(TReader& Reader);

    std::vector<TFeldBasis*> FFelder;
    // The member IDs of a record until the list resolves them.
    std::vector<int32_t> FFelderIDs;
    float FOldPosX = 0;
    float FOldPosY = 0;
    float FOldWidth = 0;
    float FOldHeight = 0;
};
