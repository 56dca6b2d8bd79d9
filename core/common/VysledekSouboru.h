#pragma once

#include <QString>

#include <utility>

// The outcome of one operation of the file door: done, or why not, so that messages and the
// register's journal can say what failed ("…/evidence.html: Permission denied").
class VysledekSouboru {
public:
    /// Done.
    VysledekSouboru() = default;

    /// Not done, for the reason given (never empty).
    static VysledekSouboru Chyba(QString duvod)
    {
        VysledekSouboru v;
        v.m_duvod = duvod.isEmpty() ? QStringLiteral("neznámá chyba") : std::move(duvod);
        return v;
    }

    /// Not done: the path and the system's message for the error number.
    static VysledekSouboru ZChyby(const QString& cesta, int chyba);

    /// True when the operation was done.
    explicit operator bool() const { return m_duvod.isEmpty(); }

    /// Why it was not done; empty when it was.
    const QString& duvod() const { return m_duvod; }

private:
    QString m_duvod;
};
