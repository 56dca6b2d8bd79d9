#pragma once

#include "ui/Prohlizec.h"

#include <QHash>
#include <QList>
#include <QStringList>

// A browser for core tests: it records every call in order and lets the test play the page's
// part (a load that completes, a title a page script sets, the answer of a page function).
// Nothing loads by itself: navigation only records, and the test says when the page is there.
class FakeProhlizec : public Prohlizec {
    Q_OBJECT

public:
    struct Volani {
        QString operace;       ///< the member called: "Otevri", "SpustSkript", …
        QStringList argumenty; ///< its arguments as texts
        bool operator==(const Volani&) const = default;
    };

    using Prohlizec::Prohlizec;

    /// Every call so far, in order.
    const QList<Volani>& volani() const { return m_volani; }
    /// The calls of one member, as their first argument each.
    QStringList volaniOperace(const QString& operace) const;
    /// Forgets the calls recorded so far.
    void zapomen() { m_volani.clear(); }

    /// The page has loaded: its title becomes the given one (TitulekZmenen, as the real
    /// browser reports every loaded page), then NacteniDokonceno.
    void dokonciNacteni(const QString& titulek);
    /// A page script sets the title: TitulekZmenen when it differs.
    void titulekZeStranky(const QString& titulek);

    /// What Vytiskni returns (by default the job went to the queue "vardek").
    void nastavVysledekTisku(const VysledekTiskuStranky& vysledek) { m_tisk = vysledek; }
    /// What PdfStranky returns (by default a small PDF text).
    void nastavPdf(std::optional<QByteArray> pdf) { m_pdf = std::move(pdf); }
    /// What a page function or script answers; unanswered calls get an invalid value.
    void nastavOdpoved(const QString& funkceNeboSkript, const QVariant& odpoved);
    /// The host objects lent to the page, by name.
    const QHash<QString, QObject*>& hostitele() const { return m_hostitele; }
    /// The zoom of the first element and the body styles set so far.
    double zvetseni() const { return m_zvetseni; }
    const QHash<QString, QString>& stylTela() const { return m_styl; }
    bool viditelny() const { return m_viditelny; }

    void Otevri(const QString& cesta) override;
    void OtevriText(const QString& aboutText) override;
    void Zapis(const QString& html) override;
    VysledekTiskuStranky Vytiskni(bool sDialogem) override;
    std::optional<QByteArray> PdfStranky() override;
    void SpustSkript(const QString& js) override;
    void Vyhodnot(const QString& js, std::function<void(const QVariant&)> hotovo) override;
    void ZavolejFunkci(const QString& funkce, const QVariantList& argumenty,
                       std::function<void(const QVariant&)> hotovo) override;
    void ZpristupniHostitele(const QString& jmeno, QObject* hostitel) override;
    QString Titulek() const override { return m_titulek; }
    void NastavTitulek(const QString& titulek) override;
    QString Umisteni() const override { return m_umisteni; }
    void Obnov() override;
    void NastavStylTela(const QString& vlastnost, const QString& hodnota) override;
    void NastavZvetseni(double faktor) override;
    void Posun(int dx, int dy) override;
    void Zaostri() override;
    void Zobraz(bool viditelny) override;

private:
    void Zaznamenej(const QString& operace, const QStringList& argumenty = {});

    QList<Volani> m_volani;
    QString m_titulek;
    QString m_umisteni;
    VysledekTiskuStranky m_tisk{
        VysledekTiskuStranky::Stav::Odeslano, QStringLiteral("vardek"), 1, {}};
    std::optional<QByteArray> m_pdf = QByteArray("%PDF-1.4\n%zkusebni stranka\n%%EOF\n");
    QHash<QString, QVariant> m_odpovedi;
    QHash<QString, QObject*> m_hostitele;
    QHash<QString, QString> m_styl;
    double m_zvetseni = 1;
    bool m_viditelny = true;
};
