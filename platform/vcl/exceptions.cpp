/*
 * Builds the exception messages: each Exception keeps its text together with a UTF-8 copy that
 * what() returns, and RaiseLastOSError turns a system error code into an EOSError.
 */
#include "platform/vcl/exceptions.h"

Exception::Exception(QString message)
    : FMessage(std::move(message)), FUtf8(FMessage.toUtf8())
{
}

void Exception::SetMessage(const QString& message)
{
    FMessage = message;
    // Kept in step with FMessage so that what() reports the new text.
    FUtf8 = message.toUtf8();
}

namespace {

// The texts of the error codes the platform layer reports.
QString SysErrorMessage(uint32_t errorCode)
{
    switch (errorCode) {
    case 6:
        return QStringLiteral("Das Handle ist ungültig.");
    case 8:
        return QStringLiteral("Nicht genügend Speicher verfügbar, um diesen Befehl zu verarbeiten.");
    case 50:
        return QStringLiteral("Die Anforderung wird nicht unterstützt.");
    case 87:
        return QStringLiteral("Falscher Parameter.");
    default:
        // Unlisted codes have no text, which leaves the second line of SOSError empty.
        return QString();
    }
}

}  // namespace

void RaiseLastOSError(uint32_t errorCode)
{
    if (errorCode == 0)
        throw EOSError(QString::fromUtf8(vcl_messages::SUnkOSError), 0);
    throw EOSError(QString::fromUtf8(vcl_messages::SOSError).arg(errorCode).arg(SysErrorMessage(errorCode)),
                   errorCode);
}
