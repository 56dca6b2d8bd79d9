// The database editor page: a view of the editor's host (the "hostitel" object of the web
// channel). The host holds the products, customers, groups and settings, checks every value,
// moves, adds and removes records, searches and saves; the page shows what it returns and
// forwards what the operator does. Texts from the data are always set as text, never as markup.
"use strict";

let H = null;            // the host
let stav = null;         // the last state the host returned
const radky = new Map(); // record id -> its table row
let vyber = [];          // ids of the selected rows, all of one table
let vyberTabulka = "";   // "v" products, "o" customers, "" nothing selected
let kotva = null;        // the anchor row's id: the last row pressed without Shift
let hledaniPokracuje = false;
let hlaseniZobrazeno = false;
let fokusMysi = false;   // the next focus of a GTIN field comes from a mouse press

const $ = (id) => document.getElementById(id);
const NBSP = "\u00a0";

// A call of the host as a promise of its answer.
function volej(metoda, ...argumenty) {
    return new Promise((hotovo) => H[metoda](...argumenty, hotovo));
}

// ---------------------------------------------------------------- the handshake

window.addEventListener("load", () => {
    new QWebChannel(qt.webChannelTransport, (kanal) => {
        H = kanal.objects.hostitel;
        pripojUdalosti();
        document.title = "VBO"; // the window answers with prijmiVBO
    });
});

// The window has seen the page: the data come from the host and the page shows itself.
window.prijmiVBO = function () {
    return volej("stav").then((s) => {
        postav(s);
        $("xn").textContent = s.tiskarna ? " (" + s.tiskarna + ")" : "";
        document.body.classList.add("pripraven");
        // The title tells the window once the first frame with the data has been painted.
        requestAnimationFrame(() => setTimeout(() => { document.title = "Editor databáze"; }));
        return true;
    });
};

// Saves, as the toolbar's button does; with 47 the editor closes afterwards.
window.ulozData = function (kod) {
    return uloz().then(() => { if (kod === 47) H.zavri(); });
};

// ---------------------------------------------------------------- building the table

const POLE_VYROBKU = ["nazev", "eanSJ", "eanOJ", "brutto", "pocet"];
const DRUHY = [["t", "Trvanlivost do"], ["s", "Spotřebujte do"], ["v", "Datum výroby"], ["b", "Datum balení"]];
const JAZYKY = [[0, "Výchozí"], [1, "Starý typ etikety"], [2, "Česky"], [3, "Anglicky"], [4, "Německy"], [5, "Slovensky"], [6, "Polsky"]];

function prvek(znacka, vlastnosti, ...deti) {
    const e = document.createElement(znacka);
    for (const [k, v] of Object.entries(vlastnosti || {})) {
        if (k === "text") e.textContent = v;
        else if (k === "trida") e.className = v;
        else if (k in e && k !== "list") e[k] = v;
        else e.setAttribute(k, v);
    }
    for (const d of deti) e.append(d);
    return e;
}

function textovePole(pole, hodnota, maxDelka) {
    const p = prvek("input", { type: "text", value: hodnota });
    p.dataset.pole = pole;
    if (maxDelka) p.maxLength = maxDelka;
    return p;
}

function zahlaviVyrobku() {
    const r = prvek("tr", { trida: "zahlavi" });
    for (const t of [" ", "Název výrobku", "GTIN spotřeb. j.", "GTIN obchod. j.", "Brutto", "Počet"])
        r.append(prvek("th", { text: t }));
    r.append(prvek("th", { text: "Časové značení", colSpan: 2 }));
    if (stav.skupiny.length) r.append(prvek("th", { text: "Ve skupinách", colSpan: stav.skupiny.length }));
    return r;
}

function radekVyrobku(v) {
    const r = prvek("tr", { trida: "vyrobek" });
    r.dataset.id = v.id;
    r.dataset.tabulka = "v";
    r.append(prvek("td", {}, prvek("input", { type: "checkbox", trida: "vyber" })));
    const td = (obsah) => prvek("td", {}, obsah);
    r.append(td(textovePole("nazev", v.nazev)));
    r.append(td(textovePole("eanSJ", v.eanSJ, 13)));
    r.append(td(textovePole("eanOJ", v.eanOJ, 14)));
    const brutto = textovePole("brutto", v.brutto);
    brutto.placeholder = "vážený";
    brutto.classList.add("vazeny");
    r.append(td(brutto));
    r.append(td(textovePole("pocet", v.pocet)));
    const druh = prvek("select", {});
    druh.dataset.pole = "druh";
    for (const [hodnota, text] of DRUHY) druh.append(prvek("option", { value: hodnota, text }));
    r.append(prvek("td", { trida: "druh" }, druh));
    r.append(prvek("td", { trida: "dny" }, textovePole("trvanlivost", v.trvanlivost)));
    stav.skupiny.forEach((jmeno, k) => {
        const z = prvek("input", { type: "checkbox", trida: "clen" });
        z.dataset.skupina = k;
        r.append(prvek("td", { trida: "skupina" }, prvek("label", {}, z, jmeno)));
    });
    obnovVyrobek(r, v);
    return r;
}

function radekOdberatele(o) {
    const r = prvek("tr", { trida: "odberatel" });
    r.dataset.id = o.id;
    r.dataset.tabulka = "o";
    r.append(prvek("td", {}, prvek("input", { type: "checkbox", trida: "vyber" })));
    r.append(prvek("td", {}, textovePole("nazev", o.nazev, 32)));
    const ai = prvek("input", { type: "checkbox" });
    ai.dataset.pole = "ai90";
    r.append(prvek("td", {}, prvek("label", {}, ai, " uvádět")));
    const jazyk = prvek("select", {});
    jazyk.dataset.pole = "typ";
    for (const [hodnota, text] of JAZYKY)
        if (hodnota !== 1 || stav.staryTyp) jazyk.append(prvek("option", { value: hodnota, text }));
    r.append(prvek("td", { colSpan: 4 }, jazyk));
    const jmenoSkupiny = "skupina" + o.id;
    const vse = prvek("input", { type: "radio", name: jmenoSkupiny, value: "" });
    vse.dataset.pole = "skupina";
    r.append(prvek("td", { trida: "skupina" }, prvek("label", {}, vse)));
    for (const jmeno of stav.skupiny) {
        const s = prvek("input", { type: "radio", name: jmenoSkupiny, value: jmeno });
        s.dataset.pole = "skupina";
        r.append(prvek("td", { trida: "skupina" }, prvek("label", {}, s, jmeno)));
    }
    obnovOdberatele(r, o);
    return r;
}

// Sets a property only when it differs: setting an attribute, even to its own value, makes
// the browser lay out the whole table again, and this runs on every keystroke.
function zmen(e, vlastnost, hodnota) {
    if (e[vlastnost] !== hodnota) e[vlastnost] = hodnota;
}

// Gives or takes a class only when that changes something.
function trida(e, jmeno, ma) {
    if (e.classList.contains(jmeno) !== ma) e.classList.toggle(jmeno, ma);
}

// Shows a record's values and errors in its row. A field the operator is typing in keeps
// its text and caret; only its mark follows.
function obnovVyrobek(r, v) {
    r.zaznam = v;
    for (const pole of [...POLE_VYROBKU, "trvanlivost"]) {
        const p = r.querySelector(`input[data-pole="${pole}"]`);
        if (document.activeElement !== p) ukazHodnotu(p, v[pole]);
        oznacChybu(p, v.chyby[pole] || "");
    }
    const druh = r.querySelector('select[data-pole="druh"]');
    zmen(druh, "value", v.druh);
    const sDny = v.druh === "t" || v.druh === "s";
    zmen(r.querySelector("td.dny"), "hidden", !sDny);
    zmen(druh.parentElement, "colSpan", sDny ? 1 : 2);
    r.querySelectorAll("input.clen").forEach((z) => zmen(z, "checked", !!v.skupiny[z.dataset.skupina]));
}

function obnovOdberatele(r, o) {
    r.zaznam = o;
    const nazev = r.querySelector('input[data-pole="nazev"]');
    if (document.activeElement !== nazev) zmen(nazev, "value", o.nazev);
    oznacChybu(nazev, o.chyby.nazev || "");
    zmen(r.querySelector('input[data-pole="ai90"]'), "checked", o.ai90);
    zmen(r.querySelector('select[data-pole="typ"]'), "value", String(o.typ));
    r.querySelectorAll('input[type=radio]').forEach((s) => zmen(s, "checked", s.value === o.skupina));
}

// The weight field shows "vážený" (its placeholder) when its value is zeros only.
function ukazHodnotu(p, hodnota) {
    const vazeny = p.dataset.pole === "brutto" && /^[0,.]*$/.test(hodnota) && document.activeElement !== p;
    zmen(p, "value", vazeny ? "" : hodnota);
}

// An error marks the field; its tooltip is the text without brackets, capitalised, with a
// full stop.
function oznacChybu(p, chyba) {
    trida(p, "chyba", chyba !== "");
    if (chyba === "") {
        if (p.hasAttribute("title")) p.removeAttribute("title");
        return;
    }
    const t = chyba.replace(/[\[\]]/g, "");
    zmen(p, "title", t.charAt(0).toUpperCase() + t.slice(1) + ".");
}

// The table from a state of the host. Rows of records that stay keep their elements (and the
// operator's caret); a change of the groups builds every row anew.
function postav(s, vseZnovu) {
    const skupinyZmeneny = !stav || stav.skupiny.join("\t") !== s.skupiny.join("\t") ||
        stav.staryTyp !== s.staryTyp;
    stav = s;
    if (skupinyZmeneny || vseZnovu) radky.clear();
    const zustavaji = new Set();
    const telo = document.createDocumentFragment();
    s.vyrobky.forEach((v, i) => {
        if (i % 15 === 0) telo.append(zahlaviVyrobku());
        telo.append(radek(v, "v"));
        zustavaji.add(v.id);
    });
    const indikatory = () => s.skupiny.map((jmeno, k) => {
        const c = prvek("td", { trida: "indikator", text: jmeno });
        c.dataset.skupina = k;
        return c;
    });
    const mezera = prvek("tr", { trida: "mezera" });
    mezera.append(prvek("td", {}), prvek("td", { colSpan: 7 }, $("xf"), prvek("h3", { text: "Odběratelé" })));
    mezera.append(...indikatory());
    telo.append(mezera);
    const zahlavi = prvek("tr", { trida: "zahlavi" });
    for (const t of [" ", "Název odběratele", "GTIN spotřeb. j."]) zahlavi.append(prvek("th", { text: t }));
    zahlavi.append(prvek("th", { text: "Jazyk etikety", colSpan: 4 }), prvek("th", { text: "Vše" }));
    if (s.skupiny.length) zahlavi.append(prvek("th", { text: "Skupina výrobků", colSpan: s.skupiny.length }));
    telo.append(zahlavi);
    for (const o of s.odberatele) {
        telo.append(radek(o, "o"));
        zustavaji.add(o.id);
    }
    const konec = prvek("tr", { trida: "mezera" });
    konec.append(prvek("td", {}), prvek("td", { colSpan: 7 + s.skupiny.length }, $("xh"), " ", $("xi"), " ", $("xg")));
    telo.append(konec);
    for (const id of [...radky.keys()]) if (!zustavaji.has(id)) radky.delete(id);
    const tbody = $("tabulka").tBodies[0];
    tbody.replaceChildren(telo);
    vyber = vyber.filter((id) => radky.has(id));
    if (!vyber.length) vyberTabulka = "";
    if (kotva !== null && !radky.has(kotva)) kotva = null;
    vyplnNastaveni(s);
    $("x2").hidden = !s.zaloha;
    ukazVyber();
}

function radek(zaznam, tabulka) {
    let r = radky.get(zaznam.id);
    if (r) {
        if (tabulka === "v") obnovVyrobek(r, zaznam); else obnovOdberatele(r, zaznam);
    } else {
        r = tabulka === "v" ? radekVyrobku(zaznam) : radekOdberatele(zaznam);
        radky.set(zaznam.id, r);
    }
    return r;
}

// ---------------------------------------------------------------- the settings panel

function zaskrtni(skupina, hodnota, posledniPole) {
    const radia = [...document.getElementsByName(skupina)];
    let nalezeno = radia.find((r) => r.value === String(hodnota));
    if (!nalezeno && posledniPole) {
        nalezeno = radia[radia.length - 1];
        $(posledniPole).value = hodnota;
    }
    radia.forEach((r) => { r.checked = r === nalezeno; });
}

function vyplnNastaveni(s) {
    const n = s.nastaveni;
    $("xk").value = n.hmotnostPalety;
    zaskrtni("radioEtiketNaPaletu", n.etiketNaPaletu, "xl");
    zaskrtni("radioFormatSarze", n.formatSarze, "xm");
    $("staryTyp").hidden = !s.staryTyp;
    zaskrtni("radioVychoziTyp", n.vychoziTyp);
    zaskrtni("radioVyberTiskaren", n.ptatSeNaTiskarnu ? "true" : "false");
}

function nastav(klic, hodnota, pole) {
    return volej("nastav", klic, hodnota).then((v) => {
        if (pole && v && "hodnota" in v) pole.value = v.hodnota;
    });
}

function posledniRadio(skupina) {
    const radia = document.getElementsByName(skupina);
    return radia[radia.length - 1];
}

function pripojNastaveni() {
    $("xk").addEventListener("change", (e) => nastav("hmotnostPalety", e.target.value, e.target));
    $("xl").addEventListener("focus", () => { posledniRadio("radioEtiketNaPaletu").checked = true; });
    $("xl").addEventListener("change", (e) => nastav("etiketNaPaletu", e.target.value, e.target));
    $("xm").addEventListener("focus", () => {
        posledniRadio("radioFormatSarze").checked = true;
        nastav("formatSarze", $("xm").value);
    });
    $("xm").addEventListener("input", (e) => nastav("formatSarze", e.target.value));
    for (const radio of document.querySelectorAll("#xj input[type=radio]")) {
        radio.addEventListener("click", () => {
            switch (radio.name) {
            case "radioEtiketNaPaletu":
                nastav("etiketNaPaletu", radio === posledniRadio(radio.name) ? $("xl").value : radio.value,
                       radio === posledniRadio(radio.name) ? $("xl") : null);
                break;
            case "radioFormatSarze":
                nastav("formatSarze", radio === posledniRadio(radio.name) ? $("xm").value : radio.value);
                break;
            case "radioVychoziTyp":
                nastav("vychoziTyp", Number(radio.value));
                break;
            case "radioVyberTiskaren":
                nastav("ptatSeNaTiskarnu", radio.value === "true");
                break;
            }
        });
    }
}

// ---------------------------------------------------------------- selecting

function radekPrvku(e) {
    const r = e && e.closest ? e.closest("tr") : null;
    return r && r.dataset.id !== undefined ? r : null;
}

function vybran(id) { return vyber.includes(id); }

function nastavVyber(ids, tabulka) {
    vyber = ids;
    vyberTabulka = ids.length ? tabulka : "";
    ukazVyber();
}

function radkyTabulky(tabulka) {
    return [...$("tabulka").tBodies[0].rows].filter((r) => r.dataset.tabulka === tabulka);
}

// A press on a row outside its check box.
function stiskRadku(r, shift, ctrl) {
    const id = Number(r.dataset.id);
    const tabulka = r.dataset.tabulka;
    const jina = vyberTabulka !== "" && vyberTabulka !== tabulka;
    if (jina) nastavVyber([], "");
    const kotvaRadek = kotva !== null ? radky.get(kotva) : null;
    if (shift && kotvaRadek && kotvaRadek.dataset.tabulka === tabulka && !jina) {
        const seznam = radkyTabulky(tabulka).map((x) => Number(x.dataset.id));
        const [a, b] = [seznam.indexOf(kotva), seznam.indexOf(id)].sort((x, y) => x - y);
        const oznacit = vybran(kotva);
        const usek = seznam.slice(a, b + 1);
        let ids = vyber.filter((x) => !usek.includes(x));
        if (oznacit) ids = ids.concat(usek);
        nastavVyber(ids, tabulka);
        return;
    }
    if (ctrl)
        nastavVyber(vybran(id) ? vyber.filter((x) => x !== id) : vyber.concat([id]), tabulka);
    else if (!vybran(id))
        nastavVyber([id], tabulka);
    kotva = id;
}

function zaskrtnutiRadku(r) {
    const id = Number(r.dataset.id);
    if (vyberTabulka !== "" && vyberTabulka !== r.dataset.tabulka) nastavVyber([], "");
    nastavVyber(vybran(id) ? vyber.filter((x) => x !== id) : vyber.concat([id]), r.dataset.tabulka);
    kotva = id;
}

function sklonuj(n, jedna, dve, pet) {
    return n === 1 ? jedna : n >= 2 && n <= 4 ? dve : pet;
}

function ukazVyber() {
    for (const [id, r] of radky) {
        const ano = vybran(id);
        trida(r, "vybrany", ano);
        zmen(r.querySelector("input.vyber"), "checked", ano);
    }
    for (const b of ["x9", "xa", "xb", "xc"]) $(b).disabled = vyber.length === 0;
    const n = vyber.length;
    $("x7").textContent = n === 0 ? "Žádný výběr"
        : n + NBSP + (vyberTabulka === "v" ? sklonuj(n, "výrobek", "výrobky", "výrobků")
                                           : sklonuj(n, "odběratel", "odběratelé", "odběratelů")) + ":";
    ukazIndikaci();
}

// One selected row shows which groups concern it and greys the rows of the other table that
// its groups leave out. Classes change only where they differ: every change of a class
// restyles its row, and a keystroke must not restyle the whole table.
function ukazIndikaci() {
    let clenem = null;  // the group flags whose indicators show
    let soucasti = null; // row -> whether it is present; null: no indication
    if (vyber.length === 1 && radky.has(vyber[0])) {
        const r = radky.get(vyber[0]);
        soucasti = new Map();
        if (r.dataset.tabulka === "o") {
            const k = stav.skupiny.indexOf(r.zaznam.skupina);
            clenem = stav.skupiny.map((_, i) => i === k);
            for (const v of radkyTabulky("v")) soucasti.set(v, k < 0 || !!v.zaznam.skupiny[k]);
        } else {
            clenem = r.zaznam.skupiny;
            for (const o of radkyTabulky("o")) {
                const k = stav.skupiny.indexOf(o.zaznam.skupina);
                soucasti.set(o, o.zaznam.skupina === "" || (k >= 0 && !!clenem[k]));
            }
        }
    }
    for (const c of document.querySelectorAll("td.indikator"))
        trida(c, "ukazany", !!(clenem && clenem[Number(c.dataset.skupina)]));
    for (const r of radky.values()) {
        const pritomen = soucasti && soucasti.has(r) ? soucasti.get(r) : null;
        trida(r, "pritomen", pritomen === true);
        trida(r, "nepritomen", pritomen === false);
    }
}

// ---------------------------------------------------------------- commands

function prikaz(slib) {
    return slib.then((v) => {
        if (v && v.skupiny) postav(v);
        else if (v && v.stav) postav(v.stav);
        return v;
    });
}

function prikazNaVyberu(metoda, ...dalsi) {
    if (!vyber.length) return Promise.resolve();
    return prikaz(volej(metoda, vyber.slice(), ...dalsi));
}

function zaostriNazev(id) {
    const r = radky.get(id);
    if (!r) return;
    const p = r.querySelector('input[data-pole="nazev"]');
    p.focus();
    p.scrollIntoView({ block: "nearest" });
}

function novy(v) {
    if (v && v.novy !== undefined) {
        nastavVyber([v.novy], radky.get(v.novy).dataset.tabulka);
        kotva = v.novy;
        zaostriNazev(v.novy);
    }
}

function pridejVyrobek() {
    const vybrane = vyberTabulka === "v" ? vyber.slice() : [];
    return prikaz(volej("pridejVyrobek", vybrane)).then(novy);
}

function vlozOdvozeny(id) {
    const vybrane = vyberTabulka === "v" ? vyber.slice() : [];
    return prikaz(volej("vlozOdvozeny", id, vybrane)).then(novy);
}

function pripojPrikazy() {
    const posun = (nahoru) => prikazNaVyberu("posun", nahoru);
    $("x9").addEventListener("click", () => posun(true));
    $("x9").addEventListener("dblclick", () => posun(true));
    $("xa").addEventListener("click", () => posun(false));
    $("xa").addEventListener("dblclick", () => posun(false));
    $("xb").addEventListener("click", () => {
        prikazNaVyberu("smaz").then(() => nastavVyber([], ""));
    });
    $("xc").addEventListener("click", () => prikazNaVyberu("zduplikuj"));
    $("xf").addEventListener("click", pridejVyrobek);
    $("xg").addEventListener("click", () => prikaz(volej("pridejOdberatele")).then(novy));
    $("xh").addEventListener("click", () => prikaz(volej("odstranNepouzivaneSkupiny")));
    $("xi").addEventListener("click", () => {
        nastavVyber([], "");
        volej("pridejSkupinu").then((v) => { if (v && v.stav) postav(v.stav); });
    });
    $("x1").addEventListener("click", () => uloz());
    $("x2").addEventListener("click", () => {
        volej("nactiZeZalohy").then((v) => {
            if (!v || !v.skupiny) return;
            kotva = null;
            vyber = [];
            vyberTabulka = "";
            postav(v, true);
        });
    });
    $("x3").addEventListener("click", () => H.napoveda());
    $("x4").addEventListener("submit", (e) => { e.preventDefault(); hledej(); });
    $("x6").addEventListener("dblclick", (e) => { e.preventDefault(); hledej(); });
}

// ---------------------------------------------------------------- fields

// Sends a field's value to the host and shows what it made of it; a promise of that.
function poleZmeneno(p, konec) {
    const r = radekPrvku(p);
    if (!r) return Promise.resolve();
    const id = Number(r.dataset.id);
    const pole = p.dataset.pole;
    let hodnota = p.type === "checkbox" ? p.checked : p.value;
    if (r.dataset.tabulka === "v") {
        if (pole === "brutto" && p.value === "" && document.activeElement !== p) hodnota = "0";
        return volej("zmenVyrobek", id, pole, String(hodnota)).then((v) => {
            if (!v || v.id === undefined) return;
            obnovVyrobek(r, v); // a field left (konec) shows the value as the host keeps it
        });
    } else {
        if (pole === "typ") hodnota = Number(hodnota);
        return volej("zmenOdberatele", id, pole, hodnota).then((o) => {
            if (!o || o.id === undefined) return;
            obnovOdberatele(r, o);
            ukazIndikaci();
        });
    }
}

function pripojTabulku() {
    const t = $("tabulka");
    t.addEventListener("mousedown", (e) => {
        const r = radekPrvku(e.target);
        if (!r) return;
        if (e.target.classList.contains("vyber")) return; // the check box toggles on its click
        if (e.shiftKey && e.target.tagName !== "INPUT") e.preventDefault(); // no text selection
        stiskRadku(r, e.shiftKey, e.ctrlKey);
        const p = e.target;
        if (p.tagName === "INPUT" && (p.dataset.pole === "eanSJ" || p.dataset.pole === "eanOJ") &&
            document.activeElement !== p)
            fokusMysi = true;
    });
    t.addEventListener("click", (e) => {
        const r = radekPrvku(e.target);
        if (r && e.target.classList.contains("vyber")) zaskrtnutiRadku(r);
        if (fokusMysi) {
            fokusMysi = false;
            if (document.activeElement === e.target) oznacIksy(e.target);
        }
    });
    t.addEventListener("input", (e) => {
        const p = e.target;
        if (p.type === "text") poleZmeneno(p, false);
    });
    t.addEventListener("change", (e) => {
        const p = e.target;
        const r = radekPrvku(p);
        if (!r) return;
        if (p.classList.contains("clen")) {
            volej("zmenSkupinuVyrobku", Number(r.dataset.id), Number(p.dataset.skupina), p.checked)
                .then((v) => { if (v && v.id !== undefined) { obnovVyrobek(r, v); ukazIndikaci(); } });
        } else if (p.dataset.pole && (p.type !== "radio" || p.checked)) {
            poleZmeneno(p, true); // a field left, a selector, the AI90 box, a group radio
        }
    });
    t.addEventListener("focusin", (e) => {
        const p = e.target;
        if (p.dataset.pole === "brutto" && p.value === "") p.value = "0";
    });
    t.addEventListener("focusout", (e) => {
        const p = e.target;
        if (p.dataset.pole === "brutto") setTimeout(() => {
            const r = radekPrvku(p);
            if (r && r.zaznam && document.activeElement !== p) ukazHodnotu(p, r.zaznam.brutto);
        }, 0);
    });
    t.addEventListener("keydown", klavesaVTabulce);
}

// The digits still to be typed of a derived GTIN are "x": a click into the field selects their
// first run, or the whole text when there is none.
function oznacIksy(p) {
    const m = /x+/.exec(p.value);
    if (m) p.setSelectionRange(m.index, m.index + m[0].length);
    else p.select();
}

// ---------------------------------------------------------------- keyboard

function polePrvkuRadku(r) {
    return [...r.querySelectorAll('input[type=text], select')].filter((p) => !p.closest("td").hidden);
}

function klavesaVTabulce(e) {
    const p = e.target;
    const r = radekPrvku(p);
    if (!r) return;
    const klavesa = e.key;
    if (klavesa !== "Enter" && klavesa !== "F3") hledaniPokracuje = false;
    if (p.tagName === "SELECT") {
        if (klavesa === "ArrowLeft" || klavesa === "ArrowRight") {
            e.preventDefault();
            presunVRadku(r, p, klavesa === "ArrowLeft" ? -1 : 1, klavesa === "ArrowLeft");
        }
        return;
    }
    if (p.type !== "text") return;
    const bezVyberu = p.selectionStart === p.selectionEnd;
    if (klavesa === "ArrowLeft" && bezVyberu && p.selectionStart === 0) {
        if (presunVRadku(r, p, -1, true)) e.preventDefault();
    } else if (klavesa === "ArrowRight" && bezVyberu && p.selectionEnd === p.value.length) {
        if (presunVRadku(r, p, 1, false)) e.preventDefault();
    } else if (klavesa === "ArrowUp" || klavesa === "ArrowDown") {
        e.preventDefault();
        presunRadek(r, p, klavesa === "ArrowUp" ? -1 : 1);
    } else if (klavesa === "Enter" && r.dataset.tabulka === "v") {
        e.preventDefault();
        if (hledaniPokracuje) hledej();
        else {
            // the value typed so far reaches the host before the derived product is made
            poleZmeneno(p, false);
            vlozOdvozeny(Number(r.dataset.id));
        }
    }
}

// To the previous or next field of the row; the caret at the end or the start.
function presunVRadku(r, p, smer, naKonec) {
    const pole = polePrvkuRadku(r);
    const cil = pole[pole.indexOf(p) + smer];
    if (!cil) return false;
    cil.focus();
    if (cil.type === "text") {
        const k = naKonec ? cil.value.length : 0;
        cil.setSelectionRange(k, k);
    }
    return true;
}

// To the same column of the previous or next row of the table, skipping header rows.
function presunRadek(r, p, smer) {
    const seznam = radkyTabulky(r.dataset.tabulka);
    const cilovy = seznam[seznam.indexOf(r) + smer];
    if (!cilovy) return;
    const cil = cilovy.querySelector(`[data-pole="${p.dataset.pole}"]`);
    if (!cil || cil.closest("td").hidden) return;
    const kurzor = p.selectionStart;
    nastavVyber([Number(cilovy.dataset.id)], cilovy.dataset.tabulka);
    kotva = Number(cilovy.dataset.id);
    cil.focus();
    if (cil.type === "text") cil.setSelectionRange(kurzor, kurzor);
}

function pripojKlavesy() {
    document.addEventListener("keydown", (e) => {
        if (e.ctrlKey && (e.key === "f" || e.key === "F")) {
            e.preventDefault();
            $("x5").focus();
            $("x5").select();
        } else if (e.key === "F3") {
            e.preventDefault();
            hledej();
        }
    });
    // Text selection and the context menu stay with the input fields.
    document.addEventListener("contextmenu", (e) => {
        if (!(e.target.tagName === "INPUT" && e.target.type === "text")) e.preventDefault();
    });
    document.addEventListener("selectstart", (e) => {
        if (!(e.target.tagName === "INPUT")) e.preventDefault();
    });
}

// ---------------------------------------------------------------- search

function hledej() {
    const text = $("x5").value;
    return volej("hledej", text).then((n) => {
        if (!n || n.id === undefined) {
            hledaniPokracuje = false;
            $("x5").focus();
            return;
        }
        const r = radky.get(n.id);
        if (!r) return;
        nastavVyber([n.id], r.dataset.tabulka);
        kotva = n.id;
        const p = r.querySelector(`[data-pole="${n.pole}"]`);
        if (p.closest("td").hidden) return;
        p.focus();
        p.scrollIntoView({ block: "nearest" });
        p.setSelectionRange(n.od, n.od + n.delka);
        hledaniPokracuje = true;
    });
}

// ---------------------------------------------------------------- saving and the report

function uloz() {
    return volej("uloz").then((v) => {
        if (!v) return;
        $("x2").hidden = !v.zaloha;
        zobrazZpravy(v.zpravy || []);
        return volej("stav").then((s) => postav(s));
    });
}

// A text whose first bracketed part links to a field.
function textSOdkazem(text, odkaz) {
    const f = document.createDocumentFragment();
    const m = /\[([^\]]*)\]/.exec(text);
    if (!m || !odkaz) {
        f.append(text.replace(/[\[\]]/g, ""));
        return f;
    }
    f.append(text.slice(0, m.index).replace(/[\[\]]/g, ""));
    const a = prvek("a", { href: "#", text: m[1] });
    a.addEventListener("click", (e) => { e.preventDefault(); jdiNaPole(odkaz); });
    f.append(a, text.slice(m.index + m[0].length).replace(/[\[\]]/g, ""));
    return f;
}

function jdiNaPole(odkaz) {
    const r = radky.get(odkaz.id);
    if (!r) return;
    nastavVyber([odkaz.id], r.dataset.tabulka);
    kotva = odkaz.id;
    const p = r.querySelector(`[data-pole="${odkaz.pole}"]`);
    if (!p) return;
    p.focus();
    p.scrollIntoView({ block: "center" });
    if (p.select) p.select();
}

function zobrazZpravy(zpravy) {
    const xd = $("xd");
    const ukaz = () => {
        const seznam = prvek("ul", {});
        for (const z of zpravy) {
            const li = prvek("li", { trida: "hlaska-" + z.typ });
            li.append(textSOdkazem(z.text, z.odkaz));
            const pod = z.podrizene || [];
            pod.forEach((p, i) => {
                if (i > 0) li.append(i === pod.length - 1 ? " a " : ", ");
                li.append(textSOdkazem(p.text, p.odkaz));
            });
            if (pod.length) li.append(".");
            seznam.append(li);
        }
        xd.replaceChildren(seznam);
        xd.hidden = false;
        $("obsah").style.marginTop = (xd.offsetHeight + 65) + "px";
        hlaseniZobrazeno = true;
    };
    if (hlaseniZobrazeno) {
        xd.hidden = true;
        setTimeout(ukaz, 75);
    } else {
        ukaz();
    }
}

function pripojUdalosti() {
    pripojTabulku();
    pripojPrikazy();
    pripojNastaveni();
    pripojKlavesy();
}
