// The page's own texts and the translations: the list lupdate reads is
// made from the page as it is, every text the page looks up in the context
// "stranica" (in its modules and in index.html) has its finished
// translation in both languages, every entry of that context is one the
// page uses, and where the window shows the same text the page says what
// the window says.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { test } from "node:test";

import * as Spisak from "../alati/tekstoviStranice.mjs";
import { katalog } from "./moduli.mjs";

const web = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");

// The texts the modules look up and the document's, read as the list for
// lupdate is made from them.
const TekstoviModula = () => new Set(Spisak.TekstoviModula().map(([tekst]) => tekst));
const TekstoviDokumenta = (dokument) => new Set(Spisak.TekstoviDokumenta(dokument));
const { IzHtml, Kontekst, RedoviNoscript, html } = Spisak;

const kljuc = (izvor) => `${Kontekst}\u0004${izvor}`;

test("the translators' list of the page's texts is made from the page as it is", () => {
    assert.equal(readFileSync(path.join(web, "../src/prevodi/TekstoviStranice.cpp"), "utf8"), Spisak.Izvor(),
        "run scripts/prevodi.sh");
    assert.ok(Spisak.TekstoviStranice().some(([tekst, broj]) => tekst === "Red %1, %2, %n bitova" && broj));
});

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
