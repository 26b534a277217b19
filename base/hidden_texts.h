#pragma once

#include <QByteArray>
#include <QString>

// Texts the program does not keep in its source: server addresses, paths
// and query keys of the makers' services, registry key paths, command-line
// switches of helper programs, the password and tag of the picture
// gallery's container. Their defaults are in HiddenTextsFileName of the
// installed data folder; a file of the same name in the user's data folder
// overrides single keys. Values are never written to any log.

// "hidden_texts.ini"; the keys are in its section "HiddenTexts".
QString HiddenTextsFileName();

// The text of that key; empty when neither file has it.
QString BuildHiddenText(const QString& key);
// The same as Windows-1252 bytes.
QByteArray BuildHiddenAnsiText(const QString& key);
