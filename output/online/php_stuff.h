#pragma once

// The query format of the makers' servers: a command word with name=value
// parameters, scrambled byte by byte with the program's table of 512
// entries from a random start index; text answers come back scrambled the
// same way, stream answers with the start index as their first byte.
//
// Names and values are percent-encoded (as Windows-1252 bytes) before they
// are joined, so that a value holding "&" or "=" stays one value.

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

class TStream;

// The table, from the hidden text "PhpScrambleTable" (1024 hexadecimal
// digits, one byte per entry); false when it is missing or malformed.
using TScrambleTable = std::array<uint8_t, 512>;
bool PhpScrambleTable(TScrambleTable& Table);
// Whether the table and the server address of the online services are set.
bool OnlineServerEingerichtet();

// Draws the start index of a query; a test sets it to fix the index.
extern std::function<int32_t()> OnPhpStartIndex;

QString PhpCommand(const QString& Command, const QString& Params);
QString PhpAddParam(const QString& Query, const QString& Name, const QString& Value);
QString PhpAddIntParam(const QString& Query, const QString& Name, int32_t Value);
// "%.02f" in the user's locale; unless KeepLocal the first "," becomes ".".
QString PhpAddFloatParam(const QString& Query, const QString& Name, float Value, bool KeepLocal);

// These raise EOnlineError when the table is not set.
QString PhpEncodeQuery(const QString& Text);
QString PhpDecodeAnswer(const QString& Text);
// Unscrambles in place and positions the stream at 1.
void PhpDecodeStream(TStream& Stream);
