#pragma once

// The main window's test setting: the program's start-up units, a fresh
// user (no options file, no root folder), the machine's printers without
// the PDF printer, the object list that the page painter's unit makes in
// the program, and the message dialogs answered in place of the user:
// each shown dialog is recorded by its title and lines, and its check box
// is left as the test says.

#include "app/dm_zentral.h"
#include "app/frm_main.h"
#include "app/main_hooks.h"
#include "app/startup.h"
#include "base/basics_folders.h"
#include "base/program_identity.h"
#include "controls/ext_dlg.h"
#include "document/document_state.h"
#include "document/felder.h"
#include "output/printer/lum_printers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

struct FrmMainTest : ::testing::Test {
    struct TGezeigt {
        QString Titel;
        QStringList Zeilen;
    };

    std::unique_ptr<TStartupSequence> Start;
    std::unique_ptr<TFelder> Felder;
    std::unique_ptr<TDMZentral> Zentral;
    std::vector<TGezeigt> Dialoge;
    // The check box state each dialog title is closed with; unlisted
    // dialogs keep theirs.
    std::map<QString, bool> Haken;
    // The data-folder dialog that the start-up connected; taken out, as a
    // fresh user's first start would wait in it for a user.
    std::function<void(QString& Root)> DatenVerzeichnisDialog;

    void SetUp() override
    {
        // The installed data folder of the build: the shipped switch texts
        // and data files.
        qputenv("ZEITKORB_DATA_DIR", QByteArrayLiteral(ZK_TEST_SHARE_DIR));
        SetProgramArguments({});
        Start = std::make_unique<TStartupSequence>(ProgramStartupUnits());
        DatenVerzeichnisDialog = std::exchange(MainHooks().DatenVerzeichnisWaehlen, nullptr);
        // The tests of a machine without printers need it without the PDF
        // printer as well; a test that prints switches it on again.
        SetPdfDateiDrucker(false);
        QFile::remove(OptFileName);
        QDir(Wurzel()).removeRecursively();
        Felder = std::make_unique<TFelder>(nullptr);
        SetFelder(Felder.get());
        Zentral = std::make_unique<TDMZentral>();
        // The open-file dialog of the start answers "Neues Layout ..."
        // instead of waiting for a user.
        MainHooks().DateiOeffnenStart = [](const QString&, QString&) { return 7; };
        // The whole-calendar dialog would wait for a user; a test that
        // drives it connects it again.
        MainHooks().LayoutKalenderDialog = nullptr;
        OnDialogAusfuehren = [this](TExtDialog& Dialog) {
            Dialoge.push_back({Dialog.Title, Dialog.Info.ToQStringList()});
            if (const auto it = Haken.find(Dialog.Title); it != Haken.end())
                Dialog.CheckBoxChecked = it->second;
            return 1;
        };
    }
    void TearDown() override
    {
        OnDialogAusfuehren = nullptr;
        MainHooks() = TMainHooks();
        Zentral.reset();
        SetFelder(nullptr);
        Felder.reset();
        Start.reset();
        SetProgramArguments({});
        // The data lists a print file replaced went with the start-up, the
        // changed layout with the window.
        DatenNeuLaden = false;
        LayoutGeaendert = false;
        qunsetenv("ZEITKORB_DATA_DIR");
    }

    static QString Wurzel() { return GetPersonalFolder() + QStringLiteral("Zeitkorb/"); }

    // A main window after both start steps.
    std::unique_ptr<TFrmMain> Starte()
    {
        auto form = std::make_unique<TFrmMain>();
        for (int i = 0; i < 1000 && !form->WasVisible(); ++i)
            QCoreApplication::processEvents();
        return form;
    }

    int Anzahl(const QString& Titel) const
    {
        int n = 0;
        for (const TGezeigt& d : Dialoge)
            n += d.Titel == Titel;
        return n;
    }
};
