#pragma once

// The groups of the properties panel. Every property frame class has one
// entry in the program-wide registry, which makes the frame once, together
// with the group frame that carries its caption bar; the frames are shared
// by all object kinds. Each object kind keeps its own list of groups with
// its captions, pictures and open states; a list shows the shared frames
// with its own captions. The registry's keys are the frame classes' names
// as the layout file stores them ("TFraSchatten"), compared exactly.

#include "base/obj_pool.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

class TFraEigenschaft;
class TReader;
class TWriter;

// Returns the one property frame of a class, making it on the first call.
using TCreateFrame = std::function<QWidget*()>;

// One property-frame class: its name, its creator, the property frame and
// the group frame around it (made by CreateFrame, owned by the entry).
class TPropertyGroup {
public:
    // The empty entry (the registry's search key).
    TPropertyGroup();
    TPropertyGroup(const QString& PropClass, TCreateFrame FrameCreate);
    ~TPropertyGroup();
    TPropertyGroup(const TPropertyGroup&) = delete;
    TPropertyGroup& operator=(const TPropertyGroup&) = delete;

    const QString& Name() const { return FName; }
    TFraEigenschaft* GrpFrame() const;
    QWidget* PropFrame() const { return FPropFrame; }

    // Makes the property frame through the creator and the group frame
    // around it; nothing once the property frame exists.
    void CreateFrame();
    // Puts the group frame into the panel's scroll box at XPos, which
    // grows by the frame's height.
    void Show(int32_t& XPos);
    // Places the group frame at XPos again.
    void Reorder(int32_t& XPos);
    // Hides the group frame, which leaves the stack of the scroll box, and
    // the property frame.
    void Hide();

private:
    friend class TPropertyGroups;

    QString FName;
    QPointer<TFraEigenschaft> FGrpFrame;
    QPointer<QWidget> FPropFrame;
    TCreateFrame FFrameCreate;
};

// The registry of the property-frame classes, sorted by name.
class TPropertyGroups {
public:
    TPropertyGroups();
    ~TPropertyGroups();
    TPropertyGroups(const TPropertyGroups&) = delete;
    TPropertyGroups& operator=(const TPropertyGroups&) = delete;

    void Add(std::unique_ptr<TPropertyGroup> Group);
    TPropertyGroup* Add(const QString& PropClass, TCreateFrame FrameCreate);
    // The entry named Name, null when there is none.
    TPropertyGroup* Find(const QString& Name);
    int32_t Count() const { return FGroups.Count(); }
    TPropertyGroup* Items(int32_t Index) const { return FGroups.Items(Index); }

private:
    TObjPool<TPropertyGroup> FGroups;
    std::unique_ptr<TPropertyGroup> FKey;
};

// The program-wide registry; null outside InitFieldProps/DoneFieldProps.
extern TPropertyGroups* PropertyGroups;

// One group of one object kind.
class TFieldPropGroup {
public:
    // PropClass must be registered already.
    TFieldPropGroup(const QString& Caption, int32_t ImgIndex, const QString& PropClass, bool Open);

    const QString& Caption() const { return FCaption; }
    // Renames the visible caption too.
    void SetCaption(const QString& Value);
    int32_t ImgIndex() const { return FImgIndex; }
    TPropertyGroup* Group() const { return FGroup; }
    bool Open() const { return FOpen; }
    // Stores the state and shows or hides the property frame.
    void SetOpen(bool Value);
    bool Enabled() const;
    void SetEnabled(bool Value);
    // Whether the group shows when its list is shown; kept while the list
    // is hidden, so that a list can hide groups before it is shown.
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);

    void CreateFrame();
    void Show(int32_t& XPos);
    void Hide();
    // True, the frame-class name, Open.
    void Write(TWriter& Writer) const;

private:
    friend class TFieldPropGroups;

    QString FCaption;
    int32_t FImgIndex;
    TPropertyGroup* FGroup;
    bool FOpen;
    bool FVisible = true;
    // Between Show and Hide of its list.
    bool FShown = false;
};

// The groups of one object kind, top to bottom.
class TFieldPropGroups {
public:
    TFieldPropGroups();
    ~TFieldPropGroups();
    TFieldPropGroups(const TFieldPropGroups&) = delete;
    TFieldPropGroups& operator=(const TFieldPropGroups&) = delete;

    TFieldPropGroup* AddGroup(const QString& Caption, const QString& PropClass, bool Open);
    TFieldPropGroup* AddGroup(const QString& Caption, int32_t ImgIndex, const QString& PropClass, bool Open);
    // Makes the frames of every group on the first call.
    void CreateFrames();
    void Show();
    void Hide();
    void Reorder();
    // The record of one list: per stored group True, name, open; then
    // False. A stored name sets the first group of that name; unknown
    // names are dropped.
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;
    // Position of the first group whose frame class is Name, else -1.
    int32_t IndexOf(const QString& Name) const;

    int32_t Count() const { return FGroups.Count(); }
    TFieldPropGroup* Items(int32_t Index) const { return FGroups.Items(Index); }
    bool Created() const { return FCreated; }

private:
    TObjPool<TFieldPropGroup> FGroups;
    bool FCreated = false;
};
