#pragma once

// What the layout-file and page-painter tests share: the program's units
// started once for the run, a calendar document whose record reads a
// marker before layout version 28 (the sections around it are what these
// tests check), the calendar object list with the stand-in kinds, and a
// main window that records what it was asked.

#include "app/layout_datei.h"
#include "base/environment.h"
#include "calendar/kalender_seite.h"
#include "calendar/layout_kalender.h"
#include "calendar/tests/zkw_test_felder.h"
#include "document/document_state.h"
#include "document/layers.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

class TFeldKalender;
class TLayer;

#include <deque>
#include <memory>

// A file's bytes; empty when it cannot be read.
inline QByteArray Inhalt(const QString& Datei)
{
    QFile f(Datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void Schreibe(const QString& Datei, const QByteArray& Bytes)
{
    QFile f(Datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(Bytes);
}

class TTestKalender : public TLayoutKalender {
public:
    explicit TTestKalender(TKalenderFormat Format) : TLayoutKalender(nullptr, Format) {}
    bool _Read(TReader& Reader) override
    {
        GeleseneVersionen = {DateiVersion, LayoutVersion};
        if (LayoutVersion >= 28)
            return TLayoutKalender::_Read(Reader);
        return Reader.ReadString() == QStringLiteral("Kalender");
    }
    std::pair<int32_t, int32_t> GeleseneVersionen{0, 0};
};

class TTestForm : public TLayoutDateiForm {
public:
    void NachLesen() override { ++NachLesenAufrufe; }
    void AddToHistory(const QString& FileName) override { Historie.push_back(FileName); }
    int32_t DlgOpenFile(bool, QString& FileName) override
    {
        FileName = OeffnenDatei;
        return OeffnenDatei.isEmpty() ? 0 : 6;
    }
    void MsgLayoutError(const QString& Grund) override { Meldungen.push_back(QStringLiteral("Layout: ") + Grund); }
    void MsgReadError2(const QString& Name, const QString& Grund) override
    {
        Meldungen.push_back(QStringLiteral("Lesen2: ") + Name + QStringLiteral(": ") + Grund);
    }
    void MsgReadError() override { Meldungen.push_back(QStringLiteral("Lesen")); }
    int32_t DlgLayoutDatei(const QString& AlteDatei) override
    {
        Gefragt.push_back(AlteDatei);
        if (Antworten.empty())
            return 3;
        const int32_t antwort = Antworten.front();
        Antworten.pop_front();
        return antwort;
    }
    QString SDLayout(const QString&, const QString&) override
    {
        ++Speicherdialoge;
        return SpeichernDatei;
    }
    void MsgSchreibFehler(const QString& Grund) override { Meldungen.push_back(QStringLiteral("Schreiben: ") + Grund); }

    int NachLesenAufrufe = 0;
    std::vector<QString> Historie;
    std::vector<QString> Meldungen;
    std::vector<QString> Gefragt;
    std::deque<int32_t> Antworten;
    QString SpeichernDatei;
    QString OeffnenDatei;
    int Speicherdialoge = 0;
};

struct LayoutTest : ::testing::Test {
    QTemporaryDir Dir;
    std::unique_ptr<TTestKalender> Kalender = std::make_unique<TTestKalender>(kfDIN_A4_Querformat);
    TZKWFelder Felder{nullptr};
    TTestKalFeldKinds Stellvertreter;
    TTestForm Form;
    TLayoutDatei Datei{&Form};

    void SetUp() override
    {
        SetFelder(&Felder);
        ZeigeSeite(Kalender->GetKalenderSeite(0));
        AktLayoutName.clear();
        AktLayoutFile.clear();
        OldLayoutPath = Dir.path() + QLatin1Char('/');
        LayoutDateiVersion = 0;
        LayoutGeaendert = false;
    }
    void TearDown() override
    {
        Felder.ClearList();
        SetAktLayers(nullptr);
        AktSeite = nullptr;
        SetFelder(nullptr);
    }
    void ZeigeSeite(TKalenderSeite* Seite)
    {
        AktSeite = Seite;
        SetAktLayers(Seite->Layers());
    }
    // The last message, for failure reports.
    std::string Letzte() const { return Form.Meldungen.empty() ? std::string() : Form.Meldungen.back().toStdString(); }
    QString Pfad(const QString& Name) const { return Dir.path() + QLatin1Char('/') + Name; }
    // Puts the real calendar object (800 x 500), a text and a picture of
    // 40 x 30 pixels on the first page, the picture on BildEbene (null: the
    // current layer); the calendar object is returned.
    TFeldKalender* ErsteSeiteFuellen(TLayer* BildEbene);
};
