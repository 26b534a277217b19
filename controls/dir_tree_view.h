#pragma once

// A tree of the computer's drives and folders: the computer as root, the
// mounted volumes below it, and folders loaded only when a node is
// expanded. Selecting a node sets Directory to the folder's path (ending
// in "/") and can show it in a label.

#include "platform/vcl/vcl_object.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTreeWidget>

#include <cstdint>
#include <functional>
#include <vector>

#include <QLabel>

enum TDriveType { dtUnknown, dtNoDrive, dtFloppy, dtFixed, dtNetwork, dtCDROM, dtRAM };

class TDriveTypes {
public:
    constexpr TDriveTypes() = default;
    constexpr TDriveTypes(std::initializer_list<TDriveType> Types)
    {
        for (TDriveType t : Types)
            FBits = uint8_t(FBits | (1u << t));
    }
    constexpr bool Contains(TDriveType Type) const { return (FBits & (1u << Type)) != 0; }
    constexpr bool operator==(const TDriveTypes&) const = default;

private:
    uint8_t FBits = 0;
};

// A mounted volume as the tree lists it.
struct TVolumeInfo {
    QString RootPath;
    QString DisplayName;
    QString FileSystemType;
    QString Device;
    bool Valid = true;
    bool Ready = true;
    bool USB = false;
};

// The mounted volumes; tests replace the source.
using TVolumeSource = std::function<std::vector<TVolumeInfo>()>;
void SetVolumeSource(TVolumeSource Source);
std::vector<TVolumeInfo> MountedVolumes();
// Network file systems are network drives, optical ones CD-ROMs, memory
// ones RAM drives, other volumes on a block device fixed drives.
TDriveType VolumeDriveType(const TVolumeInfo& Volume);

class TDirTreeView : public QTreeWidget, public TObject {
    Q_OBJECT
public:
    explicit TDirTreeView(QWidget* Parent = nullptr);

    const QString& Directory() const { return FDirectory; }
    // The deepest existing folder of the path is selected; an empty path
    // reports the root and leaves Directory empty.
    void SetDirectory(const QString& Value);
    QLabel* DirLabel() const { return FDirLabel; }
    void SetDirLabel(QLabel* Value);
    bool DrivesOnly() const { return FDrivesOnly; }
    void SetDrivesOnly(bool Value);
    TDriveTypes DriveTypes() const { return FDriveTypes; }
    void SetDriveTypes(TDriveTypes Value);
    bool LoadOnCreate() const { return FLoadOnCreate; }
    void SetLoadOnCreate(bool Value) { FLoadOnCreate = Value; }
    bool Loaded() const { return FLoaded; }
    QTreeWidgetItem* RootNode() const { return FRootNode; }

    void Reload();
    void LoadDrives();
    // The folder path of a node ("/" separated, ending in "/"); empty for
    // none and for the root.
    QString NodePath(const QTreeWidgetItem* Node) const;

    TNotifyEvent OnChange;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void Change(QTreeWidgetItem* Node);
    void LoadFolders(QTreeWidgetItem* Node);
    bool SelectPath(QTreeWidgetItem* Node, const QString& Path);
    void Select(QTreeWidgetItem* Node);
    bool MayHaveChildren(const QTreeWidgetItem* Node) const;

    QPointer<QLabel> FDirLabel;
    QString FDirectory;
    bool FDrivesOnly = false;
    bool FLoadOnCreate = true;
    bool FLoading = false;
    bool FLoaded = false;
    TDriveTypes FDriveTypes{dtFloppy, dtFixed, dtNetwork, dtCDROM, dtRAM};
    QStringList FAlternateNames;
    QTreeWidgetItem* FRootNode = nullptr;
};
