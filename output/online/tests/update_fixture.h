#pragma once

#include "output/online/tests/online_fixture.h"

#include <QDate>
#include <QString>

#include <map>

// The update folder on the local server: files by path below "/upd/ZKW/",
// anything else a 404; the options in the test folder, the download
// folder inside it.
class UpdateTest : public OnlineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Serves Files; a name not in it answers 404.
    void Serve();
    QByteArray Target(const QString& Name) const { return "/upd/ZKW/" + Name.toLatin1(); }
    QString OptionsFile() const;
    QString DownloadFolder() const;

    std::map<QByteArray, THttpResponse> Files;
    const QDate Heute{2026, 12, 15};
};
