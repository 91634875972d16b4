#include "diagnostics.h"

#include <cstdio>

Q_LOGGING_CATEGORY(lcStartup, "letterwell.startup")
Q_LOGGING_CATEGORY(lcPreferences, "letterwell.preferences")
Q_LOGGING_CATEGORY(lcNetwork, "letterwell.network")
Q_LOGGING_CATEGORY(lcMaker, "letterwell.maker")

void writeDiagnosticLine(const QString &line)
{
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}
