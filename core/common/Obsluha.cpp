/*
 * Builds the sentence that closes fatal messages, with the contact address taken from the
 * configuration.
 */
#include "common/Obsluha.h"

#include "Konfigurace.h"

QString KontaktniVeta()
{
    return QStringLiteral("\r\nNevíte-li, jak problém napravit, kontaktujte výrobce na ") +
           QString::fromUtf8(konfigurace::KontaktniEmail) + QStringLiteral(".");
}
