/*
 * Tests InstallTexturePackage directly on archives built by BuildZip, in a fresh pattern folder
 * for each test. A sound package unpacks its pictures and Info.txt into the texture folder, adds
 * the pictures to the texture library and writes the marker file. Any unsafe name, link, size or
 * checksum mismatch must throw EZipError and leave nothing behind.
 */
#include "output/online/texture_packages.h"
#include "output/online/tests/zip_builder.h"
#include "output/online/zip_reader.h"

#include "base/environment.h"
#include "drawing/texture_library.h"
#include "testing/test_env.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {

class TexturePackages : public ::testing::Test {
protected:
    void SetUp() override
    {
        FOldPattern = PatternPath;
        FOldTexture = PatternTexturePath;
        // A fresh folder keeps files from an earlier test out of Texturen().
        PatternPath = zk::testing::MakeTestDir(QStringLiteral("pakete")) + QStringLiteral("/Füllmuster/");
        PatternTexturePath = PatternPath + QStringLiteral("Texturen/");
        QDir().mkpath(PatternPath);
        InitGPTextures();
    }
    void TearDown() override
    {
        DoneGPTextures();
        PatternPath = FOldPattern;
        PatternTexturePath = FOldTexture;
    }
    QStringList Texturen() const { return QDir(PatternTexturePath).entryList(QDir::Files, QDir::Name); }

private:
    QString FOldPattern;
    QString FOldTexture;
};

// Info.txt and three PNG pictures, one of them stored without compression so that both storage
// methods are read.
std::vector<TZipBuildEntry> Paket()
{
    return {{"Info.txt", "Drei Muster"},
            {"rot.png", PngBytes()},
            {"gruen.png", PngBytes(), false},
            {"blau.png", PngBytes()}};
}

}  // namespace

TEST_F(TexturePackages, APackageLandsInTheTextureFolderAndTheLibrary)
{
    auto entries = Paket();
    // An entry that is neither a picture nor Info.txt is skipped, not unpacked.
    entries.push_back({"setup.exe", "MZ"});
    InstallTexturePackage(QStringLiteral("A"), BuildZip(entries), QStringLiteral("Paket A"));
    EXPECT_EQ(Texturen(), QStringList({"Info.txt", "blau.png", "gruen.png", "rot.png"}));
    EXPECT_EQ(GPTextures->Count(), 3);
    EXPECT_TRUE(QFile::exists(PatternPath + QStringLiteral("A.txt")));
}

TEST_F(TexturePackages, AnUnsafeOrDamagedArchiveIsRefusedWhole)
{
    struct TFall {
        const char* Was;
        TZipBuildEntry Eintrag;
    };
    // Each case adds one bad entry to a sound package. The cases are names with a parent folder,
    // an absolute path, a subfolder, a backslash, a drive or a control character. They also
    // include a stored entry with a symbolic-link mode, a stated size of 4000 for 5000 bytes, a
    // checksum with its lowest bit flipped, and a stated size of 65 MiB.
    const TFall faelle[] = {
        {"oben", {"../x.png", PngBytes()}},
        {"absolut", {"/x.png", PngBytes()}},
        {"Ordner", {"a/b.png", PngBytes()}},
        {"Rueckstrich", {"a\\b.png", PngBytes()}},
        {"Laufwerk", {"C:x.png", PngBytes()}},
        {"Steuerzeichen", {"x\n.png", PngBytes()}},
        {"Verweis", {"x.png", "rot.png", false, 0, -1, 0120777}},
        {"zu lang entpackt", {"x.png", QByteArray(5000, 'a'), true, 0, 4000}},
        {"falsche Pruefsumme", {"x.png", PngBytes(), true, 1}},
        {"65 MiB", {"x.png", PngBytes(), true, 0, 65LL * 1024 * 1024}},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Was);
        auto entries = Paket();
        entries.push_back(f.Eintrag);
        EXPECT_THROW(InstallTexturePackage(QStringLiteral("B"), BuildZip(entries), QStringLiteral("Paket B")),
                     EZipError);
        // The archive is refused whole: the three sound pictures ahead of the bad entry are not
        // kept either.
        EXPECT_TRUE(Texturen().isEmpty());
        EXPECT_EQ(GPTextures->Count(), 0);
        EXPECT_FALSE(QFile::exists(PatternPath + QStringLiteral("B.txt")));
    }
    // Bytes that are no archive at all, and a package name that leaves the pattern folder, are
    // refused too.
    EXPECT_THROW(InstallTexturePackage(QStringLiteral("B"), "kein Archiv", QString()), EZipError);
    EXPECT_THROW(InstallTexturePackage(QStringLiteral("../B"), BuildZip(Paket()), QString()), EZipError);
}
