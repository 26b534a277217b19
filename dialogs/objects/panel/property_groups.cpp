/*
 * Registers property groups by class name; each group lazily builds a group frame with its
 * property frame inside. Each field's list of TFieldPropGroup items points into that registry. A
 * list creates its frames once; Show then walks the items in order with a running y, and
 * StackGroups lays them out. Lists that name the same class share one frame; the frame's FieldProp
 * tells which item currently owns it, and only that item changes the panel at once. Open states
 * are streamed as name/flag records ended by a false flag.
 */
#include "dialogs/objects/panel/property_groups.h"

#include "base/filer.h"
#include "controls/caption_fit.h"
#include "controls/lum_panel.h"
#include "controls/lum_scroll_box.h"
#include "dialogs/objects/panel/fra_eigenschaften.h"
#include "platform/vcl/exceptions.h"

// While this is null, constructing a TFieldPropGroup throws, because no class can be found.
TPropertyGroups* PropertyGroups = nullptr;

namespace {

// The sorted registry is ordered and searched by name, case-sensitive.
int CompareNames(TPropertyGroup* Item1, TPropertyGroup* Item2)
{
    return QString::compare(Item1->Name(), Item2->Name(), Qt::CaseSensitive);
}

QString NameOf(TPropertyGroup* Item)
{
    return Item->Name();
}

// The panel's scroll box, or null while there is no panel.
TLumScrollBox* Kasten()
{
    TFraEigenschaften* panel = TFraEigenschaften::Instance();
    return panel ? panel->SBEigenschaften : nullptr;
}

} // namespace

// ------------------------------------------------------------ TPropertyGroup

TPropertyGroup::TPropertyGroup() = default;

TPropertyGroup::TPropertyGroup(const QString& PropClass, TCreateFrame FrameCreate)
    : FName(PropClass), FFrameCreate(std::move(FrameCreate))
{
}

TPropertyGroup::~TPropertyGroup()
{
    // The group frame takes the property frame inside it along.
    delete FGrpFrame.data();
}

TFraEigenschaft* TPropertyGroup::GrpFrame() const
{
    return FGrpFrame;
}

void TPropertyGroup::CreateFrame()
{
    // Runs once per group: skipped once a property frame exists or when there is no factory.
    if (FPropFrame || !FFrameCreate)
        return;
    FPropFrame = FFrameCreate();
    if (!FGrpFrame)
        FGrpFrame = new TFraEigenschaft;
    // The height is passed before reparenting; SetFrameHeight adds the 4-px margins that move(4,
    // 4) leaves.
    FGrpFrame->SetFrameHeight(FPropFrame->height());
    FPropFrame->setParent(FGrpFrame->PnClient);
    FPropFrame->move(4, 4);
    // In the panel's font, as a dialog's frames are when their form shows.
    FitCaptions(*FPropFrame);
    // Stays hidden until a TFieldPropGroup shows it as open.
    FPropFrame->hide();
}

void TPropertyGroup::Show(int32_t& XPos)
{
    TLumScrollBox* kasten = Kasten();
    // Before CreateFrame or without a panel nothing is placed, and XPos stays unchanged.
    if (!FGrpFrame || !kasten)
        return;
    // A frame stays in the box once placed there; hiding takes it out of
    // the stack, which is cheaper than moving it between parents.
    if (FGrpFrame->parentWidget() != kasten->Content())
        FGrpFrame->setParent(kasten->Content());
    FGrpFrame->show();
    Reorder(XPos);
}

void TPropertyGroup::Reorder(int32_t& XPos)
{
    if (!FGrpFrame)
        return;
    FGrpFrame->move(0, XPos);
    // A hidden frame is placed but takes no space. Example: from XPos 0, an open frame 238 high
    // moves XPos to 238, and a hidden frame after it also sits at 238, leaving XPos at 238.
    if (!FGrpFrame->isHidden())
        XPos += FGrpFrame->height();
}

void TPropertyGroup::Hide()
{
    if (FGrpFrame)
        FGrpFrame->hide();
    if (FPropFrame)
        FPropFrame->hide();
}

// ----------------------------------------------------------- TPropertyGroups

TPropertyGroups::TPropertyGroups()
    : FGroups(CompareNames, NameOf, true, false), FKey(std::make_unique<TPropertyGroup>())
{
}

TPropertyGroups::~TPropertyGroups() = default;

void TPropertyGroups::Add(std::unique_ptr<TPropertyGroup> Group)
{
    FGroups.Add(std::move(Group));
}

TPropertyGroup* TPropertyGroups::Add(const QString& PropClass, TCreateFrame FrameCreate)
{
    auto group = std::make_unique<TPropertyGroup>(PropClass, std::move(FrameCreate));
    TPropertyGroup* result = group.get();
    Add(std::move(group));
    return result;
}

TPropertyGroup* TPropertyGroups::Find(const QString& Name)
{
    // The spare key group carries the name for the sorted lookup; the result is null when the
    // class is not registered.
    FKey->FName = Name;
    return FGroups.FindItem(FKey.get());
}

// ----------------------------------------------------------- TFieldPropGroup

TFieldPropGroup::TFieldPropGroup(const QString& Caption, int32_t ImgIndex, const QString& PropClass, bool Open)
    : FCaption(Caption), FImgIndex(ImgIndex), FGroup(PropertyGroups ? PropertyGroups->Find(PropClass) : nullptr),
      FOpen(Open)
{
    // An item always refers to a registered group, which lets the methods below use FGroup without
    // checks.
    if (!FGroup)
        throw Exception(QStringLiteral("Eigenschaftsgruppe %1 nicht registriert").arg(PropClass));
}

void TFieldPropGroup::SetCaption(const QString& Value)
{
    if (Value == FCaption)
        return;
    FCaption = Value;
    // The caption shown changes only while this item owns the shared frame.
    if (TFraEigenschaft* frame = FGroup->GrpFrame(); frame && frame->FieldProp() == this)
        frame->ChangeCaption(Value);
}

void TFieldPropGroup::SetOpen(bool Value)
{
    if (Value == FOpen)
        return;
    FOpen = Value;
    // SetOpen only records the state and shows or hides the property frame; FrameOpen and
    // FrameClose call it after resizing.
    if (QWidget* frame = FGroup->PropFrame())
        frame->setVisible(Value);
}

bool TFieldPropGroup::Enabled() const
{
    TFraEigenschaft* frame = FGroup->GrpFrame();
    return frame && frame->isEnabled();
}

void TFieldPropGroup::SetEnabled(bool Value)
{
    if (TFraEigenschaft* frame = FGroup->GrpFrame())
        frame->SetGroupEnabled(Value);
}

void TFieldPropGroup::SetVisible(bool Value)
{
    FVisible = Value;
    // Only a group on show changes the panel at once; the others take the
    // state when their list is shown next.
    TFraEigenschaft* frame = FGroup->GrpFrame();
    // FShown is set by Show and cleared by Hide, so an item whose list is not on show only stores
    // the value.
    if (!FShown || !frame || frame->FieldProp() != this)
        return;
    if (Value) {
        // Into the box at its place, never a window of its own.
        int32_t pos = frame->y();
        FGroup->Show(pos);
        if (QWidget* prop = FGroup->PropFrame())
            prop->setVisible(FOpen);
    } else {
        FGroup->Hide();
    }
    // Restacked at once, so the groups below close the gap or make room.
    if (TLumScrollBox* kasten = Kasten())
        StackGroups(*kasten);
}

void TFieldPropGroup::CreateFrame()
{
    FGroup->CreateFrame();
}

void TFieldPropGroup::Show(int32_t& XPos)
{
    TFraEigenschaft* frame = FGroup->GrpFrame();
    if (!frame)
        return;
    // The shared frame is claimed first, so even a hidden item owns it and takes its caption and
    // open state.
    frame->SetFieldProp(this);
    FShown = true;
    if (!FVisible) {
        FGroup->Hide();
        return;
    }
    FGroup->Show(XPos);
    if (QWidget* prop = FGroup->PropFrame())
        prop->setVisible(FOpen);
}

void TFieldPropGroup::Hide()
{
    FShown = false;
    FGroup->Hide();
}

void TFieldPropGroup::Write(TWriter& Writer) const
{
    // Each record is a true flag, the class name and the open flag; Write in TFieldPropGroups ends
    // the sequence with false.
    Writer.WriteBoolean(true);
    Writer.WriteString(FGroup->Name());
    Writer.WriteBoolean(FOpen);
}

// ---------------------------------------------------------- TFieldPropGroups

TFieldPropGroups::TFieldPropGroups() : FGroups(true, false) {}

TFieldPropGroups::~TFieldPropGroups() = default;

TFieldPropGroup* TFieldPropGroups::AddGroup(const QString& Caption, const QString& PropClass, bool Open)
{
    return AddGroup(Caption, -1, PropClass, Open);
}

TFieldPropGroup* TFieldPropGroups::AddGroup(const QString& Caption, int32_t ImgIndex, const QString& PropClass,
                                            bool Open)
{
    auto group = std::make_unique<TFieldPropGroup>(Caption, ImgIndex, PropClass, Open);
    TFieldPropGroup* result = group.get();
    FGroups.Add(std::move(group));
    return result;
}

void TFieldPropGroups::CreateFrames()
{
    // FCreated limits this to one pass per list.
    if (FCreated)
        return;
    for (int32_t i = 0; i < Count(); ++i)
        Items(i)->CreateFrame();
    FCreated = true;
}

void TFieldPropGroups::Show()
{
    // The running y starts at the top, and each visible item adds its frame's height.
    int32_t pos = 0;
    for (int32_t i = 0; i < Count(); ++i)
        Items(i)->Show(pos);
    if (TLumScrollBox* kasten = Kasten())
        StackGroups(*kasten);
}

void TFieldPropGroups::Hide()
{
    // Items are hidden in reverse order; each one also clears its FShown.
    for (int32_t i = Count() - 1; i >= 0; --i)
        Items(i)->Hide();
}

void TFieldPropGroups::Reorder()
{
    int32_t pos = 0;
    for (int32_t i = 0; i < Count(); ++i)
        Items(i)->FGroup->Reorder(pos);
    if (TLumScrollBox* kasten = Kasten())
        StackGroups(*kasten);
}

void TFieldPropGroups::Read(TReader& Reader)
{
    // Records naming no item are read and skipped. Only FOpen is set; the frames follow it on the
    // next Show.
    while (Reader.ReadBoolean()) {
        const QString name = Reader.ReadString();
        const bool offen = Reader.ReadBoolean();
        if (const int32_t index = IndexOf(name); index >= 0)
            Items(index)->FOpen = offen;
    }
}

void TFieldPropGroups::Write(TWriter& Writer) const
{
    for (int32_t i = 0; i < Count(); ++i)
        Items(i)->Write(Writer);
    // The false flag ends the records, which stops the loop in Read.
    Writer.WriteBoolean(false);
}

int32_t TFieldPropGroups::IndexOf(const QString& Name) const
{
    // A linear search that returns the first item whose group has that name, or -1.
    for (int32_t i = 0; i < Count(); ++i)
        if (Items(i)->Group()->Name() == Name)
            return i;
    return -1;
}
