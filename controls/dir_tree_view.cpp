/*
 * Builds a lazily filled tree of mounted volumes and their folders under a computer node, and
 * keeps Directory in step with the selected node. LoadDrives rebuilds the top two levels from
 * MountedVolumes, filtered by FDriveTypes. Expanding a node, or walking a path with SelectPath,
 * lists its subfolders once, marked by LoadedRole. A drive's path comes from FAlternateNames
 * through the index in AlternateRole, and NodePath builds deeper paths by appending names.
 * Selection changes pass through Change, which sets Directory, updates the label and raises
 * OnChange.
 */
#include "controls/dir_tree_view.h"

#include "base/file_stuff.h"

#include <QApplication>
#include <QDir>
#include <QFileIconProvider>
#include <QLabel>
#include <QStorageInfo>
#include <QSysInfo>

#include <algorithm>

namespace {

// A node's data: the alternate name's index + 1 (0 none) and whether its
// folders were loaded.
constexpr int AlternateRole = Qt::UserRole;
constexpr int LoadedRole = Qt::UserRole + 1;

TVolumeSource& VolumeSource()
{
    static TVolumeSource source;
    return source;
}

QString WithSlash(const QString& Path) { return Path.endsWith(u'/') ? Path : Path + u'/'; }

const QFileIconProvider& Icons()
{
    static const QFileIconProvider provider;
    return provider;
}

}  // namespace

void SetVolumeSource(TVolumeSource Source) { VolumeSource() = std::move(Source); }

std::vector<TVolumeInfo> MountedVolumes()
{
    // A source installed with SetVolumeSource replaces the system query entirely.
    if (VolumeSource())
        return VolumeSource()();
    std::vector<TVolumeInfo> volumes;
    for (const QStorageInfo& storage : QStorageInfo::mountedVolumes()) {
        TVolumeInfo v;
        v.RootPath = storage.rootPath();
        v.DisplayName = storage.displayName();
        v.FileSystemType = QString::fromLatin1(storage.fileSystemType());
        v.Device = QString::fromLocal8Bit(storage.device());
        v.Valid = storage.isValid();
        v.Ready = storage.isReady();
        v.USB = v.Valid && v.Ready && IsUSBDrive(v.RootPath);
        volumes.push_back(v);
    }
    return volumes;
}

TDriveType VolumeDriveType(const TVolumeInfo& Volume)
{
    const QString fs = Volume.FileSystemType.toLower();
    if (fs == QLatin1String("nfs") || fs == QLatin1String("nfs4") || fs == QLatin1String("cifs") ||
        fs == QLatin1String("smb3") || fs == QLatin1String("sshfs") || fs == QLatin1String("fuse.sshfs"))
        return dtNetwork;
    if (fs == QLatin1String("iso9660") || fs == QLatin1String("udf"))
        return dtCDROM;
    if (fs == QLatin1String("tmpfs") || fs == QLatin1String("ramfs"))
        return dtRAM;
    // Checked last, so a network, optical or memory file system is classed by its type even when
    // its device is under /dev.
    if (Volume.Device.startsWith(QLatin1String("/dev/")))
        return dtFixed;
    return dtUnknown;
}

TDirTreeView::TDirTreeView(QWidget* Parent) : QTreeWidget(Parent)
{
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setIndentation(20);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* Node) {
        // The root is filled by LoadDrives, and a node is listed only once; later expansions reuse
        // its children.
        if (Node != FRootNode && !Node->data(0, LoadedRole).toBool() && MayHaveChildren(Node))
            LoadFolders(Node);
    });
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* Node, QTreeWidgetItem* Previous) {
        // The computer cannot be chosen: the selection stays where it was.
        if (Node && Node == FRootNode && Previous) {
            // Signals are blocked while the old item is restored, so no second change is reported.
            // With no previous item, the root reaches Change and Directory becomes empty.
            QSignalBlocker block(this);
            setCurrentItem(Previous);
            return;
        }
        Change(Node);
    });
}

void TDirTreeView::showEvent(QShowEvent* Event)
{
    QTreeWidget::showEvent(Event);
    if (FLoadOnCreate && !FLoaded)
        LoadDrives();
}

bool TDirTreeView::MayHaveChildren(const QTreeWidgetItem* Node) const
{
    // True for a node still showing its indicator or already holding children. Drives built with
    // DrivesOnly have neither, so they are never listed.
    return Node->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator || Node->childCount() > 0;
}

void TDirTreeView::LoadDrives()
{
    if (FLoading)
        return;
    FLoading = true;
    {
        // Blocked so clearing and refilling the tree does not report selection changes through
        // Change.
        QSignalBlocker block(this);
        clear();
        FAlternateNames.clear();
        FRootNode = new QTreeWidgetItem(this, {QSysInfo::machineHostName()});
        FRootNode->setIcon(0, Icons().icon(QFileIconProvider::Computer));
        FRootNode->setFlags(Qt::ItemIsEnabled);
        for (const TVolumeInfo& volume : MountedVolumes()) {
            if (!volume.Valid || !volume.Ready)
                continue;
            const TDriveType type = VolumeDriveType(volume);
            // USB volumes are also accepted when floppy drives are wanted, since VolumeDriveType
            // never yields dtFloppy.
            if (!FDriveTypes.Contains(type) && !(FDriveTypes.Contains(dtFloppy) && volume.USB))
                continue;
            FAlternateNames << WithSlash(QDir::cleanPath(volume.RootPath));
            const QString name = volume.DisplayName.isEmpty() ? volume.RootPath : volume.DisplayName;
            auto* drive = new QTreeWidgetItem(FRootNode, {name});
            // The list's size after the append is the new entry's index + 1, e.g. 1 for the first
            // drive, so 0 stays free for nodes without one.
            drive->setData(0, AlternateRole, int(FAlternateNames.size()));
            drive->setIcon(0, Icons().icon(QFileIconProvider::Drive));
            drive->setChildIndicatorPolicy(FDrivesOnly ? QTreeWidgetItem::DontShowIndicator
                                                       : QTreeWidgetItem::ShowIndicator);
        }
        FRootNode->setExpanded(true);
    }
    FLoading = false;
    FLoaded = true;
}

void TDirTreeView::LoadFolders(QTreeWidgetItem* Node)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Marked before listing so the expand handler and SelectPath list the node only once.
    Node->setData(0, LoadedRole, true);
    // Once listed, a folder with no subfolders loses its expand arrow.
    Node->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
    QStringList names = QDir(NodePath(Node)).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    std::sort(names.begin(), names.end(),
              [](const QString& A, const QString& B) { return QString::localeAwareCompare(A, B) < 0; });
    const QIcon folder = Icons().icon(QFileIconProvider::Folder);
    for (const QString& name : names) {
        auto* child = new QTreeWidgetItem(Node, {name});
        child->setIcon(0, folder);
        child->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    }
    QApplication::restoreOverrideCursor();
}

QString TDirTreeView::NodePath(const QTreeWidgetItem* Node) const
{
    if (!Node || Node == FRootNode)
        return QString();
    const int alternate = Node->data(0, AlternateRole).toInt();
    // A drive's path is its cleaned root with a slash, e.g. "/media/usb/". Deeper nodes append
    // their name and a slash, as in "/media/usb/docs/".
    if (alternate > 0 && Node->parent() == FRootNode)
        return FAlternateNames.value(alternate - 1);
    const QString name = alternate > 0 ? FAlternateNames.value(alternate - 1) : Node->text(0);
    return NodePath(Node->parent()) + name + u'/';
}

void TDirTreeView::Change(QTreeWidgetItem* Node)
{
    if (!Node)
        return;
    FDirectory = NodePath(Node);
    // The label drops the trailing slash except for "/" itself.
    if (FDirLabel)
        FDirLabel->setText(FDirectory.size() > 1 && FDirectory.endsWith(u'/') ? FDirectory.chopped(1)
                                                                              : FDirectory);
    if (OnChange)
        OnChange(this);
}

void TDirTreeView::Select(QTreeWidgetItem* Node)
{
    // setCurrentItem reports only a different item, so reselecting the same node calls Change
    // directly to still raise OnChange.
    const bool same = currentItem() == Node;
    setCurrentItem(Node);
    scrollToItem(Node);
    if (same)
        Change(Node);
}

void TDirTreeView::SetDirectory(const QString& Value)
{
    if (Value == FDirectory)
        return;
    if (!FLoaded)
        LoadDrives();
    if (Value.isEmpty()) {
        FDirectory.clear();
        QSignalBlocker block(this);
        // Blocked so the handler does not refuse the root and restore the old selection; Change
        // then reports the root with Directory empty.
        setCurrentItem(FRootNode);
        Change(FRootNode);
        return;
    }
    // The volume whose root is the longest prefix of the path.
    const QString path = WithSlash(QDir::cleanPath(Value));
    QTreeWidgetItem* drive = nullptr;
    qsizetype longest = -1;
    for (int i = 0; i < FRootNode->childCount(); ++i) {
        const QString root = NodePath(FRootNode->child(i));
        // With roots "/" and "/home/", the path "/home/a/b/" picks "/home/" and leaves "a/b/" to
        // walk.
        if (path.startsWith(root) && root.size() > longest) {
            longest = root.size();
            drive = FRootNode->child(i);
        }
    }
    if (!drive)
        return;
    const QString rest = path.mid(longest);
    if (rest.isEmpty() || !SelectPath(drive, rest))
        Select(drive);
}

bool TDirTreeView::SelectPath(QTreeWidgetItem* Node, const QString& Path)
{
    const qsizetype slash = Path.indexOf(u'/');
    // "a/b/" splits into "a" and "b/". At "b/" the rest is empty and "b" is selected.
    const QString first = slash < 0 ? Path : Path.left(slash);
    const QString rest = slash < 0 ? QString() : Path.mid(slash + 1);
    if (!Node->data(0, LoadedRole).toBool() && MayHaveChildren(Node))
        LoadFolders(Node);
    const auto findChild = [&]() -> QTreeWidgetItem* {
        for (int i = 0; i < Node->childCount(); ++i)
            if (Node->child(i)->text(0) == first)
                return Node->child(i);
        return nullptr;
    };
    QTreeWidgetItem* child = findChild();
    // A folder made after its parent was listed: the parent is listed again.
    if (!child && !first.isEmpty() && QDir(NodePath(Node) + first).exists()) {
        {
            QSignalBlocker block(this);
            // The old children are deleted with signals blocked and the node is listed again, so
            // the new folder takes its sorted place.
            qDeleteAll(Node->takeChildren());
        }
        LoadFolders(Node);
        child = findChild();
    }
    if (!child)
        return false;
    // When a deeper folder is missing, this child, the deepest one found, is selected. A false
    // result only means the first name was not found, and the caller then selects the drive.
    if (!rest.isEmpty() && SelectPath(child, rest))
        return true;
    Select(child);
    return true;
}

void TDirTreeView::SetDirLabel(QLabel* Value)
{
    if (Value == FDirLabel)
        return;
    // QPointer clears FDirLabel if the label is deleted. Here the label gets Directory as stored,
    // with its trailing slash.
    FDirLabel = Value;
    if (FDirLabel)
        FDirLabel->setText(FDirectory);
}

void TDirTreeView::SetDrivesOnly(bool Value)
{
    if (Value == FDrivesOnly)
        return;
    FDrivesOnly = Value;
    Reload();
}

void TDirTreeView::SetDriveTypes(TDriveTypes Value)
{
    if (Value == FDriveTypes)
        return;
    FDriveTypes = Value;
    Reload();
}

void TDirTreeView::Reload()
{
    FAlternateNames.clear();
    LoadDrives();
    if (!FDirectory.isEmpty()) {
        const QString directory = FDirectory;
        // Cleared first because SetDirectory returns early for the value it already holds; the
        // folder is then found again in the rebuilt tree.
        FDirectory.clear();
        SetDirectory(directory);
    }
}
