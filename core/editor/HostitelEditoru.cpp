/*
 * Turns each call from the editor page into a change of the ModelEditoru it owns, and answers with
 * maps built by MapyStranky, so the page redraws from the host's data. The constructor reads the
 * database once, builds the model and decides whether the backup differs. Later slots edit the
 * model in place; the commands return the whole state because rows can move, appear or vanish.
 * Questions and alerts reach the operator through Obsluha before a slot returns. A save compares
 * the model's snapshot with the saved one, writes through ZapisDatabazi, and only after a
 * committed write records the new snapshot and emits ulozeno.
 */
#include "editor/HostitelEditoru.h"

#include "database/FormatDatabaze.h"
#include "database/SouborOdberatelu.h"
#include "editor/CteniEditoru.h"
#include "editor/MapyStranky.h"
#include "editor/ModelEditoru.h"
#include "editor/NastaveniPanelu.h"
#include "editor/SkupinyEditoru.h"
#include "editor/ZapisDatabaze.h"
#include "register/Transakce.h"

#include <QFileInfo>
#include <QTime>

namespace {

using namespace Qt::StringLiterals;

// Caption of every message box the host shows, alerts and the failed save alike.
const QString Titulek = u"Editor databáze"_s;

// QVariant::toInt turns an entry that is not a number into 0, so such an entry matches no record
// the model looks up.
QList<int> Ids(const QVariantList& seznam)
{
    QList<int> ids;
    ids.reserve(seznam.size());
    for (const QVariant& id : seznam)
        ids.append(id.toInt());
    return ids;
}

// The backup differs from the database in use when its settings file was written at another
// time: the program copies the files at exit with their times.
bool ZalohaJina(const ProgramFolder& slozka)
{
    // Without a backup settings file there is nothing to load, so the load-from-backup button
    // stays hidden.
    const QFileInfo zaloha(slozka.cesta(databaze::ZalohaPrepinacu));
    if (!zaloha.isFile())
        return false;
    return zaloha.lastModified() !=
           QFileInfo(slozka.cesta(databaze::SouborPrepinacu)).lastModified();
}

// The { zpravy, zaloha } object uloz returns, with each message converted by NaMapu.
QVariantMap Zpravy(const QList<ZpravaEditoru>& zpravy, bool zaloha)
{
    QVariantList seznam;
    for (const ZpravaEditoru& z : zpravy)
        seznam.append(NaMapu(z));
    return {{u"zpravy"_s, seznam}, {u"zaloha"_s, zaloha}};
}

// A reason shown in the report: brackets would become a link there.
QString BezZavorek(QString text)
{
    // Example: "soubor [x]" becomes "soubor (x)", so the reason is shown as plain text.
    return text.replace(u'[', u'(').replace(u']', u')');
}

} // namespace

HostitelEditoru::HostitelEditoru(const ProgramFolder& slozka, Obsluha& obsluha, QString tiskarna,
                                 QObject* rodic)
    : QObject(rodic), m_slozka(slozka), m_obsluha(obsluha), m_tiskarna(std::move(tiskarna))
{
    // The false argument reads the files in use; nactiZeZalohy passes true to read the backup
    // copies.
    DatabazeEditoru db = NactiDatabaziEditoru(slozka, false);
    // A file prepared in a spreadsheet with ";" carries its columns as groups; the ones no
    // customer uses are left out at once, so the first save does not keep them.
    const bool stredniky = db.stredniky;
    m_model = std::make_unique<ModelEditoru>(std::move(db));
    if (stredniky) {
        m_model->OdstranNepouziteSkupiny();
        m_model->Ulozeno();
    }
    // Decided once at start; uloz sets it to true after a write.
    m_zaloha = ZalohaJina(slozka);
}

HostitelEditoru::~HostitelEditoru() = default;

void HostitelEditoru::Upozorni(const QString& text)
{
    m_obsluha.Zprava(text, Titulek, Ikona::Vykricnik, Tlacitka::Ok);
}

QVariantMap HostitelEditoru::stav() const
{
    // staryTyp comes from the model, so the page offers the old label type while anything still
    // uses it.
    return MapaStavu(m_model->databaze(), m_model->staryTyp(), m_zaloha, m_tiskarna);
}

QVariantMap HostitelEditoru::zmenVyrobek(int id, const QString& pole, const QString& text)
{
    // The model's false result (unknown id or field) is ignored. The map is empty only for an
    // unknown id; an unknown field returns the product unchanged.
    m_model->ZmenVyrobek(id, pole, text);
    const VyrobekEditoru* v = m_model->vyrobek(id);
    return v ? MapaVyrobku(*v) : QVariantMap();
}

QVariantMap HostitelEditoru::zmenSkupinuVyrobku(int id, int skupina, bool clen)
{
    // A group index outside the product's flags leaves it unchanged, and the unchanged product is
    // returned.
    m_model->ZmenSkupinuVyrobku(id, skupina, clen);
    const VyrobekEditoru* v = m_model->vyrobek(id);
    return v ? MapaVyrobku(*v) : QVariantMap();
}

QVariantMap HostitelEditoru::zmenOdberatele(int id, const QString& pole, const QVariant& hodnota)
{
    if (pole == pole::Nazev) {
        m_model->ZmenNazevOdberatele(id, hodnota.toString());
    } else if (pole == pole::Skupina) {
        const QString skupina = hodnota.toString();
        // The model refuses an unknown id, a name that is not among the groups, or one longer than
        // MaxDelkaSkupiny. Only the length case, for an existing customer, is explained to the
        // operator; a short unknown name is refused silently.
        if (!m_model->ZmenSkupinuOdberatele(id, skupina) &&
            skupina.size() > databaze::MaxDelkaSkupiny && m_model->odberatel(id)) {
            Upozorni(u"Skupina „"_s + skupina +
                     u"“ má delší název než 5 znaků, odběratele do ní "
                     u"nelze zařadit."_s);
        }
    } else if (pole == pole::Typ) {
        bool ok = false;
        // A value that does not convert leaves the type as it was; the range is checked by the
        // model.
        const int typ = hodnota.toInt(&ok);
        if (ok)
            m_model->ZmenTypOdberatele(id, typ);
    } else if (pole == pole::Ai90) {
        const bool ai90 = hodnota.toBool();
        // The note needs a tick, not an untick, accepted for an existing customer. It is shown at
        // most once per host, because the flag is never cleared.
        if (m_model->ZmenAi90(id, ai90) && ai90 && !m_ai90Oznameno) {
            m_ai90Oznameno = true;
            Upozorni(u"Uvádět GTIN spotřebitelské jednotky (AI90) na etiketě není doporučené a "
                     u"odběratelům může vadit. Pokud na přítomnosti AI90 v etiketě nejste "
                     u"výslovně dohodnuti s odběratelem, je lepší ho neuvádět."_s);
        }
    }
    const OdberatelEditoru* o = m_model->odberatel(id);
    return o ? MapaOdberatele(*o) : QVariantMap();
}

QVariantMap HostitelEditoru::nastav(const QString& klic, const QVariant& hodnota)
{
    NastaveniEditoru& n = m_model->nastaveni();
    QVariant nyni;
    // Each branch returns the value now in force, so a refused or limited input puts the previous
    // or limited value back into the field.
    if (klic == u"hmotnostPalety") {
        // The current value is passed in as the fallback for a text that is not a number.
        n.hmotnostPalety = OmezHmotnostPalety(hodnota.toString(), n.hmotnostPalety);
        nyni = n.hmotnostPalety;
    } else if (klic == u"etiketNaPaletu") {
        n.etiketNaPaletu = OmezEtiketNaPaletu(hodnota.toString(), n.etiketNaPaletu);
        nyni = n.etiketNaPaletu;
    } else if (klic == u"formatSarze") {
        QString format = hodnota.toString();
        // Tabs and line ends become spaces, as UpravenaHodnota does for product fields.
        format.replace(u'\t', u' ').replace(u'\r', u' ').replace(u'\n', u' ');
        n.formatSarze = format;
        nyni = n.formatSarze;
    } else if (klic == u"vychoziTyp") {
        bool ok = false;
        const int typ = hodnota.toInt(&ok);
        // The accepted range starts at the old type and excludes the customers' "default" value,
        // so a non-number or out-of-range value keeps the old default.
        if (ok && typ >= TypEtikety::StaryTyp && typ <= TypEtikety::Polsky)
            n.vychoziTyp = typ;
        nyni = n.vychoziTyp;
    } else if (klic == u"ptatSeNaTiskarnu") {
        n.ptatSeNaTiskarnu = hodnota.toBool();
        nyni = n.ptatSeNaTiskarnu;
    } else {
        // An unknown key changes nothing and returns an empty map.
        return {};
    }
    return {{u"hodnota"_s, nyni}};
}

QVariantMap HostitelEditoru::posun(const QVariantList& ids, bool nahoru)
{
    // Ids of products and customers can be mixed in one list; the model applies it to both lists.
    m_model->Posun(Ids(ids), nahoru);
    return stav();
}

QVariantMap HostitelEditoru::smaz(const QVariantList& ids)
{
    m_model->Smaz(Ids(ids));
    return stav();
}

QVariantMap HostitelEditoru::zduplikuj(const QVariantList& ids)
{
    m_model->Zduplikuj(Ids(ids));
    return stav();
}

QVariantMap HostitelEditoru::pridejVyrobek(const QVariantList& vybrane)
{
    // One selected product or none makes the model derive from all products.
    const int novy = m_model->PridejVyrobek(Ids(vybrane));
    return {{u"stav"_s, stav()}, {u"novy"_s, novy}};
}

QVariantMap HostitelEditoru::vlozOdvozeny(int zaId, const QVariantList& vybrane)
{
    const int novy = m_model->VlozOdvozeny(zaId, Ids(vybrane));
    // 0 means the template id was not found; the page gets an empty map and keeps its table.
    if (novy == 0)
        return {};
    return {{u"stav"_s, stav()}, {u"novy"_s, novy}};
}

QVariantMap HostitelEditoru::pridejOdberatele()
{
    const int novy = m_model->PridejOdberatele();
    return {{u"stav"_s, stav()}, {u"novy"_s, novy}};
}

QVariantMap HostitelEditoru::pridejSkupinu()
{
    // The limit is checked before the question, so the operator is not asked for a group that
    // cannot be added.
    if (m_model->databaze().skupiny.size() >= skupiny::Nejvic) {
        Upozorni(u"Skupin nemůže být víc než 26."_s);
        return {};
    }
    const Tlacitko odpoved =
        m_obsluha.Zprava(u"Přejete si do nové skupiny rovnou zařadit i všechny výrobky?"_s,
                         u"Přidání nové skupiny"_s, Ikona::Otaznik, Tlacitka::AnoNeStorno);
    // Cancel or closing the box adds nothing.
    if (odpoved != Tlacitko::Ano && odpoved != Tlacitko::Ne)
        return {};
    if (!m_model->PridejSkupinu(odpoved == Tlacitko::Ano))
        return {};
    return {{u"stav"_s, stav()}};
}

QVariantMap HostitelEditoru::odstranNepouzivaneSkupiny()
{
    m_model->OdstranNepouziteSkupiny();
    return stav();
}

QVariantMap HostitelEditoru::hledej(const QString& text)
{
    // Surrounding blanks are not searched for; a blank text returns an empty map without an alert.
    // The model keeps the search position, so repeating the call gives the next match.
    const QString hledany = text.trimmed();
    if (hledany.isEmpty())
        return {};
    const std::optional<Nalez> nalez = m_model->Hledej(hledany);
    if (!nalez) {
        Upozorni(u"Žádný výrobek ani odběratel neobsahuje „"_s + hledany + u"“."_s);
        return {};
    }
    return MapaNalezu(*nalez);
}

bool HostitelEditoru::kontrolaZmen() const
{
    // Inverse of the model's zmeneno.
    return !m_model->zmeneno();
}

QVariantMap HostitelEditoru::uloz()
{
    // One snapshot serves both questions: whether anything changed, and what is now saved.
    QString snimek = m_model->snimek();
    // Unchanged work writes nothing and returns one Ok message.
    if (snimek == m_model->ulozenySnimek()) {
        return Zpravy(
            {{ZpravaEditoru::Typ::Ok, u"Nebyly provedeny žádné změny."_s, std::nullopt, {}}},
            m_zaloha);
    }
    // The time is taken before the write and goes into the report built by ZpravyUlozeni.
    const QTime cas = QTime::currentTime();
    const TextyUlozeni texty = TextyKUlozeni(m_model->databaze());
    const VysledekZapisu vysledek = ZapisDatabazi(m_slozka, texty);
    // A write that was not made leaves the files and the model's saved snapshot as they were, so
    // the work still counts as unsaved. The reason appears both in a stop box and in the report.
    if (vysledek.stav == VysledekZapisu::Stav::Neprovedeno) {
        m_obsluha.Zprava(u"Databázi se nepodařilo uložit, soubory zůstaly beze změny.\r\n\r\n"_s +
                             vysledek.duvod,
                         Titulek, Ikona::Stop, Tlacitka::Ok);
        return Zpravy({{ZpravaEditoru::Typ::Chyba,
                        u"Databáze nebyla uložena, soubory zůstaly beze změny: "_s +
                            BezZavorek(vysledek.duvod) + u'.',
                        std::nullopt,
                        {}}},
                      m_zaloha);
    }
    // Committed: the change counts as made even where its last steps are still pending.
    DokonciNeboOznam(m_slozka, m_obsluha, vysledek, u"Databáze byla uložena"_s, u"databáze"_s,
                     Titulek);
    // The snapshot compared above becomes the saved one; it is not rebuilt after the write.
    m_model->Ulozeno(std::move(snimek));
    // After a write the files in use no longer match the backup, so the load-from-backup button is
    // shown.
    m_zaloha = true;
    emit ulozeno();
    // The warnings that TextyKUlozeni collected go into the report.
    return Zpravy(ZpravyUlozeni(cas, texty.vyhrady), m_zaloha);
}

QVariantMap HostitelEditoru::nactiZeZalohy()
{
    // An incomplete backup is refused before anything is asked or read.
    if (!ZalohaUplna(m_slozka)) {
        Upozorni(u"Záložní databáze v adresáři Zaloha není úplná, nelze ji načíst."_s);
        return {};
    }
    const QString snimek = m_model->snimek();
    // Confirmation is asked only when the current work is neither saved nor identical to the
    // backup last loaded. For example, loading the backup twice in a row asks nothing.
    if (snimek != m_model->ulozenySnimek() && snimek != m_model->snimekZalohy()) {
        const Tlacitko odpoved =
            m_obsluha.Zprava(u"Načtením zálohy ztratíte neuložené změny. Pokračovat?"_s, Titulek,
                             Ikona::Otaznik, Tlacitka::OkStorno);
        if (odpoved != Tlacitko::Ok)
            return {};
    }
    // The backup's records receive new ids, so the page rebuilds its rows from the returned state.
    m_model->NahradZeZalohy(NactiDatabaziEditoru(m_slozka, true));
    return stav();
}

void HostitelEditoru::napoveda()
{
    // The slot only emits; whoever receives the signal opens the help.
    emit napovedaPozadovana();
}

void HostitelEditoru::zavri()
{
    emit zavritPozadovano();
}
