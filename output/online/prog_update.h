#pragma once

// The program's update search on the makers' server: the version file, the
// release notes of each version and the installer, plain files below the
// update folder. The installer is only stored in the download folder;
// the program never runs what it downloaded.

#include "output/online/http_transport.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <cstdint>

// The update folder: the hidden server address "UpdateServer", the
// program prefix and a slash; empty when the address is not set up.
QString UpdateFolderURL();

// A version text as the server writes it: trailing CR and LF removed, it
// must be one digit, a point and two digits.
bool ParseUpdateVersion(const QString& Text, int32_t& Major, int32_t& Minor);

// Up to ten GETs of Url: a 200 ends it; an answer 301 to 399 takes its
// Location (https only, or loopback http) for the next attempt; other
// statuses retry the same address; when no connection can be made, or the
// answer is refused by the transport, it ends at once.
bool FetchWithRetries(QString Url, int64_t Limit, QByteArray& Data,
                      const THttpTransport::TWorkEvent& OnWork = {});

// True when the server offers a version above Major.Minor; NewVersion is
// its text. Any well-formed answer sets the last search to Today and
// writes the update settings at once.
bool CheckNewVersion(int32_t Major, int32_t Minor, QString& NewVersion, const QDate& Today = QDate::currentDate());
// The release notes of one version (Windows-1252); empty when they cannot
// be fetched.
QString GetUpdateNotes(int32_t Major, int32_t Minor);
// The page of release notes between the running version and the new one,
// newest first: within the running major its minors above the running
// one; across majors every minor from NewMinor down to 0 of each major
// above the running one. Notes that cannot be fetched are left out.
QString UpdateNotesPage(int32_t NewMajor, int32_t NewMinor, int32_t Major, int32_t Minor);
// The installer's file name: the product stem, "_", the version and
// "_Setup_x64.exe".
QString SetupFileName(const QString& Version);
// Downloads the installer of a well-formed Version into the download
// folder (created when missing); FileName is its name.
bool DownloadSetup(const QString& Version, QString& FileName, const THttpTransport::TWorkEvent& OnWork = {});
