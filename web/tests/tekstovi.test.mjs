// The page's own texts and the translations: every text the page looks up
// in the context "stranica" (in its modules and in index.html) has its
// finished translation in both languages, every entry of that context is
// one the page uses, and where the window shows the same text the page
// says what the window says.
import assert from "node:assert/strict";
import { readFileSync, readdirSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { test } from "node:test";

import { katalog } from "./moduli.mjs";

const web = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
const Kontekst = "stranica";

// A literal of the modules as its value: "..." or '...'.
function Vrednost(literal) {
    const dvostruki = literal[0] === "'" ? `"${literal.slice(1, -1).replace(/\\'/g, "'").replace(/"/g, '\\"')}"`
        : literal;
    return JSON.parse(dvostruki);
}

const Niska = String.raw`("(?:\\.|[^"\\])*"|'(?:\\.|[^'\\])*')`;

// The texts the modules look up: Tekst("..."), and Prevedi or PrevediBroj
// with the context "stranica".
function TekstoviModula() {
    const tekstovi = new Set();
    const obrasci = [new RegExp(String.raw`\bTekst\(\s*${Niska}\s*\)`, "g"),
        new RegExp(String.raw`\bPrevedi(?:Broj)?\(\s*"${Kontekst}",\s*${Niska}`, "g")];
    for (const ime of readdirSync(path.join(web, "src"))) {
        const izvor = readFileSync(path.join(web, "src", ime), "utf8");
        for (const obrazac of obrasci) {
            for (const [, literal] of izvor.matchAll(obrazac)) {
                tekstovi.add(Vrednost(literal));
            }
        }
    }
    return tekstovi;
}

const Entiteti = { amp: "&", lt: "<", gt: ">", quot: '"', apos: "'" };
const IzHtml = (tekst) => tekst.replace(/&(\w+);/g, (ceo, ime) => Entiteti[ime] ?? ceo);

// The document's: an element's text marked data-tekst ("&" before the
// underlined letter), the values of the attributes data-tekst-atributi names.
function TekstoviDokumenta(html) {
    const tekstovi = new Set();
    for (const [, , atributi, sadrzaj] of html.matchAll(/<(\w+)((?:\s[^>]*)?)>([^<]*(?:<u>[^<]*<\/u>[^<]*)?)<\/\1>/g)) {
        if (/\sdata-tekst(?=[\s>=]|$)/.test(atributi)) {
            tekstovi.add(IzHtml(sadrzaj.replace(/<u>([^<]*)<\/u>/, "&$1")));
        }
    }
    for (const [, atributi] of html.matchAll(/<\w+(\s[^>]*\sdata-tekst-atributi="[^"]*"[^>]*)>/g)) {
        const imena = /\sdata-tekst-atributi="([^"]*)"/.exec(atributi)[1].split(" ");
        for (const ime of imena) {
            const vrednost = new RegExp(String.raw`\s${ime}="([^"]*)"`).exec(atributi);
            assert.ok(vrednost, `${ime} in ${atributi}`);
            tekstovi.add(IzHtml(vrednost[1]));
        }
    }
    return tekstovi;
}

const html = readFileSync(path.join(web, "index.html"), "utf8");

// What the page says without JavaScript, as [language, text]: no script
// can choose, so it says it in each.
function RedoviNoscript() {
    const noscript = /<noscript>([\s\S]*?)<\/noscript>/.exec(html)[1];
    return [...noscript.matchAll(/<p(?: lang="([^"]+)")?>([^<]*)<\/p>/g)]
        .map(([, jezik, tekst]) => [jezik ?? "sr-Latn", tekst]);
}

const kljuc = (izvor) => `${Kontekst}\u0004${izvor}`;

test("every text the page looks up is translated, and every entry of its context is one it uses", () => {
    const koristi = new Set([...TekstoviModula(), ...TekstoviDokumenta(html), RedoviNoscript()[0][1]]);
    // A few that must be found, so that a broken pattern cannot pass.
    for (const izvor of ["&Sledeca", "Broj A", "Sačuvaj postupak", "Korak %1 od %2", "Red %1, %2, %n bitova",
        "Mnozenje i deljenje celih brojeva"]) {
        assert.ok(koristi.has(izvor), izvor);
    }
    for (const jezik of ["en", "sr-Cyrl"]) {
        const nema = [...koristi].filter((izvor) => katalog[jezik][kljuc(izvor)] === undefined);
        assert.deepEqual(nema, [], jezik);
        const nekorisceni = Object.keys(katalog[jezik]).filter((k) => k.startsWith(`${Kontekst}\u0004`))
            .map((k) => k.split("\u0004")[1]).filter((izvor) => !koristi.has(izvor));
        assert.deepEqual(nekorisceni, [], jezik);
    }
});

// Every message of a translation file, the window's and the command line's
// contexts too, which the page's catalogue leaves out: [context, source,
// translation or its forms].
function SvePoruke(fajl) {
    const xml = readFileSync(path.join(web, "../translations", fajl), "utf8");
    const poruke = [];
    for (const [, kontekst] of xml.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
        const ime = /<name>([^<]*)<\/name>/.exec(kontekst)[1];
        for (const [, poruka] of kontekst.matchAll(/<message[^>]*>([\s\S]*?)<\/message>/g)) {
            const izvor = IzHtml(/<source>([\s\S]*?)<\/source>/.exec(poruka)[1]);
            const oblici = [...poruka.matchAll(/<numerusform>([\s\S]*?)<\/numerusform>/g)].map(([, o]) => IzHtml(o));
            const prevod = /<translation[^>]*>([^<]*)<\/translation>/.exec(poruka);
            poruke.push([ime, izvor, oblici.length > 0 ? oblici : IzHtml(prevod?.[1] ?? "")]);
        }
    }
    return poruke;
}

test("where the window or the command line says the same text, the page's translation is theirs", () => {
    for (const [jezik, fajl] of [["en", "aritmetika_en.ts"], ["sr-Cyrl", "aritmetika_sr_Cyrl.ts"]]) {
        const poruke = SvePoruke(fajl);
        const stranice = new Map(poruke.filter(([kontekst]) => kontekst === Kontekst)
            .map(([, izvor, prevod]) => [izvor, JSON.stringify(prevod)]));
        const iste = poruke.filter(([kontekst, izvor]) => kontekst !== Kontekst && stranice.has(izvor));
        // The window's buttons, its settings, the command line's refusals
        // (the exercise's words are the core's own, in no context of the page's).
        assert.ok(iste.length >= 30, `${jezik}: ${iste.length}`);
        const razlike = iste.filter(([, izvor, prevod]) => stranice.get(izvor) !== JSON.stringify(prevod))
            .map(([kontekst, izvor, prevod]) => `${kontekst}: ${izvor}: ${JSON.stringify(prevod)} / ${stranice.get(izvor)}`);
        assert.deepEqual(razlike, [], jezik);
    }
});

test("without JavaScript the page says so in each language", () => {
    const izvor = "Stranici je potreban JavaScript.";
    assert.deepEqual(RedoviNoscript(), [["sr-Latn", izvor], ["sr-Cyrl", katalog["sr-Cyrl"][kljuc(izvor)]],
        ["en", katalog.en[kljuc(izvor)]]]);
});
